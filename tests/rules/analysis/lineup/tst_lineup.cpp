#include "gamesimulator.h"
#include "lineupmodel.h"
#include "lineupsearch.h"
#include "lineupteams.h"
#include "ownchain.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using lineup::BatterCounts;
using lineup::BatterProbabilities;
using lineup::LineupModel;
using lineup::LineupProblem;
using lineup::LineupSearchControl;
using lineup::LineupSearchResult;
using lineup::Outcome;

Q_DECLARE_METATYPE(Outcome)

namespace {

using Chances = std::array<double, 6>; // single, double, triple, home run, walk, out

BatterProbabilities chances(const Chances &byOutcome)
{
    return BatterProbabilities{byOutcome};
}

// A batter who does one thing with chance p and makes an out otherwise.
BatterProbabilities onlyThis(Outcome outcome, double p)
{
    Chances byOutcome{};
    byOutcome[int(outcome)] = p;
    byOutcome[int(Outcome::Out)] = 1 - p;
    return chances(byOutcome);
}

LineupModel sameBatters(const BatterProbabilities &batter, int batters)
{
    return LineupModel(QList<BatterProbabilities>(batters, batter));
}

QList<int> firstOrder(int batters)
{
    QList<int> order(batters);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Every order of the model valued on its own, ranked here: higher runs first, values closer
// than 1e-12 tied and then the rows read from the leadoff, lower first.
struct Valued {
    double runs = 0;
    QList<int> rows;
};

bool ranksBefore(const Valued &a, const Valued &b, bool lowestFirst)
{
    const double difference = lowestFirst ? b.runs - a.runs : a.runs - b.runs;
    if (std::abs(difference) > 1e-12)
        return difference > 0;
    return a.rows < b.rows;
}

QList<Valued> everyOrder(const LineupModel &model, int innings)
{
    QList<Valued> all;
    QList<int> order = firstOrder(model.size());
    do {
        Valued valued{model.runsPerGame(order, innings), {}};
        for (int batter : order)
            valued.rows.append(model.row(batter));
        all.append(valued);
    } while (std::next_permutation(order.begin(), order.end()));
    return all;
}

QList<Valued> ranked(QList<Valued> orders, bool lowestFirst)
{
    std::stable_sort(orders.begin(), orders.end(), [lowestFirst](const Valued &a, const Valued &b) {
        return ranksBefore(a, b, lowestFirst);
    });
    return orders;
}

// The chance of k successes before the third out, each plate appearance a success with
// chance p: a negative binomial.
double successesBeforeThreeOuts(int k, double p)
{
    return (k + 1) * (k + 2) / 2.0 * std::pow(1 - p, 3) * std::pow(p, k);
}

int gamesInTotal()
{
    bool given = false;
    const int games = qEnvironmentVariableIntValue("TALLYHAND_LINEUP_GAMES", &given);
    return given && games > 0 ? games : 1'000'000;
}

} // namespace

class LineupTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSheetsCounts_data();
    void readsTheSheetsCounts();
    void shrinksTowardTheTeam_data();
    void shrinksTowardTheTeam();
    void shrinksTowardTheWholeSheet();

    void singleOutcomeTeams_data();
    void singleOutcomeTeams();
    void homeRunHitters_data();
    void homeRunHitters();
    void identicalBattersAgreeWithTheirOwnChain_data();
    void identicalBattersAgreeWithTheirOwnChain();
    void inningsChainToTheNextLeadoff_data();
    void inningsChainToTheNextLeadoff();
    void searchRanksTheChainedOrders();
    void identicalBattersTieEveryOrder();
    void refusesWhatCannotBeValued_data();
    void refusesWhatCannotBeValued();
    void triesEveryOrderOnlyUpToTen();
    void teamWithoutPlateAppearancesScoresNothing();
    void valuesOnlyWholeOrders_data();
    void valuesOnlyWholeOrders();
    void agreesWithSimulatedGames_data();
    void agreesWithSimulatedGames();

    void exhaustiveMatchesBruteForce_data();
    void exhaustiveMatchesBruteForce();
    void threadsDoNotChangeTheAnswer();
    void localSearchFindsTheProvenBest_data();
    void localSearchFindsTheProvenBest();
    void localSearchOnAFullTeam();
    void localSearchIgnoresTheThreads();
    void searchChoosesByTeamSize_data();
    void searchChoosesByTeamSize();
    void reportsProgress();
    void cancelStopsTheSearch();
};

void LineupTest::readsTheSheetsCounts_data()
{
    QTest::addColumn<BatterCounts>("counts");
    QTest::addColumn<Chances>("expected");
    // at bats, 1b, 2b, 3b, hr, bb -> 1b, 2b, 3b, hr, bb, outs
    QTest::newRow("ordinary") << BatterCounts{1, 30, 5, 2, 1, 1, 4} << Chances{5, 2, 1, 1, 4, 21};
    QTest::newRow("hits over at bats make no negative outs")
        << BatterCounts{1, 3, 4, 1, 0, 0, 0} << Chances{4, 1, 0, 0, 0, 0};
    QTest::newRow("negative counts read as none")
        << BatterCounts{1, 10, -2, 1, 0, -1, -3} << Chances{0, 1, 0, 0, 0, 9};
    QTest::newRow("nothing") << BatterCounts{} << Chances{};
}

void LineupTest::readsTheSheetsCounts()
{
    QFETCH(BatterCounts, counts);
    QFETCH(Chances, expected);
    QCOMPARE(lineup::outcomeCounts(counts), expected);
}

void LineupTest::shrinksTowardTheTeam_data()
{
    QTest::addColumn<QList<BatterCounts>>("team");
    QTest::addColumn<QList<Chances>>("expected");

    // Team: 1b 2, 2b 1, hr 1, bb 2, outs 6 (the first batter) = 12 plate appearances. The
    // second has none of his own, so he is exactly the team's proportions.
    QTest::newRow("batter without plate appearances")
        << QList<BatterCounts>{{1, 10, 2, 1, 0, 1, 2}, {2, 0, 0, 0, 0, 0, 0}}
        << QList<Chances>{{(2 + 20 * 2 / 12.0) / 32, (1 + 20 * 1 / 12.0) / 32, 0,
                           (1 + 20 * 1 / 12.0) / 32, (2 + 20 * 2 / 12.0) / 32,
                           (6 + 20 * 6 / 12.0) / 32},
                          {2 / 12.0, 1 / 12.0, 0, 1 / 12.0, 2 / 12.0, 6 / 12.0}};

    // A: 1b 25, 2b 8, hr 5, bb 10, outs 150 - 38 = 112 -> 160 PA; B: 1b 5, 2b 2, bb 5,
    // outs 35 - 7 = 28 -> 40 PA. Team: 1b 30, 2b 10, hr 5, bb 15, outs 140 = 200.
    QTest::newRow("two batters pulled toward each other")
        << QList<BatterCounts>{{3, 150, 25, 8, 0, 5, 10}, {7, 35, 5, 2, 0, 0, 5}}
        << QList<Chances>{{(25 + 20 * 30 / 200.0) / 180, (8 + 20 * 10 / 200.0) / 180, 0,
                           (5 + 20 * 5 / 200.0) / 180, (10 + 20 * 15 / 200.0) / 180,
                           (112 + 20 * 140 / 200.0) / 180},
                          {(5 + 20 * 30 / 200.0) / 60, (2 + 20 * 10 / 200.0) / 60, 0,
                           (0 + 20 * 5 / 200.0) / 60, (5 + 20 * 15 / 200.0) / 60,
                           (28 + 20 * 140 / 200.0) / 60}};

    // Alone, a batter is pulled toward himself: his own proportions.
    QTest::newRow("one batter") << QList<BatterCounts>{{5, 8, 1, 1, 1, 1, 2}}
                                << QList<Chances>{{0.1, 0.1, 0.1, 0.1, 0.2, 0.4}};

    // Nobody has batted: every plate appearance an out.
    QTest::newRow("team without plate appearances")
        << QList<BatterCounts>{{1, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}}
        << QList<Chances>{{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}};

    // The hits exceed the at bats: no outs, and the plate appearances are the outcomes.
    QTest::newRow("more hits than at bats")
        << QList<BatterCounts>{{1, 2, 3, 0, 0, 1, 0}, {2, 4, 0, 0, 0, 0, 0}}
        << QList<Chances>{
               {(3 + 20 * 3 / 8.0) / 24, 0, 0, (1 + 20 * 1 / 8.0) / 24, 0, (0 + 20 * 4 / 8.0) / 24},
               {20 * 3 / 8.0 / 24, 0, 0, 20 * 1 / 8.0 / 24, 0, (4 + 20 * 4 / 8.0) / 24}};
}

void LineupTest::shrinksTowardTheTeam()
{
    QFETCH(QList<BatterCounts>, team);
    QFETCH(QList<Chances>, expected);
    const QList<BatterProbabilities> shrunk = lineup::shrunkProbabilities(team);
    QCOMPARE(shrunk.size(), expected.size());
    for (int batter = 0; batter < shrunk.size(); ++batter) {
        double total = 0;
        for (int outcome = 0; outcome < 6; ++outcome) {
            QVERIFY2(std::abs(shrunk[batter].byOutcome[outcome] - expected[batter][outcome])
                         < 1e-15,
                     qPrintable(QStringLiteral("batter %1 outcome %2: %3, expected %4")
                                    .arg(batter)
                                    .arg(outcome)
                                    .arg(shrunk[batter].byOutcome[outcome], 0, 'g', 17)
                                    .arg(expected[batter][outcome], 0, 'g', 17)));
            total += shrunk[batter].byOutcome[outcome];
        }
        QVERIFY(std::abs(total - 1) < 1e-15);
    }
    // The model shows the same chances and keeps the rows.
    const LineupModel model(team);
    for (int batter = 0; batter < team.size(); ++batter) {
        QCOMPARE(model.row(batter), team[batter].row);
        QCOMPARE(model.probabilities(batter).byOutcome, shrunk[batter].byOutcome);
    }
}

void LineupTest::shrinksTowardTheWholeSheet()
{
    // A and B bat; C sits on the bench but is on the sheet. A: 1b 25, 2b 8, hr 5, bb 10, outs
    // 112 -> 160 PA; B: 1b 5, 2b 2, bb 5, outs 28 -> 40; C: 1b 10, outs 30 -> 40. The team:
    // 1b 40, 2b 10, hr 5, bb 15, outs 170 = 240.
    const BatterCounts a{3, 150, 25, 8, 0, 5, 10};
    const BatterCounts b{7, 35, 5, 2, 0, 0, 5};
    const BatterCounts c{9, 40, 10, 0, 0, 0, 0};
    const QList<BatterCounts> sheet{a, b, c};
    const QList<Chances> expected{
        {(25 + 20 * 40 / 240.0) / 180, (8 + 20 * 10 / 240.0) / 180, 0, (5 + 20 * 5 / 240.0) / 180,
         (10 + 20 * 15 / 240.0) / 180, (112 + 20 * 170 / 240.0) / 180},
        {(5 + 20 * 40 / 240.0) / 60, (2 + 20 * 10 / 240.0) / 60, 0, (0 + 20 * 5 / 240.0) / 60,
         (5 + 20 * 15 / 240.0) / 60, (28 + 20 * 170 / 240.0) / 60}};
    const LineupModel twoBat({a, b}, sheet);
    const LineupModel allBat(sheet, sheet);
    for (int batter = 0; batter < 2; ++batter)
        for (int outcome = 0; outcome < 6; ++outcome) {
            QVERIFY(std::abs(twoBat.probabilities(batter).byOutcome[outcome]
                             - expected[batter][outcome])
                    < 1e-15);
            // Putting the bench player in the lineup changes nobody else's chances.
            QCOMPARE(allBat.probabilities(batter).byOutcome[outcome],
                     twoBat.probabilities(batter).byOutcome[outcome]);
        }
}

void LineupTest::singleOutcomeTeams_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("stranded"); // successes that score nobody: they fill the bases
    QTest::addColumn<int>("batters");
    // A batter who only walks scores a run from the fourth walk on; only singles, from the
    // third (two runners are always on); only doubles or triples, from the second.
    QTest::newRow("walks") << Outcome::Walk << 0.4 << 3 << 9;
    QTest::newRow("walks, one batter") << Outcome::Walk << 0.7 << 3 << 1;
    QTest::newRow("singles") << Outcome::Single << 0.3 << 2 << 4;
    QTest::newRow("doubles") << Outcome::Double << 0.25 << 1 << 7;
    QTest::newRow("triples") << Outcome::Triple << 0.5 << 1 << 2;
    QTest::newRow("home runs") << Outcome::HomeRun << 0.2 << 0 << 9;
    QTest::newRow("never") << Outcome::Single << 0.0 << 2 << 3;
    // Innings of 97 plate appearances, near the longest the model values.
    QTest::newRow("singles, long innings") << Outcome::Single << 0.969 << 2 << 9;
    QTest::newRow("walks, long innings, one batter") << Outcome::Walk << 0.97 << 3 << 1;
}

void LineupTest::singleOutcomeTeams()
{
    QFETCH(Outcome, outcome);
    QFETCH(double, p);
    QFETCH(int, stranded);
    QFETCH(int, batters);
    // Every inning is alike: the runs are the successes beyond the stranded ones.
    double perInning = 0;
    for (int k = stranded + 1; k < 2000; ++k)
        perInning += (k - stranded) * successesBeforeThreeOuts(k, p);
    const LineupModel model = sameBatters(onlyThis(outcome, p), batters);
    for (int innings : {6, 7, 9}) {
        const double runs = model.runsPerGame(firstOrder(batters), innings);
        QVERIFY2(std::abs(runs - innings * perInning) < 1e-11 * std::max(1.0, runs),
                 qPrintable(QStringLiteral("%1 innings: %2, expected %3")
                                .arg(innings)
                                .arg(runs, 0, 'g', 15)
                                .arg(innings * perInning, 0, 'g', 15)));
    }
}

void LineupTest::homeRunHitters_data()
{
    QTest::addColumn<double>("p");
    QTest::newRow("rare") << 0.01;
    QTest::newRow("often") << 0.3;
    QTest::newRow("mostly") << 0.9;
}

void LineupTest::homeRunHitters()
{
    // Each home run is a run, and there are 3p / (1 - p) of them before three outs.
    QFETCH(double, p);
    const LineupModel model = sameBatters(onlyThis(Outcome::HomeRun, p), 5);
    for (int innings : {6, 7, 9})
        QVERIFY(std::abs(model.runsPerGame(firstOrder(5), innings) - innings * 3 * p / (1 - p))
                < 1e-9);
}

void LineupTest::identicalBattersAgreeWithTheirOwnChain_data()
{
    QTest::addColumn<Chances>("batter");
    QTest::newRow("ordinary") << Chances{0.16, 0.05, 0.01, 0.03, 0.09, 0.66};
    QTest::newRow("singles and walks") << Chances{0.25, 0, 0, 0, 0.15, 0.60};
    // Innings of about 97 plate appearances, near the longest the model values.
    QTest::newRow("hardly an out") << Chances{0.50, 0, 0, 0, 0.469, 0.031};
    QTest::newRow("hardly an out, every hit") << Chances{0.40, 0.20, 0.05, 0.10, 0.219, 0.031};
}

void LineupTest::identicalBattersAgreeWithTheirOwnChain()
{
    // Batters who are all alike make every inning alike: the 24 base-out states of one batter,
    // solved on their own (ownchain.h).
    QFETCH(Chances, batter);
    const long double perInning = ownchain::runsFromEveryState(batter)[0];
    for (int batters : {1, 4, 9}) {
        const LineupModel model = sameBatters(chances(batter), batters);
        QCOMPARE(model.problem(), LineupProblem::None);
        const double runs = model.runsPerGame(firstOrder(batters), 9);
        QVERIFY2(std::abs(runs - 9 * perInning) < 1e-11 * std::max(1.0, runs),
                 qPrintable(QStringLiteral("%1 batters: %2, expected %3")
                                .arg(batters)
                                .arg(runs, 0, 'g', 17)
                                .arg(double(9 * perInning), 0, 'g', 17)));
    }
}

void LineupTest::inningsChainToTheNextLeadoff_data()
{
    // A always hits a home run, B and C always make outs. Led off by A, an inning goes
    // A B C A B: 2 runs, C leads off the next; led off by C: C A B C, 1 run, A next. So A, B, C
    // scores 2, 1, 2, 1 ... Led off by B: B A C B, 1 run, A next (B, A, C: 1, 2, 1, 2 ...).
    QTest::addColumn<QList<int>>("order"); // 0 = A, 1 = B, 2 = C
    QTest::addColumn<int>("innings");
    QTest::addColumn<double>("runs");
    QTest::newRow("A B C, 9") << QList<int>{0, 1, 2} << 9 << 14.0;
    QTest::newRow("A B C, 7") << QList<int>{0, 1, 2} << 7 << 11.0;
    QTest::newRow("A B C, 6") << QList<int>{0, 1, 2} << 6 << 9.0;
    QTest::newRow("A C B, 9") << QList<int>{0, 2, 1} << 9 << 14.0;
    QTest::newRow("B A C, 9") << QList<int>{1, 0, 2} << 9 << 13.0;
    QTest::newRow("B A C, 7") << QList<int>{1, 0, 2} << 7 << 10.0;
    // C B A: C B A C (1, B next), B A C B (1, A next), then A-led 2 and B-led 1 in turn.
    QTest::newRow("C B A, 9") << QList<int>{2, 1, 0} << 9 << 13.0;
    QTest::newRow("C B A, 6") << QList<int>{2, 1, 0} << 6 << 8.0;
}

void LineupTest::inningsChainToTheNextLeadoff()
{
    QFETCH(QList<int>, order);
    QFETCH(int, innings);
    QFETCH(double, runs);
    const LineupModel model(
        {onlyThis(Outcome::HomeRun, 1), onlyThis(Outcome::Out, 0), onlyThis(Outcome::Out, 0)});
    QVERIFY(std::abs(model.runsPerGame(order, innings) - runs) < 1e-12);
}

void LineupTest::searchRanksTheChainedOrders()
{
    // The same three: both orders led off by A score 14, the four others 13; ties go to the
    // lower rows, A being row 1, B row 2 and C row 3.
    const LineupModel model(
        {onlyThis(Outcome::HomeRun, 1), onlyThis(Outcome::Out, 0), onlyThis(Outcome::Out, 0)});
    const LineupSearchResult result = lineup::exhaustiveSearch(model, 9);
    QVERIFY(result.proven);
    QCOMPARE(result.best.rows, (QList<int>{1, 2, 3}));
    QCOMPARE(result.best.batters, (QList<int>{0, 1, 2}));
    QVERIFY(std::abs(result.best.runsPerGame - 14) < 1e-12);
    QCOMPARE(result.worst.rows, (QList<int>{2, 1, 3}));
    QVERIFY(std::abs(result.worst.runsPerGame - 13) < 1e-12);
    QCOMPARE(result.bestFive.size(), 5);
    const QList<QList<int>> fiveRows = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}};
    const QList<double> fiveRuns = {14, 14, 13, 13, 13};
    for (int place = 0; place < 5; ++place) {
        QCOMPARE(result.bestFive[place].rows, fiveRows[place]);
        QVERIFY(std::abs(result.bestFive[place].runsPerGame - fiveRuns[place]) < 1e-12);
    }
}

void LineupTest::identicalBattersTieEveryOrder()
{
    // Six identical batters on rows given out of order: every order is worth the same, so
    // both the best and the worst are the rows in rising order.
    const BatterProbabilities batter = chances({0.16, 0.05, 0.01, 0.03, 0.09, 0.66});
    const QList<int> rows = {12, 3, 25, 7, 1, 9};
    const LineupModel model(QList<BatterProbabilities>(6, batter), rows);
    const LineupSearchResult result = lineup::exhaustiveSearch(model, 9);
    const QList<int> rising = {1, 3, 7, 9, 12, 25};
    QCOMPARE(result.best.rows, rising);
    QCOMPARE(result.worst.rows, rising);
    QCOMPARE(result.bestFive[1].rows, (QList<int>{1, 3, 7, 9, 25, 12}));
    QCOMPARE(result.bestFive[4].rows, (QList<int>{1, 3, 7, 25, 9, 12}));
    QVERIFY(std::abs(result.best.runsPerGame - result.worst.runsPerGame) < 1e-12);
    for (int place = 0; place < 6; ++place)
        QCOMPARE(model.row(result.best.batters[place]), rising[place]);
    // One batter alone gives the same game.
    QVERIFY(std::abs(sameBatters(batter, 1).runsPerGame({0}, 9) - result.best.runsPerGame) < 1e-12);
}

void LineupTest::refusesWhatCannotBeValued_data()
{
    QTest::addColumn<QList<BatterCounts>>("team");
    QTest::addColumn<int>("problem");
    QTest::newRow("nobody") << QList<BatterCounts>{} << int(LineupProblem::NoBatters);
    QList<BatterCounts> crowd = lineupteams::randomTeam(26, 1);
    QTest::newRow("26 batters") << crowd << int(LineupProblem::TooManyBatters);
    // Only hits and walks in the whole team: the shrink cannot bring in an out.
    QTest::newRow("no outs at all")
        << QList<BatterCounts>{{1, 4, 4, 0, 0, 0, 1}, {2, 2, 1, 0, 0, 1, 0}, {3, 0, 0, 0, 0, 0, 0}}
        << int(LineupProblem::NoOuts);
    // Nine players with one out each in 500 at bats, nearly all singles: innings of some 1,500
    // plate appearances are refused, not valued.
    QList<BatterCounts> hitters;
    for (int row = 1; row <= 9; ++row)
        hitters.append({row, 500, 480, 10, 0, 9, 20});
    QTest::newRow("outs too rare") << hitters << int(LineupProblem::FewOuts);
    // Innings of more than 100 plate appearances on average: one team out in 34.
    QTest::newRow("just too few outs")
        << QList<BatterCounts>{{1, 68, 66, 0, 0, 0, 0}} << int(LineupProblem::FewOuts);
}

void LineupTest::refusesWhatCannotBeValued()
{
    QFETCH(QList<BatterCounts>, team);
    QFETCH(int, problem);
    const LineupModel model(team);
    QCOMPARE(int(model.problem()), problem);
    QVERIFY(!lineup::lineupProblemText(model.problem()).isEmpty());
    QVERIFY(std::isnan(model.runsPerGame(firstOrder(model.size()), 9)));
    const LineupSearchResult result = lineup::searchLineup(model, 9);
    QCOMPARE(int(result.problem), problem);
    QVERIFY(!result.proven);
    QVERIFY(result.bestFive.isEmpty());
    QCOMPARE(lineup::lineupSearchVerdict(result), lineup::lineupProblemText(model.problem()));
}

void LineupTest::triesEveryOrderOnlyUpToTen()
{
    const LineupModel eleven(lineupteams::randomTeam(11, 4));
    for (const LineupSearchResult &result :
         {lineup::exhaustiveSearch(eleven, 9), lineup::bruteForceSearch(eleven, 9)}) {
        QCOMPARE(result.problem, LineupProblem::TooManyToTryEveryOrder);
        QCOMPARE(result.ordersEvaluated, quint64(0));
        QVERIFY(result.bestFive.isEmpty());
    }
}

void LineupTest::teamWithoutPlateAppearancesScoresNothing()
{
    const LineupModel model(QList<BatterCounts>{{4, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0}});
    QCOMPARE(model.problem(), LineupProblem::None);
    QCOMPARE(model.runsPerGame({1, 0}, 9), 0.0);
    const LineupSearchResult result = lineup::searchLineup(model, 7);
    QCOMPARE(result.best.rows, (QList<int>{4, 8}));
    QCOMPARE(result.best.runsPerGame, 0.0);
    QCOMPARE(result.bestFive.size(), 2);
}

void LineupTest::valuesOnlyWholeOrders_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<bool>("valued");
    QTest::newRow("every batter once") << QList<int>{2, 0, 3, 1} << true;
    QTest::newRow("one twice") << QList<int>{2, 0, 2, 1} << false;
    QTest::newRow("one missing") << QList<int>{2, 0, 1} << false;
    QTest::newRow("one too many") << QList<int>{2, 0, 3, 1, 0} << false;
    QTest::newRow("no such batter") << QList<int>{2, 0, 4, 1} << false;
    QTest::newRow("negative") << QList<int>{2, 0, -1, 1} << false;
}

void LineupTest::valuesOnlyWholeOrders()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, valued);
    const LineupModel model(lineupteams::randomTeam(4, 3));
    const double runs = model.runsPerGame(order, 9);
    QCOMPARE(!std::isnan(runs), valued);
    if (valued)
        QVERIFY(runs > 0);
    const double noInnings = model.runsPerGame(order, 0);
    QCOMPARE(!std::isnan(noInnings), valued);
    if (valued)
        QCOMPARE(noInnings, 0.0);
}

void LineupTest::agreesWithSimulatedGames_data()
{
    QTest::addColumn<QList<BatterProbabilities>>("team");
    QTest::addColumn<int>("innings");
    QTest::addColumn<quint64>("seed");
    const QList<BatterProbabilities> nine =
        lineup::shrunkProbabilities(lineupteams::randomTeam(9, 11));
    const QList<BatterProbabilities> sluggers = {chances({0.10, 0.08, 0.02, 0.12, 0.18, 0.50}),
                                                 chances({0.20, 0.05, 0.00, 0.05, 0.05, 0.65}),
                                                 chances({0.00, 0.00, 0.00, 0.30, 0.30, 0.40}),
                                                 chances({0.25, 0.00, 0.10, 0.00, 0.00, 0.65})};
    const QList<BatterProbabilities> thirteen =
        lineup::shrunkProbabilities(lineupteams::randomTeam(13, 12));
    quint64 seed = 1;
    for (int innings : {6, 7, 9}) {
        QTest::addRow("nine, %d innings", innings) << nine << innings << seed++;
        QTest::addRow("four sluggers, %d innings", innings) << sluggers << innings << seed++;
        QTest::addRow("thirteen, %d innings", innings) << thirteen << innings << seed++;
    }
}

void LineupTest::agreesWithSimulatedGames()
{
    QFETCH(QList<BatterProbabilities>, team);
    QFETCH(int, innings);
    QFETCH(quint64, seed);
    // A shuffled order, so that the leadoff is not always the first batter given.
    QList<int> order = firstOrder(int(team.size()));
    std::mt19937 shuffle{unsigned(seed)};
    for (int place = int(order.size()) - 1; place > 0; --place)
        std::swap(order[place], order[int(shuffle() % unsigned(place + 1))]);
    std::vector<simulation::Chances> battingOrder;
    for (int batter : order)
        battingOrder.push_back(team[batter].byOutcome);

    simulation::GameSimulator simulator(battingOrder, seed);
    simulation::Sample sample;
    const int games = std::max((gamesInTotal() + 8) / 9, 1000); // nine cases share them
    for (int game = 0; game < games; ++game)
        sample.add(simulator.playGame(innings));

    const double exact = LineupModel(team).runsPerGame(order, innings);
    const double error = sample.standardError();
    QVERIFY(error > 0);
    QVERIFY2(std::abs(sample.mean() - exact) <= 3 * error,
             qPrintable(QStringLiteral("exact %1, simulated %2 over %3 games, standard error %4")
                            .arg(exact, 0, 'f', 5)
                            .arg(sample.mean(), 0, 'f', 5)
                            .arg(games)
                            .arg(error, 0, 'f', 5)));
}

void LineupTest::exhaustiveMatchesBruteForce_data()
{
    QTest::addColumn<int>("batters");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("innings");
    const int innings[] = {6, 7, 9};
    unsigned seed = 100;
    for (int batters = 1; batters <= 8; ++batters)
        for (int round = 0; round < (batters < 8 ? 3 : 1); ++round, ++seed)
            QTest::addRow("%d batters, seed %u", batters, seed)
                << batters << seed << innings[(batters + round) % 3];
}

void LineupTest::exhaustiveMatchesBruteForce()
{
    QFETCH(int, batters);
    QFETCH(unsigned, seed);
    QFETCH(int, innings);
    const LineupModel model(lineupteams::randomTeam(batters, seed));
    const QList<Valued> all = everyOrder(model, innings);
    const QList<Valued> best = ranked(all, false);
    const QList<Valued> worst = ranked(all, true);
    const LineupSearchResult exhaustive = lineup::exhaustiveSearch(model, innings);
    const LineupSearchResult bruteForce = lineup::bruteForceSearch(model, innings);
    for (const LineupSearchResult *result : {&exhaustive, &bruteForce}) {
        QVERIFY(result->proven);
        QCOMPARE(result->ordersEvaluated, quint64(best.size()));
        QCOMPARE(result->bestFive.size(), std::min<qsizetype>(5, best.size()));
        for (int place = 0; place < result->bestFive.size(); ++place) {
            QCOMPARE(result->bestFive[place].rows, best[place].rows);
            QVERIFY(std::abs(result->bestFive[place].runsPerGame - best[place].runs) < 1e-12);
        }
        QCOMPARE(result->best.rows, best.first().rows);
        QCOMPARE(result->worst.rows, worst.first().rows);
        QVERIFY(std::abs(result->worst.runsPerGame - worst.first().runs) < 1e-12);
    }
}

void LineupTest::threadsDoNotChangeTheAnswer()
{
    const LineupModel model(lineupteams::randomTeam(8, 5));
    const LineupSearchResult alone = lineup::exhaustiveSearch(model, 7, nullptr, 1);
    for (int threads : {0, 3}) {
        const LineupSearchResult shared = lineup::exhaustiveSearch(model, 7, nullptr, threads);
        QCOMPARE(shared.best.rows, alone.best.rows);
        QCOMPARE(shared.best.runsPerGame, alone.best.runsPerGame);
        QCOMPARE(shared.worst.rows, alone.worst.rows);
        for (int place = 0; place < 5; ++place)
            QCOMPARE(shared.bestFive[place].rows, alone.bestFive[place].rows);
    }
}

void LineupTest::localSearchFindsTheProvenBest_data()
{
    QTest::addColumn<int>("batters");
    QTest::addColumn<unsigned>("seed");
    unsigned seed = 500;
    for (int batters = 2; batters <= 10; ++batters)
        for (int round = 0; round < (batters < 9 ? 8 : batters == 9 ? 4 : 1); ++round, ++seed)
            QTest::addRow("%d batters, seed %u", batters, seed) << batters << seed;
}

void LineupTest::localSearchFindsTheProvenBest()
{
    QFETCH(int, batters);
    QFETCH(unsigned, seed);
    const LineupModel model(lineupteams::randomTeam(batters, seed));
    const int innings = 9;
    // Up to ten batters the search takes them all.
    const LineupSearchResult proven = lineup::searchLineup(model, innings);
    QVERIFY(proven.proven);
    const LineupSearchResult found = lineup::localSearch(model, innings);
    QVERIFY(!found.proven);
    QCOMPARE(found.best.rows, proven.best.rows);
    QVERIFY(std::abs(found.best.runsPerGame - proven.best.runsPerGame) < 1e-12);
    // It looks for the worst order too, as the dialog shows it.
    QCOMPARE(found.worst.rows, proven.worst.rows);
    QCOMPARE(lineup::lineupSearchVerdict(found), QStringLiteral("best found, not proven"));
}

void LineupTest::localSearchOnAFullTeam()
{
    const LineupModel model(lineupteams::randomTeam(25, 77));
    const LineupSearchResult found = lineup::localSearch(model, 9);
    QVERIFY(!found.proven);
    QVERIFY(!found.cancelled);
    QCOMPARE(found.bestFive.size(), 5);
    QCOMPARE(found.best.rows, found.bestFive.first().rows);
    QCOMPARE(found.best.batters.size(), 25);
    // Each order kept is a whole order worth what the model says, the five in falling order.
    for (const lineup::RankedOrder &order : found.bestFive + QList{found.worst}) {
        QList<int> sorted = order.batters;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, firstOrder(25));
        QVERIFY(std::abs(model.runsPerGame(order.batters, 9) - order.runsPerGame) < 1e-12);
    }
    for (int place = 1; place < 5; ++place) {
        QVERIFY(found.bestFive[place - 1].runsPerGame >= found.bestFive[place].runsPerGame);
        QVERIFY(found.bestFive[place - 1].rows != found.bestFive[place].rows);
    }
    // Better than the sheet's order and its reverse, worse than neither.
    QList<int> reversed = firstOrder(25);
    std::reverse(reversed.begin(), reversed.end());
    for (const QList<int> &order : {firstOrder(25), reversed}) {
        QVERIFY(found.best.runsPerGame >= model.runsPerGame(order, 9));
        QVERIFY(found.worst.runsPerGame <= model.runsPerGame(order, 9));
    }
}

void LineupTest::localSearchIgnoresTheThreads()
{
    const LineupModel model(lineupteams::randomTeam(13, 78));
    // The same answer on one thread, on several, and again.
    const LineupSearchResult shared = lineup::localSearch(model, 7);
    const LineupSearchResult alone = lineup::localSearch(model, 7, nullptr, 1);
    QCOMPARE(lineup::localSearch(model, 7, nullptr, 4).best.rows, shared.best.rows);
    QCOMPARE(alone.best.rows, shared.best.rows);
    QCOMPARE(alone.worst.rows, shared.worst.rows);
    for (int place = 0; place < 5; ++place)
        QCOMPARE(alone.bestFive[place].rows, shared.bestFive[place].rows);
    QCOMPARE(alone.ordersEvaluated, shared.ordersEvaluated);
}

void LineupTest::searchChoosesByTeamSize_data()
{
    QTest::addColumn<int>("batters");
    QTest::addColumn<bool>("proven");
    // Ten batters are in localSearchFindsTheProvenBest.
    QTest::newRow("1") << 1 << true;
    QTest::newRow("4") << 4 << true;
    QTest::newRow("11") << 11 << false;
}

void LineupTest::searchChoosesByTeamSize()
{
    QFETCH(int, batters);
    QFETCH(bool, proven);
    const LineupModel model(lineupteams::randomTeam(batters, 9));
    const LineupSearchResult result = lineup::searchLineup(model, 6);
    QCOMPARE(result.proven, proven);
    QCOMPARE(result.best.batters.size(), batters);
    if (proven)
        QCOMPARE(lineup::lineupSearchVerdict(result),
                 QStringLiteral("best of all %1 orders, proven").arg(result.ordersEvaluated));
    else
        QCOMPARE(lineup::lineupSearchVerdict(result), QStringLiteral("best found, not proven"));
}

void LineupTest::reportsProgress()
{
    const LineupModel seven(lineupteams::randomTeam(7, 21));
    LineupSearchControl exhaustive;
    const LineupSearchResult all = lineup::exhaustiveSearch(seven, 9, &exhaustive);
    QCOMPARE(exhaustive.total(), quint64(5040));
    QCOMPARE(exhaustive.evaluated(), quint64(5040));
    QCOMPARE(all.ordersEvaluated, quint64(5040));

    const LineupModel twelve(lineupteams::randomTeam(12, 22));
    LineupSearchControl local;
    const LineupSearchResult found = lineup::localSearch(twelve, 9, &local);
    QVERIFY(local.evaluated() > 0);
    QCOMPARE(local.evaluated(), local.total());
    QCOMPARE(found.ordersEvaluated, local.evaluated());
}

void LineupTest::cancelStopsTheSearch()
{
    const LineupModel nine(lineupteams::randomTeam(9, 31));
    LineupSearchControl before;
    before.cancel();
    const LineupSearchResult stopped = lineup::exhaustiveSearch(nine, 9, &before);
    QVERIFY(stopped.cancelled);
    QVERIFY(!stopped.proven);
    QVERIFY(stopped.ordersEvaluated < before.total());
    QCOMPARE(lineup::lineupSearchVerdict(stopped), QStringLiteral("best found, not proven"));

    // Cancelled from another thread once the search is under way.
    for (bool exhaustive : {true, false}) {
        const LineupModel model(lineupteams::randomTeam(exhaustive ? 10 : 25, 32));
        LineupSearchControl control;
        QFuture<LineupSearchResult> running = QtConcurrent::run([&] {
            return exhaustive ? lineup::exhaustiveSearch(model, 9, &control)
                              : lineup::localSearch(model, 9, &control);
        });
        QTRY_VERIFY_WITH_TIMEOUT(control.evaluated() > 0 || running.isFinished(), 60000);
        control.cancel();
        const LineupSearchResult result = running.result();
        QVERIFY(result.cancelled);
        QVERIFY(!result.proven);
        QVERIFY(result.ordersEvaluated < control.total());
        QVERIFY(!result.bestFive.isEmpty());
        QVERIFY(std::abs(model.runsPerGame(result.best.batters, 9) - result.best.runsPerGame)
                < 1e-12);
    }
}

QTEST_GUILESS_MAIN(LineupTest)

#include "tst_lineup.moc"
