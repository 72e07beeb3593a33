/*
 * Checks how each of the four sheets recalculates one player row: which counts are rewritten,
 * which rates are shown, emptied or kept, and when batting returns a notice. The table tests write
 * texts straight into a Grid, call the sheet's recalculation and compare the cells, the cursor and
 * a filled row below. The sweeps run typed counts from 0 to 999, in full or as seeded samples,
 * against ratios from exactratio::maskOf. The last test goes through the profile's recalc instead,
 * with the cursor on another row.
 */
#include "batting/battingcalc.h"
#include "fielding/fieldingcalc.h"
#include "grid.h"
#include "pitching/pitchingcalc.h"
#include "ratemodel.h"
#include "sheetprofile.h"
#include "stolen/stolencalc.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// The row that the helpers below read and write. The row after it must exist too, because
// fillNeighbour fills it.
constexpr int Row = 5;

// Fills the row from column `first` on with the given texts.
void fill(Grid &grid, int first, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        grid.setText(Row, first + i, texts.at(i));
}

// Both ends are included, so the columns from AtBats to Hits give a list of two texts.
QStringList cells(const Grid &grid, int first, int last)
{
    QStringList texts;
    for (int column = first; column <= last; ++column)
        texts << grid.text(Row, column);
    return texts;
}

// A neighbouring row, to show that a recalculation keeps to its own row.
void fillNeighbour(Grid &grid)
{
    // "0" is a filler that gives a stray recalculation away: a zero count is rewritten as an empty
    // text, so a touched row no longer reads "0" throughout.
    for (int column = 1; column < grid.columns(); ++column)
        grid.setText(Row + 1, column, QStringLiteral("0"));
}

void verifyNeighbourUntouched(const Grid &grid)
{
    // A failed QCOMPARE leaves this helper only. The test is marked as failed, but its caller runs
    // on to the next statement.
    for (int column = 1; column < grid.columns(); ++column)
        QCOMPARE(grid.text(Row + 1, column), QStringLiteral("0"));
}

// Computed columns and the texts they should hold.
using ComputedCells = QMap<int, QString>;

// The text a count cell holds after a recalculation: 7 stays "7", while 0 becomes an empty cell.
QString count(qint64 number)
{
    return number == 0 ? QString() : QString::number(number);
}

// The counts a check ran on and the rate it found, for the message of a failed one.
QByteArray mismatch(const QList<qint64> &counts, const QString &shown, const QString &wanted)
{
    QStringList texts;
    for (const qint64 value : counts)
        texts << QString::number(value);
    // The three texts go into one arg call, which fills the places in a single pass, so nothing in
    // a cell's text can be taken for a place marker. Bytes are returned because QFAIL wants a
    // const char pointer.
    return QStringLiteral("counts %1: %2 instead of %3")
        .arg(texts.join(u' '), shown, wanted)
        .toUtf8();
}

} // namespace

// Each sheet's recalculation of one player row, against the sheets' worked examples.
class RecalcTest : public QObject
{
    Q_OBJECT

private slots:
    void batting_data();
    void batting();
    void fielding_data();
    void fielding();
    void pitching_data();
    void pitching();
    void stolenBases_data();
    void stolenBases();
    // The sweeps have no _data slot: they make up their own counts and stop at the first mismatch,
    // since QFAIL returns from the test.
    void battingRatesOverTheTypedRange();
    void fieldingOverTheTypedRange();
    void eraOverTheTypedRange();
    void stolenBasesOverTheTypedRange();
    void rowIsGivenNotTakenFromTheCursor_data();
    void rowIsGivenNotTakenFromTheCursor();
};

void RecalcTest::batting_data()
{
    // counts: ab, hits, 1b, 2b, 3b, hr, bb, ko; rates: avg, obp%, slg%
    QTest::addColumn<QStringList>("counts");
    // Old rates are put in first where it matters, to tell a cell that was emptied from one that
    // was left alone.
    QTest::addColumn<QStringList>("ratesBefore");
    // Serves both as the cursor's column and as the column handed to RecalcBatting, where the name
    // column gives a different result from the others.
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("atBatsAndHits");
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<bool>("complains");

    const QStringList noRates{"", "", ""};
    // The average is 3/10. On base is (2 singles + 1 double + 2 walks) / (10 at bats + 2 walks) =
    // 5/12 = 0.417. Slugging is (2 + 2 × 1) / 10 = 0.400.
    QTest::newRow("worked example")
        << QStringList{"10", "3", "2", "1", "0", "0", "2", "1"} << noRates << 3
        << QStringList{"10", "3"} << QStringList{"0.300", "0.417", "0.400"} << false;
    // Slugging can exceed 1: four home runs at 4 bases each over 4 at bats give 4.000.
    QTest::newRow("four home runs")
        << QStringList{"4", "4", "", "", "", "4", "", ""} << noRates << 7 << QStringList{"4", "4"}
        << QStringList{"1.000", "1.000", "4.000"} << false;
    QTest::newRow("empty row, name typed") << QStringList{"", "", "", "", "", "", "", ""} << noRates
                                           << 1 << QStringList{"", ""} << noRates << false;
    // Without at bats the old average and slugging are emptied. On base still has walks to divide
    // by: 3 / (0 + 3) = 1.000.
    QTest::newRow("walks only") << QStringList{"0", "", "", "", "", "", "3", ""}
                                << QStringList{"0.500", "0.500", "0.500"} << 8
                                << QStringList{"", ""} << QStringList{"", "1.000", ""} << false;
    // "07" is rewritten as 7. With at bats present, missing hits count as 0 and give 0.000, not an
    // empty rate.
    QTest::newRow("leading zero") << QStringList{"07", "", "", "", "", "", "", ""} << noRates << 2
                                  << QStringList{"7", ""} << QStringList{"0.000", "0.000", "0.000"}
                                  << false;
    QTest::newRow("trailing letter dropped")
        << QStringList{"12x", "3", "3", "", "", "", "", ""} << noRates << 2
        << QStringList{"12", "3"} << QStringList{"0.250", "0.250", "0.250"} << false;
    // 5 hits in 3 at bats cannot be right, so the notice comes and the old average stays. The
    // other two are still worked out, from the empty hit columns: 0/3.
    QTest::newRow("more hits than at bats keeps avg")
        << QStringList{"3", "5", "", "", "", "", "", ""} << QStringList{"0.333", "", ""} << 3
        << QStringList{"3", "5"} << QStringList{"0.333", "0.000", "0.000"} << true;
    // With no at bats at all the old average is emptied, where the row above kept it. The notice
    // comes in both cases.
    QTest::newRow("hits without at bats empty avg")
        << QStringList{"", "2", "", "", "", "", "", ""} << QStringList{"0.500", "0.500", "0.500"}
        << 3 << QStringList{"", "2"} << noRates << true;
    // 2 singles + 2 doubles = 4, more than the 3 hits, so the row complains. The rates are written
    // regardless: 4/10 on base and (2 + 2 × 2) / 10 slugging.
    QTest::newRow("hit sum above hits")
        << QStringList{"10", "3", "2", "2", "", "", "", ""} << noRates << 9
        << QStringList{"10", "3"} << QStringList{"0.300", "0.400", "0.600"} << true;
    // From the name column the check still runs but the percentages are left alone.
    QTest::newRow("hit sum above hits, name column")
        << QStringList{"10", "3", "2", "2", "", "", "", ""} << QStringList{"x", "y", "z"} << 1
        << QStringList{"10", "3"} << QStringList{"0.300", "y", "z"} << true;
    // 3 strikeouts + 2 hits = 5, more than 4 at bats. Neither count is too high by itself; it is
    // their sum that brings the notice.
    QTest::newRow("strikeouts and hits above at bats")
        << QStringList{"4", "2", "2", "", "", "", "", "3"} << noRates << 9 << QStringList{"4", "2"}
        << QStringList{"0.500", "0.500", "0.500"} << true;
    // Column 12 is the average itself: once deleted, it is worked out again as 1/4 from the
    // counts.
    QTest::newRow("deleted avg refilled")
        << QStringList{"4", "1", "1", "", "", "", "", ""} << QStringList{"", "0.250", "0.250"} << 12
        << QStringList{"4", "1"} << QStringList{"0.250", "0.250", "0.250"} << false;
    // 9/80 and 3/80 are exact halves at the third decimal: every rate rounds its exact
    // ratio, so the three columns agree.
    QTest::newRow("one ratio, one rounding")
        << QStringList{"80", "9", "9", "", "", "", "", ""} << noRates << 4 << QStringList{"80", "9"}
        << QStringList{"0.113", "0.113", "0.113"} << false;
    // 3/80 = 0.0375 becomes 0.038. The row before is the sharper one: 9/80 = 0.1125 gives 0.113,
    // where rounding halves to even would give 0.112.
    QTest::newRow("3 singles in 80 at bats")
        << QStringList{"80", "3", "3", "", "", "", "", ""} << noRates << 4 << QStringList{"80", "3"}
        << QStringList{"0.038", "0.038", "0.038"} << false;
    // Counts round differently from rates: their halves go to the even number, so 2.5 and 1.5 both
    // become 2 and the average is 2/2. The hit columns are empty, hence 0.000 for the other two.
    QTest::newRow("halves round to even")
        << QStringList{"2.5", "1.5", "", "", "", "", "", ""} << noRates << 2
        << QStringList{"2", "2"} << QStringList{"1.000", "0.000", "0.000"} << false;
    // The negative text is left in its cell but gives nothing to divide by, so all three old rates
    // are emptied and the row complains.
    QTest::newRow("negative pasted at bats")
        << QStringList{"-2", "", "", "", "", "", "", ""} << QStringList{"0.500", "0.500", "0.500"}
        << 2 << QStringList{"-2", ""} << noRates << true;
}

void RecalcTest::batting()
{
    QFETCH(QStringList, counts);
    QFETCH(QStringList, ratesBefore);
    QFETCH(int, column);
    QFETCH(QStringList, atBatsAndHits);
    QFETCH(QStringList, rates);
    QFETCH(bool, complains);

    Grid grid(sheetProfile(SheetKind::Batting).columns);
    // The eight counts and the three rates go in separately because the columns between strikeouts
    // and average are not part of the calculation; they stay empty.
    fill(grid, batting::AtBats, counts);
    fill(grid, batting::Average, ratesBefore);
    fillNeighbour(grid);
    grid.setCurrentCell(Row, column);

    const std::optional<Notice> notice = RecalcBatting(grid, Row, column);
    // Compared before the notice is opened, so a missing or unexpected notice ends the test here
    // and the block below reads one that was wanted.
    QCOMPARE(notice.has_value(), complains);
    if (notice) {
        QCOMPARE(notice->text, QStringLiteral("You numbers do not add up corectly"));
        QCOMPARE(notice->caption, QStringLiteral("Tallyhand by Quorvex Software"));
        QCOMPARE(notice->icon, NoticeIcon::None);
    }
    QCOMPARE(cells(grid, batting::AtBats, batting::Hits), atBatsAndHits);
    QCOMPARE(cells(grid, batting::Average, batting::Slugging), rates);
    QCOMPARE(grid.row(), Row);
    QCOMPARE(grid.column(), column);
    verifyNeighbourUntouched(grid);

    // Once normalised, a second CalcAverage finds nothing to change.
    const QStringList once = cells(grid, 1, grid.lastColumn());
    // Run on the whole row, from the name to the last column, so that a side effect outside the
    // rate columns would show too.
    CalcAverage(grid, Row);
    QCOMPARE(cells(grid, 1, grid.lastColumn()), once);
}

void RecalcTest::fielding_data()
{
    // put outs, assists, errors, chances, fielding%
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Chances are 9 + 4 + 1 = 14, and the percentage is the share handled without error: (9 + 4) /
    // 14 = 0.929.
    QTest::newRow("9, 4, 1") << QStringList{"9", "4", "1", "", ""}
                             << QStringList{"9", "4", "1", "14", "0.929"};
    // Zeros typed for assists and errors end as empty cells, while 3/3 still gives 1.000.
    QTest::newRow("put outs only")
        << QStringList{"3", "0", "0", "", ""} << QStringList{"3", "", "", "3", "1.000"};
    QTest::newRow("2, 0, 2") << QStringList{"2", "", "2", "", ""}
                             << QStringList{"2", "", "2", "4", "0.500"};
    // The old results, 4 and 0.750, are replaced: 1 + 1 + 1 = 3 chances and 2/3 = 0.667.
    QTest::newRow("1, 1, 1") << QStringList{"1", "1", "1", "4", "0.750"}
                             << QStringList{"1", "1", "1", "3", "0.667"};
    QTest::newRow("no put outs, assists and an error")
        << QStringList{"", "3", "1", "", ""} << QStringList{"", "3", "1", "4", "0.750"};
    QTest::newRow("put outs deleted, assists left")
        << QStringList{"", "1", "1", "4", "0.750"} << QStringList{"", "1", "1", "2", "0.500"};
    // Two chances and none handled is a real result, 0/2 = 0.000. The percentage is empty only
    // when there are no chances.
    QTest::newRow("errors only") << QStringList{"", "", "2", "", ""}
                                 << QStringList{"", "", "2", "2", "0.000"};
    // With all three counts gone the old 6 and 0.833 must go too, or the row would show results
    // without counts.
    QTest::newRow("put outs cleared, no chances left")
        << QStringList{"", "", "", "6", "0.833"} << QStringList{"", "", "", "", ""};
    QTest::newRow("zero empties") << QStringList{"0", "", "", "", ""}
                                  << QStringList{"", "", "", "", ""};
    QTest::newRow("leading zero") << QStringList{"07", "", "", "", ""}
                                  << QStringList{"7", "", "", "7", "1.000"};
    QTest::newRow("deleted percentage refilled")
        << QStringList{"5", "", "1", "6", ""} << QStringList{"5", "", "1", "6", "0.833"};
    // Each count is rounded before the sum: 2.5 becomes 2, 0.5 becomes 0 and so empty, 1.5 becomes
    // 2. That makes 4 chances and 2/4, where the unrounded texts add up to 4.5.
    QTest::newRow("halves round to even")
        << QStringList{"2.5", "0.5", "1.5", "", ""} << QStringList{"2", "", "2", "4", "0.500"};
    // 7/80 = 0.0875 is an exact half at the third decimal and goes up to 0.088.
    QTest::newRow("exact half") << QStringList{"7", "", "73", "", ""}
                                << QStringList{"7", "", "73", "80", "0.088"};
    // Pasted negatives leave nothing to divide by: no chances, no fielding%.
    QTest::newRow("no chances") << QStringList{"1", "-1", "", "9", "0.111"}
                                << QStringList{"1", "-1", "", "", ""};
    // 1 - 3 = -2 chances: a negative sum is not shown but empties both computed cells, just as a
    // sum of 0 does.
    QTest::newRow("negative chances")
        << QStringList{"1", "-3", "", "9", "0.111"} << QStringList{"1", "-3", "", "", ""};
}

void RecalcTest::fielding()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    Grid grid(sheetProfile(SheetKind::Fielding).columns);
    fill(grid, fielding::PutOuts, before);
    fillNeighbour(grid);
    // The cursor sits on a cell that the recalculation writes, to show that writing there does not
    // move it.
    grid.setCurrentCell(Row, fielding::Chances);

    RecalcFielding(grid, Row);
    QCOMPARE(cells(grid, fielding::PutOuts, fielding::Percentage), after);
    QCOMPARE(grid.row(), Row);
    QCOMPARE(grid.column(), int(fielding::Chances));
    verifyNeighbourUntouched(grid);
}

void RecalcTest::pitching_data()
{
    QTest::addColumn<QString>("innings");
    QTest::addColumn<QString>("earnedRuns");
    QTest::addColumn<QString>("eraBefore");
    QTest::addColumn<int>("inningsPerGame");
    QTest::addColumn<QStringList>("after"); // ip, er, era

    // Earned runs × innings per game / innings pitched: 3 × 9 / 7 = 3.857, shown with two decimals
    // as 3.86. The next two rows change only the game length, giving 18/7 and 21/7.
    QTest::newRow("7 ip, 3 er, 9 innings") << "7"
                                           << "3"
                                           << "" << 9 << QStringList{"7", "3", "3.86"};
    QTest::newRow("7 ip, 3 er, 6 innings") << "7"
                                           << "3"
                                           << "" << 6 << QStringList{"7", "3", "2.57"};
    QTest::newRow("7 ip, 3 er, 7 innings") << "7"
                                           << "3"
                                           << "" << 7 << QStringList{"7", "3", "3.00"};
    // Without innings there is nothing to divide by, so the old 1.00 is emptied while the earned
    // runs stay.
    QTest::newRow("no innings") << ""
                                << "5"
                                << "1.00" << 9 << QStringList{"", "5", ""};
    QTest::newRow("zero innings") << "0"
                                  << "5"
                                  << "3.00" << 9 << QStringList{"", "5", ""};
    // 999 × 9 / 1 = 8991.00. The limit of 999 is for typed counts and does not cap the result.
    QTest::newRow("no upper limit") << "1"
                                    << "999"
                                    << "" << 9 << QStringList{"1", "999", "8991.00"};
    // The typed 0 becomes an empty cell, yet it still counts as no earned runs: 0/20 gives 0.00,
    // not an empty average.
    QTest::newRow("no earned runs") << "20"
                                    << "0"
                                    << "" << 9 << QStringList{"20", "", "0.00"};
    QTest::newRow("leading zeros") << "007"
                                   << "03"
                                   << "" << 7 << QStringList{"7", "3", "3.00"};
    // The innings are rounded first, to 2, and then divide: 1 × 9 / 2 = 4.50. Dividing by 2.5
    // would give 3.60.
    QTest::newRow("half rounds to even") << "2.5"
                                         << "1"
                                         << "" << 9 << QStringList{"2", "1", "4.50"};
    // 7 × 9 / 40 is exactly 1.575.
    QTest::newRow("exact half") << "40"
                                << "7"
                                << "" << 9 << QStringList{"40", "7", "1.58"};
    // The mirror of the row above: -63/40 = -1.575 becomes -1.58, so the sign does not change how
    // the half is rounded.
    QTest::newRow("negative exact half") << "40"
                                         << "-7"
                                         << "" << 9 << QStringList{"40", "-7", "-1.58"};
}

void RecalcTest::pitching()
{
    QFETCH(QString, innings);
    QFETCH(QString, earnedRuns);
    QFETCH(QString, eraBefore);
    QFETCH(int, inningsPerGame);
    QFETCH(QStringList, after);

    Grid grid(sheetProfile(SheetKind::Pitching).columns);
    grid.setText(Row, pitching::Innings, innings);
    grid.setText(Row, pitching::EarnedRuns, earnedRuns);
    grid.setText(Row, pitching::Era, eraBefore);
    fillNeighbour(grid);
    grid.setCurrentCell(Row, pitching::Walks);

    RecalcEra(grid, Row, inningsPerGame);
    // The extra parentheses keep the commas inside the braces from splitting the list into several
    // macro arguments.
    QCOMPARE((QStringList{grid.text(Row, pitching::Innings), grid.text(Row, pitching::EarnedRuns),
                          grid.text(Row, pitching::Era)}),
             after);
    QCOMPARE(grid.row(), Row);
    QCOMPARE(grid.column(), int(pitching::Walks));
    verifyNeighbourUntouched(grid);
}

void RecalcTest::stolenBases_data()
{
    // stolen, caught, avg.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Stolen bases over all attempts: 7 / (7 + 3) = 0.700.
    QTest::newRow("7 and 3") << QStringList{"7", "3", ""} << QStringList{"7", "3", "0.700"};
    QTest::newRow("never caught") << QStringList{"5", "", ""} << QStringList{"5", "", "1.000"};
    QTest::newRow("only caught") << QStringList{"", "2", ""} << QStringList{"", "2", "0.000"};
    QTest::newRow("2 and 1") << QStringList{"2", "1", ""} << QStringList{"2", "1", "0.667"};
    // This sheet differs from the others: with no attempts the old average is kept, not emptied.
    QTest::newRow("no attempts keeps avg")
        << QStringList{"", "", "0.250"} << QStringList{"", "", "0.250"};
    // One attempt is enough to replace the old 1.000, even when the new result is 0/1 = 0.000.
    QTest::newRow("stolen deleted, caught typed")
        << QStringList{"", "1", "1.000"} << QStringList{"", "1", "0.000"};
    QTest::newRow("deleted avg refilled")
        << QStringList{"3", "1", ""} << QStringList{"3", "1", "0.750"};
    QTest::newRow("zeros empty") << QStringList{"0", "00", ""} << QStringList{"", "", ""};
    // 2.5 is rounded to 2 before the division, so the average is 2/3 = 0.667 and not 2.5/3.5 =
    // 0.714.
    QTest::newRow("half rounds to even")
        << QStringList{"2.5", "1", ""} << QStringList{"2", "1", "0.667"};
    QTest::newRow("exact half") << QStringList{"7", "73", ""} << QStringList{"7", "73", "0.088"};
    // Pasted negatives leave nothing to divide by: the average stays.
    QTest::newRow("no attempts from negatives")
        << QStringList{"1", "-1", "0.500"} << QStringList{"1", "-1", "0.500"};
}

void RecalcTest::stolenBases()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    Grid grid(sheetProfile(SheetKind::Stolen).columns);
    fill(grid, stolen::Stolen, before);
    fillNeighbour(grid);
    grid.setCurrentCell(Row, Grid::NameColumn);

    RecalcStolenBases(grid, Row);
    QCOMPARE(cells(grid, stolen::Stolen, stolen::Average), after);
    QCOMPARE(grid.row(), Row);
    QCOMPARE(grid.column(), int(Grid::NameColumn));
    verifyNeighbourUntouched(grid);
}

// Random rows of typed counts, every count from 0 to 999, against the exact ratios; the
// average over every pair of at bats and hits it is shown for.
void RecalcTest::battingRatesOverTheTypedRange()
{
    Grid grid(sheetProfile(SheetKind::Batting).columns);
    grid.setCurrentCell(Row, batting::Walks);
    // Starts at 1 at bat and stops at as many hits as at bats, because outside these bounds the
    // average is emptied or kept instead of worked out. That leaves 500499 pairs.
    for (qint64 atBats = 1; atBats <= 999; ++atBats) {
        for (qint64 hits = 0; hits <= atBats; ++hits) {
            grid.setText(Row, batting::AtBats, QString::number(atBats));
            grid.setText(Row, batting::Hits, QString::number(hits));
            CalcAverage(grid, Row);
            const QString wanted = exactratio::maskOf(hits, atBats, 3);
            if (grid.text(Row, batting::Average) != wanted)
                QFAIL(
                    mismatch({atBats, hits}, grid.text(Row, batting::Average), wanted).constData());
        }
    }

    // A fixed seed makes every run try the same rows, so a failure can be repeated.
    QRandomGenerator random(1941);
    for (int trial = 0; trial < 200000; ++trial) {
        qint64 counts[8]; // ab, hits, 1b, 2b, 3b, hr, bb, ko
        // The order must be that of the sheet's columns: the index is added to AtBats to find the
        // cell, and the names further down are given by position.
        for (int i = 0; i < 8; ++i) {
            counts[i] = random.bounded(1000);
            grid.setText(Row, batting::AtBats + i, QString::number(counts[i]));
        }
        // This copies the array, so it has to come after the loop that fills it.
        const auto [atBats, hits, singles, doubles, triples, homeRuns, walks, strikeouts] = counts;
        // Walks is passed as the edited column because from the name column the two percentages
        // would be left alone and the checks below would meet stale texts.
        RecalcBatting(grid, Row, batting::Walks);
        // Walks count on both sides of the fraction, so on base is empty only when at bats and
        // walks are both 0.
        const QString onBase =
            atBats + walks == 0 ? QString()
                                : exactratio::maskOf(singles + doubles + triples + homeRuns + walks,
                                                     atBats + walks, 3);
        const QString slugging =
            atBats == 0
                ? QString()
                : exactratio::maskOf(singles + 2 * doubles + 3 * triples + 4 * homeRuns, atBats, 3);
        const QList<qint64> row(std::begin(counts), std::end(counts));
        if (grid.text(Row, batting::OnBase) != onBase)
            QFAIL(mismatch(row, grid.text(Row, batting::OnBase), onBase).constData());
        if (grid.text(Row, batting::Slugging) != slugging)
            QFAIL(mismatch(row, grid.text(Row, batting::Slugging), slugging).constData());
        // Checked only where the average is rewritten. In a random row with more hits than at bats
        // the cell still shows what an earlier pass left there.
        if (hits <= atBats && atBats > 0
            && grid.text(Row, batting::Average) != exactratio::maskOf(hits, atBats, 3))
            QFAIL(
                mismatch(row, grid.text(Row, batting::Average), exactratio::maskOf(hits, atBats, 3))
                    .constData());
    }
}

// Seeded rows of typed put outs, assists and errors, a third of them without put outs and a
// third without assists.
void RecalcTest::fieldingOverTheTypedRange()
{
    Grid grid(sheetProfile(SheetKind::Fielding).columns);
    grid.setCurrentCell(Row, fielding::Errors);
    QRandomGenerator random(1954);
    for (int trial = 0; trial < 300000; ++trial) {
        // About a third of the draws are set to 0, because bounded(1000), which gives 0 to 999,
        // would hit an empty column only once in a thousand rows.
        const qint64 putOuts = random.bounded(3) == 0 ? 0 : random.bounded(1000);
        const qint64 assists = random.bounded(3) == 0 ? 0 : random.bounded(1000);
        const qint64 errors = random.bounded(1000);
        grid.setText(Row, fielding::PutOuts, QString::number(putOuts));
        grid.setText(Row, fielding::Assists, QString::number(assists));
        grid.setText(Row, fielding::Errors, QString::number(errors));
        RecalcFielding(grid, Row);
        const qint64 chances = putOuts + assists + errors;
        const QString wanted =
            chances == 0 ? QString() : exactratio::maskOf(putOuts + assists, chances, 3);
        const QString wantedChances = chances == 0 ? QString() : QString::number(chances);
        // Chances and percentage are judged together and reported as one text, so the message
        // shows whether the sum or the division went wrong.
        if (grid.text(Row, fielding::Chances) != wantedChances
            || grid.text(Row, fielding::Percentage) != wanted)
            QFAIL(mismatch({putOuts, assists, errors},
                           grid.text(Row, fielding::Chances) + u' '
                               + grid.text(Row, fielding::Percentage),
                           wantedChances + u' ' + wanted)
                      .constData());
    }
}

// Every innings and earned-run count for 9 innings a game, a seeded part of them for 6 and 7.
void RecalcTest::eraOverTheTypedRange()
{
    Grid grid(sheetProfile(SheetKind::Pitching).columns);
    grid.setCurrentCell(Row, pitching::Hits);
    QRandomGenerator random(1961);
    for (qint64 innings = 1; innings <= 999; ++innings) {
        for (qint64 earnedRuns = 0; earnedRuns <= 999; ++earnedRuns) {
            // One pair in four, on average, is tried with 6 or 7 innings a game, split evenly, and
            // the others with 9. Each pair of counts is tried with one game length per run.
            const int inningsPerGame = random.bounded(4) == 0 ? (random.bounded(2) ? 6 : 7) : 9;
            grid.setText(Row, pitching::Innings, QString::number(innings));
            grid.setText(Row, pitching::EarnedRuns, QString::number(earnedRuns));
            RecalcEra(grid, Row, inningsPerGame);
            // The product is formed in whole numbers before the single division, so the expected
            // value is rounded once: 3 earned runs in 7 innings of a 9-inning game are 27/7, or
            // 3.86.
            const QString wanted = exactratio::maskOf(earnedRuns * inningsPerGame, innings, 2);
            if (grid.text(Row, pitching::Era) != wanted)
                QFAIL(mismatch({innings, earnedRuns, inningsPerGame}, grid.text(Row, pitching::Era),
                               wanted)
                          .constData());
        }
    }
}

void RecalcTest::stolenBasesOverTheTypedRange()
{
    Grid grid(sheetProfile(SheetKind::Stolen).columns);
    grid.setCurrentCell(Row, stolen::Caught);
    for (qint64 stolenBases = 0; stolenBases <= 999; ++stolenBases) {
        for (qint64 caught = 0; caught <= 999; ++caught) {
            grid.setText(Row, stolen::Stolen, QString::number(stolenBases));
            grid.setText(Row, stolen::Caught, QString::number(caught));
            // A marker no rate can look like, set anew for each pair. It must survive when both
            // counts are 0 and be overwritten in all other cases.
            grid.setText(Row, stolen::Average, QStringLiteral("kept"));
            RecalcStolenBases(grid, Row);
            const QString wanted = stolenBases + caught == 0
                                       ? QStringLiteral("kept")
                                       : exactratio::maskOf(stolenBases, stolenBases + caught, 3);
            // The two counts are compared through count(), since a typed 0 must come back as an
            // empty cell.
            if (grid.text(Row, stolen::Average) != wanted
                || grid.text(Row, stolen::Stolen) != count(stolenBases)
                || grid.text(Row, stolen::Caught) != count(caught))
                QFAIL(mismatch({stolenBases, caught}, grid.text(Row, stolen::Average), wanted)
                          .constData());
        }
    }
}

void RecalcTest::rowIsGivenNotTakenFromTheCursor_data()
{
    // A row's counts from column 2 on and the computed cells they give, by hand.
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<ComputedCells>("computed");

    QTest::newRow("batting") << SheetKind::Batting
                             << QStringList{"10", "3", "2", "1", "", "", "2", "1"}
                             << ComputedCells{{batting::Average, "0.300"},
                                              {batting::OnBase, "0.417"},
                                              {batting::Slugging, "0.400"}};
    QTest::newRow("fielding") << SheetKind::Fielding << QStringList{"9", "4", "1"}
                              << ComputedCells{{fielding::Chances, "14"},
                                               {fielding::Percentage, "0.929"}};
    // The empty texts are placeholders: the list fills the columns one after another from column
    // 2, and the 3 has to land in the fifth, the earned runs.
    QTest::newRow("pitching") << SheetKind::Pitching << QStringList{"7", "", "", "", "3"}
                              << ComputedCells{{pitching::Era, "3.86"}};
    QTest::newRow("stolen") << SheetKind::Stolen << QStringList{"7", "3"}
                            << ComputedCells{{stolen::Average, "0.700"}};
}

// The sheet recalculates the row it is given wherever the cursor is, and leaves the cursor
// and its row alone.
void RecalcTest::rowIsGivenNotTakenFromTheCursor()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, counts);
    QFETCH(ComputedCells, computed);

    // The two rows lie apart, so a recalculation that followed the cursor would work on row 2 and
    // leave row 7 without its results.
    constexpr int Edited = 7;
    constexpr int CursorRow = 2;
    const SheetProfile &profile = sheetProfile(kind);
    Grid grid(profile.columns);
    // Both rows get the same counts but no results. If the cursor's row were recalculated as well,
    // its computed cells would fill and the comparison with the earlier copy would fail.
    for (int index = 0; index < counts.size(); ++index) {
        grid.setText(Edited, Grid::NameColumn + 1 + index, counts.at(index));
        grid.setText(CursorRow, Grid::NameColumn + 1 + index, counts.at(index));
    }
    grid.setCurrentCell(CursorRow, profile.lastColumn());
    const QStringList cursorRow = grid.rowTexts(CursorRow);
    QSignalSpy moves(&grid, &Grid::currentCellChanged);

    // The column is the first after the name, so batting writes its percentages too. The 9 is the
    // innings per game, which the expected 3 × 9 / 7 = 3.86 of the pitching case depends on.
    profile.recalc(grid, Edited, Grid::NameColumn + 1, 9);
    for (auto cell = computed.cbegin(); cell != computed.cend(); ++cell)
        QCOMPARE(grid.text(Edited, cell.key()), cell.value());
    QCOMPARE(grid.rowTexts(CursorRow), cursorRow);
    QCOMPARE(grid.row(), CursorRow);
    QCOMPARE(grid.column(), profile.lastColumn());
    QCOMPARE(moves.count(), 0);
}

TALLYHAND_TEST(RecalcTest)
#include "tst_recalc.moc"
