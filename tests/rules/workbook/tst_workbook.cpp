/*
 * Drives Workbook objects directly, asking for grids by sheet kind and comparing cells, captions
 * and the cursor, with QSignalSpy counting what the book or grid announces. The innings tests also
 * go through the free functions LoadInningsSetting, ChooseInnings and ApplyInnings, which act on
 * the book handed to them. Tests that load or store the setting first make a temporary folder the
 * current one, and switch back at their end. A spy counts only what is emitted after it is made,
 * so its place among the calls matters.
 */
#include "grid.h"
#include "inningschoice.h"
#include "inningssetting.h"
#include "sheetprofile.h"
#include "testregistry.h"
#include "workbook.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The workbook on its own: grids made on first use and discarded with their sheet, captions,
// and the innings per game as one value for the whole program.
class WorkbookTest : public QObject
{
    Q_OBJECT

private slots:
    void gridIsMadeOnceWithHeadings_data();
    void gridIsMadeOnceWithHeadings();
    void discardedSheetComesBackEmpty();
    void captionsAreTold();
    void inningsChoiceHoldsForTheRun();
    void inningsComeFromTheFileWhenStored();
    void inningsRecalculateWithoutMovingTheCursor();
};

// One row per sheet kind. The headings leave out column 0, which has row numbers instead of a
// heading.
void WorkbookTest::gridIsMadeOnceWithHeadings_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("caption");
    QTest::newRow("batting") << SheetKind::Batting
                             << QStringList{"Name", "ab",   "hits", "1b",   "2b",
                                            "3b",   "hr",   "bb",   "ko",   "rbi",
                                            "runs", " avg", "obp%", "slg%", "bo"}
                             << "Batting Stats";
    QTest::newRow("fielding") << SheetKind::Fielding
                              << QStringList{"Name",   "put outs", "assists",
                                             "errors", "chances",  "fielding%"}
                              << "Fielding Stats";
    QTest::newRow("pitching") << SheetKind::Pitching
                              << QStringList{"Name", "ip",  "hits", "bb",   "so",
                                             "er",   "won", "loss", "save", "era"}
                              << "Pitching Stats";
    QTest::newRow("stolen") << SheetKind::Stolen << QStringList{"Name", "stolen", "caught", "avg."}
                            << "Stolen Bases";
}

void WorkbookTest::gridIsMadeOnceWithHeadings()
{
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, headings);
    QFETCH(QString, caption);

    Workbook book;
    QSignalSpy created(&book, &Workbook::gridCreated);
    // existingGrid only looks and makes nothing, so it can show that no grid is there yet. The
    // caption is already available at this point.
    QVERIFY(!book.existingGrid(kind));
    QCOMPARE(book.caption(kind), caption);

    Grid &grid = book.grid(kind);
    // A second request must return the very same object, which is why addresses are compared and
    // the signal count stays at one.
    QCOMPARE(&book.grid(kind), &grid);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<SheetKind>(), kind);
    // One more than the headings because of column 0: batting has 15 headings and so 16 columns.
    // For the same reason column 1 is compared with heading 0 below.
    QCOMPARE(grid.columns(), headings.size() + 1);
    for (int column = 1; column < grid.columns(); ++column)
        QCOMPARE(grid.text(0, column), headings.at(column - 1));
    QCOMPARE(grid.text(25, 0), QStringLiteral(" 25"));
    // The cursor starts on the first cell below the headings and right of the row numbers.
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.column(), 1);
    // Making one grid must not bring any of the others into being.
    for (const SheetKind other : AllSheetKinds)
        QCOMPARE(book.existingGrid(other) != nullptr, other == kind);
}

void WorkbookTest::discardedSheetComesBackEmpty()
{
    Workbook book;
    Grid &batting = book.grid(SheetKind::Batting);
    // Text, cursor, caption and team name are all moved off their starting values, so that each
    // reset can be seen after the discard.
    batting.setText(3, 1, QStringLiteral("Ruth"));
    batting.setCurrentCell(3, 4);
    book.setCaption(SheetKind::Batting, QStringLiteral("Batting Stats for the SOX Team"));
    book.setTeamName(QStringLiteral("sox"));
    book.grid(SheetKind::Fielding).setText(2, 1, QStringLiteral("Cobb"));

    QSignalSpy discarded(&book, &Workbook::gridDiscarded);
    book.discardGrid(SheetKind::Batting);
    QCOMPARE(discarded.count(), 1);
    QVERIFY(!book.existingGrid(SheetKind::Batting));
    QCOMPARE(book.caption(SheetKind::Batting), QStringLiteral("Batting Stats"));
    // Discarding the batting sheet clears the team name as well as the caption.
    QCOMPARE(book.teamName(), QString());

    // Fetched anew: the book let go of the earlier grid, so the reference taken at the top no
    // longer stands for its batting sheet.
    Grid &again = book.grid(SheetKind::Batting);
    QCOMPARE(again.text(3, 1), QString());
    QCOMPARE(again.row(), 1);
    QCOMPARE(again.column(), 1);
    // The other sheet keeps its contents through the discard.
    QCOMPARE(book.grid(SheetKind::Fielding).text(2, 1), QStringLiteral("Cobb"));

    book.discardGrid(SheetKind::Stolen); // never made: nothing to tell
    QCOMPARE(discarded.count(), 1);
}

void WorkbookTest::captionsAreTold()
{
    Workbook book;
    QSignalSpy changed(&book, &Workbook::captionChanged);
    book.setCaption(SheetKind::Pitching, QStringLiteral("Pitching Stats for the CUBS Team"));
    // The same caption again changes nothing and must stay silent, so the count below is 1 for two
    // calls.
    book.setCaption(SheetKind::Pitching, QStringLiteral("Pitching Stats for the CUBS Team"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<SheetKind>(), SheetKind::Pitching);
    QCOMPARE(book.caption(SheetKind::Pitching), QStringLiteral("Pitching Stats for the CUBS Team"));
}

// A choice that could not be stored holds for the rest of the run, even when the pitching
// sheet is closed and made again (which reads the settings file).
void WorkbookTest::inningsChoiceHoldsForTheRun()
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The current folder has to be switched before this, since a relative name is resolved against
    // it.
    QDir().mkdir(inningssetting::fileName()); // a folder in its place: nothing can be stored

    Workbook book;
    book.grid(SheetKind::Pitching);
    LoadInningsSetting(book);
    // With nothing readable in the file's place, loading leaves the count at 6.
    QCOMPARE(book.inningsPerGame(), 6);
    // A returned value means that the choice could not be stored; the count still becomes 9.
    QVERIFY(ChooseInnings(book, 9).has_value());
    QCOMPARE(book.inningsPerGame(), 9);

    book.discardGrid(SheetKind::Pitching);
    book.grid(SheetKind::Pitching);
    LoadInningsSetting(book);
    // Loading again finds no stored count and must not fall back to 6.
    QCOMPARE(book.inningsPerGame(), 9);
    // Switched back before the temporary folder is removed, which happens when the locals are
    // destroyed.
    QDir::setCurrent(before);
}

void WorkbookTest::inningsComeFromTheFileWhenStored()
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());

    Workbook book;
    Grid &pitching = book.grid(SheetKind::Pitching);
    pitching.setText(1, 1, QStringLiteral("Young"));
    // Column 2 holds innings pitched, column 6 earned runs and column 10 the average that is
    // worked out from them.
    pitching.setText(1, 2, QStringLiteral("14"));
    pitching.setText(1, 6, QStringLiteral("3"));
    // Away from the starting cell, so that a cursor reset by the recalculation would show.
    pitching.setCurrentCell(4, 2);
    QVERIFY(!ChooseInnings(book, 7).has_value());
    // 3 earned runs in 14 innings over games of 7 innings: exactly 1.5.
    QCOMPARE(pitching.text(1, 10), QStringLiteral("1.50"));
    QCOMPARE(pitching.row(), 4);
    QCOMPARE(pitching.column(), 2);

    // No choice is ever made on this second book; LoadInningsSetting alone runs between making its
    // grid and the check for 7.
    Workbook later;
    later.grid(SheetKind::Pitching);
    LoadInningsSetting(later);
    QCOMPARE(later.inningsPerGame(), 7);
    QDir::setCurrent(before);
}

// A new innings count rewrites every earned run average; the cursor never leaves its cell.
void WorkbookTest::inningsRecalculateWithoutMovingTheCursor()
{
    Workbook book;
    Grid &pitching = book.grid(SheetKind::Pitching);
    // Each row gets different numbers with the same ratio: row 5 has 5 earned runs in 10 innings,
    // and 5 × 6 / 10 = 3.00. One expected text therefore serves all rows.
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        pitching.setText(row, 2, QString::number(row * 2)); // innings pitched
        pitching.setText(row, 6, QString::number(row));     // earned runs
    }
    pitching.setCurrentCell(12, 3);
    // Made after the cursor is placed, so that this move is not counted.
    QSignalSpy moves(&pitching, &Grid::currentCellChanged);

    ApplyInnings(book, 6);
    // row earned runs in 2 × row innings over games of 6 innings: 3.00 on every row.
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        QCOMPARE(pitching.text(row, 10), QStringLiteral("3.00"));
    // The final position alone would miss a cursor that went away and came back; the signal count
    // would not.
    QCOMPARE(moves.count(), 0);
    QCOMPARE(pitching.row(), 12);
    QCOMPARE(pitching.column(), 3);
}

TALLYHAND_TEST(WorkbookTest)
#include "tst_workbook.moc"
