/*
 * Drives a shown main window with key, mouse and input-method events and triggered actions, then
 * compares cell texts and the fake desktop's record of beeps, prompts and messages. Every test
 * function but copyField is paired with a _data function whose rows give the starting cells, the
 * input and the expected outcome. A table-driven run seeds cells directly through the Grid, clears
 * the desktop's records, acts on the view or an action, and then checks. That order matters:
 * clearing after seeding keeps the setup out of the events being compared. init and cleanup open
 * and close the window round each data row.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "sheetwindow.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>

#include <memory>

namespace {

// The player row most cases work on.
constexpr int Row = 3;

// These texts are compared whole with what the desktop recorded, so they must match the program's
// wording letter for letter.
const QString rangeText = QStringLiteral("All input must be between 0 and 999");
const QString lockedText = QStringLiteral("Can Not Input In This Column");
const QString addUpText = QStringLiteral("You numbers do not add up corectly");
const QString addPrompt = QStringLiteral("Input number to add");

// Builds the entry expected in desktop->events for a message box; the prefix sets it apart from
// "beep" and from "input:" entries in the same list.
QString message(const QString &text)
{
    return QStringLiteral("message:") + text;
}

// The caption each editing message is shown with.
QString captionOf(const QString &text)
{
    // The locked-column text is the one special case; any other text, a newly added one included,
    // is expected under the longer caption.
    return text == lockedText ? QStringLiteral("Tallyhand")
                              : QStringLiteral("Tallyhand by Quorvex Software");
}

// Cells of the working row written as "column=text".
void fillRow(Grid &grid, const QStringList &cells)
{
    // Cells are written in list order, straight into the grid and not as key presses, so a case
    // can start from values that typing would refuse, such as "12=0.999" in a computed column.
    for (const QString &cell : cells) {
        // Splits at the first equals sign: "12=0.500" puts "0.500" in column 12, and "2=" puts an
        // empty text in column 2.
        const qsizetype equals = cell.indexOf(u'=');
        grid.setText(Row, cell.left(equals).toInt(), cell.mid(equals + 1));
    }
}

// Compares just the columns listed, so a case must name a computed column to have it checked, with
// "12=" meaning that it must be empty. A failed QVERIFY2 returns from this helper and not from its
// caller: the test is marked as failed, but its later checks still run.
void verifyRow(const Grid &grid, const QStringList &cells)
{
    for (const QString &cell : cells) {
        const qsizetype equals = cell.indexOf(u'=');
        const int column = cell.left(equals).toInt();
        QVERIFY2(grid.text(Row, column) == cell.mid(equals + 1),
                 qPrintable(QStringLiteral("column %1 holds \"%2\", expected \"%3\"")
                                .arg(column)
                                .arg(grid.text(Row, column), cell.mid(equals + 1))));
    }
}

QString addItemName(SheetKind kind)
{
    // The Fielding sheet's add action is looked up in capitals, the other three sheets' in lower
    // case.
    return kind == SheetKind::Fielding ? QStringLiteral("ADDITEM") : QStringLiteral("additem");
}

} // namespace

// Editing through the real grid widget on all four sheets: typed keys, cursor movement,
// Delete, Add To Field, the batting double-click add, and Copy and Paste Field.
class EditingTest
    : public QObject
    , private ShownMainWindow
{
    Q_OBJECT

    void verifyCaptions();

private slots:
    // Qt Test finds its functions among the private slots: init and cleanup run round every data
    // row, and a slot ending in _data supplies the rows for the slot of the same name without the
    // ending.
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void movement_data();
    void movement();
    void deleteOnRelease_data();
    void deleteOnRelease();
    void addToField_data();
    void addToField();
    void doubleClickAdd_data();
    void doubleClickAdd();
    void composedText_data();
    void composedText();
    void copyField();
    void pasteField_data();
    void pasteField();
};

void EditingTest::init()
{
    // A failure here keeps Qt Test from running the test function, so no case goes on to use a
    // window that did not open.
    QVERIFY(open()); // without a settings file: the pitching sheet starts at 6 innings
}

void EditingTest::cleanup()
{
    close();
}

// Every message carries the caption its text belongs to, and no icon.
void EditingTest::verifyCaptions()
{
    // Passes when no message was recorded; whether one should have been is settled by the callers'
    // comparison of desktop->events.
    for (const Notice &notice : desktop->messages) {
        QCOMPARE(notice.caption, captionOf(notice.text));
        QCOMPARE(notice.icon, NoticeIcon::None);
    }
}

// Each row seeds the working row with before, types keys in the given column, and expects after in
// the cells and exactly shown in the event list.
void EditingTest::typing_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("shown");

    const QStringList quiet;
    // The beep comes before the message, and the comparison of the lists holds the program to that
    // order.
    const QStringList range{"beep", message(rangeText)};
    const QStringList locked{"beep", message(lockedText)};
    // A typed name holds at most 23 characters; these two sit just below and at that limit.
    const QString name22(22, u'n');
    const QString name23(23, u'n');

    // The digits 1, 2 and 3 are taken; the 4 would make 1234, above 999, so it is refused and 123
    // stays.
    QTest::newRow("fourth digit refused")
        << SheetKind::Batting << 10 << QStringList{} << "1234" << QStringList{"10=123"} << range;
    // Plus adds one and minus takes one away, with an empty cell counting as 0.
    QTest::newRow("plus on empty")
        << SheetKind::Batting << 10 << QStringList{} << "+" << QStringList{"10=1"} << quiet;
    // The result would be -1, so the range message appears, yet the empty cell is left holding 0.
    QTest::newRow("minus on empty")
        << SheetKind::Batting << 10 << QStringList{} << "-" << QStringList{"10=0"} << range;
    QTest::newRow("minus on 0") << SheetKind::Batting << 10 << QStringList{"10=0"} << "-"
                                << QStringList{"10=0"} << range;
    QTest::newRow("plus on 999") << SheetKind::Batting << 10 << QStringList{"10=999"} << "+"
                                 << QStringList{"10=999"} << range;
    // A letter in a count column gives a beep without a message, unlike a number out of range.
    QTest::newRow("letter beeps only") << SheetKind::Stolen << 3 << QStringList{"3=2"} << "a"
                                       << QStringList{"3=2"} << QStringList{"beep"};
    QTest::newRow("escape does nothing") << SheetKind::Pitching << 5 << QStringList{"5=12"}
                                         << "\x1b" << QStringList{"5=12"} << quiet;
    QTest::newRow("backspace") << SheetKind::Fielding << 3 << QStringList{"3=12"} << "\b"
                               << QStringList{"3=1"} << quiet;
    // A 0 typed as at bats leaves the cell empty, and the average with it, so nothing is divided
    // by zero.
    QTest::newRow("batting ab 0 empties")
        << SheetKind::Batting << 2 << QStringList{} << "0" << QStringList{"2=", "12="} << quiet;
    // The 0 has emptied the cell before the 7 arrives, which is why the result is 7 and not 07.
    // With no hits entered the average is 0/7 = 0.000.
    QTest::newRow("batting ab 0 then 7") << SheetKind::Batting << 2 << QStringList{} << "07"
                                         << QStringList{"2=7", "12=0.000"} << quiet;
    // Empty counts add as 0: chances are 7 + 0 + 0 = 7, and with no errors the percentage is 7/7 =
    // 1.000.
    QTest::newRow("fielding put outs 0 then 7") << SheetKind::Fielding << 2 << QStringList{} << "07"
                                                << QStringList{"2=7", "5=7", "6=1.000"} << quiet;
    // Both zeros leave the cell empty, then the 7 gives 3 earned runs × 6 innings / 7 = 2.571,
    // shown as 2.57.
    QTest::newRow("pitching ip 0, 0, 7 with 6 innings")
        << SheetKind::Pitching << 2 << QStringList{"6=3"} << "007"
        << QStringList{"2=7", "6=3", "10=2.57"} << quiet;
    // The old 9.00 must go even though the 5 in column 6 is still there, because there are no
    // innings left to divide by.
    QTest::newRow("pitching ip 0 empties era")
        << SheetKind::Pitching << 2 << QStringList{"6=5", "10=9.00"} << "0"
        << QStringList{"2=", "10="} << quiet;
    // An empty caught count is taken as 0, so the average is 5/(5 + 0) = 1.000, and the empty cell
    // itself is not filled in.
    QTest::newRow("stolen, never caught") << SheetKind::Stolen << 2 << QStringList{} << "5"
                                          << QStringList{"2=5", "3=", "4=1.000"} << quiet;
    // In the name column plus, minus and punctuation are plain characters, with no counting up or
    // down.
    QTest::newRow("name takes any text")
        << SheetKind::Fielding << 1 << QStringList{} << "O'Neil, Jr. +3-"
        << QStringList{"1=O'Neil, Jr. +3-"} << quiet;
    // The "a" brings the name to 23 characters; the "b" is refused with a beep and no message.
    QTest::newRow("name of 22 takes one more")
        << SheetKind::Batting << 1 << QStringList{"1=" + name22} << "ab"
        << QStringList{"1=" + name22 + u'a'} << QStringList{"beep"};
    // A full name can still be shortened, so the length limit must not block Backspace.
    QTest::newRow("name of 23 backspace") << SheetKind::Stolen << 1 << QStringList{"1=" + name23}
                                          << "\b" << QStringList{"1=" + name22} << quiet;
    // Computed columns refuse keys and keep their text. The locked cases cover digits, plus and
    // Backspace, since each of these could change a cell in its own way.
    QTest::newRow("batting avg locked") << SheetKind::Batting << 12 << QStringList{"12=0.500"}
                                        << "1" << QStringList{"12=0.500"} << locked;
    QTest::newRow("batting slg% locked")
        << SheetKind::Batting << 14 << QStringList{} << "+" << QStringList{"14="} << locked;
    QTest::newRow("fielding chances locked")
        << SheetKind::Fielding << 5 << QStringList{"5=4"} << "3" << QStringList{"5=4"} << locked;
    QTest::newRow("fielding% locked")
        << SheetKind::Fielding << 6 << QStringList{} << "1" << QStringList{"6="} << locked;
    QTest::newRow("pitching era locked") << SheetKind::Pitching << 10 << QStringList{"10=3.00"}
                                         << "\b" << QStringList{"10=3.00"} << locked;
    QTest::newRow("stolen avg. locked")
        << SheetKind::Stolen << 4 << QStringList{} << "9" << QStringList{"4="} << locked;
    // The check runs after every key in the row, the name column included.
    QTest::newRow("counts that do not add up")
        << SheetKind::Batting << 1 << QStringList{"2=10", "3=3", "4=2", "5=2"} << "Al"
        << QStringList{"1=Al", "13=", "14="}
        << QStringList{"beep", message(addUpText), "beep", message(addUpText)};
    // Columns 4 and 5 hold 2 + 2 = 4 against 3 in column 3 until Backspace empties column 5. The
    // computed cells then fill again: 3/10 = 0.300 in column 12 and 2/10 = 0.200 in columns 13 and
    // 14.
    QTest::newRow("counts agree again")
        << SheetKind::Batting << 5 << QStringList{"2=10", "3=3", "4=2", "5=2"} << "\b"
        << QStringList{"5=", "12=0.300", "13=0.200", "14=0.200"} << quiet;
    // Exact halves at the last decimal round up in every column: 3/80, 1 × 6/80, 7/80.
    QTest::newRow("3 singles in 80 at bats")
        << SheetKind::Batting << 4 << QStringList{"2=80", "3=3"} << "3"
        << QStringList{"12=0.038", "13=0.038", "14=0.038"} << quiet;
    // Chances are 7 + 73 = 80 and the percentage is (80 - 73)/80 = 0.0875, which rounds up to
    // 0.088.
    QTest::newRow("fielding half") << SheetKind::Fielding << 4 << QStringList{"2=7"} << "73"
                                   << QStringList{"5=80", "6=0.088"} << quiet;
    // 1 × 6/80 = 0.075 rounds up to 0.08 at two decimals.
    QTest::newRow("era half with 6 innings") << SheetKind::Pitching << 2 << QStringList{"6=1"}
                                             << "80" << QStringList{"2=80", "10=0.08"} << quiet;
    // 7/(7 + 73) = 0.0875, the same half as on the fielding sheet, reached here through the number
    // of attempts.
    QTest::newRow("stolen half") << SheetKind::Stolen << 3 << QStringList{"2=7"} << "73"
                                 << QStringList{"4=0.088"} << quiet;
}

void EditingTest::typing()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, column);
    QFETCH(QStringList, before);
    QFETCH(QString, keys);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);

    SheetWindow &sheet = openSheet(kind);
    fillRow(sheet.grid(), before);
    sheet.grid().setCurrentCell(Row, column);
    // Anything recorded while the sheet was opened and filled is dropped, so the events compared
    // below come from the keys alone.
    desktop->clearRecords();

    // The whole string is sent as separate key clicks, so checks made after each key can show up
    // several times in the events.
    QTest::keyClicks(&sheet.view(), keys);
    verifyRow(sheet.grid(), after);
    // The whole list is compared, so an extra beep fails the case just as a missing one does.
    QCOMPARE(desktop->events, shown);
    verifyCaptions();
    // Typing must leave the cursor where it was, even after a refused key.
    QCOMPARE(sheet.grid().row(), Row);
    QCOMPARE(sheet.grid().column(), column);
}

void EditingTest::movement_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");

    // Enter goes to the name column of the next row from whichever column it is pressed in, here
    // from row 7, column 3 to row 8, column 1.
    QTest::newRow("enter") << SheetKind::Batting << 7 << 3 << int(Qt::Key_Return) << 8 << 1;
    QTest::newRow("keypad enter from a locked cell")
        << SheetKind::Fielding << 7 << 6 << int(Qt::Key_Enter) << 8 << 1;
    // Row 25 is the last player row: Enter there keeps both row and column instead of going back
    // to the name.
    QTest::newRow("enter on row 25")
        << SheetKind::Pitching << 25 << 4 << int(Qt::Key_Return) << 25 << 4;
    QTest::newRow("tab from the name")
        << SheetKind::Batting << 4 << 1 << int(Qt::Key_Tab) << 4 << 2;
    // Tab in the last column goes on to the next row's name. The last column differs by sheet: 15,
    // 6, 10 and 4.
    QTest::newRow("tab wraps, batting")
        << SheetKind::Batting << 12 << 15 << int(Qt::Key_Tab) << 13 << 1;
    QTest::newRow("tab wraps, fielding")
        << SheetKind::Fielding << 12 << 6 << int(Qt::Key_Tab) << 13 << 1;
    QTest::newRow("tab wraps, pitching")
        << SheetKind::Pitching << 12 << 10 << int(Qt::Key_Tab) << 13 << 1;
    QTest::newRow("tab wraps, stolen")
        << SheetKind::Stolen << 12 << 4 << int(Qt::Key_Tab) << 13 << 1;
    // On the last row there is nowhere to wrap to, so Tab in the last column stays put.
    QTest::newRow("tab on row 25, batting")
        << SheetKind::Batting << 25 << 15 << int(Qt::Key_Tab) << 25 << 15;
    QTest::newRow("tab on row 25, stolen")
        << SheetKind::Stolen << 25 << 4 << int(Qt::Key_Tab) << 25 << 4;
    // Tab stops at computed columns as well; they are locked for typing but not skipped.
    QTest::newRow("tab onto avg") << SheetKind::Batting << 5 << 11 << int(Qt::Key_Tab) << 5 << 12;
    QTest::newRow("tab from avg to obp%")
        << SheetKind::Batting << 5 << 12 << int(Qt::Key_Tab) << 5 << 13;
    QTest::newRow("tab onto chances")
        << SheetKind::Fielding << 5 << 4 << int(Qt::Key_Tab) << 5 << 5;
    QTest::newRow("tab onto era") << SheetKind::Pitching << 5 << 9 << int(Qt::Key_Tab) << 5 << 10;
    QTest::newRow("tab onto avg.") << SheetKind::Stolen << 5 << 3 << int(Qt::Key_Tab) << 5 << 4;
}

void EditingTest::movement()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, newRow);
    QFETCH(int, newColumn);

    SheetWindow &sheet = openSheet(kind);
    Grid &grid = sheet.grid();
    grid.setText(row, Grid::NameColumn, QStringLiteral("Casey"));
    // When the start cell is the name itself, writing 12 would replace "Casey" and break the check
    // at the end.
    if (column != Grid::NameColumn)
        grid.setText(row, column, QStringLiteral("12"));
    grid.setCurrentCell(row, column);
    desktop->clearRecords();

    QTest::keyClick(&sheet.view(), Qt::Key(key));
    QCOMPARE(grid.row(), newRow);
    QCOMPARE(grid.column(), newColumn);
    // The grid keeps its own current cell and the view its current index; both must have moved to
    // the same place.
    QCOMPARE(sheet.view().currentIndex(), grid.index(newRow, newColumn));
    QCOMPARE(desktop->events, QStringList());
    // A movement key must leave the cell it started from as it was.
    QCOMPARE(grid.text(row, Grid::NameColumn), QStringLiteral("Casey"));
    if (column != Grid::NameColumn)
        QCOMPARE(grid.text(row, column), QStringLiteral("12"));
}

void EditingTest::deleteOnRelease_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("after");

    // Deleting a name touches no count in the row.
    QTest::newRow("batting name") << SheetKind::Batting << QStringList{"1=Casey", "2=4"} << 1
                                  << QStringList{"1=", "2=4"};
    // The 0.999 is deliberately not what the counts give, so finding 1/4 = 0.250 shows that a
    // deleted computed cell is worked out again and not just left alone.
    QTest::newRow("batting avg refilled")
        << SheetKind::Batting << QStringList{"2=4", "3=1", "12=0.999"} << 12
        << QStringList{"12=0.250"};
    // With nothing to work from, the computed cell stays empty and gets no 0.000.
    QTest::newRow("batting obp% without counts stays empty")
        << SheetKind::Batting << QStringList{"13=0.500"} << 13 << QStringList{"13="};
    // (6 - 1)/6 = 0.8333, shown as 0.833.
    QTest::newRow("fielding% refilled") << SheetKind::Fielding << QStringList{"2=5", "4=1", "5=6"}
                                        << 6 << QStringList{"5=6", "6=0.833"};
    // Without the 2 put outs, chances fall to 1 + 1 = 2 and the percentage to (2 - 1)/2 = 0.500.
    QTest::newRow("fielding put outs deleted, chances refigured")
        << SheetKind::Fielding << QStringList{"2=2", "3=1", "4=1", "5=4", "6=0.750"} << 2
        << QStringList{"2=", "3=1", "4=1", "5=2", "6=0.500"};
    // Without the error, chances are 5 and all of them count: 5/5 = 1.000.
    QTest::newRow("fielding error deleted, refigured")
        << SheetKind::Fielding << QStringList{"2=5", "4=1", "5=6", "6=0.833"} << 4
        << QStringList{"4=", "5=5", "6=1.000"};
    // Once the last count is gone, chances and percentage are both emptied, not shown as zeros.
    QTest::newRow("fielding no chances left")
        << SheetKind::Fielding << QStringList{"2=2", "5=6", "6=0.833"} << 2
        << QStringList{"2=", "5=", "6="};
    QTest::newRow("era refilled") << SheetKind::Pitching << QStringList{"2=7", "6=3", "10=9.99"}
                                  << 10 << QStringList{"10=2.57"};
    // 3/(3 + 1) = 0.750 replaces the 0.100 that was seeded.
    QTest::newRow("stolen avg. refilled")
        << SheetKind::Stolen << QStringList{"2=3", "3=1", "4=0.100"} << 4 << QStringList{"4=0.750"};
    // Unlike fielding, deleting a count here leaves the average standing at its old value.
    QTest::newRow("stolen keeps avg.")
        << SheetKind::Stolen << QStringList{"2=1", "4=1.000"} << 2 << QStringList{"2=", "4=1.000"};
}

void EditingTest::deleteOnRelease()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, before);
    QFETCH(int, column);
    QFETCH(QStringList, after);

    SheetWindow &sheet = openSheet(kind);
    fillRow(sheet.grid(), before);
    sheet.grid().setCurrentCell(Row, column);
    const QString text = sheet.grid().currentText();
    desktop->clearRecords();

    // The press alone must change nothing; the cell is emptied on release. Sending the two halves
    // separately is what tells them apart, which a single keyClick could not do.
    QTest::keyPress(&sheet.view(), Qt::Key_Delete);
    QCOMPARE(sheet.grid().currentText(), text);
    QTest::keyRelease(&sheet.view(), Qt::Key_Delete);
    verifyRow(sheet.grid(), after);
    QCOMPARE(desktop->events, QStringList());
    QCOMPARE(sheet.grid().row(), Row);
    QCOMPARE(sheet.grid().column(), column);
}

// answered says whether the prompt gets a reply at all, which separates a cancelled prompt from
// one confirmed with an empty entry.
void EditingTest::addToField_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("shown");

    const QStringList asked{"input:" + addPrompt};
    const QStringList askedRange{"input:" + addPrompt, "beep", message(rangeText)};
    const QStringList locked{"beep", message(lockedText)};

    // 5 + (-3) = 2, after which the row is worked out again: chances 2 and 2/2 = 1.000.
    QTest::newRow("negative entry subtracts")
        << SheetKind::Fielding << QStringList{"2=5"} << 2 << true << "-3"
        << QStringList{"2=2", "5=2", "6=1.000"} << asked;
    // 5 - 6 = -1 is refused. Chances and percentage, empty at the start, stay empty, which shows
    // that a refused sum does not recalculate the row.
    QTest::newRow("below 0") << SheetKind::Fielding << QStringList{"2=5"} << 2 << true << "-6"
                             << QStringList{"2=5", "5=", "6="} << askedRange;
    // Text that is no number adds nothing, brings no range message and does not recalculate.
    QTest::newRow("text entry") << SheetKind::Fielding << QStringList{"2=5"} << 2 << true << "abc"
                                << QStringList{"2=5", "5="} << asked;
    QTest::newRow("empty entry") << SheetKind::Stolen << QStringList{"3=5"} << 3 << true << ""
                                 << QStringList{"3=5", "4="} << asked;
    QTest::newRow("cancelled") << SheetKind::Stolen << QStringList{"3=5"} << 3 << false << ""
                               << QStringList{"3=5", "4="} << asked;
    // -0.4 rounds to 0 and is treated like no entry: the average stays empty although there is a 5
    // to work from.
    QTest::newRow("entry rounding to 0") << SheetKind::Stolen << QStringList{"3=5"} << 3 << true
                                         << "-0.4" << QStringList{"3=5", "4="} << asked;
    // 5 + 994 = 999 is still allowed; the next case, 5 + 995 = 1000, is the first sum refused.
    QTest::newRow("up to 999") << SheetKind::Batting << QStringList{"10=5"} << 10 << true << "994"
                               << QStringList{"10=999"} << asked;
    QTest::newRow("sum above 999") << SheetKind::Batting << QStringList{"10=5"} << 10 << true
                                   << "995" << QStringList{"10=5"} << askedRange;
    QTest::newRow("entry above 999") << SheetKind::Batting << QStringList{} << 10 << true << "1000"
                                     << QStringList{"10="} << askedRange;
    // The entry does not fit in 32 bits; it must end in the range message, not in a wrapped-round
    // sum that happens to fall within 0 to 999.
    QTest::newRow("huge entry") << SheetKind::Batting << QStringList{"10=5"} << 10 << true
                                << "99999999999" << QStringList{"10=5"} << askedRange;
    QTest::newRow("huge negative entry") << SheetKind::Batting << QStringList{"10=5"} << 10 << true
                                         << "-99999999999" << QStringList{"10=5"} << askedRange;
    // Cell and entry are rounded separately, halves to the even number: 2.5 gives 2, 4.5 gives 4,
    // and the sum is 6. Rounding halves up would give 3 + 5 = 8, and adding before rounding would
    // give 7.
    QTest::newRow("halves round to even") << SheetKind::Pitching << QStringList{"3=2.5"} << 3
                                          << true << "4.5" << QStringList{"3=6"} << asked;
    // 7 + 2 = 9 innings, so the average becomes 3 × 6/9 = 2.00.
    QTest::newRow("recalculated") << SheetKind::Pitching << QStringList{"2=7", "6=3"} << 2 << true
                                  << "2" << QStringList{"2=9", "10=2.00"} << asked;
    // A name with no leading number counts as 0, so the sum 0 + 7 replaces it.
    QTest::newRow("name replaced") << SheetKind::Batting << QStringList{"1=Casey"} << 1 << true
                                   << "7" << QStringList{"1=7"} << asked;
    // The leading 12 is read as the number: 12 + 7 = 19, and the rest of the name is lost.
    QTest::newRow("name with a number") << SheetKind::Stolen << QStringList{"1=12 Casey"} << 1
                                        << true << "7" << QStringList{"1=19"} << asked;
    // A locked column is refused before anything is asked: no "input:" entry is expected, and the
    // queued answer goes unused.
    QTest::newRow("batting avg refused") << SheetKind::Batting << QStringList{"12=0.250"} << 12
                                         << true << "1" << QStringList{"12=0.250"} << locked;
    QTest::newRow("obp% refused") << SheetKind::Batting << QStringList{} << 13 << true << "1"
                                  << QStringList{"13="} << locked;
    QTest::newRow("chances refused") << SheetKind::Fielding << QStringList{"5=3"} << 5 << true
                                     << "1" << QStringList{"5=3"} << locked;
    QTest::newRow("fielding% refused")
        << SheetKind::Fielding << QStringList{} << 6 << true << "1" << QStringList{"6="} << locked;
    QTest::newRow("era refused") << SheetKind::Pitching << QStringList{"10=1.00"} << 10 << true
                                 << "1" << QStringList{"10=1.00"} << locked;
    QTest::newRow("avg. refused") << SheetKind::Stolen << QStringList{} << 4 << true << "1"
                                  << QStringList{"4="} << locked;
}

void EditingTest::addToField()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, before);
    QFETCH(int, column);
    QFETCH(bool, answered);
    QFETCH(QString, entry);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);

    SheetWindow &sheet = openSheet(kind);
    fillRow(sheet.grid(), before);
    sheet.grid().setCurrentCell(Row, column);
    desktop->clearRecords();
    // For a cancelled prompt the answer queue is left empty.
    if (answered)
        desktop->inputAnswers.enqueue(entry);

    QAction *add = sheet.action(addItemName(kind));
    QVERIFY(add);
    add->trigger();
    verifyRow(sheet.grid(), after);
    QCOMPARE(desktop->events, shown);
    verifyCaptions();
    // The prompt's title is expected exactly when the row expects the prompt, so a locked column
    // must leave no title behind.
    const bool asked = shown.contains("input:" + addPrompt);
    QCOMPARE(desktop->inputTitles, asked ? QStringList{"Add"} : QStringList());
    QCOMPARE(sheet.grid().row(), Row);
    QCOMPARE(sheet.grid().column(), column);
}

void EditingTest::doubleClickAdd_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("shown");

    // Here an unusable sum gives a beep without the range message that Add To Field shows.
    const QStringList asked{"input:" + addPrompt};
    const QStringList askedBeep{"input:" + addPrompt, "beep"};
    const QStringList quiet;

    // Columns 8 and 9 do not react to a double-click, so not even the prompt appears.
    QTest::newRow("bb does nothing")
        << SheetKind::Batting << QStringList{"8=3"} << 8 << "5" << QStringList{"8=3"} << quiet;
    QTest::newRow("ko does nothing")
        << SheetKind::Batting << QStringList{"9=3"} << 9 << "5" << QStringList{"9=3"} << quiet;
    // 998 + 5 = 1003 is kept, where Add To Field would refuse it. The average follows as 0/1003 =
    // 0.000.
    QTest::newRow("no range check") << SheetKind::Batting << QStringList{"2=998"} << 2 << "5"
                                    << QStringList{"2=1003", "12=0.000"} << asked;
    QTest::newRow("negative result kept") << SheetKind::Batting << QStringList{"10=5"} << 10
                                          << "-10" << QStringList{"10=-5"} << asked;
    QTest::newRow("text entry") << SheetKind::Batting << QStringList{"2=5"} << 2 << "abc"
                                << QStringList{"2=5", "12="} << asked;
    QTest::newRow("name replaced")
        << SheetKind::Batting << QStringList{"1=Casey"} << 1 << "7" << QStringList{"1=7"} << asked;
    // A locked cell takes the sum, and the recalculation then writes its own result there.
    QTest::newRow("avg rewritten") << SheetKind::Batting << QStringList{"2=4", "3=1"} << 12 << "5"
                                   << QStringList{"12=0.250"} << asked;
    // 2147483600 + 47 = 2147483647 is the largest signed 32-bit value; in the next case one more
    // is refused and the cell keeps its old number.
    QTest::newRow("largest 32-bit sum") << SheetKind::Batting << QStringList{"10=2147483600"} << 10
                                        << "47" << QStringList{"10=2147483647"} << asked;
    QTest::newRow("sum beyond 32 bits") << SheetKind::Batting << QStringList{"10=2147483600"} << 10
                                        << "48" << QStringList{"10=2147483600"} << askedBeep;
    // -5 - 2147483644 = -2147483649, one below the smallest signed 32-bit value.
    QTest::newRow("sum below 32 bits") << SheetKind::Batting << QStringList{"10=-5"} << 10
                                       << "-2147483644" << QStringList{"10=-5"} << askedBeep;
    // Here the entry itself is too large, before any adding.
    QTest::newRow("entry beyond 32 bits") << SheetKind::Batting << QStringList{} << 10
                                          << "3000000000" << QStringList{"10="} << askedBeep;
    // On the other three sheets a double-click selects the cell but asks nothing.
    QTest::newRow("not on fielding")
        << SheetKind::Fielding << QStringList{"2=5"} << 2 << "1" << QStringList{"2=5"} << quiet;
    QTest::newRow("not on pitching")
        << SheetKind::Pitching << QStringList{"2=5"} << 2 << "1" << QStringList{"2=5"} << quiet;
    QTest::newRow("not on stolen bases")
        << SheetKind::Stolen << QStringList{"2=5"} << 2 << "1" << QStringList{"2=5"} << quiet;
}

void EditingTest::doubleClickAdd()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, before);
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);

    SheetWindow &sheet = openSheet(kind);
    fillRow(sheet.grid(), before);
    // Starts away from the target cell, so the position checked at the end can only come from the
    // double-click.
    sheet.grid().setCurrentCell(1, 1);
    desktop->clearRecords();
    // An answer is queued even where no prompt is expected; if one did open, it would be answered
    // and the change would show in the cell.
    desktop->inputAnswers.enqueue(entry);

    GridView &view = sheet.view();
    const QModelIndex cell = sheet.grid().index(Row, column);
    // The cell's rectangle is relative to the scrolled viewport, so scrolling has to come before
    // visualRect.
    view.scrollTo(cell);
    const QRect area = view.visualRect(cell);
    // A click outside the visible area would miss the cell, and the cases that expect nothing to
    // happen would then prove nothing.
    QVERIFY(view.viewport()->rect().contains(area.center()));
    // Item views get their mouse events through the viewport, so the click goes there and not to
    // the view itself.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, area.center());

    verifyRow(sheet.grid(), after);
    QCOMPARE(desktop->events, shown);
    QCOMPARE(desktop->inputTitles, shown.isEmpty() ? QStringList() : QStringList{"Add"});
    QCOMPARE(sheet.grid().row(), Row);
    QCOMPARE(sheet.grid().column(), column);
}

// Accented letters often arrive from the input method as committed text, not as key
// presses; they go through the same rules as typed keys.
void EditingTest::composedText_data()
{
    // preedit is text still being composed and commit is text that is final; just the second may
    // reach the cell.
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("accent in a name")
        << SheetKind::Batting << 1 << "Jos"
        << "" << QString::fromUtf8("\u00e9") << QString::fromUtf8("Jos\u00e9") << QStringList{};
    // One event can commit several characters, and all of them must arrive in order.
    QTest::newRow("two letters at once")
        << SheetKind::Fielding << 1 << ""
        << "" << QString::fromUtf8("\u00d1o") << QString::fromUtf8("\u00d1o") << QStringList{};
    // With nothing committed, the cell keeps "Jos" and the half-composed "e" is not stored.
    QTest::newRow("still composing") << SheetKind::Pitching << 1 << "Jos"
                                     << "e"
                                     << ""
                                     << "Jos" << QStringList{};
    QTest::newRow("letter in a count")
        << SheetKind::Stolen << 2 << "5"
        << "" << QString::fromUtf8("\u00e9") << "5" << QStringList{"beep"};
    // The limit of 23 characters holds for committed text as well as for keys.
    QTest::newRow("name full") << SheetKind::Stolen << 1 << QString(23, u'n') << ""
                               << QString::fromUtf8("\u00e9") << QString(23, u'n')
                               << QStringList{"beep"};
    QTest::newRow("locked") << SheetKind::Fielding << 6 << ""
                            << "" << QString::fromUtf8("\u00e9") << ""
                            << QStringList{"beep", message(lockedText)};
}

void EditingTest::composedText()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, column);
    QFETCH(QString, before);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(QStringList, shown);

    SheetWindow &sheet = openSheet(kind);
    sheet.grid().setText(Row, column, before);
    sheet.grid().setCurrentCell(Row, column);
    desktop->clearRecords();

    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    // sendEvent delivers at once, so the cell can be checked on the next line without running the
    // event loop.
    QApplication::sendEvent(&sheet.view(), &event);
    QCOMPARE(sheet.grid().text(Row, column), after);
    QCOMPARE(desktop->events, shown);
}

void EditingTest::copyField()
{
    SheetWindow &sheet = openSheet(SheetKind::Pitching);
    sheet.grid().setText(Row, 1, QStringLiteral("Casey \"K\", Jr."));
    sheet.grid().setCurrentCell(Row, 1);
    // Starts from another text, so a copy that did nothing would be noticed.
    desktop->clipboard = QStringLiteral("before");

    sheet.action(QStringLiteral("copyitem"))->trigger();
    // The name is copied as it stands, with its quotes and comma neither escaped nor wrapped in
    // further quotes.
    QCOMPARE(desktop->clipboard, QStringLiteral("Casey \"K\", Jr."));
    QCOMPARE(sheet.grid().text(Row, 1), QStringLiteral("Casey \"K\", Jr."));
    QCOMPARE(desktop->events, QStringList());
}

void EditingTest::pasteField_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("after");

    // None of these is recalculated: the computed cells keep what they had.
    QTest::newRow("text into a count")
        << SheetKind::Batting << QStringList{"2=4", "3=1", "12=0.999"} << 2 << "abc"
        << QStringList{"2=abc", "12=0.999"};
    // A paste is not held to 0 to 999 as typing is, so four digits are kept.
    QTest::newRow("long number into a count") << SheetKind::Batting << QStringList{} << 5 << "1234"
                                              << QStringList{"5=1234", "12=", "13=", "14="};
    QTest::newRow("put outs") << SheetKind::Fielding << QStringList{} << 2 << "5"
                              << QStringList{"2=5", "5=", "6="};
    // Pasting into a computed column is allowed, with no beep or message, unlike typing there.
    QTest::newRow("into fielding%") << SheetKind::Fielding << QStringList{"2=5", "5=5", "6=1.000"}
                                    << 6 << "0.123" << QStringList{"2=5", "5=5", "6=0.123"};
    // The pasted 9.99 stays although 3 × 6/7 would give 2.57.
    QTest::newRow("into era") << SheetKind::Pitching << QStringList{"2=7", "6=3"} << 10 << "9.99"
                              << QStringList{"10=9.99"};
    // The limit of 23 characters applies to typed names, not to pasted ones.
    QTest::newRow("long name") << SheetKind::Stolen << QStringList{} << 1 << QString(30, u'n')
                               << QStringList{"1=" + QString(30, u'n')};
    QTest::newRow("first line only")
        << SheetKind::Stolen << QStringList{"1=Old"} << 1 << "Al\nBert" << QStringList{"1=Al"};
    // Neither half of a "\r\n" line end may be left in the cell.
    QTest::newRow("carriage return")
        << SheetKind::Stolen << QStringList{"1=Old"} << 1 << "Al\r\nBert" << QStringList{"1=Al"};
    // The first line is empty, so the paste empties the cell instead of looking for the next line
    // with text.
    QTest::newRow("line break first")
        << SheetKind::Batting << QStringList{"1=Old"} << 1 << "\nAl" << QStringList{"1="};
    QTest::newRow("empty clipboard")
        << SheetKind::Fielding << QStringList{"3=4"} << 3 << "" << QStringList{"3="};
    // A cell keeps at most 255 characters, the longest value a team file takes.
    const QString longName = QString(250, u'n') + QStringLiteral("abcdefgh");
    QTest::newRow("255 characters kept")
        << SheetKind::Batting << QStringList{} << 1 << longName.left(255)
        << QStringList{"1=" + longName.left(255)};
    // longName has 250 + 8 = 258 characters, so the last three, "fgh", are dropped.
    QTest::newRow("256 characters cut") << SheetKind::Batting << QStringList{} << 1 << longName
                                        << QStringList{"1=" + longName.left(255)};
    // The text after the line break must not appear, and the 300 characters before it are cut to
    // 255.
    QTest::newRow("first line, then cut")
        << SheetKind::Stolen << QStringList{} << 1 << QString(300, u'x') + QStringLiteral("\nAl")
        << QStringList{"1=" + QString(255, u'x')};
    // A character beyond U+FFFF is one character, never cut in two.
    const QString emoji = QStringView(u"\U0001F600").toString();
    // Each of these takes two QChars, so the 255 kept are 510 QChars long; counting QChars would
    // keep only half as many.
    QTest::newRow("255 characters beyond U+FFFF")
        << SheetKind::Pitching << QStringList{} << 1 << emoji.repeated(256)
        << QStringList{"1=" + emoji.repeated(255)};
    // 254 letters and one emoji make 255 characters but 256 QChars. A cut after 255 QChars would
    // leave half of the pair behind.
    QTest::newRow("the 255th character beyond U+FFFF")
        << SheetKind::Pitching << QStringList{} << 1 << QString(254, u'n') + emoji + emoji
        << QStringList{"1=" + QString(254, u'n') + emoji};
}

void EditingTest::pasteField()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, before);
    QFETCH(int, column);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, after);

    SheetWindow &sheet = openSheet(kind);
    fillRow(sheet.grid(), before);
    sheet.grid().setCurrentCell(Row, column);
    desktop->clearRecords();
    desktop->clipboard = clipboard;

    sheet.action(QStringLiteral("pasteitem"))->trigger();
    verifyRow(sheet.grid(), after);
    // A paste is silent in every case, whatever the text or the column.
    QCOMPARE(desktop->events, QStringList());
    QCOMPARE(sheet.grid().row(), Row);
    QCOMPARE(sheet.grid().column(), column);
}

// The class carries Q_OBJECT in a source file, so the moc output has to be included here, after
// the class is defined.
TALLYHAND_TEST(EditingTest)
#include "tst_editing.moc"
