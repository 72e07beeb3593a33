/*
 * Drives the sheet windows with key presses, mouse clicks and menu items, and checks that undo and
 * redo give back the work as it stood. A test usually fills the grids without leaving a step,
 * takes a snapshot of the workbook as a string list, acts through Coach, then compares later
 * snapshots with the first. Coach looks up the sheet in front for each action, because a close, an
 * undo or a redo may remove the window that was there. FakeDesktop answers the dialogs from
 * queues, so an answer has to be queued before the command that asks for it. The window, the coach
 * and the temporary folders are made anew for each test, and the coach must go before the window
 * it refers to. The last test mixes random actions and checks the whole history against snapshots
 * kept by history index.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "history.h"
#include "mainwindow.h"
#include "sheetwindow.h"
#include "shownmainwindow.h"
#include "teamops.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using workbooktesting::everything;
using workbooktesting::work;

namespace {

// The item names the tests reach, sheet by sheet.
struct SheetItems {
    SheetKind kind;
    const char *newItem;
    const char *load;
    const char *save;
    const char *add;
    const char *exit;
};

// One row per sheet in the order of the SheetKind values, because itemsOf() uses the kind itself
// as the index. A kind added or moved in the enum needs the same change here, or the tests would
// reach for another sheet's items.
constexpr SheetItems Items[] = {
    {SheetKind::Batting, "newteam", "loadteam", "saveteam", "additem", "exitmenu"},
    {SheetKind::Fielding, "newd", "loadd", "saved", "ADDITEM", "exitdefense"},
    {SheetKind::Pitching, "newera", "loadera", "saveera", "additem", "exitera"},
    {SheetKind::Stolen, "newsb", "loadsb", "savesb", "additem", "exitsb"},
};

const SheetItems &itemsOf(SheetKind kind)
{
    // There is no range check: the kind must have a row in Items.
    return Items[int(kind)];
}

// A season under way, written straight into the grids (no step): rows whose averages,
// batting-order numbers and counts differ, so that every sort and recalculation moves something.
void fillSeason(Workbook &book)
{
    // Rows and columns of the grid count from 1 here while the list counts from 0, so column 12
    // takes cells.at(11). Empty strings are written too, which keeps the later cells in their
    // columns.
    const auto put = [&](SheetKind kind, int row, const QStringList &cells) {
        Grid &grid = book.grid(kind);
        for (int column = 1; column <= int(cells.size()); ++column)
            grid.setText(row, column, cells.at(column - 1));
    };
    // Column 12 is column 3 over column 2, so Casey's 2 of 10 gives .200. The averages .200, .500,
    // .333, .167, .429 are in neither rising nor falling order, and so are the order numbers 4, 1,
    // 3, 2 in column 15. Barrows has no order number, which puts a blank among the values to be
    // sorted.
    const QStringList batting[] = {
        {"Casey", "10", "2", "1", "1", "", "", "1", "3", "1", "1", ".200", ".273", ".300", "4"},
        {"Flynn", "8", "4", "2", "1", "1", "", "2", "1", "2", "3", ".500", ".600", ".875", "1"},
        {"Blake", "9", "3", "3", "", "", "", "", "2", "", "1", ".333", ".333", ".333", "3"},
        {"Cooney", "6", "1", "1", "", "", "", "1", "1", "", "", ".167", ".286", ".167", "2"},
        {"Barrows", "7", "3", "1", "1", "", "1", "", "2", "3", "2", ".429", ".429", "1.000", ""},
    };
    for (int row = 0; row < 5; ++row)
        put(SheetKind::Batting, row + 1, batting[row]);
    // The last column is columns 2 and 3 together over column 5: Casey's 5 + 2 over 8 is .875. The
    // best value stands in the middle row, so a sort by it has to move rows.
    const QStringList fielding[] = {{"Casey", "5", "2", "1", "8", ".875"},
                                    {"Flynn", "9", "1", "", "10", "1.000"},
                                    {"Blake", "2", "4", "2", "8", ".750"}};
    for (int row = 0; row < 3; ++row)
        put(SheetKind::Fielding, row + 1, fielding[row]);
    // The last column is column 6 times 9 over column 2: Ace has 6 * 9 / 12 = 4.50 and Deuce 2 * 9
    // / 7 = 2.57. Trey has innings in column 2 but a blank result.
    const QStringList pitching[] = {{"Ace", "12", "9", "4", "11", "6", "2", "1", "", "4.50"},
                                    {"Deuce", "7", "8", "6", "5", "2", "1", "2", "1", "2.57"},
                                    {"Trey", "3", "2", "1", "4", "", "", "", "2", ""}};
    for (int row = 0; row < 3; ++row)
        put(SheetKind::Pitching, row + 1, pitching[row]);
    // The last column is column 2 over columns 2 and 3 together, 1 / 4 = .250 for Casey. Flynn has
    // more in column 2 but stands second, so sorting by stolen bases swaps the rows.
    const QStringList stolen[] = {{"Casey", "1", "3", ".250"}, {"Flynn", "6", "2", ".750"}};
    for (int row = 0; row < 2; ++row)
        put(SheetKind::Stolen, row + 1, stolen[row]);
}

// A key pressed and released on a widget, which the key may close: the release then goes
// nowhere, as the system would send it to whatever has the focus.
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The guarded pointer turns null if the key press destroys the widget; the bare pointer would
    // be left dangling and could not be tested.
    QPointer<QWidget> target(widget);
    QTest::keyPress(widget, key, modifiers);
    if (target)
        QTest::keyRelease(widget, key, modifiers);
}

// The coach at the keyboard: keys go to the grid of the sheet in front, commands are that
// sheet's menu items.
class Coach
{
public:
    // Keeps only a reference, so the ShownMainWindow must outlive the coach. The window and
    // desktop are read through it at each call and are never stored here.
    explicit Coach(ShownMainWindow &shown)
        : shown_(shown)
    {}

    MainWindow &window() { return *shown_.window; }
    FakeDesktop &desktop() { return *shown_.desktop; }
    Workbook &book() { return window().workbook(); }

    // The sheet in front; when every sheet is closed, the batting sheet is opened from the
    // icon bar first.
    SheetWindow &front()
    {
        // The active subwindow counts only if the main window still names it as the sheet of its
        // kind. Otherwise a window on its way out could receive the next key.
        auto *active = qobject_cast<SheetWindow *>(window().mdiArea().activeSubWindow());
        if (active && window().existingSheet(active->kind()) == active)
            return *active;
        // With no usable active sheet, the first open one in the order of AllSheetKinds is brought
        // to the front. Asking for the front sheet can therefore change which one is active.
        for (const SheetKind kind : AllSheetKinds)
            if (window().existingSheet(kind)) {
                window().showSheet(kind);
                return *window().existingSheet(kind);
            }
        window().showSheet(SheetKind::Batting);
        return *window().existingSheet(SheetKind::Batting);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(&front().view(), key, modifiers);
    }
    // The view is looked up once and gets the whole text, so this suits only text whose keys leave
    // the sheet open.
    void type(const QString &text) { QTest::keyClicks(&front().view(), text); }
    QAction *item(const QString &name) { return front().action(name); }
    // Triggers an item of the sheet in front. False means that the sheet has no item of that name;
    // true says only that the item was triggered, not that the work changed, so callers check the
    // result themselves.
    bool command(const QString &name)
    {
        QAction *found = item(name);
        if (!found)
            return false;
        found->trigger();
        return true;
    }
    // Undo and redo go in as key presses and not through the menu items, so the tests cover the
    // shortcuts along with the history.
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Y, Qt::ControlModifier); }
    void redoByShiftZ() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void closeFront()
    {
        front().close();
        // A deferred delete normally waits for the event loop, which does not run between two
        // lines of a test. Delivering those events here makes the closed window really go before
        // the caller looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void doubleClick(int row, int column)
    {
        // The cell is scrolled into view first, since visualRect() is in viewport coordinates and
        // a cell outside the visible part could not be hit. The click goes to the viewport because
        // that is the widget which receives an item view's mouse events.
        GridView &view = front().view();
        const QModelIndex cell = view.model()->index(row, column);
        view.scrollTo(cell);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    }
    QList<QAction *> sorts()
    {
        // The title is compared with its mnemonic mark, so "Sort" without the ampersand would not
        // match. A sheet without such a menu gives an empty list.
        for (QMenu *menu : front().menus())
            if (menu->title() == QLatin1String("&Sort"))
                return menu->actions();
        return {};
    }

private:
    ShownMainWindow &shown_;
};

// Accepts a null item and gives a readable text, so a missing item shows up as a failed comparison
// and not as a crash.
QString caption(QAction *item)
{
    return item ? item->text() : QStringLiteral("(no item)");
}

} // namespace

// Undo and redo through the real windows: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on Grid1, the Edit
// menu's items, each kind of step, and a long random mix taken all the way back and forward.
class UndoTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown_;
    // Refers to shown_, so init() makes it once the window is open and cleanup() drops it before
    // the window closes.
    std::unique_ptr<Coach> coach_;
    std::unique_ptr<QTemporaryDir> files_;
    std::unique_ptr<testfiles::TemporaryDataFolder> data_;

    Coach &coach() { return *coach_; }
    // Gives a path inside the test's own temporary folder; it does not create the file.
    QString file(const QString &name) const { return files_->filePath(name); }

    // Every sheet open and filled, the batting sheet in front; the history empty.
    void openSeason()
    {
        for (const SheetKind kind : AllSheetKinds)
            shown_.window->sheet(kind);
        // Filling leaves the history empty, and the tests count on that: after one action they
        // expect a history count of exactly 1.
        fillSeason(coach().book());
        shown_.openSheet(SheetKind::Batting);
    }

private slots:
    void init()
    {
        // Both folders are made before the window opens and dropped after it closes, so they exist
        // for as long as the window does.
        files_ = std::make_unique<QTemporaryDir>();
        data_ = std::make_unique<testfiles::TemporaryDataFolder>();
        QVERIFY(files_->isValid() && data_->isValid());
        QVERIFY(shown_.open());
        // Qt matches shortcuts against the active window. Without this wait Ctrl+Z could be sent
        // before the window is active and do nothing.
        QApplication::setActiveWindow(shown_.window.get());
        QVERIFY(QTest::qWaitForWindowActive(shown_.window.get()));
        coach_ = std::make_unique<Coach>(shown_);
    }

    void cleanup()
    {
        // Takes things down in the reverse order of init(). Resetting an empty pointer does
        // nothing, so this also holds when init() stopped half way.
        coach_.reset();
        shown_.close();
        files_.reset();
        data_.reset();
    }

    void editMenuEndsWithUndoAndRedo_data()
    {
        QTest::addColumn<SheetKind>("kind");
        // The New item's name labels the row because it differs on every sheet, whereas the add
        // item's name is shared by several.
        for (const SheetItems &items : Items)
            QTest::newRow(items.newItem) << items.kind;
    }

    void editMenuEndsWithUndoAndRedo()
    {
        QFETCH(SheetKind, kind);
        SheetWindow &sheet = shown_.openSheet(kind);
        QMenu *edit = nullptr;
        for (QMenu *menu : sheet.menus())
            if (menu->objectName() == QLatin1String("edit"))
                edit = menu;
        QVERIFY(edit);
        const QList<QAction *> items = edit->actions();
        // Makes sure the three positions counted from the end exist before at() is called with
        // them.
        QVERIFY(items.size() >= 3);
        QVERIFY(items.at(items.size() - 3)->isSeparator());
        QAction *undo = items.at(items.size() - 2);
        QAction *redo = items.at(items.size() - 1);
        QCOMPARE(undo->objectName(), QStringLiteral("undo"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(redo->objectName(), QStringLiteral("redo"));
        QCOMPARE(redo->text(), QStringLiteral("&Redo"));
        QCOMPARE(redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                      QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        // Nothing has been done yet, so both items are greyed and, as checked above, carry no step
        // name after Undo or Redo.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // The File menu offers the earlier versions just before Exit.
        QMenu *fileMenu = sheet.menus().first();
        const QList<QAction *> fileItems = fileMenu->actions();
        QCOMPARE(fileItems.last()->objectName(), QString::fromLatin1(itemsOf(kind).exit));
        QCOMPARE(fileItems.at(fileItems.size() - 2)->objectName(),
                 QStringLiteral("restoreversion"));
        QCOMPARE(fileItems.at(fileItems.size() - 2)->text(),
                 QStringLiteral("&Restore Earlier Version..."));
    }

    // The step text does more than label the row: the test picks its action by it. A text that no
    // branch knows is looked up in the Sort menu, so a new row needs either its own branch or a
    // sort item of that name. The name column is what must follow Undo and Redo in the menu.
    void eachStepUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<QString>("name");
        for (const auto &[step, kind, name] :
             std::initializer_list<std::tuple<const char *, SheetKind, const char *>>{
                 {"typing a name", SheetKind::Batting, "Typing in Row 6"},
                 {"typing a count, the row recalculated", SheetKind::Batting, "Typing in Row 2"},
                 {"typing that leaves by Tab", SheetKind::Stolen, "Typing in Row 2"},
                 {"Delete", SheetKind::Fielding, "Delete in Row 3"},
                 {"Paste Field", SheetKind::Stolen, "Paste Field"},
                 {"Add To Field", SheetKind::Pitching, "Add To Field"},
                 {"double-click add", SheetKind::Batting, "Add To Field"},
                 {"Sort by Avg.", SheetKind::Batting, "Sort by Avg."},
                 {"Sort by ERA", SheetKind::Pitching, "Sort by ERA"},
                 {"Sort by Fielding %", SheetKind::Fielding, "Sort by Fielding %"},
                 {"Sort by Batting Order", SheetKind::Batting, "Sort by Batting Order"},
                 {"Computer Batting Order", SheetKind::Batting, "Computer Batting Order"},
                 {"9 Innings per Game", SheetKind::Pitching, "9 Innings per Game"},
                 {"New", SheetKind::Fielding, "New Team"},
                 {"Load Team Stats", SheetKind::Stolen, "Load Team Stats"},
                 {"closing a sheet", SheetKind::Pitching, "Close Pitching Stats"},
             })
            QTest::newRow(step) << QString::fromLatin1(step) << kind << QString::fromLatin1(name);
    }

    void eachStepUndoesAndRedoes()
    {
        QFETCH(QString, step);
        QFETCH(SheetKind, kind);
        QFETCH(QString, name);
        openSeason();
        SheetWindow &sheet = shown_.openSheet(kind);
        Grid &grid = sheet.grid();
        FakeDesktop &desktop = coach().desktop();

        // Where the step starts, and a team file to load.
        if (step.startsWith(QLatin1String("typing a name")))
            grid.setCurrentCell(6, 1);
        if (step.startsWith(QLatin1String("typing a count")))
            grid.setCurrentCell(2, 2);
        if (step.startsWith(QLatin1String("typing that leaves")))
            grid.setCurrentCell(2, 3);
        if (step == QLatin1String("Delete"))
            grid.setCurrentCell(3, 2);
        if (step == QLatin1String("Paste Field") || step == QLatin1String("Add To Field"))
            grid.setCurrentCell(2, 3);
        if (step == QLatin1String("double-click add"))
            grid.setCurrentCell(4, 3); // where the double-click's first click puts the cursor
        if (step == QLatin1String("Load Team Stats")) {
            // The file is written from a workbook of its own, so neither the grids under test nor
            // their history are touched.
            Workbook lions;
            workbooktesting::fillAll(lions, QStringLiteral("lions"));
            QCOMPARE(SaveTeam(lions, TeamFileName::fromChosenPath(file("lions.dat"))),
                     std::nullopt);
        }
        // Taken once the cursor is placed and the file is written, so that whatever differs
        // afterwards comes from the step alone.
        const QStringList before = everything(coach().book());

        if (step.startsWith(QLatin1String("typing a name"))) {
            coach().type(QStringLiteral("Mudville"));
        } else if (step.startsWith(QLatin1String("typing a count"))) {
            coach().type(QStringLiteral("2"));
        } else if (step.startsWith(QLatin1String("typing that leaves"))) {
            coach().type(QStringLiteral("4"));
            coach().key(Qt::Key_Tab);
        } else if (step == QLatin1String("Delete")) {
            coach().key(Qt::Key_Delete);
        } else if (step == QLatin1String("Paste Field")) {
            desktop.clipboard = QStringLiteral("Casey at the Bat");
            QVERIFY(coach().command(QStringLiteral("pasteitem")));
        } else if (step == QLatin1String("Add To Field")) {
            desktop.inputAnswers.enqueue(QStringLiteral("3"));
            QVERIFY(coach().command(QStringLiteral("additem")));
        } else if (step == QLatin1String("double-click add")) {
            desktop.inputAnswers.enqueue(QStringLiteral("2"));
            coach().doubleClick(4, 3);
        } else if (step == QLatin1String("9 Innings per Game")) {
            // This item is found by its caption in any of the sheet's menus; the check below keeps
            // a missing one from being dereferenced.
            QAction *nine = nullptr;
            for (QMenu *menu : sheet.menus())
                for (QAction *item : menu->actions())
                    if (item->text() == QLatin1String("9 Innings per Game"))
                        nine = item;
            QVERIFY(nine);
            nine->trigger();
        } else if (step == QLatin1String("New")) {
            QVERIFY(coach().command(QString::fromLatin1(itemsOf(kind).newItem)));
        } else if (step == QLatin1String("Load Team Stats")) {
            desktop.openAnswers.enqueue(file("lions.dat"));
            QVERIFY(coach().command(QString::fromLatin1(itemsOf(kind).load)));
        } else if (step == QLatin1String("closing a sheet")) {
            // The sheet variable and its grid must not be used after this. The checks that follow
            // go through the coach or existingSheet() for that reason.
            coach().closeFront();
            QVERIFY(!shown_.window->existingSheet(kind));
        } else {
            bool found = false;
            // The mnemonic mark is taken out of the caption before comparing, wherever it stands.
            // An unknown step ends here too, and the check below then fails with its name.
            for (QAction *sort : coach().sorts())
                if (sort->text().remove(u'&') == step) {
                    sort->trigger();
                    found = true;
                }
            QVERIFY2(found, qPrintable(step));
        }
        const QStringList after = everything(coach().book());
        // Guards the test itself: a step that did nothing would make the comparison after undo
        // pass without proving anything.
        QVERIFY2(after != before, "the step changed nothing");

        // The item is read from whatever sheet is in front, which after closing the step's own
        // sheet is another one.
        QCOMPARE(caption(coach().item(QStringLiteral("undo"))), QStringLiteral("&Undo ") + name);
        QVERIFY(coach().item(QStringLiteral("undo"))->isEnabled());
        QVERIFY(!coach().item(QStringLiteral("redo"))->isEnabled());
        // One action is one step, even where typing also recalculated the row or a Tab moved the
        // cursor on.
        QCOMPARE(coach().book().history().count(), 1);

        coach().undo();
        QCOMPARE(everything(coach().book()), before);
        // The sheet of the step is in front again, its window made again if it was closed.
        QVERIFY(shown_.window->existingSheet(kind));
        QCOMPARE(shown_.window->mdiArea().activeSubWindow(), shown_.window->existingSheet(kind));
        QCOMPARE(caption(coach().item(QStringLiteral("redo"))), QStringLiteral("&Redo ") + name);
        // The only step has been taken back, so nothing is left to undo.
        QVERIFY(!coach().item(QStringLiteral("undo"))->isEnabled());

        coach().redo();
        QCOMPARE(everything(coach().book()), after);
        // A second round shows that a redone step can be undone again, and it gives the other redo
        // shortcut its turn.
        coach().undo();
        QCOMPARE(everything(coach().book()), before);
        coach().redoByShiftZ();
        QCOMPARE(everything(coach().book()), after);
        QVERIFY(!coach().item(QStringLiteral("redo"))->isEnabled());
    }

    // Each row puts a text into row 1 and types a key the cell must refuse. The plus would take
    // 999 to 1000, the name is already 23 characters long, and column 12 is worked out from the
    // other cells.
    void aRefusedKeyLeavesNoStep_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("keys");
        QTest::newRow("a computed column") << SheetKind::Batting << 12 << ".200"
                                           << "5";
        QTest::newRow("a count past 999") << SheetKind::Fielding << 2 << "999"
                                          << "+";
        QTest::newRow("a name at its longest")
            << SheetKind::Stolen << 1 << "Alexander Montgomery Jr"
            << "s";
    }

    void aRefusedKeyLeavesNoStep()
    {
        QFETCH(SheetKind, kind);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, keys);
        openSeason();
        SheetWindow &sheet = shown_.openSheet(kind);
        sheet.grid().setText(1, column, cell);
        sheet.grid().setCurrentCell(1, column);
        const QStringList before = everything(coach().book());
        // Forgets earlier beeps and messages, so the sum checked below can only come from the
        // refused key.
        coach().desktop().clearRecords();
        coach().type(keys);
        QCOMPARE(everything(coach().book()), before);
        // An unchanged grid alone would also fit a key that never arrived; a beep or a message
        // shows that it did arrive and was turned down.
        QVERIFY2(coach().desktop().beeps + coach().desktop().messages.size() > 0,
                 "the key was not refused");
        QVERIFY(!coach().book().history().canUndo());
        QVERIFY(!coach().item(QStringLiteral("undo"))->isEnabled());
    }

    // Typing joins into one step until the cursor leaves the cell. Six keys in column 1 make the
    // first step, "12" in column 2 the second and "3" in column 3 the third, while the moves
    // between them add none.
    void keysInOneCellAreOneStep()
    {
        openSeason();
        SheetWindow &sheet = shown_.openSheet(SheetKind::Pitching);
        // Row 4 is the first empty one below the three pitchers.
        sheet.grid().setCurrentCell(4, 1);
        const QStringList start = everything(coach().book());
        coach().type(QStringLiteral("Lefty"));
        coach().key(Qt::Key_Backspace);
        QCOMPARE(coach().book().history().count(), 1);
        coach().key(Qt::Key_Right); // the cursor leaves the cell
        const QStringList named = everything(coach().book());
        coach().type(QStringLiteral("12"));
        coach().key(Qt::Key_Right);
        coach().type(QStringLiteral("3"));
        QCOMPARE(coach().book().history().count(), 3);
        QCOMPARE(caption(coach().item(QStringLiteral("undo"))),
                 QStringLiteral("&Undo Typing in Row 4"));
        QCOMPARE(sheet.grid().text(4, 1), QStringLiteral("Left"));

        // Two undos take back the "3" and then the whole "12", which leaves only the name; the
        // third takes back the name with its Backspace.
        coach().undo();
        coach().undo();
        QCOMPARE(everything(coach().book()), named);
        coach().undo();
        QCOMPARE(everything(coach().book()), start);
    }

    // Saving in the middle of typing must neither add a step nor rename the last one. The single
    // undo afterwards still removes all of "Ruth" and leaves the cell empty.
    void saveIsNoStep()
    {
        openSeason();
        SheetWindow &sheet = shown_.openSheet(SheetKind::Fielding);
        sheet.grid().setCurrentCell(4, 1);
        coach().type(QStringLiteral("Ruth"));
        const int steps = coach().book().history().count();
        const QString undoCaption = caption(coach().item(QStringLiteral("undo")));
        coach().desktop().saveAnswers.enqueue(file("sox.dat"));
        QVERIFY(coach().command(QStringLiteral("saved")));
        QVERIFY(QFile::exists(file("sox.dat")));
        QCOMPARE(coach().book().history().count(), steps);
        QCOMPARE(caption(coach().item(QStringLiteral("undo"))), undoCaption);
        coach().undo();
        QCOMPARE(sheet.grid().text(4, 1), QString());
    }

    // Undo from another sheet shows the sheet the step happened on.
    void undoShowsTheSheetOfTheStep()
    {
        openSeason();
        shown_.openSheet(SheetKind::Stolen);
        QVERIFY(coach().command(QStringLiteral("sortbystolenbases")));
        SheetWindow &batting = shown_.openSheet(SheetKind::Batting);
        // The sheets share one history, so the batting sheet's menu names a step made on the
        // stolen bases sheet.
        QCOMPARE(caption(batting.action(QStringLiteral("undo"))),
                 QStringLiteral("&Undo Sort by Stolen Bases"));
        coach().undo();
        QCOMPARE(shown_.window->mdiArea().activeSubWindow(),
                 shown_.window->existingSheet(SheetKind::Stolen));
        // Being in front is not enough: without the focus, the coach's next real keystrokes would
        // not reach that grid.
        QVERIFY(shown_.window->existingSheet(SheetKind::Stolen)->view().hasFocus());
    }

    // New made the sheets it emptied; undoing it closes them again, from one of them too.
    void undoingNewClosesTheSheetsItMade()
    {
        // openSeason() is left out on purpose here: only the batting sheet is open, so New has
        // three sheets to make.
        SheetWindow &batting = shown_.openSheet(SheetKind::Batting);
        batting.grid().setCurrentCell(1, 1);
        coach().type(QStringLiteral("Casey"));
        coach().key(Qt::Key_Return);
        const QStringList typed = everything(coach().book());
        QVERIFY(coach().command(QStringLiteral("newteam")));
        for (const SheetKind kind : AllSheetKinds)
            QVERIFY(shown_.window->existingSheet(kind));
        // The undo is now typed into a sheet that this very undo closes.
        shown_.openSheet(SheetKind::Stolen);
        coach().undo();
        QCOMPARE(everything(coach().book()), typed);
        // The batting sheet was there before New and must stay, so it is not in this list.
        for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
            QVERIFY(!shown_.window->existingSheet(kind));
        QCOMPARE(shown_.window->mdiArea().activeSubWindow(),
                 shown_.window->existingSheet(SheetKind::Batting));
        coach().redo();
        QVERIFY(shown_.window->existingSheet(SheetKind::Stolen));
        QCOMPARE(shown_.window->existingSheet(SheetKind::Batting)->grid().text(1, 1), QString());
    }

    // Closing a sheet is one step; redone from that very sheet, it closes the window again.
    void aClosedSheetComesBackWithItsNumbers()
    {
        openSeason();
        SheetWindow &batting = shown_.openSheet(SheetKind::Batting);
        batting.grid().setCurrentCell(3, 4);
        const QStringList open = everything(coach().book());
        coach().closeFront();
        QVERIFY(!shown_.window->existingSheet(SheetKind::Batting));
        // The closed sheet has no menu any more, so the caption is read from whichever sheet the
        // coach finds in front.
        QCOMPARE(caption(coach().front().action(QStringLiteral("undo"))),
                 QStringLiteral("&Undo Close Batting Stats"));
        coach().undo();
        QCOMPARE(everything(coach().book()), open);
        // The sheet is asked for afresh, since the earlier reference belongs to the window that
        // was closed.
        SheetWindow *again = shown_.window->existingSheet(SheetKind::Batting);
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), QStringLiteral("Batting Stats"));
        QCOMPARE(shown_.window->mdiArea().activeSubWindow(), again);
        coach().redo(); // from the batting sheet itself
        QVERIFY(!shown_.window->existingSheet(SheetKind::Batting));
        coach().undo();
        QCOMPARE(everything(coach().book()), open);
    }

    // The coach saves over the wrong file and takes the earlier version back from the File
    // menu; the file itself changes only when he saves.
    void anEarlierVersionComesBack()
    {
        // The first save creates the team file and the second replaces it, which leaves exactly
        // one earlier version, the season. Loading in between makes the tigers the current team,
        // whose versions the command then lists.
        openSeason();
        FakeDesktop &desktop = coach().desktop();
        const QString tigers = file("tigers.dat");
        desktop.saveAnswers.enqueue(tigers);
        QVERIFY(coach().command(QStringLiteral("saveteam")));
        desktop.openAnswers.enqueue(tigers);
        QVERIFY(coach().command(QStringLiteral("loadteam")));
        const QStringList season = work(coach().book());

        // Next season typed over it and saved over the team file by mistake.
        QVERIFY(coach().command(QStringLiteral("newteam")));
        coach().type(QStringLiteral("Rookie"));
        desktop.saveAnswers.enqueue(tigers);
        QVERIFY(coach().command(QStringLiteral("saveteam")));
        QVERIFY(desktop.messages.isEmpty());
        const QByteArray wrong = testfiles::readFile(tigers);
        const QStringList rookies = work(coach().book());

        // Queues the choice of the first version in the list, before the command that asks for it.
        desktop.versionAnswers.enqueue(0);
        shown_.openSheet(SheetKind::Fielding);
        QVERIFY(coach().command(QStringLiteral("restoreversion")));
        QCOMPARE(desktop.events.filter(QStringLiteral("versions:")),
                 QStringList{"versions:tigers"});
        QCOMPARE(desktop.versionLists.size(), 1);
        const QList<TeamVersion> versions = desktop.versionLists.first();
        QCOMPARE(versions.size(), 1);
        // The summary fits the season and not the rookie's file: five batting rows were filled,
        // and their first three names are given.
        QCOMPARE(versions.first().players, 5);
        QCOMPARE(versions.first().firstNames, (QStringList{"Casey", "Flynn", "Blake"}));

        QCOMPARE(work(coach().book()), season);
        QCOMPARE(coach().book().caption(SheetKind::Fielding),
                 QStringLiteral("Fielding Stats for the TIGERS Team"));
        // Restoring changes the workbook only: the file still holds, byte for byte, what the
        // mistaken save wrote.
        QCOMPARE(testfiles::readFile(tigers), wrong);
        QCOMPARE(caption(coach().item(QStringLiteral("undo"))),
                 QStringLiteral("&Undo Restore Earlier Version"));
        coach().undo();
        QCOMPARE(work(coach().book()), rookies);
        coach().redo();
        desktop.saveAnswers.enqueue(tigers);
        QVERIFY(coach().command(QStringLiteral("saved")));
        // The file is read into a separate workbook, so the check cannot be met by what is still
        // in the grids. Row 2 tells the two apart, since the mistaken save had a single name typed
        // in row 1.
        Workbook reloaded;
        QCOMPARE(LoadTeam(reloaded, TeamFileName::fromChosenPath(tigers)), std::nullopt);
        QCOMPARE(reloaded.grid(SheetKind::Batting).text(2, 1), QStringLiteral("Flynn"));
    }

    void noVersionsIsSaid_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("text");
        QTest::newRow("no team loaded")
            << false
            << "No team has been loaded. Load the team whose earlier version you want, then "
               "choose Restore Earlier Version again.";
        QTest::newRow("a team never saved over")
            << true << "There are no earlier versions of the team file sox.dat.";
    }

    void noVersionsIsSaid()
    {
        QFETCH(bool, loaded);
        QFETCH(QString, text);
        openSeason();
        FakeDesktop &desktop = coach().desktop();
        if (loaded) {
            // A first save has no older file to keep, so the team is loaded but has no versions.
            desktop.saveAnswers.enqueue(file("sox.dat"));
            QVERIFY(coach().command(QStringLiteral("saveteam")));
            desktop.openAnswers.enqueue(file("sox.dat"));
            QVERIFY(coach().command(QStringLiteral("loadteam")));
        }
        // Counted after the load, which is a step of its own; the command that only shows a
        // message must add nothing to it.
        const int steps = coach().book().history().count();
        desktop.clearRecords();
        QVERIFY(coach().command(QStringLiteral("restoreversion")));
        QCOMPARE(desktop.messageTexts(), QStringList{text});
        QCOMPARE(desktop.messages.first().caption, QStringLiteral("Tallyhand"));
        QVERIFY(desktop.versionLists.isEmpty());
        QCOMPARE(coach().book().history().count(), steps);
    }

    void randomEditingUndoesAndRedoesWhole_data();
    void randomEditingUndoesAndRedoesWhole();
};

// ---------------------------------------------------------------------------------------------
// A random mix of every kind of step through the windows; then every step undone with Ctrl+Z,
// each undo passing through the work as it stood after that step, back to the start; then
// redone with Ctrl+Y to the end. TALLYHAND_RANDOM_STEPS and TALLYHAND_RANDOM_SEEDS as for the
// random editing test.

namespace {

// Reads the number of actions per run; an unset, unreadable or non-positive value gives 250. A
// larger number is cut to one below the history's limit, because the run must be undone all the
// way to its start, and a full history could not promise that.
int stepsPerRun()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("TALLYHAND_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? qMin(steps, WorkbookHistory::MaxSteps - 1) : 250;
}

// Reads a comma-separated list, so "5, 9" gives two runs with seeds 5 and 9, and empty parts are
// skipped. Text that is no number becomes seed 0, and with nothing set the seeds are 1 to 4.
QList<quint32> seeds()
{
    QList<quint32> result;
    for (const QString &seed :
         qEnvironmentVariable("TALLYHAND_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts))
        result << seed.trimmed().toUInt();
    return result.isEmpty() ? QList<quint32>{1, 2, 3, 4} : result;
}

} // namespace

void UndoTest::randomEditingUndoesAndRedoesWhole_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row of its own, so a failure names the seed that repeats it.
    for (const quint32 seed : seeds())
        QTest::addRow("seed %u", seed) << seed;
}

void UndoTest::randomEditingUndoesAndRedoesWhole()
{
    QFETCH(quint32, seed);
    // The choices of the run are drawn from this one generator, which is what lets a seed repeat
    // it. An added or removed draw shifts all the later ones, so old seeds then stand for other
    // runs.
    QRandomGenerator random(seed);
    // The list must not be empty, as there would be no element to take.
    const auto pick = [&](const auto &list) { return list.at(random.bounded(int(list.size()))); };
    openSeason();
    FakeDesktop &desktop = coach().desktop();
    const QString team = file("team.dat");
    const QStringList start = work(coach().book());
    desktop.clearRecords();

    // The work after the last action that left the history at each index.
    QMap<int, QStringList> at{{0, start}};
    QStringList done;
    const QList<Qt::Key> keys = {Qt::Key_0,    Qt::Key_1,      Qt::Key_2,     Qt::Key_3,
                                 Qt::Key_5,    Qt::Key_7,      Qt::Key_9,     Qt::Key_A,
                                 Qt::Key_Z,    Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_Backspace,
                                 Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Up,    Qt::Key_Down,
                                 Qt::Key_Left, Qt::Key_Right,  Qt::Key_Escape};
    const QStringList clipboard = {"7", "12", "999", "-3", "Casey", "a,b", "9\n10", ""};
    const QStringList entries = {"1", "2", "5", "-1", "0", "1000", "abc"};

    for (int action = 0; action < stepsPerRun(); ++action) {
        // Looked up again for every action, since the one before may have closed the sheet. It
        // must not be used once this round's action has run.
        SheetWindow &sheet = coach().front();
        // The bounds below are shares of 1000: keys take 45 percent, sorting 8, undo 6 and redo 5.
        // Undo and redo in the middle of the run make new steps start from a history that is
        // partly undone.
        const int roll = random.bounded(1000);
        QString what;
        if (roll < 450) {
            const Qt::Key key = pick(keys);
            what = QStringLiteral("key %1").arg(QKeySequence(key).toString());
            coach().key(key);
        } else if (roll < 500) {
            what = QStringLiteral("Delete");
            coach().key(Qt::Key_Delete);
        } else if (roll < 560) {
            const SheetKind kind = AllSheetKinds.at(random.bounded(4));
            what = QStringLiteral("show %1").arg(int(kind));
            shown_.window->showSheet(kind);
        } else if (roll < 610) {
            what = QStringLiteral("Add To Field");
            // About one time in eight the dialog gets an empty answer in place of a text, and some
            // of the texts are not usable counts.
            desktop.inputAnswers.enqueue(random.bounded(8) == 0 ? std::optional<QString>()
                                                                : pick(entries));
            coach().command(QString::fromLatin1(itemsOf(sheet.kind()).add));
            // The command may end without asking, and an answer left in the queue would then be
            // given to a later dialog.
            desktop.inputAnswers.clear();
        } else if (roll < 640) {
            what = QStringLiteral("double-click");
            if (sheet.kind() == SheetKind::Batting) {
                desktop.inputAnswers.enqueue(pick(entries));
                // Rows 1 to 6 are the five filled ones and the empty one below them; the columns
                // cover all 15 that were filled.
                coach().doubleClick(1 + random.bounded(6), 1 + random.bounded(15));
                desktop.inputAnswers.clear();
            }
        } else if (roll < 680) {
            what = QStringLiteral("Paste Field");
            desktop.clipboard = pick(clipboard);
            coach().command(QStringLiteral("pasteitem"));
        } else if (roll < 760) {
            QAction *sort = pick(coach().sorts());
            what = sort->text();
            sort->trigger();
        } else if (roll < 780) {
            what = QStringLiteral("innings");
            if (sheet.kind() == SheetKind::Pitching)
                for (QMenu *menu : sheet.menus())
                    if (menu->objectName() == QLatin1String("inningsmenu"))
                        pick(menu->actions())->trigger();
        } else if (roll < 800) {
            what = QStringLiteral("New");
            coach().command(QString::fromLatin1(itemsOf(sheet.kind()).newItem));
        } else if (roll < 840) {
            what = QStringLiteral("Save and Load");
            // Saving to the same file each time replaces it, which builds up the earlier versions
            // that the restore action needs.
            desktop.saveAnswers.enqueue(team);
            coach().command(QString::fromLatin1(itemsOf(sheet.kind()).save));
            desktop.openAnswers.enqueue(team);
            coach().command(QString::fromLatin1(itemsOf(coach().front().kind()).load));
        } else if (roll < 860) {
            what = QStringLiteral("Restore Earlier Version");
            desktop.versionAnswers.enqueue(int(random.bounded(3)));
            coach().command(QStringLiteral("restoreversion"));
            // With no earlier version the list is not shown and the answer stays queued, so it is
            // cleared here.
            desktop.versionAnswers.clear();
        } else if (roll < 890) {
            what = QStringLiteral("close");
            coach().closeFront();
        } else if (roll < 950) {
            what = QStringLiteral("undo");
            coach().undo();
        } else {
            what = QStringLiteral("redo");
            coach().redo();
        }
        done << what;
        // A later action at the same index overwrites the entry. Typing 1 and then 2 in one cell
        // leaves the index where it was, so the entry ends with the work after 12, which is what
        // undoing down to that index must give.
        at[coach().book().history().index()] = work(coach().book());
        // Indices above the present belong to undone steps, which a new step drops.
        if (!coach().book().history().canRedo())
            for (auto later = at.upperBound(coach().book().history().index()); later != at.end();)
                later = at.erase(later);
    }
    const QStringList end = work(coach().book());
    // The index counts the steps in force at the end of the run; steps undone and not redone lie
    // above it.
    const int index = coach().book().history().index();
    QVERIFY(index < WorkbookHistory::MaxSteps);
    // Only the last 12 actions go into the failure text, which keeps it readable in a long run.
    const QString trail = done.mid(qMax(0, int(done.size()) - 12)).join(QStringLiteral(", "));

    int undone = 0;
    while (coach().book().history().canUndo()) {
        QVERIFY2(coach().front().action(QStringLiteral("undo"))->isEnabled(), "Undo is greyed");
        coach().undo();
        ++undone;
        const int now = coach().book().history().index();
        // Checking that each undo lowers the index by exactly one also ends the loop if an undo
        // does nothing, where canUndo() would stay true for ever.
        QVERIFY2(now == index - undone, "an undo took back no step or more than one");
        // An index at which no action ended has no snapshot, so only its place in the count is
        // checked.
        if (at.contains(now))
            QVERIFY2(work(coach().book()) == at.value(now),
                     qPrintable(QStringLiteral("undo %1 of %2 did not give the work after step "
                                               "%3; the run ended with: %4")
                                    .arg(undone)
                                    .arg(index)
                                    .arg(now)
                                    .arg(trail)));
    }
    QCOMPARE(undone, index);
    QCOMPARE(work(coach().book()), start);
    qInfo("seed %u: %lld actions, %d steps undone and redone, %lld version lists shown", seed,
          static_cast<long long>(done.size()), index,
          static_cast<long long>(desktop.versionLists.size()));
    QVERIFY(!coach().front().action(QStringLiteral("undo"))->isEnabled());

    // Redoes exactly as many steps as were undone here, not until nothing is left. If the run
    // ended at index 40 with three undone steps above it, redoing everything would go on to 43 and
    // past the work saved in end.
    for (int redone = 0; redone < index; ++redone)
        coach().redo();
    QCOMPARE(coach().book().history().index(), index);
    QCOMPARE(work(coach().book()), end);
}

// Stands after the whole class, as does the moc output below it: a Q_OBJECT class defined in a
// .cpp file needs that output included in the same file, where the class is visible.
TALLYHAND_TEST(UndoTest)
#include "tst_undo.moc"
