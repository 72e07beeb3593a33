/*
 * Builds rotation plans and holds what the plan code says about them against a second opinion. The
 * first test draws each team and plan from a seed and compares the outcome and score with those of
 * rotationmodel. The other two lay out small plans by hand, so that exact cells, rule, player,
 * inning and wording can be checked. The tests share no state and may run in any order.
 */
#include "rotationmodel.h"
#include "rotationplan.h"
#include "rotationteams.h"

#include <QTest>

#include <random>

using namespace rotation;

// The plan's own checker (for the coach's swaps on the Game Day grid) and its score, against
// rotationmodel.h on random plans: a breach exactly when the model finds a broken rule.
class RotationBreachesTest : public QObject
{
    Q_OBJECT

private slots:
    void breachesExactlyWhenTheModelFindsOne();
    void swapKeepsTheCellsOfOtherPlayers();
    void breachNamesTheRuleAndThePlace();
};

void RotationBreachesTest::breachesExactlyWhenTheModelFindsOne()
{
    int kept = 0;
    int broken = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        // Nine to twelve players: the deal below hands out nine positions and reads order[0] to
        // order[8], so fewer than nine would run past the end.
        const int players = 9 + int(random() % 4);
        const int innings = 1 + int(random() % 5);
        RotationProblem problem = rotationteams::randomProblem(seed, players, innings, 9);
        // Half the teams may play anywhere, so that random plans keep the rules now and then.
        if (seed % 2)
            for (RotationPlayer &player : problem.players)
                player.mayPlay = PositionSet::all();
        // A plan that keeps the positions' shape, each inning a random choice of fielders,
        // sometimes with two players at one place.
        RotationPlan plan(innings, players);
        for (int inning = 0; inning < innings; ++inning) {
            std::vector<int> order(players);
            for (int player = 0; player < players; ++player)
                order[player] = player;
            std::shuffle(order.begin(), order.end(), random);
            for (int position = 0; position < 9; ++position)
                plan.setPosition(inning, order[position], Position(position));
            // With ten or more players the last in the order is on the bench, so he joins the
            // field as an extra; with nine he already has position 8 and is placed again. Position
            // 9 lies outside the nine fielders.
            if (random() % 20 == 0)
                plan.setPosition(inning, order[players - 1], Position(random() % 10));
        }
        const QString model = rotationmodel::brokenRule(problem, plan);
        const QList<RotationBreach> breaches = rotationBreaches(problem, plan);
        // Only whether a rule is broken is compared, not which one.
        QVERIFY2(
            model.isEmpty() == breaches.isEmpty(),
            qPrintable(QString("seed %1: the model finds \"%2\", the plan's checker %3")
                           .arg(seed)
                           .arg(model)
                           .arg(breaches.isEmpty() ? QString("none") : breaches.first().text)));
        (model.isEmpty() ? kept : broken) += 1;
        // Scores are compared for plans that break rules too.
        const rotationmodel::Score score =
            rotationmodel::scoreOf(problem, rotationmodel::cellsOf(plan));
        const RotationScore own = rotationScore(problem, plan);
        QCOMPARE(own.spread, std::get<0>(score));
        // The model holds preferred innings negated, hence the sign.
        QCOMPARE(own.preferredInnings, -std::get<1>(score));
        QCOMPARE(own.positionChanges, std::get<2>(score));
    }
    // A checker that gave one answer for every plan must not pass merely because nearly all plans
    // were of one kind.
    QVERIFY(kept > 20);
    QVERIFY(broken > 20);
}

void RotationBreachesTest::swapKeepsTheCellsOfOtherPlayers()
{
    RotationPlan plan(2, 10);
    for (int position = 0; position < 9; ++position) {
        plan.setPosition(0, position, Position(position));
        // Shifted by one player, so player 0 sits and player 9 plays; a swap that leaked into this
        // inning would show.
        plan.setPosition(1, position + 1, Position(position));
    }
    plan.swap(0, 2, 9); // first base to the bench
    QCOMPARE(plan.position(0, 2), std::nullopt);
    QCOMPARE(plan.position(0, 9), Position::FirstBase);
    QCOMPARE(plan.bench(0), QList<int>{2});
    QCOMPARE(plan.playerAt(1, Position::Pitcher), 1);
    QCOMPARE(plan.inningsInField(9), 2);
    QCOMPARE(plan.inningsAt(9, Position::FirstBase), 1);
}

void RotationBreachesTest::breachNamesTheRuleAndThePlace()
{
    RotationProblem problem;
    problem.innings = 3;
    for (int player = 0; player < 10; ++player)
        problem.players.append({rotationteams::names().at(player), PositionSet::all(), {}, true});
    problem.rules.noSittingTwiceInARow = true;
    RotationPlan plan(3, 10);
    for (int inning = 0; inning < 3; ++inning)
        for (int position = 0; position < 9; ++position)
            plan.setPosition(inning, position, Position(position));
    const QList<RotationBreach> breaches = rotationBreaches(problem, plan);
    QCOMPARE(breaches.size(), 2); // Jo sits innings 1-2 and 2-3
    QCOMPARE(breaches.first().rule, (RotationRule{RotationRule::NoSittingTwiceInARow, -1}));
    QCOMPARE(breaches.first().player, 9);
    // The index counts from 0 and marks the second inning of the pair, while the text counts from
    // 1: index 1 goes with "innings 1-2".
    QCOMPARE(breaches.first().inning, 1);
    QCOMPARE(breaches.first().text,
             QString("nobody sits two innings in a row: Jo sits in innings 1-2"));
}

QTEST_GUILESS_MAIN(RotationBreachesTest)
#include "tst_rotationbreaches.moc"
