/*
 * Checks a rotation problem before it is planned, lists its rules, makes a copy with one rule
 * lifted, and puts rules and positions into words. A RotationRule is only a kind and, for a lock,
 * an index into the problem's locks; the limits themselves stay in the problem. So activeRules,
 * withoutRule and ruleText must be given the same problem for a rule to mean the same thing. A new
 * kind of rule needs a case in each of them.
 */
#include "rotationproblem.h"

#include "rotationtexts.h"

namespace rotation {

QString positionAbbreviation(Position position)
{
    // The order must be that of Position, whose number is the index; the array size does not catch
    // two entries that changed places. The macro only marks the texts for translation, and
    // translated() is called on each use.
    static const char *const abbreviations[PositionCount] = {
        QT_TRANSLATE_NOOP("Rotation", "P"),  QT_TRANSLATE_NOOP("Rotation", "C"),
        QT_TRANSLATE_NOOP("Rotation", "1B"), QT_TRANSLATE_NOOP("Rotation", "2B"),
        QT_TRANSLATE_NOOP("Rotation", "3B"), QT_TRANSLATE_NOOP("Rotation", "SS"),
        QT_TRANSLATE_NOOP("Rotation", "LF"), QT_TRANSLATE_NOOP("Rotation", "CF"),
        QT_TRANSLATE_NOOP("Rotation", "RF"), QT_TRANSLATE_NOOP("Rotation", "OF")};
    return translated(abbreviations[int(position)]);
}

QString positionName(Position position)
{
    // Indexed like the abbreviations, so a position added to one table must go into the other at
    // the same place.
    static const char *const names[PositionCount] = {
        QT_TRANSLATE_NOOP("Rotation", "pitcher"),
        QT_TRANSLATE_NOOP("Rotation", "catcher"),
        QT_TRANSLATE_NOOP("Rotation", "first base"),
        QT_TRANSLATE_NOOP("Rotation", "second base"),
        QT_TRANSLATE_NOOP("Rotation", "third base"),
        QT_TRANSLATE_NOOP("Rotation", "shortstop"),
        QT_TRANSLATE_NOOP("Rotation", "left field"),
        QT_TRANSLATE_NOOP("Rotation", "center field"),
        QT_TRANSLATE_NOOP("Rotation", "right field"),
        QT_TRANSLATE_NOOP("Rotation", "fourth outfielder")};
    return translated(names[int(position)]);
}

// Gives the first error found, or an empty text when the problem can be used. The locks come last,
// as they are measured against the players, innings and fielders checked before them.
QString rotationProblemError(const RotationProblem &problem)
{
    if (problem.players.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Rotation", "No players are present."));
    if (problem.players.size() > MaxPlayers)
        return translated(
                   QT_TRANSLATE_NOOP("Rotation", "A rotation is planned for at most %1 players."))
            .arg(MaxPlayers);
    if (problem.fielders != 9 && problem.fielders != 10)
        return translated(QT_TRANSLATE_NOOP("Rotation", "A team plays with 9 or 10 fielders."));
    if (problem.innings < 1 || problem.innings > MaxInnings)
        return translated(
                   QT_TRANSLATE_NOOP("Rotation", "A rotation is planned for 1 to %1 innings."))
            .arg(MaxInnings);
    for (const RotationLock &lock : problem.locks) {
        if (lock.player < 0 || lock.player >= problem.players.size())
            return translated(
                QT_TRANSLATE_NOOP("Rotation", "A lock names a player who is not present."));
        // Innings count from 0 and the last one is included, so in a game of 6 innings a lock may
        // end at 5 at the latest, and one with the same first and last inning covers one inning.
        if (lock.firstInning < 0 || lock.lastInning < lock.firstInning
            || lock.lastInning >= problem.innings)
            return translated(
                QT_TRANSLATE_NOOP("Rotation", "A lock names innings the game does not have."));
        // With 9 fielders the positions 0 to 8 are played, so a lock on the fourth outfielder,
        // number 9, is refused; with 10 it is accepted.
        if (int(lock.position) >= problem.fielders)
            return translated(
                QT_TRANSLATE_NOOP("Rotation", "A lock names a position the team does not play."));
    }
    return {};
}

// The locks come first, each with its index, then the rules that are switched on. Fielders is not
// listed: it describes the shape of a plan and cannot be lifted.
QList<RotationRule> activeRules(const RotationProblem &problem)
{
    QList<RotationRule> rules;
    for (int lock = 0; lock < problem.locks.size(); ++lock)
        rules.append({RotationRule::Lock, lock});
    const RotationRules &r = problem.rules;
    // The -1 marks a rule that is not about a lock.
    const auto addIf = [&rules](bool on, RotationRule::Kind kind) {
        if (on)
            rules.append({kind, -1});
    };
    addIf(r.minInningsInField > 0, RotationRule::MinInningsInField);
    addIf(r.noSittingTwiceInARow, RotationRule::NoSittingTwiceInARow);
    addIf(r.benchGoesRound, RotationRule::BenchGoesRound);
    addIf(r.maxInningsAtOnePosition > 0, RotationRule::MaxInningsAtOnePosition);
    addIf(r.pitcherLeavesForGood, RotationRule::PitcherLeavesForGood);
    addIf(r.noCatchingAfterInningsPitched > 0, RotationRule::NoCatchingAfterPitching);
    addIf(r.noPitchingAfterInningsCaught > 0, RotationRule::NoPitchingAfterCatching);
    // These two have no switch in the rules, as they rest on what is noted for each player, so
    // they are listed even if they bind nobody.
    rules.append({RotationRule::OnlyPitchersOfTheDayPitch, -1});
    rules.append({RotationRule::OnlyPositionsHeMayPlay, -1});
    return rules;
}

// Works on a copy and leaves the given problem alone. A rule is lifted by setting the value that
// activeRules and the checks of a plan read as off.
RotationProblem withoutRule(const RotationProblem &problem, const RotationRule &rule)
{
    RotationProblem without = problem;
    RotationRules &r = without.rules;
    switch (rule.kind) {
    case RotationRule::Lock:
        // Later locks move down by one: with locks 0, 1 and 2, removing 1 turns the old 2 into 1.
        // Rules listed for the old problem therefore do not fit the new one's locks. An index out
        // of range removes nothing.
        if (rule.lockIndex >= 0 && rule.lockIndex < without.locks.size())
            without.locks.removeAt(rule.lockIndex);
        break;
    case RotationRule::MinInningsInField: r.minInningsInField = 0; break;
    case RotationRule::NoSittingTwiceInARow: r.noSittingTwiceInARow = false; break;
    case RotationRule::BenchGoesRound: r.benchGoesRound = false; break;
    case RotationRule::MaxInningsAtOnePosition: r.maxInningsAtOnePosition = 0; break;
    case RotationRule::PitcherLeavesForGood: r.pitcherLeavesForGood = false; break;
    case RotationRule::NoCatchingAfterPitching: r.noCatchingAfterInningsPitched = 0; break;
    case RotationRule::NoPitchingAfterCatching: r.noPitchingAfterInningsCaught = 0; break;
    case RotationRule::OnlyPitchersOfTheDayPitch:
        // Who may play which position is left as it was, so a player without pitcher among his
        // positions still breaks that other rule when he pitches.
        for (RotationPlayer &player : without.players)
            player.mayPitchToday = true;
        break;
    case RotationRule::OnlyPositionsHeMayPlay:
        // There is no off value for this rule, so it is lifted by giving every player the full
        // set.
        for (RotationPlayer &player : without.players)
            player.mayPlay = PositionSet::all();
        break;
    // The number of fielders stays, so the copy is the same as the problem.
    case RotationRule::Fielders: break;
    }
    return without;
}

// The numbers come from the problem, so it must be one in which the rule still holds: after
// withoutRule the minimum would read as 0.
QString ruleText(const RotationProblem &problem, const RotationRule &rule)
{
    const RotationRules &r = problem.rules;
    switch (rule.kind) {
    case RotationRule::Lock: {
        // An index that fits no lock gives an empty text instead of reading past the list.
        if (rule.lockIndex < 0 || rule.lockIndex >= problem.locks.size())
            return {};
        const RotationLock &lock = problem.locks.at(rule.lockIndex);
        return translated(QT_TRANSLATE_NOOP("Rotation", "%1 plays %2 in %3"))
            .arg(playerName(problem, lock.player), positionName(lock.position),
                 inningsText(lock.firstInning, lock.lastInning));
    }
    case RotationRule::MinInningsInField:
        return translated(
                   QT_TRANSLATE_NOOP(
                       "Rotation",
                       "every player present plays at least %1 of the %2 innings in the field"))
            .arg(r.minInningsInField)
            .arg(problem.innings);
    case RotationRule::NoSittingTwiceInARow:
        return translated(QT_TRANSLATE_NOOP("Rotation", "nobody sits two innings in a row"));
    case RotationRule::BenchGoesRound:
        return translated(QT_TRANSLATE_NOOP(
            "Rotation", "nobody sits a second time before everyone present has sat once"));
    case RotationRule::MaxInningsAtOnePosition:
        // A limit of 1 has its own sentence, because "1 innings" would be wrong.
        if (r.maxInningsAtOnePosition == 1)
            return translated(
                QT_TRANSLATE_NOOP("Rotation", "nobody plays more than 1 inning at one position"));
        return translated(QT_TRANSLATE_NOOP("Rotation",
                                            "nobody plays more than %1 innings at one position"))
            .arg(r.maxInningsAtOnePosition);
    case RotationRule::PitcherLeavesForGood:
        return translated(
            QT_TRANSLATE_NOOP("Rotation", "a pitcher who leaves the mound does not pitch again"));
    case RotationRule::NoCatchingAfterPitching:
        if (r.noCatchingAfterInningsPitched == 1)
            return translated(QT_TRANSLATE_NOOP(
                "Rotation", "a player who has pitched does not catch afterwards"));
        return translated(
                   QT_TRANSLATE_NOOP(
                       "Rotation", "a player who has pitched %1 innings does not catch afterwards"))
            .arg(r.noCatchingAfterInningsPitched);
    case RotationRule::NoPitchingAfterCatching:
        // The wording names no order between catching and pitching, in line with playerBreaches,
        // which compares the totals of the game.
        if (r.noPitchingAfterInningsCaught == 1)
            return translated(QT_TRANSLATE_NOOP("Rotation", "a player who catches does not pitch"));
        return translated(QT_TRANSLATE_NOOP(
                              "Rotation", "a player who catches %1 innings or more does not pitch"))
            .arg(r.noPitchingAfterInningsCaught);
    case RotationRule::OnlyPitchersOfTheDayPitch:
        return translated(
            QT_TRANSLATE_NOOP("Rotation", "only the players who may pitch today pitch"));
    case RotationRule::OnlyPositionsHeMayPlay:
        return translated(
            QT_TRANSLATE_NOOP("Rotation", "every player plays only the positions he may play"));
    // Not among the active rules, but needed as the first half of the texts that shapeBreaches
    // gathers.
    case RotationRule::Fielders:
        return translated(QT_TRANSLATE_NOOP("Rotation", "the team plays with %1 fielders"))
            .arg(problem.fielders);
    }
    return {};
}

} // namespace rotation
