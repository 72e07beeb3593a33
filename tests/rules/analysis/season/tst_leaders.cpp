/*
 * Checks how a season's figures become ranked leaders, a leaders table, a footnote and chart
 * series. A test fills a SeasonInput with rows of cell texts, seasonStats turns it into figures,
 * and seasonLeaders or seasonCharts ranks those. The helpers build short rows and flatten a board
 * into texts, so that an expectation reads as a list of names and values. The hand-made cases pin
 * the rules with small numbers; the last test draws teams from a seed and holds medians, table and
 * charts against a separate computation in model.
 */
#include "chartseries.h"
#include "leaders.h"
#include "reporttables.h"
#include "seasonmodel.h"

#include <QTest>

using namespace season;

namespace {

// A batting row with the given at bats, hits, home runs and walks.
// The hits that are not home runs are singles, so that hits and kinds of hit agree.
QStringList batter(const QString &name, int atBats, int hits, int homeRuns = 0, int walks = 0)
{
    // The cells follow the batting sheet: name, at bats, hits, singles, doubles, triples, home
    // runs, walks. The row stops there, so strikeouts and runs batted in are missing and count as
    // zero. Keep homeRuns at or below hits, or the singles cell turns negative.
    return {name,
            QString::number(atBats),
            QString::number(hits),
            QString::number(hits - homeRuns),
            "",
            "",
            QString::number(homeRuns),
            QString::number(walks)};
}

QStringList pitcher(const QString &name, int innings, int hits, int earnedRuns, int strikeouts = 0)
{
    // The sheet has strikeouts before earned runs, the reverse of the arguments. Walks stay blank,
    // so WHIP is plain hits per inning for these rows.
    return {name, QString::number(innings),    QString::number(hits),
            "",   QString::number(strikeouts), QString::number(earnedRuns)};
}

SeasonLeaders leadersOf(const SeasonInput &input)
{
    return seasonLeaders(seasonStats(input));
}

// The reference points into leaders and is valid as long as that argument lives. A temporary works
// within one expression, as when standings copies the texts out.
const LeaderBoard &boardOf(const SeasonLeaders &leaders, LeaderCategory category)
{
    for (const LeaderBoard &board : leaders.boards)
        if (board.category == category)
            return board;
    // qFatal ends the program, so a missing board cannot pass for one without leaders, and no
    // return value is needed.
    qFatal("no board for the category");
}

// "Name value" for each leader, best first.
QStringList standings(const LeaderBoard &board)
{
    QStringList list;
    for (const Leader &leader : board.leaders)
        list.append(leader.name + u' ' + leader.value);
    return list;
}

// Names must match exactly, values to within 1e-12: relative to the expected value above 1,
// absolute below it. An expected 4.0 may be off by 4e-12, a 0.2 by 1e-12.
void compareChart(const QList<ChartPoint> &actual, const QList<model::Point> &expected)
{
    // A different size returns here, before the loop can index past the end of actual.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual.at(i).name, expected.at(i).name);
        QVERIFY2(qAbs(actual.at(i).value - expected.at(i).value)
                     <= 1e-12 * std::max(1.0, qAbs(expected.at(i).value)),
                 qPrintable(QStringLiteral("point %1: %2 against %3")
                                .arg(i)
                                .arg(actual.at(i).value, 0, 'g', 17)
                                .arg(expected.at(i).value, 0, 'g', 17)));
    }
}

} // namespace

// The top three of each category: who qualifies, ties, exact comparison, the footnote, and
// the charts' series; against hand-made teams and the independent model on random ones.
class LeadersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in this order. A slot ending in _data is not a test;
    // it fills the table of rows for the test it is named after.
    void median_data();
    void median();
    void ratesNeedTheMedianPlateAppearances();
    void aBatterAtTheMedianQualifies();
    void countsNeedNoMinimumButACount();
    void tiesGoToTheLowerRow();
    void ratesCompareExactly();
    void footnoteStatesTheRules();
    void anEmptyTeamHasNoLeaders();
    void leadersTableListsEveryCategory();
    void chartsRankBestFirst();
    void randomTeamsMatchTheModel_data();
    void randomTeamsMatchTheModel();
};

void LeadersTest::median_data()
{
    // Medians are held doubled so that a half stays a whole number: in 4, 1, 3, 2 the middle pair
    // is 2 and 3, twice is 5 and the text is 2.5.
    QTest::addColumn<QList<qint64>>("values");
    QTest::addColumn<qint64>("twice");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QList<qint64>{5} << qint64(10) << "5";
    QTest::newRow("odd, unsorted") << QList<qint64>{30, 10, 20} << qint64(40) << "20";
    QTest::newRow("even, half") << QList<qint64>{4, 1, 3, 2} << qint64(5) << "2.5";
    QTest::newRow("even, whole") << QList<qint64>{40, 10, 30, 20, 50, 60} << qint64(70) << "35";
    QTest::newRow("two equal") << QList<qint64>{7, 7} << qint64(14) << "7";
}

void LeadersTest::median()
{
    QFETCH(QList<qint64>, values);
    QFETCH(qint64, twice);
    QFETCH(QString, text);
    const std::optional<Median> median = medianOf(values);
    // This stops the test before median is dereferenced below.
    QVERIFY(median);
    QCOMPARE(median->twice, twice);
    QCOMPARE(median->text(), text);
    QVERIFY(!medianOf({}));
}

void LeadersTest::ratesNeedTheMedianPlateAppearances()
{
    SeasonInput input;
    // Plate appearances 10, 20, 30 and 40: the median is 25.
    input.batting.rows = {batter("Short", 10, 10), batter("Mid", 20, 8), batter("Long", 30, 9),
                          batter("Longest", 35, 10, 0, 5)};
    // Short hits 1.000 and Mid 0.400, better than the two listed, but 10 and 20 plate appearances
    // keep them out.
    const SeasonLeaders leaders = leadersOf(input);
    QCOMPARE(leaders.plateAppearances->text(), QStringLiteral("25"));
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Average)),
             (QStringList{"Long 0.300", "Longest 0.286"}));
    // The same two qualify but change places: five walks lift Longest to 15 / 40, while Long stays
    // at 9 / 30.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::OnBase)),
             (QStringList{"Longest 0.375", "Long 0.300"}));
}

void LeadersTest::aBatterAtTheMedianQualifies()
{
    SeasonInput input;
    // Plate appearances 10, 20 and 30: the median is 20, reached by Mid.
    input.batting.rows = {batter("Short", 10, 10), batter("Mid", 20, 8), batter("Long", 30, 9)};
    // Innings 4, 5, 6 and 9: the median is 5.5; the pitcher with 5 misses it.
    input.pitching.rows = {pitcher("P4", 4, 0, 0), pitcher("P5", 5, 0, 0), pitcher("P6", 6, 3, 2),
                           pitcher("P9", 9, 9, 1)};
    const SeasonLeaders leaders = leadersOf(input);
    // Mid's 20 plate appearances equal the median, so the limit is inclusive; a strict comparison
    // would leave Long alone here.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Average)),
             (QStringList{"Mid 0.400", "Long 0.300"}));
    QCOMPARE(leaders.innings->text(), QStringLiteral("5.5"));
    // Low values lead. P4 and P5 allowed nothing and would be first without the limit. P9 gets 1 *
    // 9 / 9 and P6 gets 2 * 9 / 6.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::EarnedRunAverage)),
             (QStringList{"P9 1.00", "P6 3.00"}));
    // WHIP ranks on its own figure: 3 / 6 puts P6 ahead of P9's 9 / 9, the reverse of the ERA
    // board.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::WalksAndHitsPerInning)),
             (QStringList{"P6 0.50", "P9 1.00"}));
}

void LeadersTest::countsNeedNoMinimumButACount()
{
    SeasonInput input;
    input.batting.rows = {batter("Regular", 100, 30, 0), batter("Rookie", 1, 1, 1),
                          batter("Power", 90, 20, 7), batter("Some", 80, 20, 2),
                          batter("More", 80, 20, 3)};
    input.pitching.rows = {pitcher("Ace", 50, 30, 10, 0), pitcher("Once", 1, 0, 0, 2)};
    // A blank stolen count reads as zero, so being caught three times does not bring Nobody onto
    // the board.
    input.stolen.rows = {{"Runner", "4", "1"}, {"Nobody", "", "3"}};
    const SeasonLeaders leaders = leadersOf(input);
    // Rookie's one home run is eligible despite a single at bat, but it comes fourth behind 7, 3
    // and 2.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::HomeRuns)),
             (QStringList{"Power 7", "More 3", "Some 2"}));
    // Nobody struck out but Once, who pitched one inning; nobody with none is listed.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Strikeouts)), QStringList{"Once 2"});
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::StolenBases)), QStringList{"Runner 4"});
    // The batter helper writes no cell for runs batted in; the board still exists and is empty.
    QVERIFY(boardOf(leaders, LeaderCategory::RunsBattedIn).leaders.isEmpty());
}

void LeadersTest::tiesGoToTheLowerRow()
{
    SeasonInput input;
    input.batting.rows = {batter("R1", 10, 2, 1), batter("R2", 10, 3, 1), batter("R3", 10, 5, 2),
                          batter("R4", 10, 3, 1), batter("R5", 10, 3, 1)};
    const SeasonLeaders leaders = leadersOf(input);
    // R5 has the same 3 / 10 as R2 and R4 but the highest row number, so it is the one cut.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Average)),
             (QStringList{"R3 0.500", "R2 0.300", "R4 0.300"}));
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::HomeRuns)),
             (QStringList{"R3 2", "R1 1", "R2 1"}));
    // The row of a leader counts from one: R4 is at index 3 of the input rows.
    QCOMPARE(boardOf(leaders, LeaderCategory::Average).leaders.at(2).row, 4);
}

void LeadersTest::ratesCompareExactly()
{
    SeasonInput input;
    // The Cameo rows pull the medians down so that the two compared players qualify: plate
    // appearances 1, 999 and 1000 have the median 999, innings 1, 9 and 899 the median 9. Cameo
    // falls short of both, though its figures are better.
    input.inningsPerGame = 9;
    // Both show 0.333; 333 for 1000 is below 333 for 999, though it has the lower row.
    input.batting.rows = {batter("Thousand", 1000, 333), batter("Third", 999, 333),
                          batter("Cameo", 1, 1)};
    // Both show 1.00; 900 / 899 is above 9 / 9.
    input.pitching.rows = {pitcher("Long", 899, 900, 100), pitcher("Short", 9, 9, 1),
                           pitcher("Cameo", 1, 0, 0)};
    const SeasonLeaders leaders = leadersOf(input);
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Average)),
             (QStringList{"Third 0.333", "Thousand 0.333"}));
    // The ERAs come to the same fractions as the WHIPs: 100 * 9 / 899 and 1 * 9 / 9. Comparing the
    // shown texts would make a tie and put Long first for its lower row.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::EarnedRunAverage)),
             (QStringList{"Short 1.00", "Long 1.00"}));
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::WalksAndHitsPerInning)),
             (QStringList{"Short 1.00", "Long 1.00"}));

    // Averages a double cannot tell apart: 2147483644 / 2147483646 is below
    // 2147483645 / 2147483647 by about 4e-19.
    SeasonInput close;
    // Doubles just below 1 are about 1.1e-16 apart, far more than that gap, so comparing quotients
    // as doubles would make a tie and Lower would win by its row.
    close.batting.rows = {batter("Lower", 2147483646, 2147483644),
                          batter("Higher", 2147483647, 2147483645), batter("Cameo", 1, 1)};
    QCOMPARE(standings(boardOf(leadersOf(close), LeaderCategory::Average)),
             (QStringList{"Higher 1.000", "Lower 1.000"}));
}

void LeadersTest::footnoteStatesTheRules()
{
    SeasonInput input;
    input.batting.rows = {batter("A", 10, 1), batter("B", 15, 1)};
    input.pitching.rows = {pitcher("P", 7, 1, 1)};
    QCOMPARE(leadersOf(input).footnote,
             QStringLiteral("AVG, OBP and OPS leaders have at least 12.5 plate appearances, the "
                            "median of the team's batters. ERA and WHIP leaders have pitched at "
                            "least 7 innings, the median of the team's pitchers. HR, RBI, K and "
                            "SB leaders need no minimum, only a count of 1 or more. Equal values "
                            "go to the lower row of the sheet."));
    // B's hit has no kind: he leads marked, and the note says what the mark means.
    input.batting.rows[1] = {"B", "15", "1"};
    // The shortened row leaves the singles blank: one hit against no kinds of hit. B's average is
    // still 1 / 15, but on-base counts the kinds and is 0 / 15. A rate of zero may lead, unlike a
    // count of zero.
    const SeasonLeaders marked = leadersOf(input);
    QCOMPARE(standings(boardOf(marked, LeaderCategory::Average)), QStringList{"B * 0.067"});
    QCOMPARE(standings(boardOf(marked, LeaderCategory::OnBase)), QStringList{"B * 0.000"});
    QVERIFY(marked.footnote.endsWith(
        QLatin1String("sheet. * Hits and kinds of hit do not add up, as in the batting table.")));
    // Without players there is no median to name, so the first two sentences change while the
    // rules for counts and ties stay.
    QCOMPARE(leadersOf(SeasonInput()).footnote,
             QStringLiteral("AVG, OBP and OPS leaders need plate appearances; the team has none "
                            "yet. ERA and WHIP leaders need innings pitched; the team has none "
                            "yet. HR, RBI, K and SB leaders need no minimum, only a count of 1 "
                            "or more. Equal values go to the lower row of the sheet."));
}

void LeadersTest::anEmptyTeamHasNoLeaders()
{
    SeasonInput input;
    input.batting.rows = {{"Name only"}};
    input.pitching.rows = {{"No innings", "", "3", "1", "4", "2"}};
    const SeasonLeaders leaders = leadersOf(input);
    // A player with a zero total does not enter the median; otherwise the limit would be 0 here
    // and already met.
    QVERIFY(!leaders.plateAppearances);
    QVERIFY(!leaders.innings);
    QCOMPARE(leaders.boards.size(), 9);
    for (const LeaderBoard &board : leaders.boards)
        if (board.category != LeaderCategory::Strikeouts)
            QVERIFY2(board.leaders.isEmpty(), qPrintable(board.title));
    // Strikeouts need no innings.
    QCOMPARE(standings(boardOf(leaders, LeaderCategory::Strikeouts)), QStringList{"No innings 4"});
}

void LeadersTest::leadersTableListsEveryCategory()
{
    SeasonInput input;
    // The first batter has three singles and a home run, 7 total bases in 10 at bats: OPS is 0.400
    // + 0.700. The blank name is replaced by the row number.
    input.batting.rows = {batter("", 10, 4, 1), batter("Bea", 10, 2)};
    const ReportTable table = leadersTable(leadersOf(input));
    QCOMPARE(table.title, QStringLiteral("Leaders"));
    QCOMPARE(table.headings, (QStringList{"Category", "Place", "Name", "Value"}));
    // A category without leaders keeps one row with blank cells after its name. Bea is missing
    // under HR because zero home runs do not lead.
    QCOMPARE(table.rows, (QList<QStringList>{{"AVG", "1", "Row 1", "0.400"},
                                             {"AVG", "2", "Bea", "0.200"},
                                             {"OBP", "1", "Row 1", "0.400"},
                                             {"OBP", "2", "Bea", "0.200"},
                                             {"OPS", "1", "Row 1", "1.100"},
                                             {"OPS", "2", "Bea", "0.400"},
                                             {"HR", "1", "Row 1", "1"},
                                             {"RBI", "", "", ""},
                                             {"ERA", "", "", ""},
                                             {"WHIP", "", "", ""},
                                             {"K", "", "", ""},
                                             {"SB", "", "", ""}}));
    QVERIFY(table.totalRow.isEmpty());
}

void LeadersTest::chartsRankBestFirst()
{
    SeasonInput input;
    input.inningsPerGame = 7;
    // Players whose figure has no denominator are left out of the charts: no at bats means no
    // slugging and so no OPS, no innings means no ERA.
    input.batting.rows = {batter("Low", 10, 1),
                          {"Walks only", "", "", "", "", "", "", "4"},
                          batter("High", 10, 5, 1),
                          batter("Tie", 10, 1),
                          {"No batting"}};
    input.pitching.rows = {pitcher("Worse", 7, 14, 4), pitcher("None", 0, 0, 5),
                           pitcher("Better", 14, 7, 2), pitcher("Same", 7, 14, 2)};
    const SeasonCharts charts = seasonCharts(seasonStats(input));
    // Low and Tie both have an OPS of 0.200: the lower row first. Walks only has no OPS.
    QCOMPARE(charts.opsByBatter.size(), 3);
    QCOMPARE(charts.opsByBatter.at(0).name, QStringLiteral("High"));
    // Five hits with one home run make 8 total bases: 0.5 + 0.8. QCOMPARE allows doubles a tiny
    // relative difference, so the last bit need not match.
    QCOMPARE(charts.opsByBatter.at(0).value, 1.3);
    QCOMPARE(charts.opsByBatter.at(1).name, QStringLiteral("Low"));
    QCOMPARE(charts.opsByBatter.at(2).name, QStringLiteral("Tie"));
    QCOMPARE(charts.opsByBatter.at(2).value, 0.2);
    // ERA for 7: Better 1.00, Same 2.00, Worse 4.00; WHIP in the same order.
    QCOMPARE(charts.eraByPitcher.size(), 3);
    QCOMPARE(charts.eraByPitcher.at(0).name, QStringLiteral("Better"));
    QCOMPARE(charts.eraByPitcher.at(0).value, 1.0);
    QCOMPARE(charts.eraByPitcher.at(1).name, QStringLiteral("Same"));
    QCOMPARE(charts.eraByPitcher.at(2).value, 4.0);
    // WHIP keeps the ERA chart's order instead of ranking on its own. Worse and Same both have 14
    // / 7 = 2.00, and Worse has the lower row, yet it comes last because its ERA is higher.
    QCOMPARE(charts.whipByPitcher.at(0).name, QStringLiteral("Better"));
    QCOMPARE(charts.whipByPitcher.at(0).value, 0.5);
    QCOMPARE(charts.whipByPitcher.at(1).value, 2.0);
    QCOMPARE(charts.whipByPitcher.at(2).name, QStringLiteral("Worse"));
}

void LeadersTest::randomTeamsMatchTheModel_data()
{
    testteam::addSeedRows(120);
}

void LeadersTest::randomTeamsMatchTheModel()
{
    QFETCH(quint32, seed);
    const testteam::IntendedTeam team = testteam::randomTeam(seed);
    const SeasonStats stats = seasonStats(team.input);
    const SeasonLeaders leaders = seasonLeaders(stats);

    const std::optional<long long> batters = model::battersTwiceMedian(team);
    // Both sides must agree on whether a median exists before either is dereferenced. The doubled
    // values are then compared, so halves need no rounding.
    QCOMPARE(bool(leaders.plateAppearances), bool(batters));
    if (batters)
        QCOMPARE(leaders.plateAppearances->twice, *batters);
    const std::optional<long long> pitchers = model::pitchersTwiceMedian(team);
    QCOMPARE(bool(leaders.innings), bool(pitchers));
    if (pitchers)
        QCOMPARE(leaders.innings->twice, *pitchers);

    const QList<QStringList> rows = leadersTable(leaders).rows;
    const QList<QStringList> expected = model::leaderRows(team);
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(rows.at(i), expected.at(i));

    const SeasonCharts charts = seasonCharts(stats);
    // Chart values are doubles and get the tolerance of compareChart, where the table rows above
    // must match as text.
    compareChart(charts.opsByBatter, model::opsChart(team));
    compareChart(charts.eraByPitcher, model::eraChart(team));
    compareChart(charts.whipByPitcher, model::whipChart(team));
}

// The test runs without a GUI application. Because the Q_OBJECT class is defined in this source
// file, its moc file has to be included after it.
QTEST_GUILESS_MAIN(LeadersTest)
#include "tst_leaders.moc"
