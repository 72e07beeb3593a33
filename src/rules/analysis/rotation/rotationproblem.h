#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// What the game-day rotation is asked: the players present, the positions each may play and
// prefers, the league's playing-time rules and the coach's locks.
namespace rotation {

// The fielding positions, in the order the plan and its tie-break read them. FourthOutfield is
// softball's tenth fielder, played only by a team of ten fielders.
enum class Position : std::uint8_t {
    Pitcher,
    Catcher,
    FirstBase,
    SecondBase,
    ThirdBase,
    Shortstop,
    LeftField,
    CenterField,
    RightField,
    FourthOutfield,
};
inline constexpr int PositionCount = 10;
inline constexpr int MaxPlayers = 25; // the rows of a sheet
inline constexpr int MaxInnings = 12;

// "P", "C", "1B" ... as the coach writes them; the fourth outfielder "OF".
QString positionAbbreviation(Position position);
// "pitcher", "catcher", "first base" ..., translated.
QString positionName(Position position);

// A set of positions, one bit a position.
class PositionSet
{
public:
    constexpr PositionSet() = default;
    constexpr PositionSet(std::initializer_list<Position> positions)
    {
        for (Position position : positions)
            insert(position);
    }
    static constexpr PositionSet fromBits(std::uint16_t bits)
    {
        PositionSet set;
        set.bits_ = std::uint16_t(bits & ((1u << PositionCount) - 1));
        return set;
    }
    static constexpr PositionSet all() { return fromBits(0xffff); }

    constexpr bool contains(Position position) const { return bits_ >> int(position) & 1u; }
    constexpr void insert(Position position) { bits_ |= std::uint16_t(1u << int(position)); }
    constexpr void remove(Position position) { bits_ &= std::uint16_t(~(1u << int(position))); }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr std::uint16_t bits() const { return bits_; }
    friend constexpr bool operator==(PositionSet, PositionSet) = default;

private:
    std::uint16_t bits_ = 0;
};

struct RotationPlayer {
    QString name;
    PositionSet mayPlay;       // the pitcher's spot only together with mayPitchToday
    PositionSet prefers;       // the innings he plays one of them count for the fairness
    bool mayPitchToday = true; // from the pitchers' rest rules: false while he must rest
};

// The league's playing-time rules; 0 or false switches a rule off.
struct RotationRules {
    int minInningsInField = 0;         // every player present plays at least this many innings
    bool noSittingTwiceInARow = false; // nobody sits two innings in a row
    // Nobody sits a second time before everyone present has sat once: a player's second inning
    // on the bench comes in an inning by whose end every player has sat.
    bool benchGoesRound = false;
    int maxInningsAtOnePosition = 0;   // nobody plays more innings than this at one position
    bool pitcherLeavesForGood = false; // a player's innings on the mound follow one another
    // A player who has pitched this many innings in the game catches in no later inning.
    int noCatchingAfterInningsPitched = 0;
    // A player who catches this many innings in the game pitches in none of it.
    int noPitchingAfterInningsCaught = 0;

    friend bool operator==(const RotationRules &, const RotationRules &) = default;
};

// The coach's "this child plays there in these innings"; innings counted from 0, both ends
// included.
struct RotationLock {
    int player = 0;
    Position position = Position::Pitcher;
    int firstInning = 0;
    int lastInning = 0;
};

struct RotationProblem {
    QList<RotationPlayer> players; // the players present, in batting order
    int fielders = 9;              // 9, or 10 with the fourth outfielder
    int innings = 6;
    RotationRules rules;
    QList<RotationLock> locks;

    // The positions played: the first `fielders` of Position.
    int positionCount() const { return fielders; }
};

// One rule of a problem, as a conflict or a breach names it. Lock is the lock at lockIndex;
// Fielders the team's fielders themselves (more than the players present).
struct RotationRule {
    enum Kind : std::uint8_t {
        Lock,
        MinInningsInField,
        NoSittingTwiceInARow,
        BenchGoesRound,
        MaxInningsAtOnePosition,
        PitcherLeavesForGood,
        NoCatchingAfterPitching,
        NoPitchingAfterCatching,
        OnlyPitchersOfTheDayPitch,
        OnlyPositionsHeMayPlay,
        Fielders,
    };
    Kind kind = Fielders;
    int lockIndex = -1;
    friend bool operator==(const RotationRule &, const RotationRule &) = default;
};

// What the problem cannot be planned for at all, before any rule: no players, more than
// MaxPlayers or MaxInnings, fielders other than 9 or 10, a lock outside the game. Empty when
// it can be planned.
QString rotationProblemError(const RotationProblem &problem);

// The rules the problem has switched on, locks first, each as a conflict may name it.
QList<RotationRule> activeRules(const RotationProblem &problem);

// The problem without one rule: the rule switched off, the lock dropped, every player allowed
// every position, or everyone allowed to pitch.
RotationProblem withoutRule(const RotationProblem &problem, const RotationRule &rule);

// The rule in words, translated: "every player present plays at least 4 of the 6 innings in
// the field", "Ann catches innings 1-3".
QString ruleText(const RotationProblem &problem, const RotationRule &rule);

} // namespace rotation
