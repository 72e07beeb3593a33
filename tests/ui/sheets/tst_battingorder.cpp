/*
 * Checks the sorting of the sheets, first by calling the batting order sort on a bare grid and
 * then through the menu actions of a MainWindow with a FakeDesktop. fillColumn names players after
 * the row they start in, so names, read after a sort, can be compared with namesOf applied to a
 * list of old row numbers. The fake desktop records beeps and messages; its records are cleared
 * after the setup, so what is left comes from the action under test. Beyond the order of the rows,
 * the tests hold the sorts to leaving the current cell where it was and, when numbers are refused,
 * to changing no cell.
 */
#include "testregistry.h"

#include "batting/battingcalc.h"
#include "batting/battingorder.h"
#include "fakedesktop.h"
#include "grid.h"
#include "mainwindow.h"
#include "sheetwindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QTest>

using namespace batting;

namespace {

// A snapshot of the whole grid, with row 0 and column 0 included, so that a comparison also
// notices a change outside the players' cells.
QList<QStringList> cells(const Grid &grid)
{
    QList<QStringList> rows;
    for (int row = 0; row < Grid::RowCount; ++row) {
        QStringList texts;
        for (int column = 0; column <= grid.lastColumn(); ++column)
            texts << grid.text(row, column);
        rows << texts;
    }
    return rows;
}

// Empty rows are kept as empty texts, so the list has one entry for each player row and shows gaps
// as well as order.
QStringList names(const Grid &grid)
{
    QStringList texts;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        texts << grid.text(row, Grid::NameColumn);
    return texts;
}

// Marks a row without a player in the lists below.
const QString NoPlayer = QStringLiteral("~");

// Players "P<row>" in rows 1 on with the given texts in one column.
void fillColumn(Grid &grid, int column, const QStringList &texts)
{
    // Index i goes to row i + 1. NoPlayer leaves the row untouched, while an empty text still
    // makes a named player, one without a value in the column.
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i) == NoPlayer)
            continue;
        grid.setText(i + 1, Grid::NameColumn, QStringLiteral("P%1").arg(i + 1));
        grid.setText(i + 1, column, texts.at(i));
    }
}

// The names rows 1 to 25 should show: the players of the given old rows, then empty rows.
QStringList namesOf(const QList<int> &oldRows)
{
    QStringList texts;
    for (int row : oldRows)
        texts << QStringLiteral("P%1").arg(row);
    // Padded to the full number of player rows, because names returns the empty ones too and the
    // lists are compared whole.
    while (texts.size() < Grid::LastPlayerRow)
        texts << QString();
    return texts;
}

// Gives name=title for each menu, so one comparison covers the names, the titles and the order.
QStringList menuNames(const QList<QMenu *> &menus)
{
    QStringList texts;
    for (const QMenu *menu : menus)
        texts << menu->objectName() + QLatin1Char('=') + menu->title();
    return texts;
}

// Returns the first menu of that name, or null when the sheet has none, so the result has to be
// checked before use.
QMenu *menuNamed(const SheetWindow &sheet, const QString &name)
{
    for (QMenu *menu : sheet.menus())
        if (menu->objectName() == name)
            return menu;
    return nullptr;
}

} // namespace

// ordersByNumbers needs no window, as an accepted sort shows in the grid alone. A refusal also
// beeps, shows a message and may move the cursor, so refusedNumbers goes through the sheet's
// action.
class BattingOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void ordersByNumbers_data();
    void ordersByNumbers();
    void refusedNumbers_data();
    void refusedNumbers();
    void computerOrderSpreadsTenPlayers();
    void sheetMenusInOrder_data();
    void sheetMenusInOrder();
    void sortMenuItems_data();
    void sortMenuItems();
};

void BattingOrderTest::ordersByNumbers_data()
{
    QTest::addColumn<QStringList>("numbers"); // bo texts of rows 1 on
    // The old row numbers in the order wanted after the sort. In the first case rows 2, 4 and 1
    // hold the numbers 1, 2 and 3 and lead; the players without a number follow in the order they
    // had.
    QTest::addColumn<QList<int>>("playerOrder");

    QTest::newRow("numbered players first, the rest in their order")
        << QStringList{"3", "1", "", "2", "", "", "", "", "", ""}
        << QList<int>{2, 4, 1, 3, 5, 6, 7, 8, 9, 10};
    // Row 4 has no player and P1 has no number. The numbers 1, 2, 9 and 25 bring rows 6, 3, 2 and
    // 5 to the top, P1 comes after them, and the empty row is closed up.
    QTest::newRow("gaps are accepted")
        << QStringList{"", "9", "2", NoPlayer, "25", "1"} << QList<int>{6, 3, 2, 5, 1};
    // 2.5 is checked as 2, so it is no second 3; the rows sort by the cell values.
    QTest::newRow("numbers are checked rounded half to even")
        << QStringList{"3", "2.5"} << QList<int>{2, 1};
    // Nothing to sort is no error: no notice is expected and the rows stay empty.
    QTest::newRow("empty sheet") << QStringList{} << QList<int>{};
}

void BattingOrderTest::ordersByNumbers()
{
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, playerOrder);

    Grid grid(BattingOrder + 1);
    fillColumn(grid, BattingOrder, numbers);
    grid.setCurrentCell(8, Hits);

    // An empty optional means that the numbers were accepted; a refusal would come back as a
    // Notice.
    QCOMPARE(SortByBattingOrder(grid), std::optional<Notice>());

    QCOMPARE(names(grid), namesOf(playerOrder));
    // Both subtractions turn a row counted from 1 into a list index. In the first case new row 1
    // holds old row 2, whose text is numbers.at(1), "1".
    for (int row = 1; row <= playerOrder.size(); ++row) // the numbers travel, unchanged
        QCOMPARE(grid.text(row, BattingOrder), numbers.at(playerOrder.at(row - 1) - 1));
    // The cursor keeps its cell and does not follow the player who stood there.
    QCOMPARE(grid.row(), 8);
    QCOMPARE(grid.column(), int(Hits));
}

void BattingOrderTest::refusedNumbers_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");
    // Only a duplicate moves the cursor, to the cell that uses the number for the second time. The
    // other refusals leave it where it was.
    QTest::addColumn<QPoint>("cursor"); // x = row, y = column, after the check

    const QString tooHigh = QStringLiteral("Error! Numbers cannot be higher than 25.");
    const QString duplicate = QStringLiteral("Error! A duplicate number has been used.");
    const QString negative = QStringLiteral("Error! Numbers cannot be negative.");
    // Has to match the cell that refusedNumbers makes current before it triggers the sort.
    const QPoint start(7, Hits);

    QTest::newRow("above 25") << QStringList{"1", "26", "2"} << tooHigh << start;
    // 25.5 rounds half to even to 26, which is above the limit although the text is less than one
    // over it.
    QTest::newRow("above 25 after rounding") << QStringList{"25.5"} << tooHigh << start;
    // The rows are checked from the top and the first error found is the one reported: 30 in row 1
    // wins over the second 4 in row 3.
    QTest::newRow("above 25 before a later duplicate")
        << QStringList{"30", "4", "4"} << tooHigh << start;
    QTest::newRow("duplicate, cursor on the second use")
        << QStringList{"2", "", "2"} << duplicate << QPoint(3, BattingOrder);
    // 3.5 and 4.4 both round to 4, so the clash is found in row 3, though the texts differ.
    QTest::newRow("duplicate after rounding")
        << QStringList{"5", "3.5", "4.4"} << duplicate << QPoint(3, BattingOrder);
    // The reverse of the case above: the second 4 in row 2 is met before the 30 in row 3.
    QTest::newRow("duplicate before a later number above 25")
        << QStringList{"4", "4", "30"} << duplicate << QPoint(2, BattingOrder);
    QTest::newRow("negative") << QStringList{"1", "-1"} << negative << start;
    // Row 2 is refused for its sign before row 3 can repeat the 2.
    QTest::newRow("negative before a later duplicate")
        << QStringList{"2", "-3", "2"} << negative << start;
}

void BattingOrderTest::refusedNumbers()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    QFETCH(QPoint, cursor);

    // Declared before the window, so it is destroyed after it; the window works with this desktop
    // for as long as it lives.
    FakeDesktop desktop;
    MainWindow window(desktop);
    SheetWindow &sheet = window.sheet(SheetKind::Batting);
    Grid &grid = sheet.grid();
    fillColumn(grid, BattingOrder, numbers);
    // Gives each row an average of its own, 0.001, 0.002 and so on, so that the comparison would
    // notice rows that had been moved even in part.
    for (int row = 1; row <= numbers.size(); ++row)
        grid.setText(row, Average, QStringLiteral("0.%1").arg(row, 3, 10, QLatin1Char('0')));
    // Taken after the last edit and before the action, so any difference later on is the sort's
    // doing.
    const QList<QStringList> before = cells(grid);
    grid.setCurrentCell(7, Hits);
    desktop.clearRecords();

    sheet.action(QStringLiteral("sortbattingorder"))->trigger();

    // The order counts: the beep comes first and the message after it, with nothing else recorded.
    QCOMPARE(desktop.events, (QStringList{"beep", "message:" + message}));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().caption, QStringLiteral("Tallyhand by Quorvex Software"));
    QCOMPARE(desktop.messages.first().icon, NoticeIcon::Stop);
    QCOMPARE(cells(grid), before);
    QCOMPARE(QPoint(grid.row(), grid.column()), cursor);
    // An override cursor set during the sort must be gone on the refusal path too, or the
    // application would keep showing it.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Ten players spread over the sheet, two of them in the last rows: the best on-base
// percentages (J, E) lead off, the best slugging of the rest (I, C, B) follow, then the
// others by average. Each step is the wrong answer for a sort by either of the other keys.
void BattingOrderTest::computerOrderSpreadsTenPlayers()
{
    struct Player {
        int row;
        const char *name;
        const char *avg;
        const char *obp;
        const char *slg;
        const char *bo;
    };
    // A, F, J and C carry the numbers 1 to 4, which the computer's order has to ignore: heeding
    // them would put A first instead of J.
    const Player players[] = {
        {1, "A", "0.250", "0.300", "0.350", "1"}, {3, "B", "0.230", "0.360", "0.400", ""},
        {5, "C", "0.280", "0.330", "0.520", "4"}, {8, "D", "0.220", "0.280", "0.300", ""},
        {11, "E", "0.330", "0.390", "0.450", ""}, {14, "F", "0.200", "0.250", "0.280", "2"},
        {17, "G", "0.270", "0.310", "0.380", ""}, {20, "H", "0.240", "0.290", "0.310", ""},
        {24, "I", "0.300", "0.350", "0.600", ""}, {25, "J", "0.350", "0.420", "0.500", "3"},
    };
    FakeDesktop desktop;
    MainWindow window(desktop);
    SheetWindow &sheet = window.sheet(SheetKind::Batting);
    Grid &grid = sheet.grid();
    // The texts are read back from the grid, not taken from the table above, so they hold whatever
    // the grid makes of them, blank columns included.
    QHash<QString, QStringList> rowOf; // each player's texts in columns 1 to 15
    for (const Player &player : players) {
        grid.setText(player.row, Name, QLatin1String(player.name));
        // At bats of row + 10 differ for each player, 11 for A up to 35 for J, so a row put
        // together from two players would not match.
        grid.setText(player.row, AtBats, QString::number(player.row + 10));
        grid.setText(player.row, Average, QLatin1String(player.avg));
        grid.setText(player.row, OnBase, QLatin1String(player.obp));
        grid.setText(player.row, Slugging, QLatin1String(player.slg));
        grid.setText(player.row, BattingOrder, QLatin1String(player.bo));
        QStringList texts;
        for (int column = Name; column <= BattingOrder; ++column)
            texts << grid.text(player.row, column);
        rowOf.insert(QLatin1String(player.name), texts);
    }
    grid.setCurrentCell(24, Walks);
    desktop.clearRecords();

    sheet.action(QStringLiteral("computerorder"))->trigger();

    // On-base picks J (0.420) and E (0.390). Slugging then gives I (0.600), C (0.520) and B
    // (0.400), and B gets there although G, A and H have better averages. G, A, H, D and F follow
    // from 0.270 down to 0.200.
    const QStringList order{"J", "E", "I", "C", "B", "G", "A", "H", "D", "F"};
    QStringList expected = order;
    while (expected.size() < Grid::LastPlayerRow)
        expected << QString();
    QCOMPARE(names(grid), expected);
    // The ten players now fill rows 1 to 10 without gaps, and each row must have moved as a whole,
    // batting order number included.
    for (int row = 1; row <= order.size(); ++row) {
        QStringList texts;
        for (int column = Name; column <= BattingOrder; ++column)
            texts << grid.text(row, column);
        QCOMPARE(texts, rowOf.value(order.at(row - 1)));
    }
    // The cursor stays in row 24, although the player who stood there, I, is now in row 3.
    QCOMPARE(QPoint(grid.row(), grid.column()), QPoint(24, Walks));
    QVERIFY(desktop.events.isEmpty());
}

// The object names differ from sheet to sheet even where the titles agree, for example help and
// helpmenu, so each sheet has its full list.
void BattingOrderTest::sheetMenusInOrder_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("menus");

    QTest::newRow("batting") << SheetKind::Batting
                             << QStringList{"filemenu=&File", "edit=&Edit", "options=&Sort",
                                            "report=&Report", "game=&Game", "windowlist=&Window",
                                            "help=&Help"};
    QTest::newRow("fielding") << SheetKind::Fielding
                              << QStringList{"filemenu=&File", "edit=&Edit", "sortmenu=&Sort",
                                             "report=&Report", "game=&Game", "windowlist=&Window",
                                             "helpmenu=&Help"};
    // The only sheet with an Innings menu, which stands between Sort and Report.
    QTest::newRow("pitching") << SheetKind::Pitching
                              << QStringList{"ERAFILEmenu=&File",  "edit=&Edit",
                                             "sortera=&Sort",      "inningsmenu=&Innings",
                                             "report=&Report",     "game=&Game",
                                             "windowlist=&Window", "helpmenu=&Help"};
    QTest::newRow("stolen bases") << SheetKind::Stolen
                                  << QStringList{"filemenu=&File", "edit=&Edit",
                                                 "sortsb=&Sort",   "report=&Report",
                                                 "game=&Game",     "windowlist=&Window",
                                                 "helpmenu=&Help"};
}

void BattingOrderTest::sheetMenusInOrder()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, menus);

    FakeDesktop desktop;
    MainWindow window(desktop);
    // Comparing the complete lists makes an additional menu fail as well as a missing or misplaced
    // one.
    QCOMPARE(menuNames(window.sheet(kind).menus()), menus);
}

void BattingOrderTest::sortMenuItems_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items"); // objectName=caption, in menu order
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");

    // An action with neither a name nor a text, as a separator is, comes out as a bare "=" and so
    // keeps its place in the list. The lists hold all items of a menu, also those that have no row
    // of their own below.
    const QStringList battingItems{"sortbattingorder=Sort by &Batting Order",
                                   "sortbyavg=Sort by &Avg.",
                                   "sortbyobp=Sort by &Obp%",
                                   "sortbyslg=Sort by &Slg%",
                                   "computerorder=&Computer Batting Order",
                                   "=",
                                   "bestbattingorder=Bes&t Batting Order..."};
    const QStringList fieldingItems{"sortfielding=Sort by &Fielding %",
                                    "sortbychances=Sort by &Chances"};
    const QStringList pitchingItems{"sortbyera=Sort by &ERA", "sortwins=Sort by &Wins",
                                    "sortsaves=Sort by Sa&ves", "sortko=Sort by Stri&keouts",
                                    "sortbb=Sort by &Base on balls"};
    const QStringList stolenItems{"sortbyavg=Sort by &Avg",
                                  "sortbystolenbases=Sort by Stolen &Bases"};

    struct Row {
        const char *tag;
        SheetKind kind;
        const char *menu;
        // A reference to one of the lists above, which live until the end of this function, longer
        // than the rows that use them.
        const QStringList &items;
        const char *item;
        int column;
        bool ascending;
    };
    // Batting order and ERA are sorted with the lowest value first; the other columns put the
    // highest first. An item name such as sortbyavg occurs on two sheets, so it means something
    // only together with its kind.
    const Row rows[] = {
        {"batting order", SheetKind::Batting, "options", battingItems, "sortbattingorder", 15,
         true},
        {"batting avg", SheetKind::Batting, "options", battingItems, "sortbyavg", 12, false},
        {"batting obp", SheetKind::Batting, "options", battingItems, "sortbyobp", 13, false},
        {"batting slg", SheetKind::Batting, "options", battingItems, "sortbyslg", 14, false},
        {"fielding percentage", SheetKind::Fielding, "sortmenu", fieldingItems, "sortfielding", 6,
         false},
        {"fielding chances", SheetKind::Fielding, "sortmenu", fieldingItems, "sortbychances", 5,
         false},
        {"pitching era", SheetKind::Pitching, "sortera", pitchingItems, "sortbyera", 10, true},
        {"pitching wins", SheetKind::Pitching, "sortera", pitchingItems, "sortwins", 7, false},
        {"pitching saves", SheetKind::Pitching, "sortera", pitchingItems, "sortsaves", 9, false},
        {"pitching strikeouts", SheetKind::Pitching, "sortera", pitchingItems, "sortko", 5, false},
        {"pitching walks", SheetKind::Pitching, "sortera", pitchingItems, "sortbb", 4, false},
        {"stolen avg", SheetKind::Stolen, "sortsb", stolenItems, "sortbyavg", 4, false},
        {"stolen bases", SheetKind::Stolen, "sortsb", stolenItems, "sortbystolenbases", 2, false},
    };
    for (const Row &row : rows)
        QTest::newRow(row.tag) << row.kind << QString::fromLatin1(row.menu) << row.items
                               << QString::fromLatin1(row.item) << row.column << row.ascending;
}

// Each item sorts the whole sheet by its own column and direction: only that column holds
// keys, so any other column or direction leaves a different order.
void BattingOrderTest::sortMenuItems()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QFETCH(QString, item);
    QFETCH(int, column);
    QFETCH(bool, ascending);

    FakeDesktop desktop;
    MainWindow window(desktop);
    SheetWindow &sheet = window.sheet(kind);
    QMenu *sortMenu = menuNamed(sheet, menu);
    // menuNamed may return null, and the loop below uses the pointer.
    QVERIFY(sortMenu);
    QStringList shown;
    for (const QAction *action : sortMenu->actions())
        shown << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(shown, items);

    Grid &grid = sheet.grid();
    // P2 to P6 get 3, 1, 4, 5 and 2. Ascending, that makes P3, P6, P2, P4, P5; descending, it is
    // the reverse of these five.
    fillColumn(grid, column, {"", "3", "1", "4", "5", "2"}); // P1 has no value
    grid.setCurrentCell(2, 3);
    desktop.clearRecords();

    QAction *action = sheet.action(item);
    QVERIFY(action);
    // The action found by its name has to be the one in the menu checked above, not a namesake
    // elsewhere in the window.
    QCOMPARE(action->parent(), sortMenu);
    action->trigger();

    // P1, which has no value, comes last in both directions, so the descending list is not simply
    // the ascending one turned round.
    QCOMPARE(names(grid), ascending ? namesOf({3, 6, 2, 4, 5, 1}) : namesOf({5, 4, 2, 6, 3, 1}));
    QCOMPARE(QPoint(grid.row(), grid.column()), QPoint(2, 3));
    // The row numbers in column 0, a space and then the number, belong to the rows and must not
    // travel with the players.
    for (int row = 1; row <= 25; ++row)
        QCOMPARE(grid.text(row, 0), QLatin1Char(' ') + QString::number(row));
    QVERIFY(desktop.events.isEmpty());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

TALLYHAND_TEST(BattingOrderTest)
#include "tst_battingorder.moc"
