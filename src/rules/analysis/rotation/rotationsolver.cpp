#include "rotationsolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>

namespace rotation {

namespace {

using PlayerMask = std::uint32_t;
constexpr int PitcherSlot = int(Position::Pitcher);
constexpr int CatcherSlot = int(Position::Catcher);
constexpr int NobodyThere = -1;

constexpr PlayerMask bit(int player)
{
    return PlayerMask(1) << player;
}

int lowestPlayer(PlayerMask mask)
{
    return std::countr_zero(mask);
}

// The problem as the search reads it: positions are slots 0 .. fielders - 1, players bits.
struct Model {
    int players = 0;
    int innings = 0;
    int fielders = 0;
    int sitters = 0;    // players on the bench in each inning
    int totalField = 0; // innings in the field of the whole team
    PlayerMask everyone = 0;
    int minInnings = 0;
    int maxAtOnePosition = 0; // the innings when the rule is off
    int noCatchingAfterPitched = 0;
    int noPitchingAfterCaught = 0;
    bool noSittingTwice = false;
    bool benchGoesRound = false;
    bool leavesForGood = false;
    std::array<std::uint16_t, MaxPlayers> allowed{};
    std::array<std::uint16_t, MaxPlayers> preferred{};
    // The locks: who is locked to a slot in an inning, and the slot a player is locked to.
    std::array<std::array<std::int8_t, PositionCount>, MaxInnings> lockedPlayer{};
    std::array<std::array<std::int8_t, MaxPlayers>, MaxInnings> lockedSlot{};
    // How many innings from this one on a player is locked to play.
    std::array<std::array<std::int8_t, MaxPlayers>, MaxInnings + 1> lockedFromHere{};
    // Players of one class may trade places: same positions allowed and preferred, no lock.
    std::array<int, MaxPlayers> symmetryClass{};
    bool locksClash = false; // two locks on one place, or one player locked to two

    explicit Model(const RotationProblem &problem);
};

Model::Model(const RotationProblem &problem)
    : players(int(problem.players.size()))
    , innings(problem.innings)
    , fielders(problem.fielders)
    , sitters(std::max(0, players - fielders))
    , totalField(fielders * innings)
    , everyone(players >= 32 ? ~PlayerMask(0) : bit(players) - 1)
{
    const RotationRules &rules = problem.rules;
    minInnings = rules.minInningsInField;
    maxAtOnePosition = rules.maxInningsAtOnePosition > 0 ? rules.maxInningsAtOnePosition : innings;
    noCatchingAfterPitched = rules.noCatchingAfterInningsPitched;
    noPitchingAfterCaught = rules.noPitchingAfterInningsCaught;
    noSittingTwice = rules.noSittingTwiceInARow;
    benchGoesRound = rules.benchGoesRound;
    leavesForGood = rules.pitcherLeavesForGood;
    const std::uint16_t played = std::uint16_t((1u << fielders) - 1);
    for (int player = 0; player < players; ++player) {
        const RotationPlayer &who = problem.players.at(player);
        std::uint16_t may = who.mayPlay.bits() & played;
        if (!who.mayPitchToday)
            may &= std::uint16_t(~(1u << PitcherSlot));
        allowed[player] = may;
        preferred[player] = who.prefers.bits() & may;
    }
    for (auto &row : lockedPlayer)
        row.fill(NobodyThere);
    for (auto &row : lockedSlot)
        row.fill(NobodyThere);
    bool locked[MaxPlayers] = {};
    for (const RotationLock &lock : problem.locks) {
        locked[lock.player] = true;
        const int slot = int(lock.position);
        for (int inning = lock.firstInning; inning <= lock.lastInning; ++inning) {
            std::int8_t &there = lockedPlayer[inning][slot];
            std::int8_t &his = lockedSlot[inning][lock.player];
            if ((there != NobodyThere && there != lock.player)
                || (his != NobodyThere && his != slot))
                locksClash = true;
            there = std::int8_t(lock.player);
            his = std::int8_t(slot);
        }
    }
    for (int inning = innings - 1; inning >= 0; --inning)
        for (int player = 0; player < players; ++player)
            lockedFromHere[inning][player] =
                std::int8_t(lockedFromHere[inning + 1][player]
                            + (lockedSlot[inning][player] != NobodyThere ? 1 : 0));
    for (int player = 0; player < players; ++player) {
        symmetryClass[player] = player;
        if (locked[player])
            continue;
        for (int earlier = 0; earlier < player; ++earlier)
            if (!locked[earlier] && allowed[earlier] == allowed[player]
                && preferred[earlier] == preferred[player]) {
                symmetryClass[player] = symmetryClass[earlier];
                break;
            }
    }
}

// What the plan so far leaves a player with: all the rules need.
struct PlayerState {
    std::int8_t field = 0;
    std::int8_t sits = 0;
    std::int8_t lastSlot = NobodyThere; // his last position in the field
    std::int8_t pitched = 0;
    std::int8_t caught = 0;
    bool satLast = false; // on the bench in the inning before the current one
    std::array<std::int8_t, PositionCount> atSlot{};

    friend bool operator==(const PlayerState &, const PlayerState &) = default;
};

// What holds for the whole of the current inning, worked out at its start.
struct InningFrame {
    PlayerMask mustPlay = 0;
    PlayerMask mustSit = 0;
    PlayerMask reserved = 0; // locked to a slot of this inning
    int spreadBound = 0;
    std::array<std::int8_t, MaxPlayers> fewest{}; // his innings in the field at the end, at least
    std::array<std::int8_t, MaxPlayers> most{};   // and at most
};

// The most innings a player can sit of the `left` to play, never two in a row.
int mostSits(int left, bool satLast)
{
    return satLast ? left / 2 : (left + 1) / 2;
}

// The most innings at preferred positions the innings left can hold, counted as a flow: each
// player's innings in the field to his preferred positions, as many at each as he may still
// play there, each position's innings to play once. It leaves out who plays which inning.
class PreferredFlow
{
public:
    PreferredFlow(int players, int positions)
        : players_(players)
        , slots_(positions)
    {}

    void setPlayerInnings(int player, int innings) { playerLeft_[player] = innings; }
    void setRoom(int player, int slot, int innings) { room_[player][slot] = innings; }
    void setSlotInnings(int slot, int innings) { slotLeft_[slot] = innings; }

    int maximum()
    {
        int total = 0;
        // Greedy first, then augmenting paths through the flow already placed.
        for (int player = 0; player < players_; ++player)
            for (int slot = 0; slot < slots_ && playerLeft_[player] > 0; ++slot) {
                const int amount =
                    std::min({playerLeft_[player], room_[player][slot], slotLeft_[slot]});
                if (amount <= 0)
                    continue;
                push(player, slot, amount);
                total += amount;
            }
        for (;;) {
            std::array<std::int8_t, MaxPlayers> fromSlot;
            fromSlot.fill(NobodyThere);
            std::array<std::int8_t, PositionCount> fromPlayer;
            fromPlayer.fill(NobodyThere);
            const int amount = augment(fromSlot, fromPlayer);
            if (amount == 0)
                return total;
            total += amount;
        }
    }

private:
    void push(int player, int slot, int amount)
    {
        playerLeft_[player] -= amount;
        room_[player][slot] -= amount;
        flow_[player][slot] += amount;
        slotLeft_[slot] -= amount;
    }

    // One augmenting path from a player with innings left to a slot with innings left,
    // breadth first; the amount it carries.
    int augment(std::array<std::int8_t, MaxPlayers> &fromSlot,
                std::array<std::int8_t, PositionCount> &fromPlayer)
    {
        std::array<std::int8_t, MaxPlayers + PositionCount> queue{};
        int head = 0;
        int tail = 0;
        PlayerMask reached = 0;
        for (int player = 0; player < players_; ++player)
            if (playerLeft_[player] > 0) {
                queue[tail++] = std::int8_t(player);
                reached |= bit(player);
            }
        unsigned slotReached = 0;
        while (head < tail) {
            const int player = queue[head++];
            for (int slot = 0; slot < slots_; ++slot) {
                if ((slotReached >> slot & 1u) || room_[player][slot] <= 0)
                    continue;
                slotReached |= 1u << slot;
                fromPlayer[slot] = std::int8_t(player);
                if (slotLeft_[slot] > 0)
                    return carry(slot, fromSlot, fromPlayer);
                for (int back = 0; back < players_; ++back)
                    if (!(reached & bit(back)) && flow_[back][slot] > 0) {
                        reached |= bit(back);
                        fromSlot[back] = std::int8_t(slot);
                        queue[tail++] = std::int8_t(back);
                    }
            }
        }
        return 0;
    }

    int carry(int slot, const std::array<std::int8_t, MaxPlayers> &fromSlot,
              const std::array<std::int8_t, PositionCount> &fromPlayer)
    {
        int amount = slotLeft_[slot];
        for (int at = slot;;) {
            const int player = fromPlayer[at];
            amount = std::min(amount, room_[player][at]);
            if (fromSlot[player] == NobodyThere) {
                amount = std::min(amount, playerLeft_[player]);
                break;
            }
            at = fromSlot[player];
            amount = std::min(amount, flow_[player][at]);
        }
        for (int at = slot;;) {
            const int player = fromPlayer[at];
            room_[player][at] -= amount;
            flow_[player][at] += amount;
            if (fromSlot[player] == NobodyThere) {
                playerLeft_[player] -= amount;
                break;
            }
            const int previous = fromSlot[player];
            flow_[player][previous] -= amount;
            room_[player][previous] += amount;
            at = previous;
        }
        slotLeft_[slot] -= amount;
        return amount;
    }

    int players_;
    int slots_;
    std::array<int, MaxPlayers> playerLeft_{};
    std::array<int, PositionCount> slotLeft_{};
    std::array<std::array<int, PositionCount>, MaxPlayers> room_{};
    std::array<std::array<int, PositionCount>, MaxPlayers> flow_{};
};

// The most innings at preferred positions the innings left can hold when every position's
// innings left are played: a transportation from the players (each his fewest to his most
// innings still to play) to the positions (each its innings left, every one of them), along
// the innings each may still play at each position, a preferred one worth 1. Solved as a
// min-cost flow by shortest augmenting paths; the fewest each must play are drawn first at a
// price no preferred inning outweighs. It leaves out who plays which inning.
class FieldFlow
{
public:
    FieldFlow(int players, int positions)
        : players_(players)
        , sink_(FirstPlayer + players + positions)
    {
        for (auto &row : capacity_)
            row.fill(0);
        for (auto &row : cost_)
            row.fill(0);
    }

    void setPlayerInnings(int player, int fewest, int most)
    {
        const int node = FirstPlayer + player;
        arc(Source, node, fewest, -Owed);
        arc(Spare, node, most - fewest, 0);
        owed_ += fewest;
    }
    void setRoom(int player, int slot, int innings, bool preferred)
    {
        arc(FirstPlayer + player, slotNode(slot), innings, preferred ? -1 : 0);
    }
    void setSlotInnings(int slot, int innings)
    {
        arc(slotNode(slot), sink_, innings, 0);
        demand_ += innings;
    }

    // The most preferred innings, or -1 when the positions' innings cannot all be played with
    // every player's fewest.
    int maximum()
    {
        arc(Source, Spare, demand_, 0);
        int flow = 0;
        int cost = 0;
        while (flow < demand_) {
            const int amount = augment(cost);
            if (amount == 0)
                break;
            flow += amount;
        }
        if (flow < demand_)
            return -1;
        const int preferred = -(cost + Owed * owed_);
        // Some player's fewest not drawn: a preferred inning is worth less than one of them.
        if (preferred < 0 || preferred > demand_)
            return -1;
        return preferred;
    }

private:
    static constexpr int Source = 0;
    static constexpr int Spare = 1;
    static constexpr int FirstPlayer = 2;
    static constexpr int Nodes = FirstPlayer + MaxPlayers + PositionCount + 1;
    static constexpr int Owed = 1000;

    int slotNode(int slot) const { return FirstPlayer + players_ + slot; }

    void arc(int from, int to, int capacity, int cost)
    {
        capacity_[from][to] = capacity;
        cost_[from][to] = cost;
        cost_[to][from] = -cost;
    }

    // One cheapest path from the source to the sink (Bellman-Ford, queue-driven), pushed as far
    // as it carries; its amount, 0 when there is none.
    int augment(int &cost)
    {
        const int nodes = sink_ + 1;
        std::array<int, Nodes> distance;
        distance.fill(Unreached);
        std::array<std::int8_t, Nodes> from;
        from.fill(NobodyThere);
        std::array<bool, Nodes> queued{};
        std::array<std::int8_t, Nodes + 1> queue{}; // a node is queued at most once at a time
        const int ring = Nodes + 1;
        int head = 0;
        int tail = 0;
        distance[Source] = 0;
        queue[tail++] = Source;
        queued[Source] = true;
        while (head != tail) {
            const int node = queue[head];
            head = (head + 1) % ring;
            queued[node] = false;
            for (int next = 0; next < nodes; ++next) {
                if (capacity_[node][next] <= 0)
                    continue;
                const int through = distance[node] + cost_[node][next];
                if (through >= distance[next])
                    continue;
                distance[next] = through;
                from[next] = std::int8_t(node);
                if (!queued[next]) {
                    queued[next] = true;
                    queue[tail] = std::int8_t(next);
                    tail = (tail + 1) % ring;
                }
            }
        }
        if (distance[sink_] == Unreached)
            return 0;
        int amount = demand_;
        for (int node = sink_; node != Source; node = from[node])
            amount = std::min(amount, capacity_[from[node]][node]);
        for (int node = sink_; node != Source; node = from[node]) {
            capacity_[from[node]][node] -= amount;
            capacity_[node][from[node]] += amount;
        }
        cost += amount * distance[sink_];
        return amount;
    }

    static constexpr int Unreached = 1 << 29;

    int players_;
    int sink_;
    int owed_ = 0;
    int demand_ = 0;
    std::array<std::array<int, Nodes>, Nodes> capacity_;
    std::array<std::array<int, Nodes>, Nodes> cost_;
};

// How hard a node's bound works: the flow of preferred innings alone, or the transportation of
// every position's innings left, dearer and tighter.
enum class Bound { Flow, Transportation };

class Search
{
public:
    Search(const Model &model, SearchGoal goal, RotationControl *control, quint64 nodeLimit,
           const std::optional<RotationScore> &floor, bool floorIsBest,
           const std::optional<RotationScore> &ceiling)
        : model_(model)
        , goal_(goal)
        , control_(control)
        , nodeLimit_(nodeLimit)
        , floor_(floor)
        , floorIsBest_(floor && floorIsBest)
        , ceiling_(ceiling)
    {
        for (auto &row : cell_)
            row.fill(NobodyThere);
    }

    SearchOutcome run()
    {
        SearchOutcome outcome;
        if (!model_.locksClash && model_.players >= model_.fielders)
            visitInning(0);
        flushNodes();
        outcome.complete = !cancelled_;
        outcome.found = haveBest_;
        outcome.nodes = nodes_;
        if (haveBest_) {
            outcome.plan = bestPlan_;
            outcome.score = best_;
        }
        // Stopped: the fairest of the best so far and what was left unexplored.
        outcome.bound = haveBest_ ? best_ : rootBound_;
        if (!outcome.complete && haveUnexplored_
            && (!haveBest_ || isFairer(ranked(unexplored_), ranked(best_))))
            outcome.bound = unexplored_;
        return outcome;
    }

private:
    // ---- the recursion ----

    void visitInning(int inning)
    {
        inning_ = inning;
        if (inning == model_.innings) {
            offerPlan();
            return;
        }
        placed_ = 0;
        if (!startInning(frames_[inning]) || !restCanBeFilled(0))
            return;
        if (goal_ != SearchGoal::AnyPlan) {
            if (inning == 0 && !nodeBound(rootBound_))
                return;
            if (!isPromising(Bound::Transportation))
                return;
        }
        visitSlot(0);
    }

    void visitSlot(int slot)
    {
        if (slot == model_.fielders) {
            endInning();
            return;
        }
        const int inning = inning_;
        const InningFrame &frame = frames_[inning];
        const int locked = model_.lockedPlayer[inning][slot];
        PlayerMask candidates = locked != NobodyThere
                                    ? bit(locked)
                                    : model_.everyone & ~placed_ & ~frame.mustSit & ~frame.reserved;
        // The fairest plan tries them in batting order, so that its first plan of a score wins
        // the tie; the other searches try first those likeliest to make a fair plan.
        PlayerMask later = 0;
        if (goal_ != SearchGoal::Fairest && goal_ != SearchGoal::AnyPlan) {
            later = candidates & ~likeliest(candidates, slot);
            candidates &= ~later;
        }
        PlayerMask tried = 0;
        while (candidates || later) {
            if (!candidates) {
                candidates = later;
                later = 0;
            }
            const int player = lowestPlayer(candidates);
            candidates &= candidates - 1;
            if (!canPlay(player, slot) || mirrorsTried(player, tried))
                continue;
            tried |= bit(player);
            const PlayerState before = state_[player];
            const int preferredBefore = preferred_;
            const int changesBefore = changes_;
            place(player, slot);
            countNode();
            if (restCanBeFilled(slot + 1)) {
                if (stopped_)
                    noteUnexplored();
                else if (isPromising())
                    visitSlot(slot + 1);
            }
            inning_ = inning;
            state_[player] = before;
            preferred_ = preferredBefore;
            changes_ = changesBefore;
            placed_ &= ~bit(player);
            cell_[inning][slot] = NobodyThere;
            if (stopped_ && (goal_ == SearchGoal::AnyPlan || goal_ == SearchGoal::Quick))
                return;
        }
    }

    // Those of the candidates who prefer the slot.
    PlayerMask likeliest(PlayerMask candidates, int slot) const
    {
        PlayerMask first = 0;
        for (PlayerMask rest = candidates; rest; rest &= rest - 1)
            if (model_.preferred[lowestPlayer(rest)] >> slot & 1u)
                first |= rest & -rest;
        return first;
    }

    void endInning()
    {
        const int inning = inning_;
        const std::array<PlayerState, MaxPlayers> before = state_;
        const PlayerMask placedBefore = placed_;
        for (int player = 0; player < model_.players; ++player) {
            PlayerState &state = state_[player];
            state.satLast = !(placed_ & bit(player));
            if (state.satLast)
                ++state.sits;
        }
        visitInning(inning + 1);
        inning_ = inning;
        state_ = before;
        placed_ = placedBefore;
    }

    // ---- the rules ----

    // Whether the player, not yet placed in this inning, may play the slot in it.
    bool canPlay(int player, int slot) const
    {
        if (!(model_.allowed[player] >> slot & 1u))
            return false;
        const PlayerState &state = state_[player];
        if (state.atSlot[slot] >= model_.maxAtOnePosition)
            return false;
        if (slot == PitcherSlot) {
            if (model_.leavesForGood && state.pitched > 0 && !pitchingLastInning(player))
                return false;
            if (model_.noPitchingAfterCaught > 0 && state.caught >= model_.noPitchingAfterCaught)
                return false;
        } else if (slot == CatcherSlot) {
            if (model_.noCatchingAfterPitched > 0 && state.pitched >= model_.noCatchingAfterPitched)
                return false;
            if (model_.noPitchingAfterCaught > 0 && state.pitched > 0
                && state.caught + 1 >= model_.noPitchingAfterCaught)
                return false;
        }
        return true;
    }

    // For a player not placed in this inning: he pitched in the inning before.
    bool pitchingLastInning(int player) const
    {
        const PlayerState &state = state_[player];
        return state.lastSlot == PitcherSlot && !state.satLast && inning_ > 0;
    }

    // The innings he may still play at the slot after what is placed, at most `left`.
    int slotRoom(int player, int slot, int left) const
    {
        if (!(model_.allowed[player] >> slot & 1u))
            return 0;
        const PlayerState &state = state_[player];
        int room = model_.maxAtOnePosition - state.atSlot[slot];
        if (slot == PitcherSlot) {
            const bool pitchingNow = placed_ & bit(player) ? cell_[inning_][PitcherSlot] == player
                                                           : pitchingLastInning(player);
            if (model_.leavesForGood && state.pitched > 0 && !pitchingNow)
                room = 0;
            if (model_.noPitchingAfterCaught > 0 && state.caught >= model_.noPitchingAfterCaught)
                room = 0;
        } else if (slot == CatcherSlot && model_.noCatchingAfterPitched > 0
                   && state.pitched >= model_.noCatchingAfterPitched) {
            room = 0;
        }
        return std::clamp(room, 0, left);
    }

    // Two players of one class in the same state lead to mirrored plans; the later in the
    // batting order loses every tie, so only the earlier is tried.
    bool mirrorsTried(int player, PlayerMask tried) const
    {
        while (tried) {
            const int other = lowestPlayer(tried);
            tried &= tried - 1;
            if (model_.symmetryClass[other] == model_.symmetryClass[player]
                && state_[other] == state_[player])
                return true;
        }
        return false;
    }

    void place(int player, int slot)
    {
        PlayerState &state = state_[player];
        if (model_.preferred[player] >> slot & 1u)
            ++preferred_;
        if (state.lastSlot != NobodyThere && state.lastSlot != slot)
            ++changes_;
        ++state.field;
        ++state.atSlot[slot];
        if (slot == PitcherSlot)
            ++state.pitched;
        if (slot == CatcherSlot)
            ++state.caught;
        state.lastSlot = std::int8_t(slot);
        placed_ |= bit(player);
        cell_[inning_][slot] = std::int8_t(player);
    }

    // What the rules demand of the inning about to be played, and the spread's bound; false
    // when they cannot all hold.
    bool startInning(InningFrame &frame)
    {
        const int inning = inning_;
        const int left = model_.innings - inning;
        frame.mustPlay = 0;
        frame.mustSit = 0;
        frame.reserved = 0;
        for (int slot = 0; slot < model_.fielders; ++slot) {
            const int locked = model_.lockedPlayer[inning][slot];
            if (locked == NobodyThere)
                continue;
            if (!canPlay(locked, slot))
                return false;
            frame.reserved |= bit(locked);
        }
        if (model_.benchGoesRound && model_.sitters > 0) {
            PlayerMask notYetSat = 0;
            for (int player = 0; player < model_.players; ++player)
                if (state_[player].sits == 0)
                    notYetSat |= bit(player);
            // With fewer yet to sit than the bench holds, someone sits again now, so they all
            // sit; otherwise the bench is theirs alone.
            if (notYetSat && std::popcount(notYetSat) < model_.sitters)
                frame.mustSit |= notYetSat;
            else if (notYetSat)
                frame.mustPlay |= model_.everyone & ~notYetSat;
            if (!firstRoundFits(notYetSat))
                return false;
        }
        for (int player = 0; player < model_.players; ++player) {
            const PlayerState &state = state_[player];
            if (model_.noSittingTwice && state.satLast)
                frame.mustPlay |= bit(player);
            int fewest = std::max<int>(model_.minInnings,
                                       state.field + model_.lockedFromHere[inning][player]);
            if (model_.noSittingTwice)
                fewest = std::max(fewest, state.field + left - mostSits(left, state.satLast));
            int most = state.field + left;
            if (frame.mustSit & bit(player))
                --most;
            if (frame.mustPlay & bit(player))
                fewest = std::max(fewest, state.field + 1);
            if (fewest > most)
                return false;
            frame.fewest[player] = std::int8_t(fewest);
            frame.most[player] = std::int8_t(most);
        }
        const RotationScore *target = aim();
        const int widest = target ? target->spread : model_.innings;
        int lowMin = 0;
        int lowMax = 0;
        if (!spreadWindow(frame, widest, lowMin, lowMax))
            return false;
        for (int player = 0; player < model_.players; ++player) {
            const PlayerState &state = state_[player];
            const int fewest = std::max<int>(frame.fewest[player], lowMin);
            const int most = std::min<int>(frame.most[player], lowMax + widest);
            if (fewest > most)
                return false;
            frame.fewest[player] = std::int8_t(fewest);
            frame.most[player] = std::int8_t(most);
            if (state.field + left - 1 < fewest)
                frame.mustPlay |= bit(player);
            if (state.field >= most)
                frame.mustSit |= bit(player);
        }
        frame.spreadBound = widest;
        for (int spread = 0; spread < widest; ++spread)
            if (spreadWindow(frame, spread, lowMin, lowMax)) {
                frame.spreadBound = spread;
                break;
            }
        if ((frame.mustPlay & frame.mustSit) || (frame.reserved & frame.mustSit)
            || std::popcount(frame.mustPlay | frame.reserved) > model_.fielders
            || std::popcount(frame.mustSit) > model_.sitters)
            return false;
        return everySlotCanBeFilled(left);
    }

    // Until the last of those yet to sit has sat, every inning's bench is first sits only, so
    // the innings before it need as many players yet to sit as they have places on the bench;
    // a player locked in the field sits at the earliest after his lock.
    bool firstRoundFits(PlayerMask notYetSat) const
    {
        std::array<int, MaxInnings + 1> freeBy{}; // yet to sit who can sit by this inning
        int lastFirstSit = inning_;
        for (PlayerMask rest = notYetSat; rest; rest &= rest - 1) {
            const int player = lowestPlayer(rest);
            int earliest = inning_;
            while (earliest < model_.innings && model_.lockedSlot[earliest][player] != NobodyThere)
                ++earliest;
            lastFirstSit = std::max(lastFirstSit, earliest);
            ++freeBy[earliest];
        }
        int free = 0;
        for (int inning = inning_; inning < std::min(lastFirstSit, model_.innings); ++inning) {
            free += freeBy[inning];
            if (free < model_.sitters * (inning - inning_ + 1))
                return false;
        }
        return true;
    }

    // Whether every player's innings in the field can end within [low, low + spread] for some
    // low, with the team's innings in the field adding up; the lows that can.
    bool spreadWindow(const InningFrame &frame, int spread, int &lowMin, int &lowMax) const
    {
        bool any = false;
        for (int low = 0; low + spread >= 0 && low <= model_.innings; ++low) {
            int fewestSum = 0;
            int mostSum = 0;
            bool fits = true;
            for (int player = 0; player < model_.players && fits; ++player) {
                const int fewest = std::max<int>(frame.fewest[player], low);
                const int most = std::min<int>(frame.most[player], low + spread);
                fits = fewest <= most;
                fewestSum += fewest;
                mostSum += most;
            }
            if (!fits || fewestSum > model_.totalField || mostSum < model_.totalField)
                continue;
            if (!any)
                lowMin = low;
            lowMax = low;
            any = true;
        }
        return any;
    }

    // Each position of the innings left has enough players who may still play it there.
    bool everySlotCanBeFilled(int left) const
    {
        for (int slot = 0; slot < model_.fielders; ++slot) {
            int room = 0;
            for (int player = 0; player < model_.players && room < left; ++player)
                room += slotRoom(player, slot, left);
            if (room < left)
                return false;
        }
        return true;
    }

    // The slots of this inning from `fromSlot` on can be filled by players not yet placed,
    // with every one who must play among them.
    bool restCanBeFilled(int fromSlot) const
    {
        const InningFrame &frame = frames_[inning_];
        const PlayerMask pool = model_.everyone & ~placed_ & ~frame.mustSit & ~frame.reserved;
        std::array<PlayerMask, PositionCount> takers{};
        std::array<int, PositionCount> open{};
        int openCount = 0;
        for (int slot = fromSlot; slot < model_.fielders; ++slot) {
            if (model_.lockedPlayer[inning_][slot] != NobodyThere)
                continue;
            PlayerMask mask = 0;
            for (PlayerMask rest = pool; rest; rest &= rest - 1) {
                const int player = lowestPlayer(rest);
                if (canPlay(player, slot))
                    mask |= bit(player);
            }
            if (!mask)
                return false;
            takers[openCount] = mask;
            open[openCount++] = slot;
        }
        const PlayerMask must = frame.mustPlay & pool;
        if (std::popcount(must) > openCount)
            return false;
        return matchesEverySlot(takers, openCount) && matchesEveryone(takers, openCount, must);
    }

    // A matching of the open slots (their takers) into distinct players, Kuhn's way.
    static bool matchesEverySlot(const std::array<PlayerMask, PositionCount> &takers, int count)
    {
        std::array<std::int8_t, MaxPlayers> slotOf;
        slotOf.fill(NobodyThere);
        for (int slot = 0; slot < count; ++slot) {
            PlayerMask seen = 0;
            if (!slotFindsPlayer(takers, slot, slotOf, seen))
                return false;
        }
        return true;
    }

    static bool slotFindsPlayer(const std::array<PlayerMask, PositionCount> &takers, int slot,
                                std::array<std::int8_t, MaxPlayers> &slotOf, PlayerMask &seen)
    {
        for (PlayerMask options = takers[slot] & ~seen; options; options = takers[slot] & ~seen) {
            const int player = lowestPlayer(options);
            seen |= bit(player);
            if (slotOf[player] == NobodyThere
                || slotFindsPlayer(takers, slotOf[player], slotOf, seen)) {
                slotOf[player] = std::int8_t(slot);
                return true;
            }
        }
        return false;
    }

    // A matching of the players in `must` into distinct open slots.
    static bool matchesEveryone(const std::array<PlayerMask, PositionCount> &takers, int count,
                                PlayerMask must)
    {
        std::array<std::int8_t, PositionCount> playerOf;
        playerOf.fill(NobodyThere);
        for (PlayerMask rest = must; rest; rest &= rest - 1) {
            unsigned seen = 0;
            if (!playerFindsSlot(takers, count, lowestPlayer(rest), playerOf, seen))
                return false;
        }
        return true;
    }

    static bool playerFindsSlot(const std::array<PlayerMask, PositionCount> &takers, int count,
                                int player, std::array<std::int8_t, PositionCount> &playerOf,
                                unsigned &seen)
    {
        for (int slot = 0; slot < count; ++slot) {
            if ((seen >> slot & 1u) || !(takers[slot] & bit(player)))
                continue;
            seen |= 1u << slot;
            if (playerOf[slot] == NobodyThere
                || playerFindsSlot(takers, count, playerOf[slot], playerOf, seen)) {
                playerOf[slot] = std::int8_t(player);
                return true;
            }
        }
        return false;
    }

    // ---- the bounds ----

    // No plan below this node is fairer than `bound`; false when none keeps the rules.
    bool nodeBound(RotationScore &bound, Bound strength = Bound::Transportation) const
    {
        const InningFrame &frame = frames_[inning_];
        const int after = model_.innings - inning_ - 1;
        std::array<int, PositionCount> slotLeft{};
        for (int slot = 0; slot < model_.fielders; ++slot)
            slotLeft[slot] = after + (cell_[inning_][slot] == NobodyThere ? 1 : 0);
        PreferredFlow flow(model_.players, model_.fielders);
        std::array<std::array<int, PositionCount>, MaxPlayers> rooms;
        std::array<int, MaxPlayers> fewestLeft;
        std::array<int, MaxPlayers> mostLeft;
        int changes = changes_;
        for (int player = 0; player < model_.players; ++player) {
            const bool placed = placed_ & bit(player);
            const int left = after + (placed || (frame.mustSit & bit(player)) ? 0 : 1);
            const PlayerState &state = state_[player];
            mostLeft[player] = std::clamp(frame.most[player] - state.field, 0, left);
            fewestLeft[player] = std::max(0, frame.fewest[player] - state.field);
            if (fewestLeft[player] > mostLeft[player])
                return false;
            std::array<int, PositionCount> &room = rooms[player];
            for (int slot = 0; slot < model_.fielders; ++slot) {
                room[slot] = slotRoom(player, slot, left);
                if (model_.preferred[player] >> slot & 1u)
                    flow.setRoom(player, slot, std::min(room[slot], slotLeft[slot]));
            }
            flow.setPlayerInnings(player, mostLeft[player]);
            const int fewChanges = fewestChanges(player, room, frame);
            if (fewChanges < 0)
                return false;
            changes += fewChanges;
        }
        for (int slot = 0; slot < model_.fielders; ++slot)
            flow.setSlotInnings(slot, slotLeft[slot]);
        bound.spread = frame.spreadBound;
        bound.preferredInnings = preferred_ + flow.maximum();
        bound.positionChanges = changes;
        underCeiling(bound);
        // The transportation costs more: only for a node the cheaper flow leaves in play.
        if (strength == Bound::Flow || !reaches(bound))
            return true;
        // The locked cells still to come are played as locked: out of the flow, their
        // preferred innings counted as they are.
        LockedAhead locked = lockedAhead();
        FieldFlow field(model_.players, model_.fielders);
        for (int player = 0; player < model_.players; ++player) {
            const int fixed = locked.innings[player];
            if (fixed > mostLeft[player])
                return false;
            field.setPlayerInnings(player, std::max(0, fewestLeft[player] - fixed),
                                   mostLeft[player] - fixed);
            for (int slot = 0; slot < model_.fielders; ++slot) {
                const int room = std::min(rooms[player][slot] - locked.at[player][slot],
                                          slotLeft[slot] - locked.slot[slot]);
                if (room > 0)
                    field.setRoom(player, slot, room, model_.preferred[player] >> slot & 1u);
            }
        }
        for (int slot = 0; slot < model_.fielders; ++slot)
            field.setSlotInnings(slot, slotLeft[slot] - locked.slot[slot]);
        const int fieldMost = field.maximum();
        if (fieldMost < 0)
            return false;
        bound.preferredInnings =
            std::min(bound.preferredInnings, preferred_ + locked.preferred + fieldMost);
        underCeiling(bound);
        return true;
    }

    // The locked cells from here on not yet placed: each player's, at each slot, each slot's.
    struct LockedAhead {
        std::array<int, MaxPlayers> innings{};
        std::array<std::array<int, PositionCount>, MaxPlayers> at{};
        std::array<int, PositionCount> slot{};
        int preferred = 0;
    };

    LockedAhead lockedAhead() const
    {
        LockedAhead locked;
        for (int inning = inning_; inning < model_.innings; ++inning)
            for (int slot = 0; slot < model_.fielders; ++slot) {
                const int player = model_.lockedPlayer[inning][slot];
                if (player == NobodyThere
                    || (inning == inning_ && cell_[inning][slot] != NobodyThere))
                    continue;
                ++locked.innings[player];
                ++locked.at[player][slot];
                ++locked.slot[slot];
                if (model_.preferred[player] >> slot & 1u)
                    ++locked.preferred;
            }
        return locked;
    }

    // No plan has a smaller spread, or more preferred innings with it, than the ceiling proven.
    void underCeiling(RotationScore &bound) const
    {
        if (!ceiling_)
            return;
        if (bound.spread < ceiling_->spread) {
            bound.spread = ceiling_->spread;
            bound.preferredInnings = ceiling_->preferredInnings;
        } else if (bound.spread == ceiling_->spread) {
            bound.preferredInnings = std::min(bound.preferredInnings, ceiling_->preferredInnings);
        }
    }

    // The fewest position changes the player's innings still to play need, -1 when the
    // positions left to him cannot hold them. Each run of innings at one position after his
    // last one is a change, and the positions he plays must hold the innings he needs.
    int fewestChanges(int player, std::array<int, PositionCount> room,
                      const InningFrame &frame) const
    {
        const PlayerState &state = state_[player];
        const int needed = frame.fewest[player] - state.field;
        if (needed <= 0)
            return 0;
        const int last = state.lastSlot;
        if (last == NobodyThere) {
            const int positions = positionsToHold(room, needed);
            return positions < 0 ? -1 : positions - 1; // his first position is no change
        }
        const int lastRoom = room[last];
        room[last] = 0;
        const int elsewhere = positionsToHold(room, needed);
        const int besideLast = positionsToHold(room, std::max(0, needed - lastRoom));
        if (besideLast < 0)
            return -1;
        // Stuck: he must play now and his position is taken or barred, so he moves now.
        const bool stuck = !(placed_ & bit(player)) && (frame.mustPlay & bit(player))
                           && (cell_[inning_][last] != NobodyThere || !canPlay(player, last));
        if (!stuck)
            return besideLast;
        const int returning = lastRoom > 0 ? besideLast + 1 : elsewhere;
        return std::max(1, elsewhere < 0 ? returning : std::min(returning, elsewhere));
    }

    // The fewest positions whose room holds `needed` innings, -1 when all of them cannot.
    int positionsToHold(std::array<int, PositionCount> room, int needed) const
    {
        std::sort(room.begin(), room.begin() + model_.fielders, std::greater<>());
        int positions = 0;
        for (int slot = 0; slot < model_.fielders && needed > 0 && room[slot] > 0; ++slot) {
            needed -= room[slot];
            ++positions;
        }
        return needed > 0 ? -1 : positions;
    }

    // Whether a plan below this node could beat the best so far.
    bool isPromising(Bound strength = Bound::Flow) const
    {
        if (goal_ == SearchGoal::AnyPlan)
            return true;
        RotationScore bound;
        if (!nodeBound(bound, strength))
            return false;
        return reaches(bound);
    }

    // The score as this search ranks plans: the most preferred innings leave the changes aside.
    RotationScore ranked(RotationScore score) const
    {
        if (goal_ == SearchGoal::MostPreferred)
            score.positionChanges = 0;
        return score;
    }

    // The score a plan must beat: the best so far; before it, the floor, which it must reach.
    const RotationScore *aim() const
    {
        if (haveBest_)
            return &best_;
        return floor_ ? &*floor_ : nullptr;
    }

    bool reaches(const RotationScore &bound) const
    {
        if (haveBest_)
            return isFairer(ranked(bound), ranked(best_));
        return !floor_ || !isFairer(ranked(*floor_), ranked(bound));
    }

    // A node the search leaves unexplored when stopped: its bound joins the answer's.
    void noteUnexplored()
    {
        if (goal_ == SearchGoal::AnyPlan)
            return;
        RotationScore bound;
        if (!nodeBound(bound) || !reaches(bound))
            return;
        if (!haveUnexplored_ || isFairer(ranked(bound), ranked(unexplored_)))
            unexplored_ = bound;
        haveUnexplored_ = true;
    }

    void offerPlan()
    {
        int most = 0;
        int fewest = model_.innings;
        for (int player = 0; player < model_.players; ++player) {
            most = std::max<int>(most, state_[player].field);
            fewest = std::min<int>(fewest, state_[player].field);
        }
        const RotationScore score{most - fewest, preferred_, changes_};
        if (!reaches(score))
            return;
        best_ = score;
        haveBest_ = true;
        bestPlan_ = RotationPlan(model_.innings, model_.players);
        for (int inning = 0; inning < model_.innings; ++inning)
            for (int slot = 0; slot < model_.fielders; ++slot)
                bestPlan_.setPosition(inning, cell_[inning][slot], Position(slot));
        if (control_)
            control_->addPlanFound();
        // Nothing can be fairer than the root's bound, and later plans lose the tie.
        if (goal_ == SearchGoal::AnyPlan || ranked(score) == ranked(rootBound_)
            || (floorIsBest_ && ranked(score) == ranked(*floor_)))
            finished_ = stopped_ = true;
    }

    void countNode()
    {
        ++nodes_;
        if (++pendingNodes_ < 1024)
            return;
        flushNodes();
        if ((control_ && control_->isCancelled()) || (nodeLimit_ > 0 && nodes_ >= nodeLimit_))
            cancelled_ = stopped_ = true;
    }

    void flushNodes()
    {
        if (control_ && pendingNodes_ > 0)
            control_->addNodes(pendingNodes_);
        pendingNodes_ = 0;
    }

    const Model &model_;
    const SearchGoal goal_;
    RotationControl *const control_;
    const quint64 nodeLimit_;
    const std::optional<RotationScore> floor_;
    const bool floorIsBest_;
    const std::optional<RotationScore> ceiling_;

    int inning_ = 0;
    PlayerMask placed_ = 0;
    int preferred_ = 0;
    int changes_ = 0;
    std::array<PlayerState, MaxPlayers> state_{};
    std::array<InningFrame, MaxInnings> frames_{};
    std::array<std::array<std::int8_t, PositionCount>, MaxInnings> cell_{};

    bool haveBest_ = false;
    RotationScore best_;
    RotationPlan bestPlan_;
    RotationScore rootBound_{-1, -1, -1};
    bool haveUnexplored_ = false;
    RotationScore unexplored_;

    bool stopped_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
    quint64 nodes_ = 0;
    quint64 pendingNodes_ = 0;
};

} // namespace

SearchOutcome searchPlans(const RotationProblem &problem, SearchGoal goal, RotationControl *control,
                          quint64 nodeLimit, const std::optional<RotationScore> &floor,
                          bool floorIsBest, const std::optional<RotationScore> &ceiling)
{
    const Model model(problem);
    return Search(model, goal, control, nodeLimit, floor, floorIsBest, ceiling).run();
}

} // namespace rotation
