/*
 * Drives the main window through its menu items, icon bar and drop events, and checks the sheets,
 * dialogs and workbook that result. Each test gets a newly opened window from init(), and
 * cleanup() closes it. The fake desktop records help calls, modal windows and messages in place of
 * showing them to a user, and a test that wants a dialog answered sets modalHandler before it
 * triggers the action. Sheets other than batting are made on demand: sheet() creates a missing
 * one, while existingSheet() returns null for it, and many checks depend on that difference.
 */
#include "aboutform.h"
#include "appinfo.h"
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "history.h"
#include "iconbar.h"
#include "mainwindow.h"
#include "sheetkind.h"
#include "sheetwindow.h"
#include "shownmainwindow.h"
#include "teamops.h"
#include "testregistry.h"
#include "workbook.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Returns the titles in menu bar order with their & marks, so the expected lists check the
// mnemonics as well.
QStringList menuBarTitles(QMainWindow &window)
{
    QStringList titles;
    for (QAction *item : window.menuBar()->actions())
        titles << item->text();
    return titles;
}

// The item names that differ from sheet to sheet.
struct SheetItems {
    const char *help;
    const char *exit;
    const char *cascade;
    const char *tile;
};

// Maps a kind to the object names that its own menu items carry. For Count the switch falls out to
// an entry of null pointers, which must not be passed on as item names.
SheetItems itemsOf(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Count: break; // not a sheet
    case SheetKind::Batting: return {"helpme", "exitmenu", "cascadeicons", "tileicons"};
    case SheetKind::Fielding: return {"help", "exitdefense", "cascade", "tile"};
    case SheetKind::Pitching: return {"helpera", "exitera", "cascade", "tile"};
    case SheetKind::Stolen: return {"helpsb", "exitsb", "cascade", "tile"};
    }
    return {};
}

// Shared by the data functions that need one row for each sheet; the column name must match the
// QFETCH of the tests.
void addSheetKindColumn()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::newRow("batting") << SheetKind::Batting;
    QTest::newRow("fielding") << SheetKind::Fielding;
    QTest::newRow("pitching") << SheetKind::Pitching;
    QTest::newRow("stolen") << SheetKind::Stolen;
}

} // namespace

// QObject has to be the first base for moc. Qt Test calls init() and cleanup() around each data
// row too, so a sheet opened for one row is gone in the next.
class MainWindowTest
    : public QObject
    , private ShownMainWindow
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test body, so the tests can use window and desktop
    // without checking them.
    void init() { QVERIFY(open()); }

    void cleanup() { close(); }

    void startsWithTheEmptyBattingSheetMaximised()
    {
        // Stands for the widget handed to the main window, which must receive the same title as
        // the window itself.
        QWidget opening;
        // A second window beside the one from init(), built here so that its state is seen before
        // anything has acted on it.
        MainWindow started(*desktop, &opening);
        QCOMPARE(started.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(started.windowTitle(), QStringLiteral("Tallyhand 3.6 by Quorvex Software"));
        QCOMPARE(opening.windowTitle(), QStringLiteral("Tallyhand 3.6 by Quorvex Software"));
        QCOMPARE(AppVersionText, QStringLiteral("Version 3.6"));
        QCOMPARE(QCoreApplication::instance()->property("internalName").toString(),
                 QStringLiteral("Main"));
        QVERIFY(started.windowState() & Qt::WindowMaximized);

        SheetWindow *batting = started.existingSheet(SheetKind::Batting);
        QVERIFY(batting);
        QCOMPARE(batting->objectName(), QStringLiteral("MainForm"));
        QCOMPARE(batting->windowTitle(), QStringLiteral("Batting Stats"));
        QVERIFY(batting->isMaximized());
        // Row 0 and column 0 hold the headings, and the leading space is part of their text. That
        // is why the cursor is expected at 1, 1, the first cell for data.
        QCOMPARE(batting->grid().text(0, 12), QStringLiteral(" avg"));
        QCOMPARE(batting->grid().text(25, 0), QStringLiteral(" 25"));
        QCOMPARE(batting->grid().row(), 1);
        QCOMPARE(batting->grid().column(), 1);
        for (SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
            QVERIFY(!started.existingSheet(kind));
        QCOMPARE(menuBarTitles(started),
                 (QStringList{"&File", "&Edit", "&Sort", "&Report", "&Game", "&Window", "&Help"}));
    }

    void sheetGridsHaveTheirColumnWidthsAndFollowTheWindow_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<QList<int>>("twips"); // columns 1 on; the name column over the standard
        // Name columns are given as an addition to the standard width, so a change of the standard
        // moves them along with the plain columns.
        const int standard = StandardColumnTwips;
        QTest::newRow("batting")
            << SheetKind::Batting
            << QList<int>{
                   standard + 2000, 380,      380,      380, 380, 380, 380, 380, 380, 380, 390,
                   standard,        standard, standard, 547};
        QTest::newRow("fielding") << SheetKind::Fielding
                                  << QList<int>{standard + 1800, 880, 880, 880, 880, 880};
        QTest::newRow("pitching")
            << SheetKind::Pitching
            << QList<int>{standard + 1800, 480, 480, 480, 480, 480, 480, 480, 480, 580};
        QTest::newRow("stolen") << SheetKind::Stolen << QList<int>{standard + 1800, 880, 880, 880};
    }
    void sheetGridsHaveTheirColumnWidthsAndFollowTheWindow()
    {
        QFETCH(SheetKind, kind);
        QFETCH(QList<int>, twips);
        SheetWindow &sheet = window->sheet(kind);
        GridView &view = sheet.view();
        // Column 0 has no entry in the list, so the four widths of the stolen sheet mean five
        // columns. Twips are 1440 to the inch: at 96 dpi, 380 twips are 25.3 and round to 25
        // pixels, and 880 are 58.7 and round to 59.
        QCOMPARE(sheet.grid().columns(), int(twips.size()) + 1);
        // The twips are the least width; ColumnWidthTest checks where a column needs more.
        for (int column = 1; column < sheet.grid().columns(); ++column)
            QVERIFY(view.columnWidth(column)
                    >= qRound(twips.at(column - 1) * view.logicalDpiX() / 1440.0));

        // A maximised sheet takes its size from the area, so it must be in the normal state before
        // resize() can count.
        sheet.showNormal();
        sheet.resize(420, 300);
        const QSize before = view.size();
        sheet.resize(520, 360);
        // Comparing the growth rather than the size leaves the frame and title bar out of the sum:
        // 420 by 300 to 520 by 360 must reach the view in full.
        QCOMPARE(view.size(), before + QSize(100, 60));
        QVERIFY(sheet.rect().contains(view.geometry()));
    }

    void menuBarFollowsTheActiveSheet()
    {
        window->showSheet(SheetKind::Pitching);
        QCOMPARE(menuBarTitles(*window), (QStringList{"&File", "&Edit", "&Sort", "&Innings",
                                                      "&Report", "&Game", "&Window", "&Help"}));
        // Closing the active sheet hands the menu bar to the batting sheet, whose menus lack
        // Innings.
        window->existingSheet(SheetKind::Pitching)->close();
        QCOMPARE(menuBarTitles(*window),
                 (QStringList{"&File", "&Edit", "&Sort", "&Report", "&Game", "&Window", "&Help"}));
        window->existingSheet(SheetKind::Batting)->close();
        // The sheet may go away only once events are handled, so the test waits before it reads
        // the bar. With no sheet left, one item takes the place of all menus.
        QTRY_VERIFY(!window->existingSheet(SheetKind::Batting));
        QCOMPARE(menuBarTitles(*window), QStringList{"Click An Icon"});
    }

    void aClosedSheetComesBackEmpty()
    {
        SheetWindow &fielding = window->sheet(SheetKind::Fielding);
        fielding.grid().setText(3, 1, QStringLiteral("Casey"));
        fielding.close();
        // From here on the old reference must not be used; the sheet is fetched again below.
        QTRY_VERIFY(!window->existingSheet(SheetKind::Fielding));
        window->showSheet(SheetKind::Fielding);
        SheetWindow *again = window->existingSheet(SheetKind::Fielding);
        QVERIFY(again);
        // The text set in row 3 is gone, so closing a sheet discards its contents and not just its
        // window.
        QVERIFY(again->grid().text(3, 1).isEmpty());
        QCOMPARE(again->windowTitle(), QStringLiteral("Fielding Stats"));
        QVERIFY(again->isMaximized());
        QCOMPARE(window->mdiArea().activeSubWindow(), again);
    }

    void showingAMinimisedSheetBringsItBackMaximised()
    {
        SheetWindow &batting = window->sheet(SheetKind::Batting);
        batting.grid().setText(2, 1, QStringLiteral("Mudville"));
        window->showSheet(SheetKind::Stolen);
        // Another sheet was shown first, so the command has to both restore and activate this one.
        batting.showMinimized();
        batting.action(QStringLiteral("battingform"))->trigger();
        QVERIFY(batting.isMaximized());
        QCOMPARE(window->mdiArea().activeSubWindow(), &batting);
        // Unlike closing, minimising keeps the contents.
        QCOMPARE(batting.grid().text(2, 1), QStringLiteral("Mudville"));
    }

    void cascadeCreatesEverySheetInTheNormalState_data() { addSheetKindColumn(); }
    void cascadeCreatesEverySheetInTheNormalState()
    {
        QFETCH(SheetKind, kind);
        // In a new window this call makes the sheet of the row, and the cascade has to create
        // those still missing.
        window->sheet(kind).action(QLatin1String(itemsOf(kind).cascade))->trigger();
        for (SheetKind each : AllSheetKinds) {
            SheetWindow *sheet = window->existingSheet(each);
            QVERIFY(sheet);
            QVERIFY(!sheet->isMaximized() && !sheet->isMinimized());
        }
        // From the back to the front, each sheet a step further down and to the right, the
        // sheet that was active in front.
        QMdiSubWindow *active = window->mdiArea().activeSubWindow();
        // Stacking order runs from the bottom sheet to the top one, so the last entry is the one
        // in front. Creation order would not show which sheet covers which.
        const QList<QMdiSubWindow *> stack =
            window->mdiArea().subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.size(), 4);
        for (int index = 1; index < stack.size(); ++index) {
            QVERIFY(stack.at(index)->x() > stack.at(index - 1)->x());
            QVERIFY(stack.at(index)->y() > stack.at(index - 1)->y());
        }
        QCOMPARE(stack.constLast(), active);
        QCOMPARE(active, window->existingSheet(kind));

        // A later command that shows a sheet maximises it again.
        window->sheet(kind).action(QStringLiteral("pitchform"))->trigger();
        QVERIFY(window->existingSheet(SheetKind::Pitching)->isMaximized());
    }

    void tileStacksTheSheetsAcrossTheWholeWidth()
    {
        window->sheet(SheetKind::Batting).action(QStringLiteral("tileicons"))->trigger();
        // Sub-windows are placed in viewport coordinates, so the viewport and not the main window
        // gives the limits.
        const QRect area = window->mdiArea().viewport()->rect();
        QList<QRect> frames;
        for (SheetKind kind : AllSheetKinds) {
            SheetWindow *sheet = window->existingSheet(kind);
            QVERIFY(sheet && !sheet->isMaximized() && !sheet->isMinimized());
            frames << sheet->geometry();
        }
        QCOMPARE(frames.size(), 4);
        // The edge where the next frame must begin. QRect::bottom() is the last row inside the
        // frame: a frame at 0 with height 100 has bottom 99, and the next must start at 100. Gaps
        // and overlaps both fail.
        int top = 0;
        for (const QRect &frame : frames) {
            QCOMPARE(frame.left(), 0);
            QCOMPARE(frame.width(), area.width());
            QCOMPARE(frame.top(), top);
            top = frame.bottom() + 1;
        }
        // The last frame must end exactly at the lower edge, even if the height doesn't divide
        // evenly by four.
        QCOMPARE(top, area.height());
    }

    void arrangeIconsLinesUpMinimisedSheetsAlongTheBottom()
    {
        // Creates all the sheets, which the dereferenced existingSheet() calls below depend on.
        window->cascadeSheets();
        SheetWindow &fielding = *window->existingSheet(SheetKind::Fielding);
        SheetWindow &stolen = *window->existingSheet(SheetKind::Stolen);
        fielding.showMinimized();
        stolen.showMinimized();
        // Both are moved away from the bottom row, so they can't pass by already being in place.
        // Fielding is put to the right of stolen but is expected first, so the old x positions
        // don't decide the order.
        fielding.move(300, 40);
        stolen.move(120, 200);
        window->existingSheet(SheetKind::Batting)
            ->action(QStringLiteral("arrangeicons"))
            ->trigger();
        const int bottom = window->mdiArea().viewport()->rect().height();
        QCOMPARE(fielding.pos(), QPoint(0, bottom - fielding.height()));
        // The second icon starts where the first one ends, with no gap between them.
        QCOMPARE(stolen.pos(), QPoint(fielding.width(), bottom - stolen.height()));
        QVERIFY(fielding.isMinimized() && stolen.isMinimized());
    }

    void helpAlwaysOwnedByTheBattingSheet_data() { addSheetKindColumn(); }
    void helpAlwaysOwnedByTheBattingSheet()
    {
        QFETCH(SheetKind, kind);
        SheetWindow &sheet = window->sheet(kind);
        // The item name differs between sheets, while the text, the key and the resulting call
        // must be the same.
        QAction *help = sheet.action(QLatin1String(itemsOf(kind).help));
        QVERIFY(help);
        QCOMPARE(help->text(), QStringLiteral("&Help"));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        help->trigger();
        QCOMPARE(desktop->helpCalls.size(), 1);
        const FakeDesktop::HelpCall call = desktop->helpCalls.constFirst();
        // For the other three rows this shows that the owner is not the sheet whose item was
        // triggered.
        QCOMPARE(call.owner.data(), window->existingSheet(SheetKind::Batting));
        QCOMPARE(call.file, QStringLiteral("dugbook.hlp"));
        QCOMPARE(call.command, 3);
        QCOMPARE(call.data, 0);
    }

    void helpAfterTheBattingSheetWasClosedCreatesItAgain()
    {
        SheetWindow &pitching = window->sheet(SheetKind::Pitching);
        window->existingSheet(SheetKind::Batting)->close();
        // Waiting until the sheet is really gone makes sure that the help command has to create a
        // new one and can't find the old.
        QTRY_VERIFY(!window->existingSheet(SheetKind::Batting));
        pitching.action(QStringLiteral("helpera"))->trigger();
        SheetWindow *batting = window->existingSheet(SheetKind::Batting);
        QVERIFY(batting);
        QVERIFY(batting->isMaximized());
        QVERIFY(batting->grid().text(1, 1).isEmpty());
        // The new sheet owns the call, so it must exist before help is asked for.
        QCOMPARE(desktop->helpCalls.constLast().owner.data(), batting);
    }

    void aboutBoxShowsTheVersionAndGivesTheSheetBack()
    {
        SheetWindow &stolen = window->sheet(SheetKind::Stolen);
        QString caption;
        QString version;
        // Runs inside trigger() while the dialog is open, so the texts are copied out before
        // accept(). A dialog of another class leaves version empty and fails the comparison below.
        desktop->modalHandler = [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            if (auto *about = qobject_cast<AboutForm *>(&dialog))
                version = about->versionText();
            dialog.accept();
            return int(QDialog::Accepted);
        };
        stolen.action(QStringLiteral("about"))->trigger();
        QCOMPARE(desktop->modalWindows, QStringList{"AboutForm"});
        QCOMPARE(caption, QStringLiteral("About Tallyhand"));
        QCOMPARE(version, QStringLiteral("Version 3.6"));
        // Stolen was active before the box opened and must be active again after it.
        QCOMPARE(window->mdiArea().activeSubWindow(), &stolen);
    }

    void exitAsksAndEndsOnlyWhenConfirmed_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("exits");
        for (SheetKind kind : AllSheetKinds) {
            // A QByteArray lets + build the row name, such as "exitera cancelled"; two plain
            // character pointers can't be added.
            const QByteArray name = itemsOf(kind).exit;
            QTest::newRow(name + " confirmed") << kind << int(QDialog::Accepted) << 1;
            QTest::newRow(name + " cancelled") << kind << int(QDialog::Rejected) << 0;
        }
    }
    void exitAsksAndEndsOnlyWhenConfirmed()
    {
        QFETCH(SheetKind, kind);
        QFETCH(int, answer);
        QFETCH(int, exits);
        // Connected before the trigger, since a spy records only signals sent after it was made.
        QSignalSpy exited(window.get(), &MainWindow::exitConfirmed);
        // The dialog is closed with the same result that the handler returns, so both ways of
        // reading the answer agree.
        desktop->modalHandler = [answer](QDialog &dialog) {
            dialog.done(answer);
            return answer;
        };
        QAction *exit = window->sheet(kind).action(QLatin1String(itemsOf(kind).exit));
        QCOMPARE(exit->text(), QStringLiteral("E&xit"));
        QCOMPARE(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        exit->trigger();
        QCOMPARE(desktop->modalWindows, QStringList{"RUSureForm"});
        QCOMPARE(exited.count(), exits);
        QVERIFY(window->existingSheet(kind)); // nothing else changes
    }

    void iconBarOpensSheetsHelpAndExit()
    {
        QSignalSpy exited(window.get(), &MainWindow::exitConfirmed);
        IconBar &bar = window->iconBar();
        // Sends a press and a release as separate events at a point inside the button, so the
        // whole path from mouse to command is covered.
        const auto click = [&](IconAction action) {
            QWidget *button = bar.button(action);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        };
        click(IconAction::Stolen);
        QVERIFY(window->existingSheet(SheetKind::Stolen));
        // The sheet must be brought to the front as well as created.
        QCOMPARE(window->mdiArea().activeSubWindow(), window->existingSheet(SheetKind::Stolen));
        click(IconAction::Help);
        QCOMPARE(desktop->helpCalls.size(), 1);
        // The stolen sheet is active at this point, so the icon follows the same owner rule as the
        // menu items.
        QCOMPARE(desktop->helpCalls.constFirst().owner.data(),
                 window->existingSheet(SheetKind::Batting));
        click(IconAction::Exit);
        QCOMPARE(desktop->modalWindows, QStringList{"RUSureForm"});
        // No modalHandler is set in this test, so the question goes unconfirmed and the signal
        // must not be sent.
        QCOMPARE(exited.count(), 0); // closed by its frame: carry on
    }

    // A team file dropped on the window loads as Load Team Stats loads it; a drop of two files,
    // or of something that is not a file, is not taken.
    void aDroppedTeamFileLoads()
    {
        QTemporaryDir folder;
        // A workbook of its own writes the file, so the window's workbook stays empty until the
        // drop.
        Workbook saved;
        saved.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Dropped Player"));
        const QString path = folder.filePath(QStringLiteral("cubs.dat"));
        // An empty optional means that the save reported no error; without the file the later
        // checks would mean nothing.
        QCOMPARE(SaveTeam(saved, TeamFileName::fromChosenPath(path)), std::nullopt);

        // Sends the events of a drag and returns whether the window took it. As in a real drag,
        // the drop follows only if the enter event was accepted. Both events just point to the
        // mime data, so it has to live until the second one is handled.
        const auto drop = [this](const QList<QUrl> &urls) {
            QMimeData data;
            data.setUrls(urls);
            const QPoint at = window->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &dropped);
            return true;
        };
        const QUrl team = QUrl::fromLocalFile(path);
        QVERIFY(!drop({team, team}));
        QVERIFY(!drop({QUrl(QStringLiteral("https://example.org/cubs.dat"))}));
        // Neither refused drop may have changed the workbook.
        QCOMPARE(window->workbook().grid(SheetKind::Batting).text(1, 1), QString());
        // Gives the load something to replace, which the undo at the end must bring back.
        window->workbook().grid(SheetKind::Batting).setText(2, 1, QStringLiteral("Typed"));

        QVERIFY(drop({team}));
        QCOMPARE(window->workbook().grid(SheetKind::Batting).text(1, 1),
                 QStringLiteral("Dropped Player"));
        // The team name comes from the file name without its extension, in capitals: cubs.dat
        // gives CUBS.
        QCOMPARE(window->workbook().caption(SheetKind::Batting),
                 QStringLiteral("Batting Stats for the CUBS Team"));
        QVERIFY(desktop->messages.isEmpty());
        // Loaded as Load Team Stats loads: saved as it stands, and one step to take back.
        WorkbookHistory &history = window->workbook().history();
        QVERIFY(history.isClean());
        // The name of the step matches the menu command, though the load came from a drop.
        QCOMPARE(history.undoText(), QStringLiteral("Load Team Stats"));
        history.undo();
        // A single undo takes back the whole load, so the typed cell returns at once.
        QCOMPARE(window->workbook().grid(SheetKind::Batting).text(2, 1), QStringLiteral("Typed"));
    }
};

TALLYHAND_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
