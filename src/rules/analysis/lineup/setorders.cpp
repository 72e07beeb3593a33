/*
 * Goes through the distinct arrangements of a set's free members over its free places and values
 * those that keep the run rule. The constructor splits the members into fixed and free ones,
 * units() cuts the arrangements into pieces by their first free keys, and valueUnit() permutes the
 * rest of each piece. value() runs the pieces, on several threads when there are enough
 * arrangements, and merges what they found. Each piece writes only its own values; the threads
 * share the progress control and the flag that an order was worth more than enough.
 */
#include "setorders.h"

#include "gamevalues.h"
#include "lineupcount.h"
#include "rankedteam.h"

#include <algorithm>

namespace lineup {

namespace {

// The first free places of each unit of work, so that the threads share the orders.
constexpr int PrefixLength = 2;
// Fewer arrangements than this are not worth a thread pool.
constexpr quint64 ArrangementsForThreads = 2000;

} // namespace

struct SetOrders::Unit {
    explicit Unit(int batters)
        : values(batters)
    {}

    std::vector<std::int8_t> prefix; // the keys of the first free places
    SetValues values;
};

SetOrders::SetOrders(const std::vector<SetMember> &members, int innings, int mostInARow)
    : members_(members)
    , innings_(innings)
    , mostInARow_(mostInARow)
{
    fixed_.fill(-1);
    for (const SetMember &member : members_) {
        byKey_[member.key] = &member;
        standIns_ = standIns_ || member.standIn;
        // One locked member is enough to end the cyclic valuing: turning the order round would
        // move him off his place.
        if (member.lockedPlace >= 0) {
            cyclic_ = false;
            fixed_[member.lockedPlace] = std::int8_t(member.key);
        }
    }
    // Round the order every order of a cycle is valued at once; a candidate of his own (the
    // lowest rank) takes the first place, so that each cycle comes once.
    const SetMember *anchor = nullptr;
    if (cyclic_ && !members_.empty()) {
        anchor = &members_.front();
        for (const SetMember &member : members_)
            if (!member.standIn && (anchor->standIn || member.key < anchor->key))
                anchor = &member;
        fixed_[0] = std::int8_t(anchor->key);
    }
    for (int place = 0; place < batters(); ++place)
        if (fixed_[place] < 0)
            freePlaces_.push_back(place);
    for (const SetMember &member : members_)
        if (member.lockedPlace < 0 && &member != anchor)
            freeKeys_.push_back(std::int8_t(member.key));
    // The order matters three times: equal keys must be neighbours for arrangements() and units(),
    // and next_permutation() reaches every arrangement only from the lowest one.
    std::sort(freeKeys_.begin(), freeKeys_.end());
}

quint64 SetOrders::arrangements() const
{
    // The free members' distinct arrangements: stand-ins of one group are alike.
    quint64 count = factorial(int(freeKeys_.size()));
    // Divides by the factorial of each run of equal keys: for 3, 5, 5, 7 that is 24 / 1 / 2 / 1 =
    // 12.
    for (auto same = freeKeys_.begin(); same != freeKeys_.end();) {
        const auto end = std::upper_bound(same, freeKeys_.end(), *same);
        count /= factorial(int(end - same));
        same = end;
    }
    return count;
}

std::vector<SetOrders::Unit> SetOrders::units() const
{
    std::vector<Unit> units;
    // With fewer free keys than the prefix length, the prefix takes them all; with none, one unit
    // with an empty prefix remains.
    const int length = std::min<int>(PrefixLength, int(freeKeys_.size()));
    std::vector<std::int8_t> prefix;
    std::vector<std::int8_t> left = freeKeys_;
    const auto extend = [&](auto &&self) -> void {
        if (int(prefix.size()) == length) {
            units.emplace_back(batters());
            units.back().prefix = prefix;
            return;
        }
        for (std::size_t index = 0; index < left.size(); ++index) {
            // Keys 3, 5, 5 give the prefixes 3 5, 5 3 and 5 5, one unit each. Without the skip the
            // same orders would be valued again in other units.
            if (index > 0 && left[index] == left[index - 1])
                continue; // the same key again: the same arrangements
            const std::int8_t key = left[index];
            prefix.push_back(key);
            left.erase(left.begin() + std::ptrdiff_t(index));
            self(self);
            // Put back where it was, so that `left` is sorted again for the comparison with the
            // neighbour.
            left.insert(left.begin() + std::ptrdiff_t(index), key);
            prefix.pop_back();
        }
    };
    extend(extend);
    return units;
}

void SetOrders::valueUnit(Unit &unit, LineupSearchControl *control, bool counted) const
{
    const int batters = this->batters();
    SetValues &values = unit.values;
    RankOrder keys = fixed_;
    std::vector<std::int8_t> rest = freeKeys_;
    for (std::size_t index = 0; index < unit.prefix.size(); ++index) {
        keys[freePlaces_[index]] = unit.prefix[index];
        // Takes out one occurrence only, as an equal key may still have to fill another place.
        // What is left stays sorted, the lowest arrangement to start from.
        rest.erase(std::find(rest.begin(), rest.end(), unit.prefix[index]));
    }
    const std::size_t restFrom = unit.prefix.size();

    ProgressCounter progress(control);
    GameValues game;
    std::array<const BatterStep *, MaxBatters> steps{};
    std::array<Gender, MaxBatters> genders{};
    std::array<bool, MaxBatters> standIn{};
    std::array<HalfInning, MaxBatters> halves;
    std::array<double, MaxBatters> runs{};
    const int starts = cyclic_ ? batters : 1;
    // The body runs at least once, so a unit whose prefix holds every free key still values its
    // one order. A `continue` inside goes on to next_permutation() in the condition, while a
    // `break` ends the unit.
    do {
        for (std::size_t index = 0; index < rest.size(); ++index)
            keys[freePlaces_[restFrom + index]] = rest[index];
        for (int place = 0; place < batters; ++place) {
            const SetMember &member = *byKey_[keys[place]];
            steps[place] = member.step;
            genders[place] = member.gender;
            standIn[place] = member.standIn;
        }
        if (!keepsRunsOfOneGender(genders.data(), batters, mostInARow_))
            continue;
        if (standIns_) {
            game.evaluate(steps.data(), batters, innings_);
            if (!game.walkNeverWorseThanOut(standIn.data())) {
                values.bounded = false;
                break;
            }
            for (int start = 0; start < starts; ++start)
                values.most = std::max(values.most, game.fromStart(start));
            if (values.most > enough_)
                reached_ = true;
            if (reached_) {
                values.enough = true;
                break;
            }
            if (!progress.add(0, quint64(starts))) {
                values.stopped = true;
                break;
            }
            continue;
        }
        // One arrangement stands for as many orders as there are batters, one for each batter
        // leading off; with a locked member it is a single order.
        if (cyclic_) {
            halfInnings(steps.data(), batters, halves.data());
            gameRunsForEveryStart(halves.data(), batters, innings_, runs.data());
            offerEveryStart(keys, runs.data(), batters, values.best, values.worst, values.best);
        } else {
            runs[0] = orderRunsPerGame(steps.data(), batters, innings_);
            values.best.offer(runs[0], keys.data());
            values.worst.offer(runs[0], keys.data());
        }
        values.orders += quint64(starts);
        if (!progress.add(counted ? quint64(starts) : 0, quint64(starts))) {
            values.stopped = true;
            break;
        }
    } while (std::next_permutation(rest.begin(), rest.end()));
}

SetValues SetOrders::value(LineupSearchControl *control, int threads, bool counted) const
{
    std::vector<Unit> work = units();
    // The count includes arrangements that break the run rule, so it can only overstate the work.
    workInParallel(work, arrangements() < ArrangementsForThreads ? 1 : threads,
                   [&](Unit &unit) { valueUnit(unit, control, counted); });
    // The set is bounded only if every unit is, while a single unit is enough to mark it stopped
    // or worth more than enough.
    SetValues all(batters());
    for (const Unit &unit : work) {
        all.best.merge(unit.values.best);
        all.worst.merge(unit.values.worst);
        all.most = std::max(all.most, unit.values.most);
        all.bounded = all.bounded && unit.values.bounded;
        all.enough = all.enough || unit.values.enough;
        all.orders += unit.values.orders;
        all.stopped = all.stopped || unit.values.stopped;
    }
    return all;
}

} // namespace lineup
