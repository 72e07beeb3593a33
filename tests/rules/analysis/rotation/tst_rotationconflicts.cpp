#include "rotationmodel.h"
#include "rotationsearch.h"
#include "rotationteams.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QTest>

using namespace rotation;

namespace {

// Everyone may play everywhere and pitch; no rule on.
RotationProblem openTeam(int players, int innings, int fielders = 9)
{
    RotationProblem problem;
    problem.innings = innings;
    problem.fielders = fielders;
    for (int player = 0; player < players; ++player)
        problem.players.append({rotationteams::names().at(player), PositionSet::all(), {}, true});
    return problem;
}

// The problem without the named rules, each taken away as the model reads them.
RotationProblem withoutNamed(RotationProblem problem, const QList<RotationRule> &rules)
{
    QList<int> locks;
    for (const RotationRule &rule : rules)
        if (rule.kind == RotationRule::Lock)
            locks.append(rule.lockIndex);
    std::sort(locks.begin(), locks.end(), std::greater<>());
    for (int lock : locks)
        problem.locks.removeAt(lock);
    for (const RotationRule &rule : rules) {
        auto &r = problem.rules;
        switch (rule.kind) {
        case RotationRule::MinInningsInField: r.minInningsInField = 0; break;
        case RotationRule::NoSittingTwiceInARow: r.noSittingTwiceInARow = false; break;
        case RotationRule::BenchGoesRound: r.benchGoesRound = false; break;
        case RotationRule::MaxInningsAtOnePosition: r.maxInningsAtOnePosition = 0; break;
        case RotationRule::PitcherLeavesForGood: r.pitcherLeavesForGood = false; break;
        case RotationRule::NoCatchingAfterPitching: r.noCatchingAfterInningsPitched = 0; break;
        case RotationRule::NoPitchingAfterCatching: r.noPitchingAfterInningsCaught = 0; break;
        case RotationRule::OnlyPitchersOfTheDayPitch:
            for (auto &player : problem.players)
                player.mayPitchToday = true;
            break;
        case RotationRule::OnlyPositionsHeMayPlay:
            for (auto &player : problem.players)
                player.mayPlay = PositionSet::all();
            break;
        case RotationRule::Lock:
        case RotationRule::Fielders: break;
        }
    }
    return problem;
}

// The program's first plan for the problem: the search stopped once it has one.
RotationAnswer firstPlan(const RotationProblem &problem)
{
    RotationControl control;
    QFuture<RotationAnswer> future =
        QtConcurrent::run([&problem, &control] { return planRotation(problem, &control); });
    while (!future.isFinished() && control.plansFound() == 0)
        QThread::usleep(100);
    control.cancel();
    return future.result();
}

} // namespace

// Rules that cannot all hold are answered with the rules that conflict, in words: the plain
// search finds no plan, and without those rules there is one that the model's checker keeps.
class RotationConflictsTest : public QObject
{
    Q_OBJECT

private slots:
    void elevenPlayersCannotAllPlaySixOfSix();
    void namedConflictsLetThePlainSearchFindAPlan_data();
    void namedConflictsLetThePlainSearchFindAPlan();
    void lockAgainstARule();
    void twoLocksOnOnePlace();
    void fewerPlayersThanFielders();
    void lockedCatcherKeepsTheBenchFromGoingRound();
};

void RotationConflictsTest::elevenPlayersCannotAllPlaySixOfSix()
{
    RotationProblem problem = openTeam(11, 6);
    problem.rules.minInningsInField = 6;
    problem.rules.noSittingTwiceInARow = true;
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Infeasible);
    QCOMPARE(answer.conflict, (QList<RotationRule>{{RotationRule::MinInningsInField, -1}}));
    QCOMPARE(answer.conflictText,
             QString("No plan keeps every rule. This one cannot hold with the others: every "
                     "player present plays at least 6 of the 6 innings in the field. Without it, "
                     "a plan keeps the rest. 11 players present and 9 fielders give 54 innings "
                     "in the field; 66 are needed."));
    QCOMPARE(rotationVerdict(answer), answer.conflictText);
}

void RotationConflictsTest::namedConflictsLetThePlainSearchFindAPlan_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("innings");
    QTest::addColumn<unsigned>("firstSeed");
    QTest::newRow("10 players, 2 innings") << 10 << 2 << 1000u;
    QTest::newRow("10 players, 3 innings") << 10 << 3 << 2000u;
    QTest::newRow("9 players, 4 innings") << 9 << 4 << 3000u;
}

void RotationConflictsTest::namedConflictsLetThePlainSearchFindAPlan()
{
    QFETCH(int, players);
    QFETCH(int, innings);
    QFETCH(unsigned, firstSeed);
    int conflicts = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + 40; ++seed) {
        const RotationProblem problem = rotationteams::randomProblem(seed, players, innings, 9);
        const RotationAnswer answer = planRotation(problem);
        if (answer.status != RotationAnswer::Infeasible)
            continue;
        ++conflicts;
        const QByteArray where = QString("seed %1: %2").arg(seed).arg(answer.conflictText).toUtf8();
        QVERIFY2(!rotationmodel::plainSearch(problem).found, where);
        QVERIFY2(!answer.conflict.isEmpty(), where);
        // Without the named rules there is a plan: the program's, kept to the model's rules.
        const RotationProblem without = withoutNamed(problem, answer.conflict);
        const RotationAnswer relaxed = firstPlan(without);
        QVERIFY2(!relaxed.plan.isEmpty(), where);
        const QString broken = rotationmodel::brokenRule(without, relaxed.plan);
        QVERIFY2(broken.isEmpty(), where + ": " + broken.toUtf8());
        for (const RotationRule &rule : answer.conflict)
            QVERIFY2(answer.conflictText.contains(ruleText(problem, rule)), where);
    }
    QVERIFY(conflicts > 0);
}

void RotationConflictsTest::lockAgainstARule()
{
    RotationProblem problem = openTeam(10, 4);
    problem.players[2].mayPitchToday = false;
    problem.locks.append({2, Position::Pitcher, 0, 1});
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Infeasible);
    // The lock comes first: it is what the coach set for this game.
    QCOMPARE(answer.conflict, (QList<RotationRule>{{RotationRule::Lock, 0}}));
    QVERIFY2(answer.conflictText.contains("Cal plays pitcher in innings 1-2"),
             qPrintable(answer.conflictText));
}

void RotationConflictsTest::twoLocksOnOnePlace()
{
    RotationProblem problem = openTeam(10, 3);
    problem.locks.append({0, Position::Catcher, 0, 2});
    problem.locks.append({1, Position::Catcher, 2, 2});
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Infeasible);
    QCOMPARE(answer.conflict, (QList<RotationRule>{{RotationRule::Lock, 0}}));
}

void RotationConflictsTest::fewerPlayersThanFielders()
{
    const RotationAnswer answer = planRotation(openTeam(9, 5, 10));
    QCOMPARE(answer.status, RotationAnswer::Infeasible);
    QCOMPARE(answer.conflict, (QList<RotationRule>{{RotationRule::Fielders, -1}}));
    QCOMPARE(answer.conflictText,
             QString("Only 9 players are present for the team's 10 fielders."));
}

// Fifteen players and ten fielders put fifteen on the bench in the first three innings, but
// the catcher locked to those innings cannot sit in them: one of the other fourteen sits twice
// before everyone has sat. The answer comes at once, and without the rules it names a plan
// keeps the rest.
void RotationConflictsTest::lockedCatcherKeepsTheBenchFromGoingRound()
{
    const RotationProblem problem = rotationteams::youthTeam(15, 7, 10, 4, 1);
    QCOMPARE(problem.locks.at(1).lastInning, 2);
    QCOMPARE((problem.players.size() - problem.fielders) * 3, problem.players.size());
    const RotationAnswer answer = planRotation(problem);
    QCOMPARE(answer.status, RotationAnswer::Infeasible);
    QVERIFY(!answer.conflict.isEmpty());
    const RotationProblem relaxed = withoutNamed(problem, answer.conflict);
    const RotationAnswer plan = firstPlan(relaxed);
    QVERIFY(plan.status == RotationAnswer::Proven || plan.status == RotationAnswer::NotProven);
    QVERIFY(rotationmodel::brokenRule(relaxed, plan.plan).isEmpty());
    RotationProblem roundless = problem;
    roundless.rules.benchGoesRound = false;
    const RotationAnswer without = firstPlan(roundless);
    QVERIFY(!without.plan.isEmpty());
    QVERIFY(rotationmodel::brokenRule(roundless, without.plan).isEmpty());
}

QTEST_GUILESS_MAIN(RotationConflictsTest)
#include "tst_rotationconflicts.moc"
