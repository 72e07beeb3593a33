#include "grid.h"
#include "history.h"
#include "teamops.h"
#include "testregistry.h"
#include "workbook.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One step that writes a text into a batting cell.
void write(Workbook &book, int row, const QString &text)
{
    book.history().step(QStringLiteral("write"), SheetKind::Batting,
                        [&] { book.grid(SheetKind::Batting).setText(row, 1, text); });
}

// A key typed into the current cell, as the sheet window types it.
void type(Workbook &book, const QString &key)
{
    Grid &grid = book.grid(SheetKind::Batting);
    book.history().typing(SheetKind::Batting, QStringLiteral("Typing"),
                          [&] { grid.setCurrentText(grid.currentText() + key); });
}

} // namespace

// Whether the workbook holds changes not yet saved, as the undo history's clean state tells.
class CleanStateTest : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoLeadBackToTheSavedState()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        QVERIFY(history.isClean());
        write(book, 1, QStringLiteral("Casey"));
        write(book, 2, QStringLiteral("Flynn"));
        QVERIFY(!history.isClean());
        history.setClean();
        QVERIFY(history.isClean());
        write(book, 3, QStringLiteral("Blake"));
        QVERIFY(!history.isClean());
        history.undo();
        QVERIFY(history.isClean());
        history.undo();
        QVERIFY(!history.isClean()); // before the save
        history.redo();
        QVERIFY(history.isClean());
        history.redo();
        QVERIFY(!history.isClean());
    }

    // Undone back before the save, a new step makes the saved state unreachable.
    void aNewStepAfterUndoingPastTheSaveLeavesNothingClean()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        write(book, 1, QStringLiteral("Casey"));
        history.setClean();
        history.undo();
        write(book, 1, QStringLiteral("Cooney"));
        QVERIFY(!history.isClean());
        history.undo();
        QVERIFY(!history.isClean()); // the first, empty workbook was not saved either
        history.redo();
        QVERIFY(!history.isClean());
    }

    // Keys typed after a save, in the cell typed before it, are a step of their own.
    void typingAfterASaveIsAStepOfItsOwn()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        Grid &grid = book.grid(SheetKind::Batting);
        grid.setCurrentCell(1, 2);
        type(book, QStringLiteral("1"));
        history.setClean();
        type(book, QStringLiteral("2"));
        QCOMPARE(grid.text(1, 2), QStringLiteral("12"));
        QVERIFY(!history.isClean());
        history.undo();
        QCOMPARE(grid.text(1, 2), QStringLiteral("1"));
        QVERIFY(history.isClean());
    }

    // Keys that take their own typing back come back to the saved state.
    void typingTakenBackIsCleanAgain()
    {
        Workbook book;
        Grid &grid = book.grid(SheetKind::Batting);
        grid.setCurrentCell(1, 1);
        type(book, QStringLiteral("K"));
        QVERIFY(!book.history().isClean());
        book.history().typing(SheetKind::Batting, QStringLiteral("Typing"),
                              [&] { grid.setCurrentText(QString()); });
        QVERIFY(book.history().isClean());
    }

    // Marked inside a step (a load), the state at the step's end is the saved one.
    void markedInsideAStepCountsFromItsEnd()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        write(book, 1, QStringLiteral("Casey"));
        history.step(QStringLiteral("Load"), SheetKind::Batting, [&] {
            book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Flynn"));
            history.setClean();
            book.grid(SheetKind::Batting).setText(2, 1, QStringLiteral("Blake"));
        });
        QVERIFY(history.isClean());
        history.undo();
        QVERIFY(!history.isClean());
        QCOMPARE(book.grid(SheetKind::Batting).text(1, 1), QStringLiteral("Casey"));
    }

    // The saved state dropped off the end of the history can never come back.
    void theSavedStateDroppedOffTheHistoryIsGone()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        for (int step = 0; step <= WorkbookHistory::MaxSteps; ++step)
            write(book, 1 + step % 25, QStringLiteral("v%1").arg(step));
        bool everClean = false;
        while (history.canUndo()) {
            history.undo();
            everClean = everClean || history.isClean();
        }
        QVERIFY(!everClean);
    }

    // Opening sheets and closing empty ones changes nothing a team file holds.
    void closingAnEmptySheetChangesNoWork()
    {
        Workbook book;
        book.history().step(QStringLiteral("Close Fielding Stats"), SheetKind::Fielding, [&] {
            book.grid(SheetKind::Fielding);
            book.discardGrid(SheetKind::Fielding);
        });
        book.grid(SheetKind::Pitching).setText(1, 1, QStringLiteral("Ace"));
        book.history().step(QStringLiteral("Close Pitching Stats"), SheetKind::Pitching,
                            [&] { book.discardGrid(SheetKind::Pitching); });
        QCOMPARE(book.history().count(), 1);
        QVERIFY(!book.history().isClean()); // Ace went with the pitching sheet
    }

    void cleanChangedFollowsTheHistory()
    {
        Workbook book;
        WorkbookHistory &history = book.history();
        QSignalSpy spy(&history, &WorkbookHistory::cleanChanged);
        write(book, 1, QStringLiteral("Casey"));
        history.undo();
        history.redo();
        history.setClean();
        QVariantList told;
        for (const QVariantList &call : spy)
            told << call.first();
        QCOMPARE(told, (QVariantList{false, true, false, true}));
    }

    // A save that wrote the file, or found it holding the same bytes, leaves nothing unsaved;
    // one that failed leaves the changes unsaved.
    void savingMakesTheWorkbookClean()
    {
        QTemporaryDir folder;
        Workbook book;
        write(book, 1, QStringLiteral("Casey"));
        const QString missing = folder.filePath(QStringLiteral("no such folder/tigers.dat"));
        QVERIFY(SaveTeam(book, TeamFileName::fromChosenPath(missing)));
        QVERIFY(!book.history().isClean());

        const TeamFileName team =
            TeamFileName::fromChosenPath(folder.filePath(QStringLiteral("tigers.dat")));
        QVERIFY(!SaveTeam(book, team));
        QVERIFY(book.history().isClean());

        // Changed and changed back by other steps: the file holds these bytes already.
        write(book, 2, QStringLiteral("Flynn"));
        write(book, 2, QString());
        QVERIFY(!book.history().isClean());
        QVERIFY(!SaveTeam(book, team));
        QVERIFY(book.history().isClean());
    }
};

TALLYHAND_TEST(CleanStateTest)
#include "tst_cleanstate.moc"
