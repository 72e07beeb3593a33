/*
 * Checks the row sort at two levels: SortGrid and SwapRows called directly on a bare Grid, and the
 * sort actions triggered on a real sheet. The direct tests fill the grid with texts that name
 * their own row and column, take a copy of all cells, sort, and rebuild the expected grid from
 * that copy, so a cell that strays from its row is noticed. Column 0 holds the row number and is
 * expected to stay put while the rest of the row moves. The value SortGrid returns is checked as
 * the number of passes it made.
 */
#include "testregistry.h"

#include "batting/battingcalc.h"
#include "fakedesktop.h"
#include "fielding/fieldingcalc.h"
#include "grid.h"
#include "mainwindow.h"
#include "pitching/pitchingcalc.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "sortgrid.h"
#include "stolen/stolencalc.h"

#include <QAction>
#include <QTest>

namespace {

// Every cell of a player row tells which row it came from: the name "P<row>", the other
// columns "<row>:<column>", and the key column the key given for that row. Rows without a
// key stay empty, as rows without a player do.
void fillPlayers(Grid &grid, int keyColumn, const QStringList &keys, int firstRow = 1)
{
    for (int i = 0; i < keys.size(); ++i) {
        const int row = firstRow + i;
        grid.setText(row, Grid::NameColumn, QStringLiteral("P%1").arg(row));
        for (int column = Grid::NameColumn + 1; column <= grid.lastColumn(); ++column)
            grid.setText(row, column, QStringLiteral("%1:%2").arg(row).arg(column));
        // Written after the loop, since the loop has already put a "<row>:<column>" text in the
        // key column. An empty key therefore leaves a named player with a blank key cell, which is
        // not the same as an empty row.
        grid.setText(row, keyColumn, keys.at(i));
    }
}

QStringList rowTexts(const Grid &grid, int row)
{
    QStringList texts;
    for (int column = 0; column <= grid.lastColumn(); ++column)
        texts << grid.text(row, column);
    return texts;
}

QList<QStringList> allRows(const Grid &grid)
{
    QList<QStringList> rows;
    // Takes in the heading row 0 and whatever follows the player rows, so a comparison of two
    // copies covers the whole grid.
    for (int row = 0; row < Grid::RowCount; ++row)
        rows << rowTexts(grid, row);
    return rows;
}

int columnsOf(SheetKind kind)
{
    return sheetProfile(kind).columns;
}

} // namespace

class SortGridTest : public QObject
{
    Q_OBJECT

private slots:
    void ordersStablyByKey_data();
    void ordersStablyByKey();
    void sortedSheetTakesOnePass_data();
    void sortedSheetTakesOnePass();
    void passesNeverExceedRangeLength_data();
    void passesNeverExceedRangeLength();
    void leavesRowsOutsideRangeAlone();
    void swapRowsExchangesPlayerColumnsOnly();
    void staleComputedTextsSortAsShown_data();
    void staleComputedTextsSortAsShown();
};

void SortGridTest::ordersStablyByKey_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<SortDirection>("direction");
    QTest::addColumn<QStringList>("keys");       // rows 1 on
    QTest::addColumn<QList<int>>("playerOrder"); // old row of each player, from row 1 down

    const auto D = SortDirection::Descending;
    const auto A = SortDirection::Ascending;

    // 0.450 from row 3 leads, the two 0.300 rows follow as 1 then 4, and the blank key of row 2
    // counts lowest, which gives 3, 1, 4, 2.
    QTest::newRow("batting avg, ties keep their order")
        << SheetKind::Batting << int(batting::Average) << D
        << QStringList{"0.300", "", "0.450", "0.300"} << QList<int>{3, 1, 4, 2};
    QTest::newRow("fielding percentage")
        << SheetKind::Fielding << int(fielding::Percentage) << D
        << QStringList{"0.900", "1.000", "", "0.900"} << QList<int>{2, 1, 4, 3};
    // Going up, 2.25 (row 3) comes before 4.50 (row 1). The blank in row 2 and the 0.00 in row 4
    // tie behind them and keep the order 2, 4.
    QTest::newRow("pitching era ascending, blank and zero last in their order")
        << SheetKind::Pitching << int(pitching::Era) << A << QStringList{"4.50", "", "2.25", "0.00"}
        << QList<int>{3, 1, 2, 4};
    // The 0 in row 4 ties with the blank keys of the empty rows from 5 on, so only the stable
    // order keeps that player above them.
    QTest::newRow("pitching wins, a player with 0 stays above the empty rows")
        << SheetKind::Pitching << int(pitching::Won) << D << QStringList{"3", "5", "3", "0"}
        << QList<int>{2, 1, 3, 4};
    QTest::newRow("stolen avg") << SheetKind::Stolen << int(stolen::Average) << D
                                << QStringList{"0.500", "1.000", "", "0.500"}
                                << QList<int>{2, 1, 4, 3};
    QTest::newRow("stolen bases by column 2 alone") << SheetKind::Stolen << int(stolen::Stolen) << D
                                                    << QStringList{"2", "3"} << QList<int>{2, 1};
    // A key of 0 is compared as 9999 itself, so it ties with a real 9999.
    QTest::newRow("ascending zero counts as 9999")
        << SheetKind::Pitching << int(pitching::Era) << A << QStringList{"", "9999", "3"}
        << QList<int>{3, 1, 2};
    // A key counts by the number it starts with: "1.25x" sorts as 1.25, ahead of 7.5. "abc" has no
    // number and ties with the blank, so rows 1 and 3 keep their order at the end.
    QTest::newRow("ascending name-only and non-numeric keys last")
        << SheetKind::Pitching << int(pitching::Era) << A << QStringList{"abc", "7.5", "", "1.25x"}
        << QList<int>{4, 2, 1, 3};
    // Keys are held in single precision: these two are the same float and keep their order.
    QTest::newRow("keys equal in single precision")
        << SheetKind::Batting << int(batting::OnBase) << D
        << QStringList{"0.3", "0.30000001", "0.4"} << QList<int>{3, 1, 2};
    // Floats near 0.3 lie about 0.00000003 apart, so a difference of 0.0000001 survives the
    // rounding and row 2 moves above row 1.
    QTest::newRow("keys apart in single precision")
        << SheetKind::Batting << int(batting::OnBase) << D << QStringList{"0.3", "0.3000001", "0.4"}
        << QList<int>{3, 2, 1};
    // Only zero and blank go last when sorting upwards; -2 is an ordinary value and comes before
    // 1.
    QTest::newRow("ascending, a negative key is a value")
        << SheetKind::Stolen << int(stolen::Stolen) << A << QStringList{"1", "", "-2"}
        << QList<int>{3, 1, 2};
}

void SortGridTest::ordersStablyByKey()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, keyColumn);
    QFETCH(SortDirection, direction);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, playerOrder);

    Grid grid(columnsOf(kind));
    fillPlayers(grid, keyColumn, keys);
    // Gives the heading row a known text before the copy is taken, so that a sort reaching above
    // its first row would be seen.
    grid.setText(0, 1, QStringLiteral("Name"));
    const QList<QStringList> before = allRows(grid);
    // The cursor is put on a row that takes part in the sort. It must still be at (3, 2)
    // afterwards, staying with the position and not following the player.
    grid.setCurrentCell(3, 2);

    SortGrid(grid, keyColumn, direction, 1, 25);

    QCOMPARE(grid.row(), 3);
    QCOMPARE(grid.column(), 2);
    QCOMPARE(rowTexts(grid, 0), before.at(0));
    for (int row = 1; row <= Grid::LastPlayerRow; ++row) {
        // playerOrder lists only the rows that were given keys. The empty rows below them are
        // expected where they were.
        const int from = row <= playerOrder.size() ? playerOrder.at(row - 1) : row;
        QStringList expected = before.at(from);
        // The expected row is a copy of the player's old row, so its column 0 still has the old
        // number. It is replaced by the number of the new position, such as " 1" for the player
        // who moved from row 3 to row 1.
        expected[0] = QLatin1Char(' ') + QString::number(row); // row numbers stay
        QCOMPARE(rowTexts(grid, row), expected);
    }
}

void SortGridTest::sortedSheetTakesOnePass_data()
{
    QTest::addColumn<SortDirection>("direction");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("empty sheet descending") << SortDirection::Descending << QStringList{};
    QTest::newRow("empty sheet ascending") << SortDirection::Ascending << QStringList{};
    // The blank and the 0 are equal keys, so nothing needs to move even though the blank stands
    // first.
    QTest::newRow("descending with ties")
        << SortDirection::Descending << QStringList{"5", "3", "3", "", "0"};
    // The blank, the "0" and the "x" all tie behind the real values, so this list is already in
    // ascending order.
    QTest::newRow("ascending, no values last")
        << SortDirection::Ascending << QStringList{"1.5", "2", "2", "", "0", "x"};
}

void SortGridTest::sortedSheetTakesOnePass()
{
    QFETCH(SortDirection, direction);
    QFETCH(QStringList, keys);

    Grid grid(columnsOf(SheetKind::Pitching));
    fillPlayers(grid, pitching::Era, keys);
    const QList<QStringList> before = allRows(grid);

    // One pass that finds nothing to swap ends the sort, and it is counted, so even an empty sheet
    // returns 1 and not 0.
    QCOMPARE(SortGrid(grid, pitching::Era, direction, 1, 25), 1);
    QCOMPARE(allRows(grid), before);
}

void SortGridTest::passesNeverExceedRangeLength_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("all player rows") << 1 << 25;
    QTest::newRow("rows 6 to 25") << 6 << 25;
    // The smallest range that can need a swap: 25 - 24 allows a single pass, which must both swap
    // the rows and end the sort.
    QTest::newRow("two rows") << 24 << 25;
}

// Keys rising down the range, sorted descending: the worst case. The top key sits in the
// last row and climbs one row a pass, so the sort needs every one of its last - first
// passes, and no pass more.
void SortGridTest::passesNeverExceedRangeLength()
{
    QFETCH(int, first);
    QFETCH(int, last);

    Grid grid(columnsOf(SheetKind::Batting));
    QStringList keys;
    for (int row = first; row <= last; ++row)
        keys << QString::number(row);
    // The keys start at row first, so key and row number agree: rows 6 to 25 get the keys 6 to 25
    // and the names P6 to P25.
    fillPlayers(grid, batting::Average, keys, first);

    QCOMPARE(SortGrid(grid, batting::Average, SortDirection::Descending, first, last),
             last - first);
    // The range ends up reversed. For rows 6 to 25, row 6 shows P25 (25 + 6 - 6) and row 25 shows
    // P6.
    for (int row = first; row <= last; ++row)
        QCOMPARE(grid.text(row, Grid::NameColumn), QStringLiteral("P%1").arg(last + first - row));
}

void SortGridTest::leavesRowsOutsideRangeAlone()
{
    Grid grid(columnsOf(SheetKind::Fielding));
    QStringList keys;
    for (int row = 1; row <= 25; ++row)
        keys << QString::number(row);
    fillPlayers(grid, fielding::Chances, keys);
    const QList<QStringList> before = allRows(grid);

    SortGrid(grid, fielding::Chances, SortDirection::Descending, 3, 6);

    for (int row = 0; row < Grid::RowCount; ++row) {
        const bool inside = row >= 3 && row <= 6;
        // Keys rise with the row, so sorting rows 3 to 6 downwards reverses them: 3 takes the old
        // row 6 and 4 the old row 5, each pair adding up to 9. Row 7 keeps its place although its
        // key is higher than those inside the range.
        const int from = inside ? 9 - row : row;
        QStringList expected = before.at(from);
        expected[0] = before.at(row).at(0);
        QCOMPARE(rowTexts(grid, row), expected);
    }
}

void SortGridTest::swapRowsExchangesPlayerColumnsOnly()
{
    Grid grid(columnsOf(SheetKind::Stolen));
    fillPlayers(grid, stolen::Average, {"0.1", "0.2", "0.3", "0.4", "0.5"});
    const QList<QStringList> before = allRows(grid);
    // Row 4 lies between the swapped rows and is neither of them, so any cursor movement would
    // come from the swap itself.
    grid.setCurrentCell(4, 3);

    SwapRows(grid, 2, 5);

    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.column(), 3);
    for (int row = 0; row < Grid::RowCount; ++row) {
        // Rows 2 and 5 trade places and each other row maps to itself, which also covers the rows
        // between them.
        const int from = row == 2 ? 5 : row == 5 ? 2 : row;
        QStringList expected = before.at(from);
        expected[0] = before.at(row).at(0);
        QCOMPARE(rowTexts(grid, row), expected);
    }
}

void SortGridTest::staleComputedTextsSortAsShown_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<QStringList>>("rows"); // columns 1 on, as a team file left them

    // Recomputed, the first player of each pair would lead: 0.929 / 14 and 0.750.
    const QList<QStringList> fielding{{"Ann", "9", "4", "1", "1", "0.500"},
                                      {"Bo", "1", "", "1", "2", "0.900"}};
    QTest::newRow("fielding percentage")
        << SheetKind::Fielding << QStringLiteral("sortfielding") << fielding;
    // By the cells shown Bo leads with 2 chances to 1, although Ann's counts 9, 4 and 1 add up to
    // 14.
    QTest::newRow("fielding chances")
        << SheetKind::Fielding << QStringLiteral("sortbychances") << fielding;
    // Ann's 3 and 1 would give 3 / 4 = 0.750, but her cell shows 0.250, so Bo's 0.500 must come
    // first.
    QTest::newRow("stolen avg") << SheetKind::Stolen << QStringLiteral("sortbyavg")
                                << QList<QStringList>{{"Ann", "3", "1", "0.250"},
                                                      {"Bo", "1", "1", "0.500"}};
}

// A sort recomputes nothing: computed cells that no longer match their counts order the
// rows by what they show, and move with their rows unchanged.
void SortGridTest::staleComputedTextsSortAsShown()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, item);
    QFETCH(QList<QStringList>, rows);

    FakeDesktop desktop;
    MainWindow window(desktop);
    SheetWindow &sheet = window.sheet(kind);
    Grid &grid = sheet.grid();
    // Each list must hold a text for every column from 1 to the last, because at() does not allow
    // an index past the end.
    for (int row = 1; row <= rows.size(); ++row)
        for (int column = 1; column <= grid.lastColumn(); ++column)
            grid.setText(row, column, rows.at(row - 1).at(column - 1));

    // Triggers the sheet's own action instead of calling SortGrid, so any recalculation tied to
    // the command would show up here.
    sheet.action(item)->trigger();

    // In each data row the second player belongs on top, so the check is that the two rows have
    // traded places, text for text. Column 0 is left out because the row numbers do not move.
    for (int column = 1; column <= grid.lastColumn(); ++column) {
        QCOMPARE(grid.text(1, column), rows.at(1).at(column - 1));
        QCOMPARE(grid.text(2, column), rows.at(0).at(column - 1));
    }
}

TALLYHAND_TEST(SortGridTest)
#include "tst_sort.moc"
