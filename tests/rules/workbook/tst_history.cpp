/*
 * Runs the workbook's undo history through single steps, nested steps, typing, dropped steps and
 * signals, and checks what undo and redo put back. The broad test takes named pairs of preparation
 * and change from one table: it prepares a workbook, snapshots it with `everything`, makes the
 * change as one step, then goes back and forth between the two snapshots. The remaining tests
 * build small sequences by hand and look at the count, the step texts and single cells.
 * Preparation done outside a step is not recorded, so a count of 1 afterwards means the change
 * alone.
 */
#include "grid.h"
#include "history.h"
#include "inningschoice.h"
#include "sheetprofile.h"
#include "sortgrid.h"
#include "teamops.h"
#include "teamtexts.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

using workbooktesting::everything;

namespace {

using Change = std::function<void(Workbook &)>;

// One row of the undo and redo test. `prepare` runs outside any step and sets the state undo must
// return to; `change` runs inside a single step. `sheet` is handed to that step and is also the
// sheet `sheetRestored` must name, provided it has a grid at that moment.
struct Case {
    SheetKind sheet;
    Change prepare;
    Change change;
};

// A batting sheet with four players whose averages differ, a team name and its caption.
void battingTeam(Workbook &book)
{
    Grid &grid = book.grid(SheetKind::Batting);
    // Cooney has a name and no figures, which leaves row 4, column 2 empty for the recalculation
    // case to fill.
    const QStringList rows[] = {
        {"Casey", "10", "2"}, {"Flynn", "8", "4"}, {"Blake", "9", "3"}, {"Cooney", "", ""}};
    for (int index = 0; index < 4; ++index)
        for (int column = 0; column < 3; ++column)
            grid.setText(1 + index, 1 + column, rows[index].at(column));
    grid.setText(2, 12, QStringLiteral(".500"));
    // The cursor rests away from the first cell, so a step that moves it must also bring it back
    // to row 4, column 2.
    grid.setCurrentCell(4, 2);
    book.setCaption(SheetKind::Batting,
                    sheetProfile(SheetKind::Batting).teamCaption(QStringLiteral("mudville")));
    book.setTeamName(QStringLiteral("mudville"));
}

void pitchers(Workbook &book)
{
    Grid &grid = book.grid(SheetKind::Pitching);
    grid.setText(1, 1, QStringLiteral("Ace"));
    grid.setText(1, 2, QStringLiteral("7"));
    grid.setText(1, 6, QStringLiteral("3"));
    grid.setText(2, 1, QStringLiteral("Deuce"));
    grid.setText(2, 2, QStringLiteral("4"));
    grid.setText(2, 6, QStringLiteral("1"));
    // This has to differ from the 9 that two of the cases set, otherwise the innings would not
    // change in them and undo would have no 7 to bring back.
    book.setInningsPerGame(7);
}

// The key serves three times: as the test row's name, as the step's name, and as the text expected
// from `undoText` and `redoText`.
const std::map<QString, Case> &cases()
{
    // Being static, the table is built once and outlives each test row, so the test may hold a
    // reference to a Case in it.
    static const std::map<QString, Case> table = {
        {"one cell",
         {SheetKind::Batting, battingTeam,
          [](Workbook &book) {
              // Row 5 lies below the four players. The cursor moves inside the step, so undo has
              // to clear the name and also return the cursor to row 4, column 2.
              book.grid(SheetKind::Batting).setCurrentCell(5, 1);
              book.grid(SheetKind::Batting).setCurrentText(QStringLiteral("Barrows"));
          }}},
        {"a row's recalculation",
         {SheetKind::Batting, battingTeam,
          [](Workbook &book) {
              Grid &grid = book.grid(SheetKind::Batting);
              grid.setCurrentCell(4, 2);
              grid.setCurrentText(QStringLiteral("5"));
              // The recalculation shares the step with the typed 5, so one undo takes back both
              // the entry and whatever was worked out from it.
              sheetProfile(SheetKind::Batting).recalc(grid, 4, 2, book.inningsPerGame());
          }}},
        {"a sort",
         {SheetKind::Batting, battingTeam,
          [](Workbook &book) {
              // Column 3 holds 2, 4, 3 and a blank for rows 1 to 4, so a descending sort has to
              // move rows: Flynn's 4 goes above Casey's 2.
              SortGrid(book.grid(SheetKind::Batting), 3, SortDirection::Descending,
                       Grid::FirstPlayerRow, Grid::LastPlayerRow);
          }}},
        {"clearing all, three sheets made",
         {SheetKind::Fielding, battingTeam, [](Workbook &book) { ClearAllSheets(book); }}},
        {"loading a team",
         {SheetKind::Batting,
          [](Workbook &book) {
              // Batting, pitching and innings are all filled first, so undoing the load has to
              // bring back work on more than one sheet.
              battingTeam(book);
              pitchers(book);
          },
          [](Workbook &book) {
              // A true result from `LoadTeam` means failure. A failing QVERIFY returns from this
              // lambda only, so the test function itself still runs on to its own checks.
              QVERIFY(!LoadTeam(book, TeamFileName::fromChosenPath(
                                          teamtexts::fixturePath(QStringLiteral("tigers.dat")))));
          }}},
        {"discarding the batting grid",
         {SheetKind::Batting, battingTeam,
          [](Workbook &book) { book.discardGrid(SheetKind::Batting); }}},
        {"discarding the pitching grid",
         {SheetKind::Pitching, pitchers,
          [](Workbook &book) {
              // Grid and innings change in the same step, so a single undo must restore the
              // pitchers together with the 7 innings.
              book.discardGrid(SheetKind::Pitching);
              book.setInningsPerGame(9); // as a pitching sheet made again might read it
          }}},
        {"the innings",
         {SheetKind::Pitching, pitchers, [](Workbook &book) { ApplyInnings(book, 9); }}},
        {"a caption alone",
         {SheetKind::Stolen, [](Workbook &book) { book.grid(SheetKind::Stolen); },
          [](Workbook &book) { book.setCaption(SheetKind::Stolen, QStringLiteral("Steals")); }}},
    };
    return table;
}

// The callers' lambdas capture locals by reference and the tests read the result on the next line,
// so this relies on `step` running `change` before it returns.
void recordedStep(Workbook &book, const QString &name, SheetKind sheet,
                  const std::function<void()> &change)
{
    book.history().step(name, sheet, change);
}

} // namespace

// Tests of the undo history. Each test builds a Workbook of its own, so no steps carry over from
// one to the next and they may run in any order.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoRestoreEverything_data()
    {
        QTest::addColumn<QString>("name");
        // Only the name goes into the data table; the test finds the Case by it. Since the rows
        // come from the same map, `at` cannot miss.
        for (const auto &[name, unused] : cases())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Every cell, current cell, caption, sheet, the team name and the innings come back.
    void undoAndRedoRestoreEverything()
    {
        QFETCH(QString, name);
        const Case &test = cases().at(name);
        Workbook book;
        test.prepare(book);
        const QStringList before = everything(book);
        // The spy starts before the step is recorded, so a `sheetRestored` sent while recording
        // would also be caught and would fail the first check after undo.
        QSignalSpy shown(&book.history(), &WorkbookHistory::sheetRestored);

        recordedStep(book, name, test.sheet, [&] { test.change(book); });
        const QStringList after = everything(book);
        // Without this, a change that did nothing would have equal snapshots, and the undo
        // comparisons would pass without proving anything.
        QVERIFY2(after != before, "the change changed nothing");
        QCOMPARE(book.history().count(), 1);
        QCOMPARE(book.history().undoText(), name);

        // The sheet of the step is shown when it has a grid afterwards.
        const auto showsItsSheet = [&] {
            // `existingGrid` only looks, whereas `grid` would make the sheet and so alter the
            // workbook under test. For the discarded batting grid the signal is expected after
            // undo, when the grid is back, and must be absent after redo.
            const bool expected = book.existingGrid(test.sheet) != nullptr;
            // The size is tested first because `takeFirst` needs an entry. Taking the entry out
            // also empties the spy for the next undo or redo.
            const bool told =
                shown.size() == 1 && shown.takeFirst().first().value<SheetKind>() == test.sheet;
            return expected ? told : shown.isEmpty();
        };
        // The second round shows that a step survives being undone and redone and can be used
        // again with the same result.
        for (int round = 0; round < 2; ++round) {
            book.history().undo();
            QCOMPARE(everything(book), before);
            QVERIFY(!book.history().canUndo());
            QCOMPARE(book.history().redoText(), name);
            QVERIFY(showsItsSheet());
            book.history().redo();
            QCOMPARE(everything(book), after);
            QVERIFY(!book.history().canRedo());
            QVERIFY(showsItsSheet());
        }
        QCOMPARE(book.history().count(), 1);
    }

    // Steps begun while another is open join it and lose their own names. Changes made between
    // them, outside any inner step, belong to the outer one as well.
    void stepsInsideAStepAreOne()
    {
        Workbook book;
        battingTeam(book);
        const QStringList before = everything(book);
        WorkbookHistory &history = book.history();
        history.beginStep(QStringLiteral("Apply Best Batting Order"));
        recordedStep(book, QStringLiteral("inner"), SheetKind::Batting,
                     [&] { book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("A")); });
        book.grid(SheetKind::Batting).setText(2, 1, QStringLiteral("B"));
        recordedStep(book, QStringLiteral("inner"), SheetKind::Fielding,
                     [&] { book.grid(SheetKind::Fielding).setText(1, 1, QStringLiteral("C")); });
        // Closes the step opened by `beginStep`; the two calls must pair up. Three changes were
        // made, yet the count below is 1.
        history.endStep();
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.undoText(), QStringLiteral("Apply Best Batting Order"));
        // The fielding sheet was first made inside the step, so going back to `before` means
        // removing that sheet and not merely emptying its cell.
        history.undo();
        QCOMPARE(everything(book), before);
    }

    void aChangeOfNothingLeavesNoStep_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("nothing") << 0;
        QTest::newRow("only the cursor") << 1;
        QTest::newRow("a text written as it was") << 2;
    }

    void aChangeOfNothingLeavesNoStep()
    {
        QFETCH(int, what);
        Workbook book;
        battingTeam(book);
        // A real step comes first, so the test can see that an empty one neither adds to the count
        // nor replaces the undo text.
        recordedStep(book, QStringLiteral("One"), SheetKind::Batting,
                     [&] { book.grid(SheetKind::Batting).setText(9, 1, QStringLiteral("Kept")); });
        // Created after "One" was recorded, so that step's own text change is not counted and the
        // expected number of signals is 0.
        QSignalSpy undoText(&book.history(), &WorkbookHistory::undoTextChanged);
        recordedStep(book, QStringLiteral("Nothing"), SheetKind::Batting, [&] {
            Grid &grid = book.grid(SheetKind::Batting);
            if (what == 1)
                grid.setCurrentCell(7, 7);
            if (what == 2)
                grid.setText(1, 1, grid.text(1, 1));
        });
        QCOMPARE(book.history().count(), 1);
        QCOMPARE(book.history().undoText(), QStringLiteral("One"));
        QCOMPARE(undoText.size(), 0);
    }

    // The keys typed into one cell are one step, until the cursor leaves the cell.
    void typingInOneCellIsOneStep()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Batting);
        grid.setCurrentCell(2, 1);
        const QStringList start = everything(book);
        WorkbookHistory &history = book.history();
        // The step's name is built from the cursor's row at each key, and the new text from what
        // the cell holds then, as typing in a window would do.
        const auto type = [&](const QString &text) {
            history.typing(SheetKind::Batting, QStringLiteral("Typing in Row %1").arg(grid.row()),
                           [&] { grid.setCurrentText(grid.currentText() + text); });
        };
        type(QStringLiteral("C"));
        type(QStringLiteral("a"));
        type(QStringLiteral("y"));
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.undoText(), QStringLiteral("Typing in Row 2"));

        grid.setCurrentCell(3, 2); // an arrow key: no step, but it ends the typing
        // Taken after the cursor moved, so undoing "42" must leave the cursor at row 3, column 2,
        // while the next undo takes it back to row 2, column 1.
        const QStringList name = everything(book);
        type(QStringLiteral("4"));
        type(QStringLiteral("2"));
        QCOMPARE(history.count(), 2);
        QCOMPARE(history.undoText(), QStringLiteral("Typing in Row 3"));
        const QStringList count = everything(book);

        history.undo();
        QCOMPARE(everything(book), name);
        // One undo removes all three letters, since they were merged into a single step.
        history.undo();
        QCOMPARE(everything(book), start);
        history.redo();
        history.redo();
        QCOMPARE(everything(book), count);
    }

    void aKeyThatMovesOnEndsTheTyping()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Stolen);
        WorkbookHistory &history = book.history();
        // With `moveOn` the cursor leaves the cell inside the same typing call, after the text is
        // written.
        const auto key = [&](const QString &text, bool moveOn) {
            history.typing(SheetKind::Stolen, QStringLiteral("Typing"), [&] {
                grid.setCurrentText(grid.currentText() + text);
                if (moveOn)
                    grid.setCurrentCell(grid.row(), grid.column() + 1);
            });
        };
        key(QStringLiteral("Ty"), false);
        key(QStringLiteral("e"), true); // Tab: it still belongs to the cell it left
        key(QStringLiteral("5"), false);
        // "Ty" and "e" make one step and "5" the second: a key counts for the cell where it began,
        // even if the cursor ends elsewhere.
        QCOMPARE(history.count(), 2);
        history.undo();
        QCOMPARE(grid.text(1, 1), QStringLiteral("Tye"));
        QCOMPARE(grid.text(1, 2), QString());
        // The second step began in column 2, after the move, so undoing it leaves the cursor
        // there. The move itself belongs to the first step and goes back with the next undo.
        QCOMPARE(grid.column(), 2);
        history.undo();
        QCOMPARE(grid.text(1, 1), QString());
        QCOMPARE(grid.column(), 1);
    }

    void typingTakenBackLeavesNoStep()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Fielding);
        WorkbookHistory &history = book.history();
        recordedStep(book, QStringLiteral("Paste Field"), SheetKind::Fielding,
                     [&] { grid.setText(5, 1, QStringLiteral("x")); });
        // Leaves a step waiting to be redone, so the test can see what typing does to it.
        history.undo();
        QVERIFY(history.canRedo());
        const auto set = [&](const QString &text) {
            history.typing(SheetKind::Fielding, QStringLiteral("Typing"),
                           [&] { grid.setCurrentText(text); });
        };
        set(QStringLiteral("Z"));
        // The count is 1 as before, but it is a different step: the typing has dropped the undone
        // paste and taken its place.
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.undoText(), QStringLiteral("Typing"));
        set(QString()); // Backspace
        // Emptying the cell restores the state from before the typing, so its step is removed. The
        // paste dropped by the first key does not return, which leaves the history empty.
        QCOMPARE(history.count(), 0);
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo()); // the typing replaced what was undone
    }

    void anotherStepOrUndoEndsTheTyping()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Batting);
        WorkbookHistory &history = book.history();
        const auto type = [&](const QString &text) {
            history.typing(SheetKind::Batting, QStringLiteral("Typing"),
                           [&] { grid.setCurrentText(grid.currentText() + text); });
        };
        type(QStringLiteral("A"));
        recordedStep(book, QStringLiteral("Other"), SheetKind::Fielding,
                     [&] { book.grid(SheetKind::Fielding).setText(1, 1, QStringLiteral("F")); });
        type(QStringLiteral("B"));
        // The cursor never left the cell, yet "B" did not join "A", because the fielding step came
        // between them.
        QCOMPARE(history.count(), 3);
        history.undo();
        QCOMPARE(grid.currentText(), QStringLiteral("A"));
        type(QStringLiteral("C")); // after an undo the cell starts a step of its own
        // Still 3: "C" replaces the undone "B" and stands after "A" and "Other".
        QCOMPARE(history.count(), 3);
        history.undo();
        QCOMPARE(grid.currentText(), QStringLiteral("A"));
    }

    void aNewStepDropsWhatWasUndone()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Batting);
        for (const char *text : {"one", "two", "three"})
            recordedStep(book, QString::fromLatin1(text), SheetKind::Batting,
                         [&] { grid.setText(1, 1, QString::fromLatin1(text)); });
        book.history().undo();
        book.history().undo();
        // The next step to redo is the one undone last, so "two" comes before "three".
        QCOMPARE(book.history().redoText(), QStringLiteral("two"));
        recordedStep(book, QStringLiteral("four"), SheetKind::Batting,
                     [&] { grid.setText(2, 1, QStringLiteral("four")); });
        QVERIFY(!book.history().canRedo());
        // "one" and "four" remain; "two" and "three" were dropped by the new step.
        QCOMPARE(book.history().count(), 2);
        book.history().undo();
        book.history().undo();
        QCOMPARE(grid.text(1, 1), QString());
        QCOMPARE(grid.text(2, 1), QString());
    }

    void keepsTheNewestSteps()
    {
        // Twenty steps more than the history holds, so exactly steps 0 to 19 fall off the old end.
        constexpr int Made = WorkbookHistory::MaxSteps + 20;
        Workbook book;
        Grid &grid = book.grid(SheetKind::Pitching);
        for (int step = 0; step < Made; ++step)
            recordedStep(book, QStringLiteral("step %1").arg(step), SheetKind::Pitching,
                         [&] { grid.setText(1 + step % 25, 1, QStringLiteral("v%1").arg(step)); });
        QCOMPARE(book.history().count(), WorkbookHistory::MaxSteps);
        QVERIFY(WorkbookHistory::MaxSteps >= 500);
        int undone = 0;
        // Counts real undos instead of relying on `count`, so the number of steps kept is
        // confirmed in a second way.
        while (book.history().canUndo()) {
            book.history().undo();
            ++undone;
        }
        QCOMPARE(undone, WorkbookHistory::MaxSteps);
        // Back to where the oldest step kept began: steps 0 to 19 (step s wrote row s + 1)
        // stay done.
        for (int row = 1; row <= 25; ++row)
            QCOMPARE(grid.text(row, 1), row <= 20 ? QStringLiteral("v%1").arg(row - 1) : QString());
    }

    void signalsFollowTheHistory()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Batting);
        WorkbookHistory &history = book.history();
        QSignalSpy canUndo(&history, &WorkbookHistory::canUndoChanged);
        QSignalSpy canRedo(&history, &WorkbookHistory::canRedoChanged);
        QSignalSpy undoText(&history, &WorkbookHistory::undoTextChanged);
        QSignalSpy redoText(&history, &WorkbookHistory::redoTextChanged);

        recordedStep(book, QStringLiteral("Sort by Avg."), SheetKind::Batting,
                     [&] { grid.setText(1, 1, QStringLiteral("x")); });
        history.undo();
        history.redo();

        // Collects the first argument of each call in order, so the comparisons cover the values
        // sent as well as how many signals there were.
        const auto values = [](const QSignalSpy &spy) {
            QVariantList shown;
            for (const QVariantList &call : spy)
                shown << call.first();
            return shown;
        };
        QCOMPARE(values(canUndo), (QVariantList{true, false, true}));
        // Two values against three for `canUndo`: recording the step sends nothing here, because
        // there was nothing to redo before it either.
        QCOMPARE(values(canRedo), (QVariantList{true, false}));
        QCOMPARE(values(undoText), (QVariantList{"Sort by Avg.", "", "Sort by Avg."}));
        QCOMPARE(values(redoText), (QVariantList{"Sort by Avg.", ""}));
    }

    // A window made while a step is put back may change things on its own; that is no step.
    void undoMakesNoSteps()
    {
        Workbook book;
        // Stands in for a window that writes into its sheet as soon as the grid is made, and does
        // so through a step of its own.
        connect(&book, &Workbook::gridCreated, &book, [&](SheetKind kind) {
            book.history().step(QStringLiteral("made"), kind,
                                [&] { book.grid(kind).setText(25, 1, QStringLiteral("made")); });
        });
        Grid *grid = &book.grid(SheetKind::Fielding);
        // Outside undo and redo the listener's step is recorded as usual, which proves that the
        // listener works.
        QCOMPARE(book.history().count(), 1);
        // Cleared outside a step, so the listener's "made" would be a real change when undo makes
        // the grid again. An unchanged text would leave no step anyway and prove nothing.
        grid->setText(25, 1, QString());
        recordedStep(book, QStringLiteral("Close Fielding Stats"), SheetKind::Fielding,
                     [&] { book.discardGrid(SheetKind::Fielding); });
        QCOMPARE(book.history().count(), 2);
        book.history().undo();
        // Making the grid again has set off the listener, but its step must not be recorded. If it
        // were, it would drop the undone close, and the redo below would have nothing to do.
        QCOMPARE(book.history().count(), 2);
        QVERIFY(book.existingGrid(SheetKind::Fielding));
        book.history().redo();
        QCOMPARE(book.history().count(), 2);
        QVERIFY(!book.existingGrid(SheetKind::Fielding));
    }
};

TALLYHAND_TEST(HistoryTest)
#include "tst_history.moc"
