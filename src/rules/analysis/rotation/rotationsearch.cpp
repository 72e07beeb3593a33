#include "rotationsearch.h"

#include "rotationsolver.h"
#include "rotationtexts.h"
#include "rotationturns.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace rotation {

namespace {

// The problem without each of the rules; locks by their indices in `problem`.
RotationProblem withoutRules(const RotationProblem &problem, const QList<RotationRule> &rules)
{
    RotationProblem without = problem;
    QList<int> locks;
    for (const RotationRule &rule : rules) {
        if (rule.kind == RotationRule::Lock)
            locks.append(rule.lockIndex);
        else
            without = withoutRule(without, rule);
    }
    std::sort(locks.begin(), locks.end(), std::greater<>());
    for (int lock : std::as_const(locks))
        without = withoutRule(without, {RotationRule::Lock, lock});
    return without;
}

// Finds the rules to name when no plan keeps them all: the first single rule whose removal
// lets a plan keep the others; when there is none, rules removed one by one until a plan
// exists, then each put back that the plan can do with. A rule is named only when a plan was
// found without it; a search without it that finds none within its limit names nothing.
constexpr quint64 ConflictSearchNodes = 300'000;
constexpr quint64 QuickSearchNodes = 20'000;

class ConflictFinder
{
public:
    ConflictFinder(const RotationProblem &problem, RotationControl *control)
        : problem_(problem)
        , control_(control)
    {}

    // False when cancelled, or the searches' limits reached, before the rules were found.
    bool find(QList<RotationRule> &conflict)
    {
        const QList<RotationRule> rules = activeRules(problem_);
        for (const RotationRule &rule : rules) {
            const Found found = hasPlan({rule});
            if (found == Found::Stopped)
                return false;
            if (found == Found::Plan) {
                conflict = {rule};
                return true;
            }
        }
        QList<RotationRule> removed;
        Found found = Found::NoPlan;
        for (const RotationRule &rule : rules) {
            removed.append(rule);
            found = hasPlan(removed);
            if (found == Found::Stopped)
                return false;
            if (found == Found::Plan)
                break;
        }
        if (found != Found::Plan)
            return false;
        for (int index = int(removed.size()) - 2; index >= 0; --index) {
            QList<RotationRule> fewer = removed;
            fewer.removeAt(index);
            found = hasPlan(fewer);
            if (found == Found::Stopped)
                return false;
            if (found == Found::Plan)
                removed = fewer;
        }
        conflict = removed;
        return true;
    }

    quint64 nodes() const { return nodes_; }

private:
    enum class Found { Plan, NoPlan, Unknown, Stopped };

    Found hasPlan(const QList<RotationRule> &removed)
    {
        const SearchOutcome outcome = searchPlans(
            withoutRules(problem_, removed), SearchGoal::AnyPlan, control_, ConflictSearchNodes);
        nodes_ += outcome.nodes;
        if (outcome.found)
            return Found::Plan;
        if (control_ && control_->isCancelled())
            return Found::Stopped;
        return outcome.complete ? Found::NoPlan : Found::Unknown;
    }

    const RotationProblem &problem_;
    RotationControl *control_;
    quint64 nodes_ = 0;
};

// Why every player cannot play his innings: the arithmetic, when it is that simple.
QString minInningsReason(const RotationProblem &problem)
{
    const int players = int(problem.players.size());
    const int needed = players * problem.rules.minInningsInField;
    const int field = problem.fielders * problem.innings;
    if (needed <= field)
        return {};
    return translated(QT_TRANSLATE_NOOP("Rotation",
                                        "%1 players present and %2 fielders give %3 innings in "
                                        "the field; %4 are needed."))
        .arg(players)
        .arg(problem.fielders)
        .arg(field)
        .arg(needed);
}

QString conflictText(const RotationProblem &problem, const QList<RotationRule> &conflict)
{
    if (conflict.size() == 1 && conflict.first().kind == RotationRule::Fielders)
        return translated(QT_TRANSLATE_NOOP("Rotation",
                                            "Only %1 players are present for the team's %2 "
                                            "fielders."))
            .arg(problem.players.size())
            .arg(problem.fielders);
    QStringList rules;
    for (const RotationRule &rule : conflict)
        rules.append(ruleText(problem, rule));
    QString text =
        conflict.size() == 1
            ? translated(QT_TRANSLATE_NOOP("Rotation",
                                           "No plan keeps every rule. This one cannot hold with "
                                           "the others: %1. Without it, a plan keeps the rest."))
                  .arg(rules.first())
            : translated(QT_TRANSLATE_NOOP("Rotation",
                                           "No plan keeps every rule. These cannot hold with "
                                           "the others: %1. Without them, a plan keeps the "
                                           "rest."))
                  .arg(rules.join(QStringLiteral("; ")));
    if (conflict.contains(RotationRule{RotationRule::MinInningsInField, -1})) {
        const QString reason = minInningsReason(problem);
        if (!reason.isEmpty())
            text += QLatin1Char(' ') + reason;
    }
    return text;
}

QString scoreText(const RotationScore &score)
{
    const char *text =
        score.positionChanges == 1
            ? QT_TRANSLATE_NOOP("Rotation", "spread %1, %2 innings at preferred positions, %3 "
                                            "position change")
            : QT_TRANSLATE_NOOP("Rotation", "spread %1, %2 innings at preferred positions, %3 "
                                            "position changes");
    return translated(text)
        .arg(score.spread)
        .arg(score.preferredInnings)
        .arg(score.positionChanges);
}

// The score with no position changes: a bound that says nothing about them.
RotationScore withoutChanges(RotationScore score)
{
    score.positionChanges = 0;
    return score;
}

// The outcome of a search that found nothing fairer, with the plan an earlier one found.
SearchOutcome withPlanOf(SearchOutcome outcome, const SearchOutcome &earlier)
{
    outcome.found = true;
    outcome.plan = earlier.plan;
    outcome.score = earlier.score;
    if (isFairer(earlier.score, outcome.bound))
        outcome.bound = earlier.score;
    return outcome;
}

// The answer of a search that found a plan or was stopped.
RotationAnswer &answered(RotationAnswer &answer, const SearchOutcome &outcome)
{
    answer.nodes = outcome.nodes;
    answer.bound = outcome.bound;
    if (!outcome.found) {
        answer.status = RotationAnswer::Undecided;
        return answer;
    }
    answer.status = outcome.complete ? RotationAnswer::Proven : RotationAnswer::NotProven;
    answer.plan = outcome.plan;
    answer.score = outcome.score;
    return answer;
}

} // namespace

RotationAnswer planRotation(const RotationProblem &problem, RotationControl *control)
{
    RotationAnswer answer;
    answer.error = rotationProblemError(problem);
    if (!answer.error.isEmpty()) {
        answer.status = RotationAnswer::Refused;
        return answer;
    }
    if (problem.players.size() < problem.fielders) {
        answer.status = RotationAnswer::Infeasible;
        answer.conflict = {{RotationRule::Fielders, -1}};
        answer.conflictText = conflictText(problem, answer.conflict);
        return answer;
    }
    // Solved in phases: a fair plan found soon, preferred players first; from it, the smallest
    // spread and the most preferred innings proven, the changes left aside, which prunes
    // every node that cannot beat the innings alone; then the search in batting order, which
    // skips every plan less fair than that plan, proves the fewest changes and wins the tie.
    SearchOutcome quick = searchPlans(problem, SearchGoal::Quick, control, QuickSearchNodes);
    // The plan made in turns, as a coach would, where it keeps the rules and is the fairer:
    // where few rules bind, the quick search's first plans field the same players throughout.
    if (const RotationPlan turns = planInTurns(problem); !turns.isEmpty()) {
        const RotationScore score = rotationScore(problem, turns);
        if (!quick.found || isFairer(score, quick.score)) {
            quick.found = true;
            quick.plan = turns;
            quick.score = score;
        }
    }
    SearchOutcome outcome = quick;
    std::optional<RotationScore> floor;
    bool floorIsBest = false;
    std::optional<RotationScore> ceiling; // proven: no plan has a fairer spread and innings
    if (quick.found) {
        SearchOutcome most =
            searchPlans(problem, SearchGoal::MostPreferred, control, 0, quick.score);
        most.nodes += quick.nodes;
        if (!most.found)
            most = withPlanOf(most, quick);
        if (!most.complete) {
            // Its bound leaves the changes aside: any number of them may still be fewer.
            most.bound = withoutChanges(most.bound);
            return answered(answer, most);
        }
        ceiling = most.score;
        SearchOutcome fewest =
            searchPlans(problem, SearchGoal::FewestChanges, control, 0, most.score, false, ceiling);
        fewest.nodes += most.nodes;
        if (!fewest.found)
            fewest = withPlanOf(fewest, most);
        if (!fewest.complete) {
            // Nothing beats the spread and innings proven, whatever its changes.
            if (isFairer(withoutChanges(fewest.bound), withoutChanges(most.score)))
                fewest.bound = withoutChanges(most.score);
            return answered(answer, fewest);
        }
        floor = fewest.score;
        floorIsBest = true;
        outcome = fewest;
    }
    // A quick search to its end without a plan has shown that none keeps the rules.
    if (quick.found || !quick.complete) {
        const SearchOutcome previous = outcome;
        outcome =
            searchPlans(problem, SearchGoal::Fairest, control, 0, floor, floorIsBest, ceiling);
        outcome.nodes += previous.nodes;
        if (!outcome.found && previous.found)
            outcome = withPlanOf(outcome, previous);
    }
    if (outcome.found || !outcome.complete)
        return answered(answer, outcome);
    answer.nodes = outcome.nodes;
    answer.status = RotationAnswer::Infeasible;
    ConflictFinder finder(problem, control);
    if (finder.find(answer.conflict))
        answer.conflictText = conflictText(problem, answer.conflict);
    else
        answer.conflictText = translated(QT_TRANSLATE_NOOP(
            "Rotation", "No plan keeps every rule. The search was stopped before it found "
                        "which rule conflicts."));
    answer.nodes += finder.nodes();
    return answer;
}

QString rotationVerdict(const RotationAnswer &answer)
{
    switch (answer.status) {
    case RotationAnswer::Proven:
        return translated(QT_TRANSLATE_NOOP("Rotation", "Fairest plan, proven: %1."))
            .arg(scoreText(answer.score));
    case RotationAnswer::NotProven:
        return translated(QT_TRANSLATE_NOOP("Rotation",
                                            "Best found, not proven: %1. No plan can be fairer "
                                            "than %2."))
            .arg(scoreText(answer.score), scoreText(answer.bound));
    case RotationAnswer::Infeasible: return answer.conflictText;
    case RotationAnswer::Undecided:
        return translated(QT_TRANSLATE_NOOP("Rotation", "Stopped before a plan was found."));
    case RotationAnswer::Refused: return answer.error;
    }
    return {};
}

} // namespace rotation
