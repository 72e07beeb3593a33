/*
 * Checks how the texts in four kinds of sheet become report tables of counts, rates and team
 * totals. Rows of cells go into a SeasonInput, seasonReport turns it into tables, and the tests
 * compare the displayed texts, so rounding, blanks and marks are covered together with the
 * arithmetic. tableOf fills one sheet and picks its table; compareCells checks the columns a case
 * names, while compareTable holds a whole table against the model. Worked rows come first, then
 * team sums, marks, counts at the 32-bit limit and teams drawn from a seed.
 */
#include "reporttables.h"
#include "seasonmodel.h"
#include "seasonstats.h"

#include <QTest>

using namespace season;

namespace {

// The report table of one sheet made from the given player rows.
ReportTable tableOf(SheetKind kind, const SheetRows &rows, int inningsPerGame = 9)
{
    // The other sheets stay empty. The number of the kind doubles as the index into sheets, so the
    // enum has to keep the report's order: batting, fielding, pitching, stolen.
    SeasonInput input;
    input.inningsPerGame = inningsPerGame;
    switch (kind) {
    case SheetKind::Count: break; // not a sheet
    case SheetKind::Batting: input.batting = rows; break;
    case SheetKind::Fielding: input.fielding = rows; break;
    case SheetKind::Pitching: input.pitching = rows; break;
    case SheetKind::Stolen: input.stolen = rows; break;
    }
    return seasonReport(input).sheets.at(int(kind));
}

// The cell under `heading` of a table row.
QString cellUnder(const ReportTable &table, const QStringList &row, const QString &heading)
{
    // An unknown heading yields a text that no case expects. A blank would not do, since many
    // cases expect a blank cell and would then pass.
    const qsizetype column = table.headings.indexOf(heading);
    return column >= 0 && column < row.size() ? row.at(column) : QStringLiteral("<no column>");
}

// Compares the cells named in `expected` ("AVG=0.300") of a table row.
void compareCells(const ReportTable &table, const QStringList &row, const QStringList &expected)
{
    // Splits at the first equals sign; "AVG=" leaves nothing after it and so asks for a blank
    // cell. Columns that are not named go unchecked, and the first mismatch ends the comparison.
    for (const QString &pair : expected) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString heading = pair.left(equals);
        const QString actual = cellUnder(table, row, heading);
        const QString wanted = pair.mid(equals + 1);
        QVERIFY2(
            actual == wanted,
            qPrintable(
                QStringLiteral("%1: got \"%2\", expected \"%3\"").arg(heading, actual, wanted)));
    }
}

void compareTable(const ReportTable &actual, const model::Table &expected)
{
    QCOMPARE(actual.headings, expected.headings);
    // The row counts must agree before the loop, so that at(r) stays in range for both tables.
    QCOMPARE(actual.rows.size(), expected.rows.size());
    for (qsizetype r = 0; r < expected.rows.size(); ++r)
        QCOMPARE(actual.rows.at(r), expected.rows.at(r));
    QCOMPARE(actual.totalRow, expected.total);
}

} // namespace

// Each sheet's per-player and team figures: how cells are read, which rows count, the rates
// and their masks, against hand-worked cases and an independent model on random teams.
class SeasonStatsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsCountsAsTheSheetsDo_data();
    void readsCountsAsTheSheetsDo();
    void countsRowsWithANameOrACount();
    void playerRow_data();
    void playerRow();
    void teamSumsCountsThenDivides();
    void hitsThatDisagreeAreMarked();
    void inningsNameThePerGameColumns_data();
    void inningsNameThePerGameColumns();
    void countsPastThe32BitRangeDoNotOverflow();
    void randomTeamsMatchTheModel_data();
    void randomTeamsMatchTheModel();
};

void SeasonStatsTest::readsCountsAsTheSheetsDo_data()
{
    // A count is the number at the start of the text, with leading blanks skipped and the rest
    // ignored; a text that starts with no number is 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("count");

    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("name") << "abc" << 0LL;
    QTest::newRow("plain") << "12" << 12LL;
    QTest::newRow("trailing letters") << "12abc" << 12LL;
    QTest::newRow("leading blank") << " 7" << 7LL;
    // A tie goes to the even neighbour: 3.5 to 4, 2.5 to 2. Past the half, 2.51 goes to the nearer
    // 3.
    QTest::newRow("half to even, up") << "3.5" << 4LL;
    QTest::newRow("half to even, down") << "2.5" << 2LL;
    QTest::newRow("above a half") << "2.51" << 3LL;
    QTest::newRow("negative") << "-4" << -4LL;
    QTest::newRow("negative half") << "-2.5" << -2LL;
    // Reading stops at the letter e, so this is 1 and not a billion.
    QTest::newRow("no exponent") << "1e9" << 1LL;
    // Larger values are cut to the limits of a 32-bit integer instead of wrapping round.
    QTest::newRow("past 32 bits") << "99999999999" << 2147483647LL;
    QTest::newRow("past 32 bits, negative") << "-99999999999" << -2147483648LL;
}

void SeasonStatsTest::readsCountsAsTheSheetsDo()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, count);
    QCOMPARE(countValue(text), count);
}

void SeasonStatsTest::countsRowsWithANameOrACount()
{
    SheetRows rows;
    // A row counts when its name is more than blanks or one of its counts is not zero. The stored
    // average is no count, so the row with just 0.750 drops out.
    rows.rows = {
        {"Ann", "", "", ""},     // a name only
        {"", "", "", ""},        // empty
        {"   ", "0", "abc", ""}, // blanks and zeros
        {"", "3", "", ""},       // a count without a name
        {"", "", "", "0.750"},   // only the computed column
        {},                      // no cells at all
        {"Bo"},                  // the counts left off
    };
    const ReportTable table = tableOf(SheetKind::Stolen, rows);
    QCOMPARE(table.rows.size(), 3);
    QCOMPARE(table.rows.at(0).first(), QStringLiteral("Ann"));
    // The number is the position in the sheet, not in the table: two rows before this one were
    // dropped, and it is still row 4.
    QCOMPARE(table.rows.at(1).first(), QStringLiteral("Row 4"));
    QCOMPARE(table.rows.at(2).first(), QStringLiteral("Bo"));
    QCOMPARE(table.rows.at(1), (QStringList{"Row 4", "3", "0", "3", "100.0 %"}));
    QCOMPARE(table.totalRow, (QStringList{"Team", "3", "0", "3", "100.0 %"}));
}

void SeasonStatsTest::playerRow_data()
{
    // Each case gives the sheet, the innings of a game, the cells of one row and the results to
    // check as heading=text. The innings vary for pitching; the other sheets pass 9.
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("innings");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("expected");

    const int batting = int(SheetKind::Batting), fielding = int(SheetKind::Fielding),
              pitching = int(SheetKind::Pitching), stolen = int(SheetKind::Stolen);

    // Batting: Name, ab, hits, 1b, 2b, 3b, hr, bb, ko, rbi, runs, avg, obp%, slg%, bo.
    QTest::newRow("batting, a worked row")
        << batting << 9 << QStringList{"Ann", "10", "3", "2", "1", "0", "0", "2", "1", "4", "5"}
        << QStringList{"PA=12",     "TB=4",       "AVG=0.300", "OBP=0.417",
                       "SLG=0.400", "OPS=0.817",  "ISO=0.100", "BB%=16.7 %",
                       "K%=8.3 %",  "BB/K=2.000", "RBI=4",     "R=5"};
    // A rate with nothing to divide by is blank, not 0.000, while the count still shows 0.
    QTest::newRow("batting, no plate appearances")
        << batting << 9 << QStringList{"Ann"}
        << QStringList{"PA=0", "AVG=", "OBP=", "SLG=", "OPS=", "ISO=", "BB%=", "K%=", "BB/K="};
    // Each rate looks at its own denominator: 3 walks in 3 plate appearances are an OBP of 1.000,
    // while no at bats leave AVG and SLG blank, and without SLG there is no OPS.
    QTest::newRow("batting, walks only")
        << batting << 9 << QStringList{"Ann", "", "", "", "", "", "", "3"}
        << QStringList{"PA=3", "AVG=",        "OBP=1.000", "SLG=", "OPS=",
                       "ISO=", "BB%=100.0 %", "K%=0.0 %",  "BB/K="};
    // 3 / 80 is 0.0375, a half in the last place that goes up. OPS adds the unrounded rates,
    // 0.0375 + 0.0375 = 0.075; adding the shown texts would give 0.076.
    QTest::newRow("batting, 3/80 rounds up")
        << batting << 9 << QStringList{"Ann", "80", "3", "3"}
        << QStringList{"AVG=0.038", "OBP=0.038", "SLG=0.038", "OPS=0.075", "ISO=0.000"};
    QTest::newRow("batting, OPS of two halves is exact")
        << batting << 9 << QStringList{"Ann", "16", "1", "1", "", "", "", "", "1"}
        << QStringList{"AVG=0.063", "OBP=0.063", "SLG=0.063", "OPS=0.125",
                       "ISO=0.000", "K%=6.3 %",  "BB/K=0.000"};
    // The hit has no kind, so there are no total bases: ISO is 0 - 1 / 16 = -0.0625, shown as
    // -0.063.
    QTest::newRow("batting, ISO below zero rounds away from zero")
        << batting << 9 << QStringList{"Ann", "16", "1"}
        << QStringList{"Name=Ann *", "SLG=0.000", "ISO=-0.063", "OBP=0.000", "OPS=0.000"};
    // One single and two walks in 12 plate appearances make 0.250; with the four hits it would be
    // 0.500. Total bases and SLG follow the kinds as well, AVG the hits column.
    QTest::newRow("batting, OBP counts the kinds of hit, as the sheet's obp%")
        << batting << 9 << QStringList{"Ann", "10", "4", "1", "", "", "", "2"}
        << QStringList{"Name=Ann *", "AVG=0.400", "OBP=0.250", "SLG=0.100",
                       "TB=1",       "OPS=0.350", "ISO=-0.300"};
    // A single and a double are two kinds of hit and 3 total bases, so OBP is 2 / 10 although AVG
    // is 1 / 10.
    QTest::newRow("batting, more kinds of hit than hits")
        << batting << 9 << QStringList{"Ann", "10", "1", "1", "1"}
        << QStringList{"Name=Ann *", "AVG=0.100", "OBP=0.200", "SLG=0.300", "ISO=0.200"};
    QTest::newRow("batting, hits and kinds agree, no mark")
        << batting << 9 << QStringList{"Ann", "10", "2", "1", "", "", "1", "1"}
        << QStringList{"Name=Ann", "AVG=0.200", "OBP=0.273", "SLG=0.500"};
    // A denominator has to be above zero, not just different from it: -5 is shown as a count, but
    // nothing is divided by it.
    QTest::newRow("batting, negative at bats give no rates")
        << batting << 9 << QStringList{"Ann", "-5", "2"}
        << QStringList{"AB=-5", "PA=-5", "AVG=", "OBP=", "SLG=", "BB%="};
    // A negative numerator is still divided: -1 / 8. ISO subtracts that from a SLG of zero and
    // becomes positive.
    QTest::newRow("batting, negative hits") << batting << 9 << QStringList{"Ann", "8", "-1"}
                                            << QStringList{"AVG=-0.125", "OBP=0.000", "ISO=0.125"};
    // 3.5 reads as 4, 2.5 as 2 and 0.5 as 0, so total bases are 4 + 2 * 2 = 8 and AVG is 7 / 12.
    QTest::newRow("batting, texts as the sheets read them")
        << batting << 9 << QStringList{"Ann", "12abc", " 7", "3.5", "2.5", "", "0.5", "x9"}
        << QStringList{"AB=12", "H=7", "1B=4", "2B=2", "HR=0", "BB=0", "TB=8", "AVG=0.583"};
    // AVG is worked out as 1 / 4 whatever the stored 0.999 says. OBP is 0.000 despite the stored
    // 1.000, as the hit has no kind.
    QTest::newRow("batting, computed cells and bo are ignored")
        << batting << 9
        << QStringList{"Ann", "4", "1", "", "", "", "", "", "", "", "", "0.999", "1.000", "9", "3"}
        << QStringList{"AVG=0.250", "OBP=0.000", "SLG=0.000"};

    // Fielding: Name, put outs, assists, errors, chances, fielding%.
    QTest::newRow("fielding, a worked row")
        << fielding << 9 << QStringList{"Ann", "9", "4", "1"} << QStringList{"TC=14", "FPCT=0.929"};
    QTest::newRow("fielding, no put outs, assists and an error")
        << fielding << 9 << QStringList{"Ann", "", "3", "1"} << QStringList{"TC=4", "FPCT=0.750"};
    // Two chances without a success make 0.000, not a blank, because there is something to divide
    // by.
    QTest::newRow("fielding, errors only")
        << fielding << 9 << QStringList{"Ann", "", "", "2"} << QStringList{"TC=2", "FPCT=0.000"};
    QTest::newRow("fielding, negative chances")
        << fielding << 9 << QStringList{"Ann", "1", "-3"} << QStringList{"TC=-2", "FPCT="};
    QTest::newRow("fielding, no chances")
        << fielding << 9 << QStringList{"Ann", "1", "-1"} << QStringList{"TC=0", "FPCT="};
    QTest::newRow("fielding, half")
        << fielding << 9 << QStringList{"Ann", "2", "", "2"} << QStringList{"FPCT=0.500"};
    // The stored 7 chances and 0.857 are ignored: 5 + 0 + 1 = 6 chances, and 5 / 6 = 0.833.
    QTest::newRow("fielding, stale computed cells")
        << fielding << 9 << QStringList{"Ann", "5", "", "1", "7", "0.857"}
        << QStringList{"TC=6", "FPCT=0.833"};

    // Pitching: Name, ip, hits, bb, so, er, won, loss, save, era.
    const QStringList threeInSeven{"Al", "7", "", "", "", "3"};
    // ERA is earned runs times the innings of a game over innings pitched: 3 * 9 / 7 = 3.857. The
    // next two rows put 6 and 7 in place of the 9.
    QTest::newRow("pitching, ERA for 9")
        << pitching << 9 << threeInSeven << QStringList{"ERA=3.86"};
    QTest::newRow("pitching, ERA for 6")
        << pitching << 6 << threeInSeven << QStringList{"ERA=2.57"};
    QTest::newRow("pitching, ERA for 7")
        << pitching << 7 << threeInSeven << QStringList{"ERA=3.00"};
    QTest::newRow("pitching, ERA half rounds up")
        << pitching << 9 << QStringList{"Al", "8", "", "", "", "1"} << QStringList{"ERA=1.13"};
    // Without innings the rates per inning are blank, but K/BB = 4 / 2 and Win% = 1 / 3 divide by
    // other counts.
    QTest::newRow("pitching, no innings")
        << pitching << 9 << QStringList{"Al", "", "3", "2", "4", "5", "1", "2"}
        << QStringList{"IP=0", "ERA=", "WHIP=", "K/9=", "BB/9=", "K/BB=2.00", "Win%=33.3 %"};
    // 6.2 is read as a decimal and rounded to 6, not as six innings and two outs: 2 * 9 / 6 =
    // 3.00.
    QTest::newRow("pitching, whole innings as the sheet reads them")
        << pitching << 9 << QStringList{"Al", "6.2", "", "", "", "2"}
        << QStringList{"IP=6", "ERA=3.00"};
    QTest::newRow("pitching, innings half to even")
        << pitching << 9 << QStringList{"Al", "6.5", "", "", "", "2"}
        << QStringList{"IP=6", "ERA=3.00"};
    // Both rates per game use 7: 5 * 7 / 6 = 5.83 and 2 * 7 / 6 = 2.33. WHIP is (7 + 2) / 6 and
    // Win% is 5 / 8.
    QTest::newRow("pitching, rates per inning and game")
        << pitching << 7 << QStringList{"Al", "6", "7", "2", "5", "0", "5", "3", "2"}
        << QStringList{"WHIP=1.50",
                       "K/7=5.83",
                       "BB/7=2.33",
                       "K/BB=2.50",
                       QStringLiteral("W\u2013L=5\u20133"),
                       "Win%=62.5 %",
                       "SV=2",
                       "ERA=0.00"};
    // Four strikeouts without a walk leave K/BB blank, since zero walks cannot divide; K/9 is 4 *
    // 9 / 3.
    QTest::newRow("pitching, no decisions, no walks")
        << pitching << 9 << QStringList{"Al", "3", "", "", "4"}
        << QStringList{QStringLiteral("W\u2013L=0\u20130"), "Win%=", "K/BB=", "K/9=12.00"};

    // Stolen: Name, stolen, caught, avg.
    QTest::newRow("stolen, 7 and 3")
        << stolen << 9 << QStringList{"Sam", "7", "3"} << QStringList{"Att=10", "SB%=70.0 %"};
    QTest::newRow("stolen, never caught")
        << stolen << 9 << QStringList{"Sam", "5", ""} << QStringList{"SB%=100.0 %"};
    QTest::newRow("stolen, always caught")
        << stolen << 9 << QStringList{"Sam", "", "2"} << QStringList{"SB%=0.0 %"};
    QTest::newRow("stolen, two thirds")
        << stolen << 9 << QStringList{"Sam", "2", "1"} << QStringList{"SB%=66.7 %"};
    QTest::newRow("stolen, no attempts")
        << stolen << 9 << QStringList{"Sam", "", "", "0.250"} << QStringList{"Att=0", "SB%="};
    // Attempts are the plain sum, 1 - 1 = 0, so one stolen base still gives no percentage.
    QTest::newRow("stolen, attempts cancel out")
        << stolen << 9 << QStringList{"Sam", "1", "-1"} << QStringList{"Att=0", "SB%="};
}

void SeasonStatsTest::playerRow()
{
    QFETCH(int, sheet);
    QFETCH(int, innings);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, expected);
    SheetRows rows;
    rows.rows = {cells};
    const ReportTable table = tableOf(SheetKind(sheet), rows, innings);
    QCOMPARE(table.rows.size(), 1);
    compareCells(table, table.rows.first(), expected);
    // A single player is the whole team.
    QStringList teamRow = table.rows.first();
    // Just the name is exchanged, so a mark after it stays: "Ann *" becomes "Team *". A case needs
    // a name for this, because a nameless player appears under a row number.
    teamRow.first().replace(cells.first(), QStringLiteral("Team"));
    QCOMPARE(table.totalRow, teamRow);
}

void SeasonStatsTest::teamSumsCountsThenDivides()
{
    SeasonInput input;
    input.inningsPerGame = 9;
    // One for two and none for eight: the team hits 0.100, not the mean 0.250.
    input.batting.rows = {{"Ann", "2", "1", "1"}, {"Bea", "8", "0", "", "", "", "", "2", "5"}};
    // 1 run in 1 inning (9.00) and none in 9 (0.00): the team's ERA is 0.90, not 4.50.
    input.pitching.rows = {{"Al", "1", "1", "", "1", "1", "1"},
                           {"Bo", "9", "3", "4", "6", "", "", "", "2"}};
    input.fielding.rows = {{"Cy", "9", "1", "0"}, {"Di", "", "2", "2"}};
    input.stolen.rows = {{"Ed", "1", "0"}, {"Fay", "1", "3"}};
    const SeasonReport report = seasonReport(input);

    const ReportTable &batting = report.sheets.at(0);
    // The sums are 10 at bats, 1 hit, 2 walks and 5 strikeouts: OBP is 3 / 12, K% is 5 / 12 and
    // BB/K is 2 / 5.
    compareCells(batting, batting.totalRow,
                 {"Name=Team", "PA=12", "AB=10", "H=1", "AVG=0.100", "OBP=0.250", "SLG=0.100",
                  "OPS=0.350", "BB%=16.7 %", "K%=41.7 %", "BB/K=0.400"});
    // The team has 12 put outs and assists in 14 chances, 0.857; the mean of Cy's 1.000 and Di's
    // 0.500 would be 0.750.
    const ReportTable &fielding = report.sheets.at(1);
    // Di has no put out but chances all the same.
    compareCells(fielding, fielding.totalRow, {"PO=9", "A=3", "E=2", "TC=14", "FPCT=0.857"});
    compareCells(fielding, fielding.rows.at(1), {"FPCT=0.500"});
    const ReportTable &pitching = report.sheets.at(2);
    // Over 10 innings, 4 hits and 4 walks make a WHIP of 0.80, 7 strikeouts make 7 * 9 / 10 =
    // 6.30, and K/BB is 7 / 4.
    compareCells(pitching, pitching.totalRow,
                 {"IP=10", "ERA=0.90", "WHIP=0.80", "K/9=6.30", "BB/9=3.60", "K/BB=1.75",
                  QStringLiteral("W\u2013L=1\u20130"), "Win%=100.0 %", "SV=2"});
    const ReportTable &stolen = report.sheets.at(3);
    compareCells(stolen, stolen.totalRow, {"SB=2", "CS=3", "Att=5", "SB%=40.0 %"});
}

void SeasonStatsTest::hitsThatDisagreeAreMarked()
{
    SheetRows rows;
    // Ann's hit has no kind, Bea's single no hit: both marked, the team's sums agree.
    rows.rows = {{"Ann", "4", "1"}, {"Bea", "4", "", "1"}, {"Cy", "4", "1", "", "1"}};
    const ReportTable marked = tableOf(SheetKind::Batting, rows);
    QCOMPARE(marked.rows.at(0).first(), QStringLiteral("Ann *"));
    QCOMPARE(marked.rows.at(1).first(), QStringLiteral("Bea *"));
    QCOMPARE(marked.rows.at(2).first(), QStringLiteral("Cy"));
    // The team row is judged on its own sums: 2 hits against 2 kinds of hit, so Ann's and Bea's
    // differences cancel. The footnote is still there for the marked players.
    QCOMPARE(marked.totalRow.first(), QStringLiteral("Team"));
    QVERIFY(marked.footnote.startsWith(QLatin1String("* The hits and the kinds of hit")));

    // Without Ann, 1 hit stands against 2 kinds of hit, so the team row is marked too.
    rows.rows.removeFirst();
    const ReportTable teamMarked = tableOf(SheetKind::Batting, rows);
    QCOMPARE(teamMarked.totalRow.first(), QStringLiteral("Team *"));
    QVERIFY(!teamMarked.footnote.isEmpty());

    rows.rows = {{"Cy", "4", "1", "", "1"}};
    QCOMPARE(tableOf(SheetKind::Batting, rows).footnote, QString());
    // Only the batting table has marks.
    QCOMPARE(tableOf(SheetKind::Fielding, {{{"Cy", "1"}}}).footnote, QString());
}

void SeasonStatsTest::inningsNameThePerGameColumns_data()
{
    QTest::addColumn<int>("innings");
    QTest::addColumn<QString>("strikeouts");
    QTest::addColumn<QString>("walks");
    QTest::addColumn<QString>("era");
    // 4 strikeouts, 2 walks and 1 earned run in 8 innings.
    QTest::newRow("6") << 6 << "K/6"
                       << "BB/6"
                       << "0.75";
    QTest::newRow("7") << 7 << "K/7"
                       << "BB/7"
                       << "0.88"; // 0.875
    QTest::newRow("9") << 9 << "K/9"
                       << "BB/9"
                       << "1.13"; // 1.125
}

void SeasonStatsTest::inningsNameThePerGameColumns()
{
    QFETCH(int, innings);
    QFETCH(QString, strikeouts);
    QFETCH(QString, walks);
    QFETCH(QString, era);
    SheetRows rows;
    rows.rows = {{"Al", "8", "", "2", "4", "1"}};
    const ReportTable table = tableOf(SheetKind::Pitching, rows, innings);
    // Columns 9 to 13 run from ERA to K/BB; a column added before them would shift this slice and
    // the one below.
    QCOMPARE(table.headings.mid(9, 5), (QStringList{"ERA", "WHIP", strikeouts, walks, "K/BB"}));
    // For 7 innings the strikeout rate is 4 * 7 / 8 = 3.50 and the walk rate 2 * 7 / 8 = 1.75.
    // WHIP, 2 / 8, does not depend on the length of a game.
    QCOMPARE(table.rows.first().mid(9, 5),
             (QStringList{era, "0.25", model::fixed(model::over(4 * innings, 8), 2),
                          model::fixed(model::over(2 * innings, 8), 2), "2.00"}));
}

void SeasonStatsTest::countsPastThe32BitRangeDoNotOverflow()
{
    // 25 sluggers at the 32-bit end, every at bat a home run.
    const QString most = QStringLiteral("99999999999");
    SheetRows rows;
    // Each cell holding most is read as 2147483647. PlayerRows has to be 25, the factor in the
    // expected sums below.
    for (int r = 0; r < PlayerRows; ++r)
        rows.rows.append({"X", most, most, "", "", "", most, "", "", most, ""});
    const ReportTable table = tableOf(SheetKind::Batting, rows);
    // The LL suffix makes this a 64-bit product, 53687091175; in 32 bits the expected value itself
    // would overflow. Total bases are four times as much.
    const QString sum = QString::number(25LL * 2147483647LL);
    compareCells(table, table.totalRow,
                 {"AB=" + sum, "H=" + sum, "HR=" + sum,
                  "TB=" + QString::number(4 * 25LL * 2147483647LL), "AVG=1.000", "OBP=1.000",
                  "SLG=4.000", "OPS=5.000", "ISO=3.000", "RBI=" + sum});
}

void SeasonStatsTest::randomTeamsMatchTheModel_data()
{
    testteam::addSeedRows(80);
}

void SeasonStatsTest::randomTeamsMatchTheModel()
{
    QFETCH(quint32, seed);
    const testteam::IntendedTeam team = testteam::randomTeam(seed);
    const SeasonReport report = seasonReport(team.input);
    // The accesses at(0) to at(3) below need four tables, so a wrong number ends the test here.
    QCOMPARE(report.sheets.size(), 4);
    // Headings, player rows and team row are compared as shown text, so both sides must agree on
    // rounding, blanks and marks too.
    compareTable(report.sheets.at(0), model::batting(team));
    compareTable(report.sheets.at(1), model::fielding(team));
    compareTable(report.sheets.at(2), model::pitching(team));
    compareTable(report.sheets.at(3), model::stolen(team));
    QCOMPARE(report.sheets.at(0).title, QStringLiteral("Batting"));
    QCOMPARE(report.sheets.at(3).title, QStringLiteral("Stolen Bases"));
}

// The macro defines main(), so this source builds a test program of its own and cannot be linked
// together with another test that does the same.
QTEST_GUILESS_MAIN(SeasonStatsTest)
#include "tst_seasonstats.moc"
