#include "rotationmodel.h"
#include "rotationsearch.h"
#include "rotationteams.h"
#include "rotationturns.h"

#include <QTest>

using namespace rotation;

namespace {

// A team that has told nothing: every child may play everywhere, no rule, no lock.
RotationProblem teamWithoutDetails(int players, int innings, int fielders)
{
    RotationProblem problem;
    problem.fielders = fielders;
    problem.innings = innings;
    for (int player = 0; player < players; ++player)
        problem.players.append({rotationteams::names().at(player), PositionSet::all(), {}, true});
    return problem;
}

int spreadOf(const RotationProblem &problem, const RotationPlan &plan)
{
    return std::get<0>(rotationmodel::scoreOf(problem, rotationmodel::cellsOf(plan)));
}

} // namespace

// The plan made in turns, inning by inning, as a coach fills the card by hand.
class RotationTurnsTest : public QObject
{
    Q_OBJECT

private slots:
    // Whatever rules a team has, a plan made in turns keeps every one of them, by the
    // checker written for the tests; where it cannot, there is none.
    void keepsEveryRuleOrGivesNothing_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("innings");
        QTest::addColumn<int>("fielders");
        QTest::newRow("10 x 4 x 9") << 10 << 4 << 9;
        QTest::newRow("12 x 6 x 9") << 12 << 6 << 9;
        QTest::newRow("15 x 7 x 10") << 15 << 7 << 10;
    }
    void keepsEveryRuleOrGivesNothing()
    {
        QFETCH(int, players);
        QFETCH(int, innings);
        QFETCH(int, fielders);
        int planned = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const RotationProblem problem =
                rotationteams::randomProblem(seed, players, innings, fielders);
            const RotationPlan plan = planInTurns(problem);
            if (plan.isEmpty())
                continue;
            ++planned;
            const QString broken = rotationmodel::brokenRule(problem, plan);
            QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(broken)));
        }
        QVERIFY2(planned >= 10, qPrintable(QString::number(planned)));
    }

    // With no rule to bind it, everyone plays in turn: no child more than one inning more in
    // the field than another. The search, stopped before it has looked at anything, answers
    // with that plan.
    void aTeamWithoutDetailsPlaysInTurns_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("innings");
        QTest::addColumn<int>("fielders");
        QTest::newRow("17 x 6 x 9") << 17 << 6 << 9;
        QTest::newRow("12 x 6 x 9") << 12 << 6 << 9;
        QTest::newRow("11 x 7 x 10") << 11 << 7 << 10;
        QTest::newRow("9 x 6 x 9") << 9 << 6 << 9;
        QTest::newRow("25 x 9 x 10") << 25 << 9 << 10;
    }
    void aTeamWithoutDetailsPlaysInTurns()
    {
        QFETCH(int, players);
        QFETCH(int, innings);
        QFETCH(int, fielders);
        const RotationProblem problem = teamWithoutDetails(players, innings, fielders);
        const RotationPlan plan = planInTurns(problem);
        QVERIFY(!plan.isEmpty());
        QCOMPARE(rotationmodel::brokenRule(problem, plan), QString());
        const int places = innings * fielders;
        const int fairest = places % players == 0 ? 0 : 1;
        QCOMPARE(spreadOf(problem, plan), fairest);

        RotationControl stopped;
        stopped.cancel();
        const RotationAnswer answer = planRotation(problem, &stopped);
        QVERIFY2(answer.status == RotationAnswer::NotProven
                     || answer.status == RotationAnswer::Proven,
                 qPrintable(rotationVerdict(answer)));
        QCOMPARE(rotationmodel::brokenRule(problem, answer.plan), QString());
        QCOMPARE(spreadOf(problem, answer.plan), fairest);
    }
};

QTEST_GUILESS_MAIN(RotationTurnsTest)
#include "tst_rotationturns.moc"
