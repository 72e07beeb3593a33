#include "gamevalues.h"
#include "lineupbound.h"
#include "lineupchoice.h"
#include "lineupmodel.h"
#include "lineupteams.h"
#include "ownchain.h"

#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using lineup::BatterProbabilities;
using lineup::Gender;
using lineup::LineupModel;
using lineup::LineupProblem;
using lineup::LineupRules;
using lineup::LineupSearchControl;
using lineup::LineupSearchResult;
using lineup::Outcome;

namespace {

// ---------------------------------------------------------------------------------------------
// The rules, checked here on their own: a lineup is the candidates' indices, leadoff first.

// The longest run of one gender round and round the order; the order's length and more when
// it has one gender only.
int longestRun(const QList<Gender> &genders)
{
    const int batters = int(genders.size());
    int longest = 0;
    for (int start = 0; start < batters; ++start) {
        int run = 0;
        while (run <= batters && genders[(start + run) % batters] == genders[start])
            ++run;
        longest = std::max(longest, run);
    }
    return longest;
}

QString brokenRule(const QList<int> &lineup, const LineupRules &rules, int candidates)
{
    const int batters = rules.batters > 0 ? rules.batters : candidates;
    if (lineup.size() != batters)
        return QStringLiteral("%1 batters, not %2").arg(lineup.size()).arg(batters);
    QList<int> sorted = lineup;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return QStringLiteral("a player twice");
    if (sorted.first() < 0 || sorted.last() >= candidates)
        return QStringLiteral("not a candidate");
    for (int candidate = 0; candidate < candidates; ++candidate) {
        const int place = candidate < rules.lockedPlace.size() ? rules.lockedPlace[candidate] : -1;
        if (place >= 0 && lineup[place] != candidate)
            return QStringLiteral("candidate %1 not in spot %2").arg(candidate).arg(place + 1);
        const bool must = candidate < rules.mustBat.size() && rules.mustBat[candidate];
        if (must && !lineup.contains(candidate))
            return QStringLiteral("candidate %1 left out").arg(candidate);
    }
    QList<Gender> genders;
    for (const int candidate : lineup)
        genders << rules.genders.value(candidate);
    if (rules.coed.mostInARow > 0 && longestRun(genders) > rules.coed.mostInARow)
        return QStringLiteral("%1 of one gender in a row").arg(longestRun(genders));
    const int women = int(genders.count(Gender::Female));
    if (rules.coed.mostOfOneGender > 0
        && std::max(women, batters - women) > rules.coed.mostOfOneGender)
        return QStringLiteral("%1 women of %2").arg(women).arg(batters);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Every lineup of the candidates: every set of the batters, every order of it, each valued on
// its own and ranked here (higher runs first, closer than 1e-12 a tie that the rows decide).

struct Valued {
    double runs = 0;
    QList<int> rows;
    QList<int> lineup; // candidates
};

bool ranksBefore(const Valued &a, const Valued &b)
{
    if (std::abs(a.runs - b.runs) > 1e-12)
        return a.runs > b.runs;
    return a.rows < b.rows;
}

struct Everything {
    QList<Valued> bestFive;
    Valued worstOfBest; // the worst order of the best lineup's players
    quint64 lineups = 0;
};

// The orders of one set that keep the rules, each valued.
QList<Valued> ordersOf(const LineupModel &candidates, const QList<int> &set,
                       const LineupRules &rules, int innings)
{
    QList<BatterProbabilities> chances;
    QList<int> rows;
    for (const int candidate : set) {
        chances << candidates.probabilities(candidate);
        rows << candidates.row(candidate);
    }
    const LineupModel model(chances, rows);
    QList<int> order(set.size());
    std::iota(order.begin(), order.end(), 0);
    QList<Valued> orders;
    do {
        QList<int> lineup;
        for (const int batter : order)
            lineup << set[batter];
        if (!brokenRule(lineup, rules, candidates.size()).isEmpty())
            continue;
        Valued valued{model.runsPerGame(order, innings), {}, lineup};
        for (const int batter : order)
            valued.rows << rows[batter];
        orders << valued;
    } while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

Everything everyLineup(const LineupModel &candidates, const LineupRules &rules, int innings)
{
    const int batters = rules.batters > 0 ? rules.batters : candidates.size();
    QList<QList<int>> sets;
    QList<bool> in(candidates.size(), false);
    std::fill(in.begin(), in.begin() + batters, true);
    do {
        QList<int> set;
        for (int candidate = 0; candidate < candidates.size(); ++candidate)
            if (in[candidate])
                set << candidate;
        sets << set;
    } while (std::prev_permutation(in.begin(), in.end()));

    struct OfSet {
        QList<Valued> bestFive;
        Valued worst;
        quint64 lineups = 0;
    };
    // Orders that keep the rules are picked out one by one; where every order does (no spot
    // locked, no run rule), the set's orders are searched by the exhaustive search, which
    // LineupTest checks against every order valued on its own.
    const bool everyOrderKeeps =
        rules.lockedPlace.count(-1) == rules.lockedPlace.size() && rules.coed.mostInARow == 0;
    const QList<OfSet> perSet = QtConcurrent::blockingMapped(sets, [&](const QList<int> &set) {
        OfSet of;
        if (!brokenRule(
                 set,
                 LineupRules{
                     batters, {}, rules.mustBat, rules.genders, {0, rules.coed.mostOfOneGender}},
                 candidates.size())
                 .isEmpty())
            return of;
        if (everyOrderKeeps) {
            QList<BatterProbabilities> chances;
            QList<int> rows;
            for (const int candidate : set) {
                chances << candidates.probabilities(candidate);
                rows << candidates.row(candidate);
            }
            const LineupSearchResult searched =
                lineup::exhaustiveSearch(LineupModel(chances, rows), innings, nullptr, 1);
            const auto valued = [&](const lineup::RankedOrder &order) {
                Valued each{order.runsPerGame, order.rows, {}};
                for (const int batter : order.batters)
                    each.lineup << set[batter];
                return each;
            };
            of.lineups = searched.ordersEvaluated;
            for (const lineup::RankedOrder &order : searched.bestFive)
                of.bestFive << valued(order);
            of.worst = valued(searched.worst);
            return of;
        }
        QList<Valued> orders = ordersOf(candidates, set, rules, innings);
        of.lineups = quint64(orders.size());
        if (orders.isEmpty())
            return of;
        std::sort(orders.begin(), orders.end(), ranksBefore);
        of.bestFive = orders.mid(0, 5);
        // The worst: lowest runs first, ties to the lower rows.
        of.worst =
            *std::min_element(orders.begin(), orders.end(), [](const Valued &a, const Valued &b) {
                if (std::abs(a.runs - b.runs) > 1e-12)
                    return a.runs < b.runs;
                return a.rows < b.rows;
            });
        return of;
    });
    Everything all;
    for (const OfSet &set : perSet) {
        all.lineups += set.lineups;
        all.bestFive += set.bestFive;
    }
    std::sort(all.bestFive.begin(), all.bestFive.end(), ranksBefore);
    all.bestFive = all.bestFive.mid(0, 5);
    for (const OfSet &set : perSet)
        if (!set.bestFive.isEmpty() && !all.bestFive.isEmpty()
            && set.bestFive.first().rows == all.bestFive.first().rows)
            all.worstOfBest = set.worst;
    return all;
}

// ---------------------------------------------------------------------------------------------

// A seeded team with seeded genders, the rows given out of order as the sheet may hold them.
LineupModel teamOf(int candidates, unsigned seed)
{
    QList<lineup::BatterCounts> team = lineupteams::randomTeam(candidates, seed);
    std::mt19937 random(seed + 17);
    QList<int> rows(25);
    std::iota(rows.begin(), rows.end(), 1);
    std::shuffle(rows.begin(), rows.end(), random);
    for (int candidate = 0; candidate < candidates; ++candidate)
        team[candidate].row = rows[candidate];
    return LineupModel(team);
}

QList<Gender> gendersOf(int candidates, unsigned seed)
{
    std::mt19937 random(seed + 31);
    QList<Gender> genders;
    for (int candidate = 0; candidate < candidates; ++candidate)
        genders << (random() % 2 ? Gender::Female : Gender::Male);
    return genders;
}

// The rules of a case by name: "lock 3 9" locks candidate 3 to the ninth spot, "must 2" makes
// candidate 2 bat, "row 2" allows two of one gender in a row, "most 5" five of one gender.
LineupRules rulesOf(int candidates, int batters, unsigned seed, const QString &words)
{
    LineupRules rules;
    rules.batters = batters;
    rules.genders = gendersOf(candidates, seed);
    const QStringList parts = words.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const QString &word = parts[index];
        if (word == u"lock") {
            rules.lockedPlace.resize(candidates, -1);
            rules.lockedPlace[parts[index + 1].toInt()] = parts[index + 2].toInt() - 1;
            index += 2;
        } else if (word == u"must") {
            rules.mustBat.resize(candidates, false);
            rules.mustBat[parts[++index].toInt()] = true;
        } else if (word == u"row") {
            rules.coed.mostInARow = parts[++index].toInt();
        } else if (word == u"most") {
            rules.coed.mostOfOneGender = parts[++index].toInt();
        }
    }
    return rules;
}

// The genders of a seed written as F and M, for a case's rules to be read against.
QString gendersText(int candidates, unsigned seed)
{
    QString text;
    for (const Gender gender : gendersOf(candidates, seed))
        text += gender == Gender::Female ? u'F' : u'M';
    return text;
}

QList<int> lineupOf(const lineup::RankedOrder &order)
{
    return order.batters;
}

double valueOf(const LineupModel &candidates, const QList<int> &lineup, int innings)
{
    QList<BatterProbabilities> chances;
    for (const int candidate : lineup)
        chances << candidates.probabilities(candidate);
    QList<int> order(lineup.size());
    std::iota(order.begin(), order.end(), 0);
    return LineupModel(chances).runsPerGame(order, innings);
}

// A batter who does one thing with chance p and makes an out otherwise.
BatterProbabilities onlyThis(Outcome outcome, double p)
{
    BatterProbabilities batter;
    batter.byOutcome[int(outcome)] = p;
    batter.byOutcome[int(Outcome::Out)] += 1 - p;
    return batter;
}

} // namespace

// Choosing the batters and their order under the league's rules, and what bounds the search.
class LineupChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void dominatingBatter();
    void advanceKeepsTheBetterBases();
    void gameValuesAgreeWithTheChain();
    void standInsBoundTheirMembers();
    void aWalkCanCostWhereInningsAreShort();

    void equalsEveryLineup_data();
    void equalsEveryLineup();
    void refusesRulesThatCannotBeKept_data();
    void refusesRulesThatCannotBeKept();
    void rulesNeverBroken_data();
    void rulesNeverBroken();
    void localSearchFindsTheProvenBest_data();
    void localSearchFindsTheProvenBest();
    void threadsDoNotChangeTheAnswer();
    void stoppedSearchBoundsEveryLineup();
    void progressEndsFull();
    void withoutRulesItIsTheOrderSearch();
    void countsWithThousandsSeparators_data();
    void countsWithThousandsSeparators();
};

void LineupChoiceTest::dominatingBatter()
{
    // By worth: out, walk, single, double, triple, home run.
    BatterProbabilities slugger; // 1b .10, 2b .05, 3b .01, hr .09, bb .05, out .70
    slugger.byOutcome = {0.10, 0.05, 0.01, 0.09, 0.05, 0.70};
    BatterProbabilities onBase; // 1b .25, 2b .03, 3b .00, hr .00, bb .15, out .57
    onBase.byOutcome = {0.25, 0.03, 0.00, 0.00, 0.15, 0.57};
    // At least a walk: .30 and .43; a single: .25 and .28; a double: .15 and .03; a triple:
    // .10 and .00; a home run .09 and 0. The largest of each: .43 .28 .15 .10 .09.
    const BatterProbabilities both = lineup::dominatingBatter({slugger, onBase});
    const std::array<double, 6> expected = {0.28 - 0.15, 0.15 - 0.10, 0.10 - 0.09,
                                            0.09,        0.43 - 0.28, 0.57};
    for (int outcome = 0; outcome < 6; ++outcome)
        QVERIFY2(std::abs(both.byOutcome[outcome] - expected[outcome]) < 1e-15,
                 qPrintable(QString::number(outcome)));
    // One alone is himself.
    const BatterProbabilities alone = lineup::dominatingBatter({slugger});
    for (int outcome = 0; outcome < 6; ++outcome)
        QVERIFY(std::abs(alone.byOutcome[outcome] - slugger.byOutcome[outcome]) < 1e-15);
}

// What makes the stand-ins bound their members: bases with runners at least as many and as far
// on, runs scored counted as the furthest on, stay so after any outcome; and a better outcome
// than another leaves such bases. Counted as runners at or beyond each base, runs included.
void LineupChoiceTest::advanceKeepsTheBetterBases()
{
    const auto counts = [](int bases, int runs) {
        std::array<int, 4> atLeast{runs, runs, runs, runs};
        for (int base = 1; base <= 3; ++base)
            if (bases & (1 << (base - 1)))
                for (int from = 0; from < base; ++from)
                    ++atLeast[from];
        return atLeast;
    };
    const auto atLeastAsFar = [](const std::array<int, 4> &a, const std::array<int, 4> &b) {
        for (int k = 0; k < 4; ++k)
            if (a[k] < b[k])
                return false;
        return true;
    };
    const Outcome nonOuts[] = {Outcome::Walk, Outcome::Single, Outcome::Double, Outcome::Triple,
                               Outcome::HomeRun};
    for (int better = 0; better < 8; ++better)
        for (int worse = 0; worse < 8; ++worse)
            for (int moreRuns = 0; moreRuns <= 4; ++moreRuns) {
                if (!atLeastAsFar(counts(better, moreRuns), counts(worse, 0)))
                    continue;
                for (const Outcome outcome : nonOuts) {
                    const lineup::BaseAdvance a = lineup::advance(better, outcome);
                    const lineup::BaseAdvance b = lineup::advance(worse, outcome);
                    QVERIFY(
                        atLeastAsFar(counts(a.bases, moreRuns + a.runs), counts(b.bases, b.runs)));
                }
            }
    for (int bases = 0; bases < 8; ++bases)
        for (int low = 0; low < 5; ++low)
            for (int high = low + 1; high < 5; ++high) {
                const lineup::BaseAdvance a = lineup::advance(bases, nonOuts[high]);
                const lineup::BaseAdvance b = lineup::advance(bases, nonOuts[low]);
                QVERIFY(atLeastAsFar(counts(a.bases, a.runs), counts(b.bases, b.runs)));
            }
}

void LineupChoiceTest::gameValuesAgreeWithTheChain()
{
    const LineupModel model(lineupteams::randomTeam(9, 41));
    std::array<const lineup::BatterStep *, 9> order{};
    for (int batter = 0; batter < 9; ++batter)
        order[batter] = &model.step((batter * 4) % 9);
    lineup::GameValues game;
    for (const int innings : {1, 6, 7, 9}) {
        game.evaluate(order.data(), 9, innings);
        std::array<lineup::HalfInning, lineup::MaxBatters> halves;
        std::array<double, lineup::MaxBatters> values{};
        lineup::halfInnings(order.data(), 9, halves.data());
        lineup::gameRunsForEveryStart(halves.data(), 9, innings, values.data());
        for (int start = 0; start < 9; ++start)
            QVERIFY(std::abs(game.fromStart(start) - values[start]) < 1e-12);
    }
    // Batters all alike: from any state, the rest of its half-inning (ownchain.h) and the
    // innings after it, each worth a whole half-inning.
    const ownchain::Chances batter{0.16, 0.05, 0.01, 0.03, 0.09, 0.66};
    const LineupModel alike(QList<BatterProbabilities>(4, BatterProbabilities{batter}));
    const std::array<long double, ownchain::States> inning = ownchain::runsFromEveryState(batter);
    std::array<const lineup::BatterStep *, 4> four{&alike.step(0), &alike.step(1), &alike.step(2),
                                                   &alike.step(3)};
    game.evaluate(four.data(), 4, 7);
    for (int inningOfGame = 0; inningOfGame < 7; ++inningOfGame)
        for (int outs = 0; outs < 3; ++outs)
            for (int bases = 0; bases < 8; ++bases) {
                const long double expected =
                    inning[outs * 8 + bases] + (6 - inningOfGame) * inning[0];
                QVERIFY(std::abs(game.value(inningOfGame, outs, (inningOfGame + outs) % 4, bases)
                                 - double(expected))
                        < 1e-12);
            }
    // An inning of nothing but outs is worth nothing from any state.
    const LineupModel outs(QList<BatterProbabilities>(3, onlyThis(Outcome::Out, 0)));
    std::array<const lineup::BatterStep *, 3> three{&outs.step(0), &outs.step(1), &outs.step(2)};
    game.evaluate(three.data(), 3, 7);
    for (int bases = 0; bases < 8; ++bases)
        QCOMPARE(game.value(3, 1, 2, bases), 0.0);
}

// On seeded teams, an order with stand-ins for some of its batters is worth at least the order
// itself, and the check that makes it so holds for a real team's batters.
void LineupChoiceTest::standInsBoundTheirMembers()
{
    std::mt19937 random(5);
    for (int trial = 0; trial < 200; ++trial) {
        const int candidates = 9 + int(random() % 6);
        const LineupModel team(lineupteams::randomTeam(candidates, unsigned(random())));
        QList<int> lineup(candidates);
        std::iota(lineup.begin(), lineup.end(), 0);
        std::shuffle(lineup.begin(), lineup.end(), random);
        lineup.resize(9);
        // Three to six places stand in for their own players and for two from the bench.
        const int standing = 3 + int(random() % 4);
        QList<BatterProbabilities> group;
        for (int place = 0; place < standing; ++place)
            group << team.probabilities(lineup[place]);
        for (int bench = 9; bench < std::min(11, candidates); ++bench)
            group << team.probabilities(bench);
        const lineup::BatterStep standIn = lineup::BatterStep::of(lineup::dominatingBatter(group));
        std::array<const lineup::BatterStep *, 9> order{};
        std::array<bool, 9> marked{};
        for (int place = 0; place < 9; ++place) {
            marked[place] = place < standing;
            order[place] = marked[place] ? &standIn : &team.step(lineup[place]);
        }
        const int innings = 6 + int(random() % 4);
        lineup::GameValues game;
        game.evaluate(order.data(), 9, innings);
        QVERIFY(game.walkNeverWorseThanOut(marked.data()));
        QVERIFY(game.fromStart(0) >= valueOf(team, lineup, innings) - 1e-12);
    }
}

// Batters who always hit or always make an out, four innings: a walk that puts off the last
// out of an inning lets a weaker batter lead off the next, and the game is worth less. Here
// a batter at least as good is not worth as much, the check says so, and the search, which
// then does not bound by him, still finds the best lineup.
void LineupChoiceTest::aWalkCanCostWhereInningsAreShort()
{
    BatterProbabilities doubles; // .9 doubles, .1 outs
    doubles.byOutcome = {0, 0.9, 0, 0, 0, 0.1};
    BatterProbabilities walks = doubles; // .04 of the outs are walks: at least as good
    walks.byOutcome = {0, 0.9, 0, 0, 0.04, 0.06};
    const BatterProbabilities out = onlyThis(Outcome::Out, 0);
    const BatterProbabilities single = onlyThis(Outcome::Single, 0.99);
    const LineupModel worse({out, out, doubles, out, single});
    const LineupModel better({out, out, walks, out, single});
    const QList<int> order{0, 1, 2, 3, 4};
    QVERIFY(better.runsPerGame(order, 4) < worse.runsPerGame(order, 4) - 0.05);
    std::array<const lineup::BatterStep *, 5> steps{
        &better.step(0), &better.step(1), &better.step(2), &better.step(3), &better.step(4)};
    const std::array<bool, 5> marked{false, false, true, false, false};
    lineup::GameValues game;
    game.evaluate(steps.data(), 5, 4);
    QVERIFY(!game.walkNeverWorseThanOut(marked.data()));

    // Choosing four of such batters, the better doubles hitter on the bench.
    const LineupModel candidates({out, out, doubles, out, single, walks, out});
    LineupRules rules;
    rules.batters = 5;
    const LineupSearchResult found = lineup::findLineup(candidates, 4, rules);
    const Everything all = everyLineup(candidates, rules, 4);
    QVERIFY(found.proven);
    QCOMPARE(found.best.rows, all.bestFive.first().rows);
    QVERIFY(std::abs(found.best.runsPerGame - all.bestFive.first().runs) < 1e-12);
}

void LineupChoiceTest::equalsEveryLineup_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("batters");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("innings");
    QTest::addColumn<QString>("rules");
    struct Case {
        int candidates;
        int batters;
        const char *rules;
    };
    // Candidate 0 .. n - 1; the genders of each seed are in the row's name.
    const Case cases[] = {
        {4, 2, ""},
        {5, 3, ""},
        {6, 4, ""},
        {7, 5, ""},
        {8, 6, ""},
        {9, 7, ""},
        {10, 8, ""},
        {11, 9, ""},
        {7, 7, "lock 2 1"},
        {8, 5, "lock 4 5"},
        {9, 6, "lock 1 6 lock 5 1"},
        {11, 9, "lock 3 9"},
        {8, 5, "must 7"},
        {10, 7, "must 9 must 8"},
        {11, 9, "must 10 must 4"},
        {8, 6, "row 1"},
        {9, 6, "row 2"},
        {10, 8, "row 2"},
        {11, 9, "row 2"},
        {9, 7, "most 4"},
        {10, 8, "most 5"},
        {11, 9, "most 5"},
        {8, 6, "row 1 lock 0 1"},
        {9, 7, "row 2 most 4 must 8"},
        {10, 7, "lock 9 7 row 2"},
        {8, 8, "row 2"},
        {6, 6, "lock 5 1 must 3"},
    };
    unsigned seed = 900;
    const int innings[] = {6, 7, 9};
    for (const Case &each : cases) {
        ++seed;
        QTest::addRow("%d of %d, %s, %s", each.batters, each.candidates,
                      *each.rules ? each.rules : "no rules",
                      qPrintable(gendersText(each.candidates, seed)))
            << each.candidates << each.batters << seed << innings[seed % 3]
            << QString::fromLatin1(each.rules);
    }
}

void LineupChoiceTest::equalsEveryLineup()
{
    QFETCH(int, candidates);
    QFETCH(int, batters);
    QFETCH(unsigned, seed);
    QFETCH(int, innings);
    QFETCH(QString, rules);
    const LineupModel team = teamOf(candidates, seed);
    const LineupRules kept = rulesOf(candidates, batters, seed, rules);
    const Everything all = everyLineup(team, kept, innings);
    LineupSearchControl control;
    const LineupSearchResult found = lineup::findLineup(team, innings, kept, &control);
    if (all.lineups == 0) {
        QCOMPARE(found.problem, LineupProblem::NoLineupKeepsTheRules);
        return;
    }
    QCOMPARE(found.problem, LineupProblem::None);
    QVERIFY(found.proven);
    if (!rules.isEmpty() || batters < candidates)
        QCOMPARE(found.lineups, all.lineups);
    QCOMPARE(found.bestFive.size(), all.bestFive.size());
    for (int place = 0; place < found.bestFive.size(); ++place) {
        QCOMPARE(found.bestFive[place].rows, all.bestFive[place].rows);
        QVERIFY(std::abs(found.bestFive[place].runsPerGame - all.bestFive[place].runs) < 1e-12);
    }
    QCOMPARE(found.best.rows, all.bestFive.first().rows);
    QCOMPARE(lineupOf(found.best), all.bestFive.first().lineup);
    QCOMPARE(found.worst.rows, all.worstOfBest.rows);
    QVERIFY(std::abs(found.worst.runsPerGame - all.worstOfBest.runs) < 1e-12);
}

void LineupChoiceTest::refusesRulesThatCannotBeKept_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("batters");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("gendersKnown");
    QTest::addColumn<int>("problem");
    QTest::newRow("more batters than players")
        << 8 << 9 << "" << true << int(LineupProblem::FewerCandidatesThanBatters);
    QTest::newRow("thirteen of fourteen")
        << 14 << 13 << "" << true << int(LineupProblem::TooManyToChoose);
    QTest::newRow("two in one spot")
        << 10 << 9 << "lock 1 3 lock 2 3" << true << int(LineupProblem::SpotLockedTwice);
    QTest::newRow("a spot past the order")
        << 10 << 9 << "lock 4 10" << true << int(LineupProblem::SpotBeyondTheOrder);
    QTest::newRow("more who must bat than spots")
        << 4 << 2 << "must 0 must 1 must 2" << true << int(LineupProblem::TooManyMustBat);
    QTest::newRow("coed rule without genders")
        << 10 << 9 << "row 2" << false << int(LineupProblem::GenderUnknown);
    QTest::newRow("nine cannot alternate round the order")
        << 12 << 9 << "row 1" << true << int(LineupProblem::NoLineupKeepsTheRules);
    QTest::newRow("four of one gender among nine")
        << 12 << 9 << "most 4" << true << int(LineupProblem::NoLineupKeepsTheRules);
}

void LineupChoiceTest::refusesRulesThatCannotBeKept()
{
    QFETCH(int, candidates);
    QFETCH(int, batters);
    QFETCH(QString, rules);
    QFETCH(bool, gendersKnown);
    QFETCH(int, problem);
    const LineupModel team = teamOf(candidates, 3);
    LineupRules kept = rulesOf(candidates, batters, 3, rules);
    if (!gendersKnown)
        kept.genders.clear();
    const LineupSearchResult result = lineup::findLineup(team, 9, kept);
    QCOMPARE(int(result.problem), problem);
    QVERIFY(result.bestFive.isEmpty());
    QVERIFY(!result.proven);
    QCOMPARE(lineup::lineupSearchVerdict(result),
             lineup::lineupProblemText(LineupProblem(problem)));
    QVERIFY(!lineup::lineupProblemText(LineupProblem(problem)).isEmpty());
}

// Larger teams than every lineup can be written out for, and the local search beyond ten
// batters: whatever the answer, its lineups keep every rule and are worth what they say.
void LineupChoiceTest::rulesNeverBroken_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("batters");
    QTest::addColumn<QString>("rules");
    QTest::newRow("9 of 13, a pitcher ninth and a leadoff") << 13 << 9 << "lock 12 9 lock 4 1";
    QTest::newRow("9 of 14, two in a row, six at most") << 14 << 9 << "row 2 most 6";
    QTest::newRow("10 of 13, alternating, one must bat") << 13 << 10 << "row 1 must 7";
    QTest::newRow("10 of 12, a lock and two in a row") << 12 << 10 << "lock 0 10 row 2";
    QTest::newRow("11 of 13, two in a row") << 13 << 11 << "row 2";
    QTest::newRow("12 of 15, alternating, a leadoff") << 15 << 12 << "row 1 lock 3 1";
    QTest::newRow("12 of 12, a lock and six of one gender") << 12 << 12 << "lock 2 5 most 6";
    QTest::newRow("14 bat, two in a row") << 14 << 14 << "row 2";
}

void LineupChoiceTest::rulesNeverBroken()
{
    QFETCH(int, candidates);
    QFETCH(int, batters);
    QFETCH(QString, rules);
    for (const unsigned seed : {61u, 62u}) {
        const LineupModel team = teamOf(candidates, seed);
        const LineupRules kept = rulesOf(candidates, batters, seed, rules);
        LineupSearchControl control;
        // The exhaustive searches are stopped after a while: the best found must keep the
        // rules as well as the proven best.
        control.setDeadline(QDeadlineTimer(20000));
        const LineupSearchResult found = lineup::findLineup(team, 7, kept, &control);
        if (found.problem == LineupProblem::NoLineupKeepsTheRules)
            continue;
        QCOMPARE(found.problem, LineupProblem::None);
        QVERIFY(!found.bestFive.isEmpty());
        for (const lineup::RankedOrder &order : found.bestFive + QList{found.best, found.worst}) {
            QVERIFY2(brokenRule(order.batters, kept, candidates).isEmpty(),
                     qPrintable(brokenRule(order.batters, kept, candidates)));
            QVERIFY(std::abs(valueOf(team, order.batters, 7) - order.runsPerGame) < 1e-12);
            for (int place = 0; place < order.batters.size(); ++place)
                QCOMPARE(order.rows[place], team.row(order.batters[place]));
        }
        // The worst order is of the best lineup's players.
        QList<int> bestPlayers = found.best.batters;
        QList<int> worstPlayers = found.worst.batters;
        std::sort(bestPlayers.begin(), bestPlayers.end());
        std::sort(worstPlayers.begin(), worstPlayers.end());
        QCOMPARE(worstPlayers, bestPlayers);
        QVERIFY(found.worst.runsPerGame <= found.best.runsPerGame);
        if (found.proven)
            QVERIFY(std::abs(found.bound - found.best.runsPerGame) < 1e-12);
        else if (!std::isnan(found.bound))
            QVERIFY(found.bound >= found.best.runsPerGame);
    }
}

// Beyond ten batters only the local search runs; where the branch and bound proves the best,
// the local search finds the same lineup.
void LineupChoiceTest::localSearchFindsTheProvenBest_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("batters");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("rules");
    QTest::newRow("9 of 12") << 12 << 9 << 14u << "";
    QTest::newRow("10 of 11") << 11 << 10 << 28u << "";
    QTest::newRow("8 of 12, two in a row") << 12 << 8 << 49u << "row 2";
    QTest::newRow("9 of 11, a lock, six at most") << 11 << 9 << 73u << "lock 6 3 most 6";
}

void LineupChoiceTest::localSearchFindsTheProvenBest()
{
    QFETCH(int, candidates);
    QFETCH(int, batters);
    QFETCH(unsigned, seed);
    QFETCH(QString, rules);
    const LineupModel team = teamOf(candidates, seed);
    const LineupRules kept = rulesOf(candidates, batters, seed, rules);
    const LineupSearchResult proven = lineup::findLineup(team, 7, kept);
    QCOMPARE(proven.problem, LineupProblem::None);
    QVERIFY(proven.proven);
    const LineupSearchResult found = lineup::localLineupSearch(team, 7, kept);
    QVERIFY(!found.proven);
    QCOMPARE(found.best.rows, proven.best.rows);
    QCOMPARE(lineup::lineupSearchVerdict(found), QStringLiteral("best found, not proven"));
}

void LineupChoiceTest::threadsDoNotChangeTheAnswer()
{
    const LineupModel team = teamOf(12, 71);
    for (const QString &words : {QString(), QStringLiteral("row 2 lock 5 4")}) {
        const LineupRules rules = rulesOf(12, 9, 71, words);
        const LineupSearchResult alone = lineup::findLineup(team, 7, rules, nullptr, 1);
        for (const int threads : {0, 3}) {
            const LineupSearchResult shared = lineup::findLineup(team, 7, rules, nullptr, threads);
            QCOMPARE(shared.best.rows, alone.best.rows);
            QCOMPARE(shared.best.runsPerGame, alone.best.runsPerGame);
            QCOMPARE(shared.worst.rows, alone.worst.rows);
            QCOMPARE(shared.bestFive.size(), alone.bestFive.size());
            for (int place = 0; place < alone.bestFive.size(); ++place)
                QCOMPARE(shared.bestFive[place].rows, alone.bestFive[place].rows);
            QCOMPARE(shared.ordersEvaluated, alone.ordersEvaluated);
        }
    }
}

// Stopped part way, the search says it is not proven, and no lineup scores more than the bound
// it gives, the best of all among them.
void LineupChoiceTest::stoppedSearchBoundsEveryLineup()
{
    const LineupModel team = teamOf(11, 81);
    const LineupRules rules = rulesOf(11, 9, 81, QString());
    const Everything all = everyLineup(team, rules, 9);
    for (const quint64 after : {quint64(400'000), quint64(3'000'000)}) {
        LineupSearchControl control;
        QFuture<LineupSearchResult> running =
            QtConcurrent::run([&] { return lineup::findLineup(team, 9, rules, &control); });
        QTRY_VERIFY_WITH_TIMEOUT(control.valued() > after || running.isFinished(), 120000);
        control.cancel();
        const LineupSearchResult stopped = running.result();
        if (!stopped.cancelled)
            continue; // done before the cancel came
        QVERIFY(!stopped.proven);
        QVERIFY(!stopped.timedOut);
        QVERIFY(!std::isnan(stopped.bound));
        QVERIFY(stopped.bound >= all.bestFive.first().runs - 1e-12);
        if (!stopped.bestFive.isEmpty())
            QVERIFY(stopped.best.runsPerGame <= all.bestFive.first().runs + 1e-12);
        QVERIFY(lineup::lineupSearchVerdict(stopped).startsWith(
            QStringLiteral("best found, not proven: no lineup scores more than ")));
    }
    // Out of time before it began: nothing found and no bound, said so.
    LineupSearchControl late;
    late.setDeadline(QDeadlineTimer(0));
    const LineupSearchResult nothing = lineup::findLineup(team, 9, rules, &late);
    QVERIFY(nothing.timedOut);
    QVERIFY(!nothing.cancelled);
    QVERIFY(!nothing.proven);
    QCOMPARE(lineup::lineupSearchVerdict(nothing), QStringLiteral("best found, not proven"));
}

// The progress counts every lineup once, valued or ruled out, and ends full.
void LineupChoiceTest::progressEndsFull()
{
    for (const QString &words :
         {QString(), QStringLiteral("row 2"), QStringLiteral("lock 0 2 most 5")}) {
        const LineupModel team = teamOf(11, 91);
        const LineupRules rules = rulesOf(11, 8, 91, words);
        LineupSearchControl control;
        const LineupSearchResult found = lineup::findLineup(team, 6, rules, &control);
        QVERIFY(found.proven);
        QCOMPARE(control.total(), found.lineups);
        QCOMPARE(control.evaluated(), control.total());
        QVERIFY(control.valued() >= found.ordersEvaluated);
        QVERIFY(found.ordersEvaluated < found.lineups); // most are ruled out by their bounds
        QVERIFY(lineup::lineupSearchVerdict(found).startsWith(
            QStringLiteral("best of all %1 lineups, proven")
                .arg(lineup::countText(found.lineups))));
    }
}

void LineupChoiceTest::withoutRulesItIsTheOrderSearch()
{
    const LineupModel team = teamOf(7, 95);
    LineupRules rules;
    rules.mustBat = QList<bool>(7, true); // all of them bat anyway
    const LineupSearchResult found = lineup::findLineup(team, 9, rules);
    const LineupSearchResult order = lineup::searchLineup(team, 9);
    QCOMPARE(found.best.rows, order.best.rows);
    QCOMPARE(found.ordersEvaluated, quint64(5040));
    QCOMPARE(found.lineups, quint64(0));
    QCOMPARE(lineup::lineupSearchVerdict(found),
             QStringLiteral("best of all %1 orders, proven").arg(lineup::countText(5040)));
}

void LineupChoiceTest::countsWithThousandsSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("count");
    QTest::addColumn<QString>("text");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English, three figures") << english << quint64(720) << "720";
    QTest::newRow("English, four") << english << quint64(5040) << "5,040";
    QTest::newRow("English, nine") << english << quint64(362880000) << "362,880,000";
    QTest::newRow("C, written as in English") << QLocale::c() << quint64(2722023) << "2,722,023";
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("German") << german << quint64(79833600) << "79.833.600";
}

void LineupChoiceTest::countsWithThousandsSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(quint64, count);
    QFETCH(QString, text);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString written = lineup::countText(count);
    QLocale::setDefault(before);
    QCOMPARE(written, text);
}

QTEST_GUILESS_MAIN(LineupChoiceTest)

#include "tst_lineupchoice.moc"
