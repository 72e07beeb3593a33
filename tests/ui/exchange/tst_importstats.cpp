/*
 * Drives the stats import and the spreadsheet export from a sheet's own actions, with the fake
 * desktop standing in for the user. An import test hands file bytes and a preview script to
 * importFrom(), which queues the path, installs the script as the modal handler and triggers the
 * action. When that returns, the test compares the grids, the undo history and what the desktop
 * recorded. Window and desktop are new for each test, while the temporary folder lasts as long as
 * the test object.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "history.h"
#include "importfixtures.h"
#include "shownmainwindow.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Reads top-level items only; the row must exist, since topLevelItem() gives null outside the
// range.
QStringList rowTexts(const QTreeWidget &tree, int row)
{
    QStringList texts;
    for (int column = 0; column < tree.columnCount(); ++column)
        texts << tree.topLevelItem(row)->text(column);
    return texts;
}

// Names stay the same when a menu text is reworded. A separator is an action too and gives an
// entry of its own.
QStringList itemNames(const QMenu &menu)
{
    QStringList names;
    for (const QAction *item : menu.actions())
        names << item->objectName();
    return names;
}

// Clicks a control of the preview as the coach does.
void click(QDialog &dialog, const char *name)
{
    // A failed check here returns from click() only, so the script that called it runs on with the
    // test already marked as failed.
    auto *control = dialog.findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(control, name);
    QVERIFY2(control->isVisible() && control->isEnabled(), name);
    // Check boxes and radio buttons answer only on their mark and text. The click goes near the
    // left edge, because the default centre can fall on blank space in a wide control.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

} // namespace

// File > Import Stats... through the real windows: the file dialog, the preview and its
// choices, the sheets filled in one undo step; and Report > Export Sheet as Spreadsheet...
class ImportStatsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileAndReportMenusOfferThem_data();
    void fileAndReportMenusOfferThem();
    void phoneAppSeasonThroughThePreview();
    void refusedCellsStopUntilLeftOut();
    void theSheetInFrontAddingToItsCounts();
    void aFileThatCannotBeImportedIsTold();
    void cancelChangesNothing();
    void spreadsheetExportWritesTheWorkbook();

private:
    // Writes the file, answers the file dialog with it and runs Import Stats from the sheet,
    // the preview handled by `preview`, shown as the coach sees it.
    void importFrom(SheetKind kind, const QByteArray &bytes,
                    const std::function<void(QDialog &)> &preview);

    ShownMainWindow shown;
    QTemporaryDir folder;
};

void ImportStatsTest::init()
{
    // When this fails, Qt Test skips the test function, so the tests can use the window without
    // checking it.
    QVERIFY(shown.open());
}

void ImportStatsTest::cleanup()
{
    // The window goes before the desktop, which it was given by reference.
    shown.close();
}

void ImportStatsTest::importFrom(SheetKind kind, const QByteArray &bytes,
                                 const std::function<void(QDialog &)> &preview)
{
    // The same name serves each import, and the file is overwritten.
    const QString path = folder.filePath(QStringLiteral("season.csv"));
    QVERIFY(testfiles::writeFile(path, bytes));
    shown.desktop->openAnswers.enqueue(path);
    // The handler must be in place before the trigger, which runs the whole import. It holds the
    // script by reference, so it is meant for this one call.
    shown.desktop->modalHandler = [&](QDialog &dialog) {
        dialog.show();
        // If the preview never shows, the script is skipped and the dialog's untouched result,
        // which is Rejected, goes back.
        if (QTest::qWaitForWindowExposed(&dialog))
            preview(dialog);
        // Closes a preview that the script left open; after an accept or reject it is hidden
        // already.
        dialog.hide();
        return dialog.result();
    };
    shown.openSheet(kind).action(QStringLiteral("importstats"))->trigger();
}

void ImportStatsTest::fileAndReportMenusOfferThem_data()
{
    QTest::addColumn<SheetKind>("kind");
    // One row for each sheet, named by its caption, so a failure tells which sheet it was; init()
    // and cleanup() run around each row.
    for (const SheetKind kind : AllSheetKinds)
        QTest::newRow(qPrintable(sheetProfile(kind).caption)) << kind;
}

void ImportStatsTest::fileAndReportMenusOfferThem()
{
    QFETCH(SheetKind, kind);
    SheetWindow &sheet = shown.openSheet(kind);
    QAction *import = sheet.action(QStringLiteral("importstats"));
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("&Import Stats..."));
    const QStringList file = itemNames(*sheet.menus().first());
    // Before Restore Earlier Version and Exit, after the sheet's own items.
    QCOMPARE(file.mid(file.size() - 3),
             (QStringList{"importstats", "restoreversion", sheet.profile().names.exit}));
    QAction *xlsx = sheet.action(QStringLiteral("exportxlsx"));
    QVERIFY(xlsx);
    QCOMPARE(xlsx->text(), QStringLiteral("Export Sheet as &Spreadsheet..."));
}

void ImportStatsTest::phoneAppSeasonThroughThePreview()
{
    using namespace importfixtures;
    Workbook &book = shown.window->workbook();
    // A player already in row 1 lets the preview show both a match ("row 1") and new lines below
    // him.
    book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Pat O'Neil"));
    // Empties the history, so that the single step counted after the import is the import's own.
    book.history().clear();
    // Filled while the preview is up and compared afterwards, where a failed comparison ends the
    // test and not just the lambda.
    QStringList players, columns;
    QString whyNot;
    importFrom(
        SheetKind::Batting,
        encoded(phoneAppSeason(defaultPitchingHeadings(), defaultFieldingHeadings()), "utf-8"),
        [&](QDialog &dialog) {
            // A mismatch leaves the lambda before the import is clicked, so the later checks fail
            // as well.
            QCOMPARE(dialog.objectName(), QStringLiteral("ImportStatsForm"));
            auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("players"));
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                players << rowTexts(*list, row).join(u'|');
            auto *map = dialog.findChild<QTreeWidget *>(QStringLiteral("columns"));
            for (int row = 0; row < map->topLevelItemCount(); ++row)
                columns << rowTexts(*map, row).join(u'|');
            // Read before the click: an empty text means that nothing holds the import back.
            whyNot = dialog.findChild<QLabel *>(QStringLiteral("whynot"))->text();
            click(dialog, "import");
        });
    QCOMPARE(shown.desktop->modalWindows, QStringList{"ImportStatsForm"});
    QCOMPARE(whyNot, QString());
    // Each line is the name, the line in the file and one place per sheet, blank where the player
    // gets no row. Rows are counted sheet by sheet: Jo is row 3 in batting, after Pat and José,
    // but row 2 in pitching, where Pat has none.
    QCOMPARE(players,
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez|3|new, row 2|new, row 1|new, row 1|new, row 1",
                          "Pat O'Neil|4|row 1|new, row 2||new, row 2",
                          "Jo Smith, Jr.|5|new, row 3|new, row 3|new, row 2|"}));
    // Each line is the column letter, its heading, the section, and the target or why it is
    // ignored. Letters run on after Z as in a spreadsheet: BC is 2 * 26 + 3, the 55th column.
    QVERIFY(columns.contains("A|Number||ignored: the player's number, which the sheets do not "
                             "keep"));
    QVERIFY(columns.contains("B|Last||the player's name"));
    QVERIFY(columns.contains("F|AB|Batting|Batting Stats: ab"));
    QVERIFY(columns.contains("G|AVG|Batting|ignored: a rate: the sheets work out their own"));
    QVERIFY(columns.contains("BC|IP|Pitching|Pitching Stats: ip (whole innings: 5.2 is 5)"));

    QCOMPARE(book.grid(SheetKind::Batting).text(2, 1), QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez"));
    QCOMPARE(book.grid(SheetKind::Batting).text(2, 2), QStringLiteral("35"));
    QCOMPARE(book.grid(SheetKind::Pitching).text(2, 1), QStringLiteral("Jo Smith, Jr."));
    QCOMPARE(book.grid(SheetKind::Pitching).text(2, 2), QStringLiteral("10"));
    QCOMPARE(book.history().count(), 1);
    // One Undo takes the whole import back.
    shown.window->sheet(SheetKind::Batting).action(QStringLiteral("undo"))->trigger();
    QCOMPARE(book.grid(SheetKind::Batting).text(2, 1), QString());
    // Undo may leave the pitching sheet absent or present but blank; both pass.
    QVERIFY(!book.existingGrid(SheetKind::Pitching)
            || book.existingGrid(SheetKind::Pitching)->text(2, 1).isEmpty());
    // The name typed before the import is not part of the undone step.
    QCOMPARE(book.grid(SheetKind::Batting).text(1, 1), QStringLiteral("Pat O'Neil"));
}

void ImportStatsTest::refusedCellsStopUntilLeftOut()
{
    const QByteArray bytes = "Name,AB,H\r\nAnn,x,3\r\nBea,4,1\r\n";
    bool stopped = false;
    QStringList problems;
    importFrom(SheetKind::Fielding, bytes, [&](QDialog &dialog) {
        auto *import = dialog.findChild<QPushButton *>(QStringLiteral("import"));
        stopped = !import->isEnabled();
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("problems"));
        for (int row = 0; row < list->count(); ++row)
            problems << list->item(row)->text();
        // Leaving out comes first: click() insists on an enabled button, and Import is disabled
        // until then.
        click(dialog, "leaveout");
        click(dialog, "import");
    });
    QVERIFY(stopped);
    QCOMPARE(problems, QStringList{"line 2, column B (AB): \"x\" is not a count from 0 to 999"});
    const Grid &batting = shown.window->workbook().grid(SheetKind::Batting);
    // Only the refused cell is left out: Ann keeps her row and her 3 hits, with her at bats blank.
    QCOMPARE(batting.rowTexts(1).mid(0, 3), (QStringList{"Ann", "", "3"}));
    // Ann's hits without her at bats do not add up, as the batting sheet says once; the sheet
    // the import came from is in front again.
    QCOMPARE(shown.desktop->messageTexts(), QStringList{"You numbers do not add up corectly"});
    QCOMPARE(shown.window->mdiArea().activeSubWindow(), &shown.window->sheet(SheetKind::Fielding));
    QCOMPARE(batting.rowTexts(2).mid(0, 3), (QStringList{"Bea", "4", "1"}));
}

void ImportStatsTest::theSheetInFrontAddingToItsCounts()
{
    Workbook &book = shown.window->workbook();
    book.grid(SheetKind::Stolen).setRowTexts(1, {"Babe Ruth", "3", "1", "0.750"});
    // The name comes in two columns and must be joined to match the row already there; AB is there
    // to show that another sheet's column is passed over.
    const QByteArray bytes = "First,Last,AB,SB,CS\r\nBabe,Ruth,10,2,1\r\n";
    QStringList headings;
    importFrom(SheetKind::Stolen, bytes, [&](QDialog &dialog) {
        click(dialog, "thissheet");
        click(dialog, "addcounts");
        // Read after the choices, as they decide the columns: a single sheet is left beside Player
        // and Line.
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("players"));
        for (int column = 0; column < list->columnCount(); ++column)
            headings << list->headerItem()->text(column);
        click(dialog, "import");
    });
    QCOMPARE(headings, (QStringList{"Player", "Line", "Stolen Bases"}));
    // Counts are added and the rate worked out afresh: 3 + 2 stolen, 1 + 1 caught, and 5 / 7 gives
    // 0.714.
    QCOMPARE(book.grid(SheetKind::Stolen).rowTexts(1),
             (QStringList{"Babe Ruth", "5", "2", "0.714"}));
    QVERIFY(!book.existingGrid(SheetKind::Batting)
            || book.existingGrid(SheetKind::Batting)->text(1, 1).isEmpty());
    QCOMPARE(book.history().undoText(), QStringLiteral("Import Stats"));
}

void ImportStatsTest::aFileThatCannotBeImportedIsTold()
{
    // The script is empty because the file is turned down before a preview opens, as the empty
    // list of modal windows confirms.
    importFrom(SheetKind::Pitching, "Name,Shoe size\r\nAnn,9\r\n", [](QDialog &) {});
    QVERIFY(shown.desktop->modalWindows.isEmpty());
    // A name column alone is not enough, as it fills no counts; the message lists the file's
    // headings in their order.
    QCOMPARE(shown.desktop->messageTexts(),
             QStringList{"The file " + QDir::toNativeSeparators(folder.filePath("season.csv"))
                         + " cannot be imported: none of its headings names a column of the "
                           "sheets (Name, Shoe size)."});
}

void ImportStatsTest::cancelChangesNothing()
{
    Workbook &book = shown.window->workbook();
    // Compared with the count before the import, so steps already in the history do not matter.
    const int steps = book.history().count();
    importFrom(SheetKind::Batting, "Name,AB\r\nAnn,3\r\n",
               [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Shows that the preview did open, so the blank cell below comes from cancelling and not from
    // an import that never started.
    QCOMPARE(shown.desktop->modalWindows, QStringList{"ImportStatsForm"});
    QCOMPARE(book.grid(SheetKind::Batting).text(1, 1), QString());
    QCOMPARE(book.history().count(), steps);
}

void ImportStatsTest::spreadsheetExportWritesTheWorkbook()
{
    shown.window->workbook().grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Ann"));
    const QString path = folder.filePath(QStringLiteral("tigers.xlsx"));
    shown.desktop->saveAnswers.enqueue(path);
    shown.openSheet(SheetKind::Fielding).action(QStringLiteral("exportxlsx"))->trigger();
    QCOMPARE(shown.desktop->saveRequests.constLast().defaultSuffix, QStringLiteral("xlsx"));
    QCOMPARE(shown.desktop->saveRequests.constLast().title,
             QStringLiteral("Export Sheet as Spreadsheet"));
    // An xlsx file is a zip archive, and these four bytes open one; the contents are not read
    // here.
    QVERIFY(testfiles::readFile(path).startsWith("PK\x03\x04"));
    QVERIFY(shown.desktop->quiet());

    // A file that cannot be written is told, naming it.
    const QString nowhere = folder.filePath(QStringLiteral("no such folder/tigers.xlsx"));
    // The folder in this path is never made, so the file cannot be created.
    shown.desktop->saveAnswers.enqueue(nowhere);
    shown.openSheet(SheetKind::Fielding).action(QStringLiteral("exportxlsx"))->trigger();
    // Exactly one message, so the first export must have told nothing.
    QCOMPARE(shown.desktop->messages.size(), 1);
    QVERIFY(shown.desktop->messages.at(0).text.contains(QDir::toNativeSeparators(nowhere)));
}

// Adds the class to the suite's list before main runs, under the name that the first argument can
// choose.
TALLYHAND_TEST(ImportStatsTest)
#include "tst_importstats.moc"
