/*
 * Drives the sheet's key filter with single keys and checks the cell text, beeps, notices,
 * recalculation request and cursor target that come back. The table-driven tests build a fresh
 * Grid from a SheetProfile, put the cursor on a cell and send keys through typeAtCursor, which
 * hands applyKey the cursor's cell and then carries out the returned move. Text and cursor live in
 * the Grid, so each key of a run meets what the one before it left. The last test calls applyKey
 * directly, on a cell away from the cursor, to separate what the filter does from what its caller
 * does.
 */
#include "grid.h"
#include "keyfilter.h"
#include "sheetprofile.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// What a run of keys did, added up over the keys.
struct Typed {
    int refusedBeeps = 0;
    // One "text|caption" entry for each notice, in the order of the keys, so that comparing the
    // list checks wording, caption and number of messages at once. The icon is not recorded.
    QStringList notices;
    // Not a sum: each key overwrites it. After "1234" it tells what the refused fourth digit asked
    // for, and the three digits before it leave no trace here.
    bool lastRecalculates = false;
};

// A key typed at the grid's cursor, the cursor moved where the key says, as the sheet does.
KeyOutcome typeAtCursor(Grid &grid, const SheetProfile &profile, int code, const QString &text)
{
    // The cell is taken from the cursor before the key is applied and the move follows afterwards,
    // so a key that moves still acts on the cell it was typed in.
    const KeyOutcome outcome = applyKey(grid, profile, {grid.row(), grid.column()}, code, text);
    if (outcome.moveTo)
        grid.setCurrentCell(outcome.moveTo->row, outcome.moveTo->column);
    return outcome;
}

// Sends the keys one by one, each as its character code and as a one-character text. A "\b"
// therefore arrives as code 8, just like a key press, and "1234" is four steps on a growing text.
Typed typeKeys(Grid &grid, const SheetProfile &profile, const QString &keys)
{
    Typed typed;
    for (const QChar key : keys) {
        const KeyOutcome outcome = typeAtCursor(grid, profile, key.unicode(), QString(key));
        typed.refusedBeeps += outcome.refusedBeep ? 1 : 0;
        if (outcome.notice)
            typed.notices << outcome.notice->text + u'|' + outcome.notice->caption;
        typed.lastRecalculates = outcome.recalculate;
    }
    return typed;
}

// Both expected messages are in the joined form that typeKeys builds. Their captions differ, so a
// message shown under the other one's caption fails as well.
const QString rangeMessage =
    QStringLiteral("All input must be between 0 and 999|Tallyhand by Quorvex Software");
const QString lockedMessage = QStringLiteral("Can Not Input In This Column|Tallyhand");

// Batting "2b": a count column whose text no recalculation rewrites.
constexpr int CountColumn = 5;

} // namespace

// The key filter on its own: what each key does to the cell typed into and what it asks the
// sheet to do next (beep, message, recalculation).
class KeyFilterTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // ending in _data, so a test and its table must be renamed together.
    void countCell_data();
    void countCell();
    void nameCell_data();
    void nameCell();
    void lockedCellRefusesKeys_data();
    void lockedCellRefusesKeys();
    void enterAndTab_data();
    void enterAndTab();
    void backTab_data();
    void backTab();
    void cursorIsTheSheets();

private:
    // Kept out of the slots so that Qt Test does not run it by itself: it fetches its values from
    // the data row of whichever test calls it.
    void verifyMove(int code);
};

// The values of a row are matched to the columns by position, and QFETCH finds them by column name
// and type, so a change here has to be repeated in countCell.
void KeyFilterTest::countCell_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("refusedBeeps");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("recalculates");

    const QStringList none;
    const QStringList range{rangeMessage};
    QTest::newRow("three digits") << ""
                                  << "123"
                                  << "123" << 0 << none << true;
    // The fourth digit meets three characters and is turned down with the range message instead of
    // a beep. The text stays 123 and a recalculation is still asked for.
    QTest::newRow("fourth digit") << ""
                                  << "1234"
                                  << "123" << 0 << range << true;
    QTest::newRow("letter") << "12"
                            << "a"
                            << "12" << 1 << none << true;
    QTest::newRow("blank") << "12"
                           << " "
                           << "12" << 1 << none << true;
    // The length of the text decides, not its value: four letters leave no room for a digit
    // either. The digit leaves the long text as it is, where the refused letter of the next row
    // cuts it to three characters.
    QTest::newRow("digit on long pasted text") << "abcd"
                                               << "5"
                                               << "abcd" << 0 << range << true;
    // A refused key on a text that is already too long still trims it.
    QTest::newRow("letter on long pasted text") << "abcd"
                                                << "x"
                                                << "abc" << 1 << range << true;
    // An empty cell counts as 0, so plus makes it 1.
    QTest::newRow("plus on empty") << ""
                                   << "+"
                                   << "1" << 0 << none << true;
    // Plus reads the number at the start of the text, 12, and writes back the number alone, so the
    // trailing letter is gone from 13.
    QTest::newRow("plus on text") << "12x"
                                  << "+"
                                  << "13" << 0 << none << true;
    QTest::newRow("plus to 999") << "998"
                                 << "+"
                                 << "999" << 0 << none << true;
    // 999 + 1 = 1000 is out of range, so the text stays. Unlike a fourth digit, this refusal asks
    // for no recalculation.
    QTest::newRow("plus beyond 999") << "999"
                                     << "+"
                                     << "999" << 0 << range << false;
    // -5 + 1 = -4 is still below 0. Plus then keeps the old text instead of moving it into the
    // range.
    QTest::newRow("plus below 0 keeps text") << "-5"
                                             << "+"
                                             << "-5" << 0 << range << false;
    QTest::newRow("minus") << "12"
                           << "-"
                           << "11" << 0 << none << true;
    // 0 - 1 = -1 is out of range, and here minus differs from plus: it writes 0 into the cell,
    // shows the message and still asks for a recalculation.
    QTest::newRow("minus on empty") << ""
                                    << "-"
                                    << "0" << 0 << range << true;
    QTest::newRow("minus on 0") << "0"
                                << "-"
                                << "0" << 0 << range << true;
    // -5 - 1 = -6 also ends at 0, where plus on the same text left -5 standing.
    QTest::newRow("minus on negative") << "-5"
                                       << "-"
                                       << "0" << 0 << range << true;
    // The value plus or minus one is rounded, not the value before it.
    QTest::newRow("plus on a half") << "2.5"
                                    << "+"
                                    << "4" << 0 << none << true;
    // 2.5 - 1 = 1.5 gives 2, and 2.5 + 1 = 3.5 gave 4, halves going to the even number. Rounding
    // 2.5 first would give 1 and 3 instead.
    QTest::newRow("minus on a half") << "2.5"
                                     << "-"
                                     << "2" << 0 << none << true;
    // 0.5 - 1 = -0.5 rounds to 0, which is in range, so no message is due: the range is judged on
    // the rounded value.
    QTest::newRow("minus on a half to zero") << "0.5"
                                             << "-"
                                             << "0" << 0 << none << true;
    QTest::newRow("backspace") << "12"
                               << "\b"
                               << "1" << 0 << none << true;
    // With nothing to delete, backspace neither beeps nor complains, and the recalculation is
    // asked for all the same.
    QTest::newRow("backspace on empty") << ""
                                        << "\b"
                                        << "" << 0 << none << true;
    QTest::newRow("escape") << "12"
                            << "\x1b"
                            << "12" << 0 << none << true;
    QTest::newRow("enter on row 25") << "12"
                                     << "\r"
                                     << "12" << 0 << none << true;
}

void KeyFilterTest::countCell()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, refusedBeeps);
    QFETCH(QStringList, notices);
    QFETCH(bool, recalculates);

    const SheetProfile &profile = sheetProfile(SheetKind::Batting);
    Grid grid(profile.columns);
    // On the last player row Enter has no next row to go to, so the cursor checks at the end hold
    // for the Enter case too.
    grid.setCurrentCell(Grid::LastPlayerRow, CountColumn);
    // Written straight into the cell, past the filter. Texts such as "abcd" or "-5" could not be
    // typed into a count cell.
    grid.setCurrentText(before);

    const Typed typed = typeKeys(grid, profile, keys);
    QCOMPARE(grid.currentText(), after);
    QCOMPARE(typed.refusedBeeps, refusedBeeps);
    QCOMPARE(typed.notices, notices);
    QCOMPARE(typed.lastRecalculates, recalculates);
    QCOMPARE(grid.row(), Grid::LastPlayerRow);
    QCOMPARE(grid.column(), CountColumn);
}

void KeyFilterTest::nameCell_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("refusedBeeps");
    QTest::addColumn<bool>("recalculates");

    // The two sides of the length limit: a name of 22 letters has room for one more, a name of 23
    // has none.
    const QString name22(22, u'n');
    const QString name23(23, u'n');
    // In a name, digits, plus and minus are ordinary characters and are added to the text, where a
    // count cell would calculate with them.
    QTest::newRow("anything printable") << ""
                                        << "O'Neil, Jr. +3-"
                                        << "O'Neil, Jr. +3-" << 0 << true;
    // The "a" fills the name to 23 letters and the "b" is refused. The single beep and the missing
    // recalculation are both the work of the "b".
    QTest::newRow("22 then two more") << name22 << "ab" << name22 + u'a' << 1 << false;
    QTest::newRow("23 takes no more") << name23 << "x" << name23 << 1 << false;
    // The limit holds for printable characters only. Backspace, escape and Enter still work on a
    // full name and ask for a recalculation.
    QTest::newRow("23 backspace") << name23 << "\b" << name22 << 0 << true;
    QTest::newRow("23 escape") << name23 << "\x1b" << name23 << 0 << true;
    QTest::newRow("23 enter on row 25") << name23 << "\r" << name23 << 0 << true;
    // A control character without a meaning here is swallowed: no text, no beep, yet a
    // recalculation.
    QTest::newRow("control character") << "Al"
                                       << "\x01"
                                       << "Al" << 0 << true;
    QTest::newRow("backspace on empty") << ""
                                        << "\b"
                                        << "" << 0 << true;
}

void KeyFilterTest::nameCell()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, refusedBeeps);
    QFETCH(bool, recalculates);

    const SheetProfile &profile = sheetProfile(SheetKind::Fielding);
    Grid grid(profile.columns);
    grid.setCurrentCell(Grid::LastPlayerRow, Grid::NameColumn);
    grid.setCurrentText(before);

    const Typed typed = typeKeys(grid, profile, keys);
    QCOMPARE(grid.currentText(), after);
    QCOMPARE(typed.refusedBeeps, refusedBeeps);
    // Even a refused letter brings no message in a name, so the table has no column for notices.
    QCOMPARE(typed.notices, QStringList());
    QCOMPARE(typed.lastRecalculates, recalculates);
}

// Computed columns on all four sheets, tried with digits, a letter, plus, minus and backspace,
// since each of these takes its own way through a count cell.
void KeyFilterTest::lockedCellRefusesKeys_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");

    QTest::newRow("batting avg digit") << SheetKind::Batting << 12 << "1";
    QTest::newRow("batting obp% plus") << SheetKind::Batting << 13 << "+";
    QTest::newRow("batting slg% backspace") << SheetKind::Batting << 14 << "\b";
    QTest::newRow("fielding chances") << SheetKind::Fielding << 5 << "7";
    QTest::newRow("fielding% minus") << SheetKind::Fielding << 6 << "-";
    QTest::newRow("pitching era") << SheetKind::Pitching << 10 << "3";
    QTest::newRow("stolen avg. letter") << SheetKind::Stolen << 4 << "a";
}

void KeyFilterTest::lockedCellRefusesKeys()
{
    QFETCH(SheetKind, kind);
    QFETCH(int, column);
    QFETCH(QString, key);

    const SheetProfile &profile = sheetProfile(kind);
    Grid grid(profile.columns);
    grid.setCurrentCell(4, column);
    // A text that backspace, plus or minus would visibly change if the lock let them through.
    grid.setCurrentText(QStringLiteral("0.500"));

    const Typed typed = typeKeys(grid, profile, key);
    QCOMPARE(grid.currentText(), QStringLiteral("0.500"));
    QCOMPARE(typed.notices, QStringList{lockedMessage});
    QCOMPARE(typed.refusedBeeps, 0); // the message brings its own beep
    QCOMPARE(typed.lastRecalculates, false);
}

// Tab asks for a recalculation when it lands on a name or a count, but not when it lands on a
// locked cell or cannot move. Enter asks for one only on row 25, where it stays in its cell.
void KeyFilterTest::enterAndTab_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");
    QTest::addColumn<bool>("recalculates");

    QTest::newRow("enter goes to the next name")
        << SheetKind::Batting << 7 << 3 << "\r" << 8 << 1 << false;
    QTest::newRow("enter from a locked cell")
        << SheetKind::Fielding << 7 << 6 << "\r" << 8 << 1 << false;
    QTest::newRow("enter on row 25") << SheetKind::Pitching << 25 << 4 << "\r" << 25 << 4 << true;
    QTest::newRow("tab into a count cell")
        << SheetKind::Batting << 3 << 1 << "\t" << 3 << 2 << true;
    QTest::newRow("tab into a locked cell")
        << SheetKind::Batting << 3 << 11 << "\t" << 3 << 12 << false;
    // The last column differs from sheet to sheet (15, 6, 10 and 4), so the wrap to the next row's
    // name is tried on each of them.
    QTest::newRow("tab wraps, batting")
        << SheetKind::Batting << 12 << 15 << "\t" << 13 << 1 << true;
    QTest::newRow("tab wraps, fielding")
        << SheetKind::Fielding << 12 << 6 << "\t" << 13 << 1 << true;
    QTest::newRow("tab wraps, pitching")
        << SheetKind::Pitching << 12 << 10 << "\t" << 13 << 1 << true;
    QTest::newRow("tab wraps, stolen") << SheetKind::Stolen << 12 << 4 << "\t" << 13 << 1 << true;
    QTest::newRow("tab on the last cell")
        << SheetKind::Stolen << 25 << 4 << "\t" << 25 << 4 << false;
    // The name is already full at 23 letters, so Tab would beep if it were treated as a typed
    // character.
    QTest::newRow("tab on a long name") << SheetKind::Fielding << 2 << 1 << "\t" << 2 << 2 << true;
}

void KeyFilterTest::enterAndTab()
{
    QFETCH(QString, key);
    // The table holds the key as a one-character string, while verifyMove takes its code.
    verifyMove(key.at(0).unicode());
}

void KeyFilterTest::backTab_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");
    QTest::addColumn<bool>("recalculates");

    QTest::newRow("back to the name") << SheetKind::Batting << 3 << 2 << 3 << 1 << true;
    QTest::newRow("back into a locked cell") << SheetKind::Batting << 3 << 15 << 3 << 14 << false;
    QTest::newRow("back from a locked cell into a locked cell")
        << SheetKind::Batting << 3 << 13 << 3 << 12 << false;
    QTest::newRow("back from a locked cell into a count")
        << SheetKind::Batting << 3 << 12 << 3 << 11 << true;
    // Batting is the one sheet here whose last column is typed, so only its wrap asks for a
    // recalculation. The other three end in a computed column.
    QTest::newRow("back wraps, batting") << SheetKind::Batting << 13 << 1 << 12 << 15 << true;
    QTest::newRow("back wraps, fielding") << SheetKind::Fielding << 13 << 1 << 12 << 6 << false;
    QTest::newRow("back wraps, pitching") << SheetKind::Pitching << 13 << 1 << 12 << 10 << false;
    QTest::newRow("back wraps, stolen") << SheetKind::Stolen << 13 << 1 << 12 << 4 << false;
    QTest::newRow("back wraps from row 25") << SheetKind::Batting << 25 << 1 << 24 << 15 << true;
    // Row 1, column 1 has no cell before it: the cursor stays and nothing is asked for.
    QTest::newRow("back on the first cell") << SheetKind::Stolen << 1 << 1 << 1 << 1 << false;
    QTest::newRow("back onto the first cell") << SheetKind::Pitching << 1 << 2 << 1 << 1 << true;
    QTest::newRow("back onto a long name") << SheetKind::Fielding << 2 << 2 << 2 << 1 << true;
}

// Shift+Tab mirrors Tab: one cell back, from the name to the row above's last column.
void KeyFilterTest::backTab()
{
    verifyMove(keycode::BackTab);
}

// The row holds a 23-letter name, so that a key typed into it would be refused with a beep.
void KeyFilterTest::verifyMove(int code)
{
    // These six columns must exist under the same names and types in both enterAndTab_data and
    // backTab_data.
    QFETCH(SheetKind, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, newRow);
    QFETCH(int, newColumn);
    QFETCH(bool, recalculates);

    const SheetProfile &profile = sheetProfile(kind);
    Grid grid(profile.columns);
    const QString longName(23, u'n');
    grid.setText(row, Grid::NameColumn, longName);
    // When the key is typed in the name column, the second setText has to write the long name
    // again; "12" would replace the full name the test relies on.
    const QString cellText = column == Grid::NameColumn ? longName : QStringLiteral("12");
    grid.setText(row, column, cellText);
    grid.setCurrentCell(row, column);

    // The text is empty because moving keys are told apart by their code.
    const KeyOutcome outcome = typeAtCursor(grid, profile, code, QString());
    QCOMPARE(grid.row(), newRow);
    QCOMPARE(grid.column(), newColumn);
    QVERIFY(!outcome.refusedBeep);
    QVERIFY(!outcome.notice);
    QCOMPARE(outcome.recalculate, recalculates);
    // Moving types nothing.
    QCOMPARE(grid.text(row, column), cellText);
    QCOMPARE(grid.text(row, Grid::NameColumn), longName);
}

// The filter types into the cell it is given and only says where Tab goes: the grid's own
// cursor, elsewhere, neither moves nor is typed into.
void KeyFilterTest::cursorIsTheSheets()
{
    const SheetProfile &profile = sheetProfile(SheetKind::Batting);
    Grid grid(profile.columns);
    grid.setCurrentCell(2, Grid::NameColumn);
    // Attached after the cursor has been placed, so that the test's own setCurrentCell is not
    // counted among the moves.
    QSignalSpy moves(&grid, &Grid::currentCellChanged);

    const GridCell cell{9, CountColumn};
    QVERIFY(!applyKey(grid, profile, cell, '4', QStringLiteral("4")).moveTo);
    QVERIFY(!applyKey(grid, profile, cell, '2', QStringLiteral("2")).moveTo);
    // Without typeAtCursor nobody carries out the move. The target, column 6 of row 9, is counted
    // from the given cell, not from the cursor in row 2.
    const KeyOutcome tab = applyKey(grid, profile, cell, keycode::Tab, QString());
    QVERIFY(tab.moveTo);
    QCOMPARE(tab.moveTo->row, 9);
    QCOMPARE(tab.moveTo->column, CountColumn + 1);

    QCOMPARE(grid.text(9, CountColumn), QStringLiteral("42"));
    QCOMPARE(grid.text(2, Grid::NameColumn), QString());
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.column(), int(Grid::NameColumn));
    QCOMPARE(moves.count(), 0);
}

// The .moc file included below holds the meta-object code for the Q_OBJECT class defined in this
// source, so it has to come after the class.
TALLYHAND_TEST(KeyFilterTest)
#include "tst_keyfilter.moc"
