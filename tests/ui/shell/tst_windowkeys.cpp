/*
 * Sends key events and checks who answers them: the active sheet, a sheet's own menus, or the main
 * window when no sheet is open. The outcome is read from the sheets and grids that still exist,
 * the events the fake desktop records, and the menu bar. A closed sheet is deleted only through a
 * posted event, so the tests deliver that event by hand before they look at what is left.
 */
#include "grid.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// The menu bar as it is while no sheet is open.
bool showsClickAnIcon(QMainWindow &window)
{
    const QList<QAction *> menus = window.menuBar()->actions();
    return menus.size() == 1 && menus.first()->menu()
           && menus.first()->menu()->objectName() == QStringLiteral("clickicon");
}

// Closes a sheet as its window frame would, and lets it go.
void closeSheet(SheetWindow *sheet)
{
    // The pointer is dead once the deferred deletion has been delivered, so callers must not use
    // it again.
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The keys the main window answers: Ctrl+F4 on the active sheet, F1 and Ctrl+X while no
// sheet is open; and none of them takes a key from a sheet's own menus.
class WindowKeysTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

    MainWindow &window() { return *shown.window; }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        // Window shortcuts are matched only in the active window, so the keys must wait for
        // activation. The failOnWarning() below lasts for one test function, which is why it is
        // set here each time.
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        // Two actions holding one key in one window would both stay silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]mbiguous")));
    }
    void cleanup() { shown.close(); }

    void ctrlF4ClosesTheActiveSheet_data()
    {
        QTest::addColumn<QList<SheetKind>>("opened");
        QTest::addColumn<bool>("cascaded");
        QTest::addColumn<SheetKind>("active");

        QTest::newRow("the batting sheet, maximised, alone")
            << QList<SheetKind>{} << false << SheetKind::Batting;
        QTest::newRow("the pitching sheet, maximised, before the others")
            << QList<SheetKind>{SheetKind::Fielding, SheetKind::Pitching} << false
            << SheetKind::Pitching;
        QTest::newRow("the fielding sheet after cascade")
            << QList<SheetKind>{} << true << SheetKind::Fielding;
    }
    void ctrlF4ClosesTheActiveSheet()
    {
        QFETCH(QList<SheetKind>, opened);
        QFETCH(bool, cascaded);
        QFETCH(SheetKind, active);

        for (SheetKind kind : opened)
            window().showSheet(kind);
        if (cascaded)
            window().cascadeSheets();
        SheetWindow &sheet = window().sheet(active);
        // Ctrl+F4 acts on the active sheet, so the wanted one is made active and given the focus,
        // whatever the opening or the cascade left in front.
        window().mdiArea().setActiveSubWindow(&sheet);
        sheet.view().setFocus();
        QCOMPARE(sheet.isMaximized(), !cascaded);
        // The other open sheets are noted before the key press, to prove afterwards that the key
        // closed just one.
        QList<SheetKind> others;
        for (SheetKind kind : AllSheetKinds)
            if (kind != active && window().existingSheet(kind))
                others << kind;

        QTest::keyClick(&sheet.view(), Qt::Key_F4, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!window().existingSheet(active));
        // Closing a sheet must also take its grid out of the workbook.
        QVERIFY(!window().workbook().existingGrid(active));
        for (SheetKind kind : others)
            QVERIFY(window().existingSheet(kind));
        // The menu bar falls back to its single menu exactly when the closed sheet was the last.
        // With batting alone, others is empty and the bar must change; with another sheet still
        // open it must not.
        QCOMPARE(showsClickAnIcon(window()), others.isEmpty());
    }

    void keysWithNoSheetOpen_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("F1 opens the help") << QKeySequence(Qt::Key_F1) << QStringList{"help"};
        QTest::newRow("Ctrl+X asks to exit")
            << QKeySequence(Qt::CTRL | Qt::Key_X) << QStringList{"modal:RUSureForm"};
        QTest::newRow("Ctrl+F4 does nothing")
            << QKeySequence(Qt::CTRL | Qt::Key_F4) << QStringList{};
    }
    void keysWithNoSheetOpen()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QStringList, events);

        // A second sheet is opened and then both are closed, so the main window has to answer the
        // keys after sheets have held them.
        window().showSheet(SheetKind::Stolen);
        closeSheet(window().existingSheet(SheetKind::Batting));
        closeSheet(window().existingSheet(SheetKind::Stolen));
        QVERIFY(window().mdiArea().subWindowList().isEmpty());
        QVERIFY(showsClickAnIcon(window()));
        shown.desktop->clearRecords();

        QTest::keySequence(&window(), key);

        QCOMPARE(shown.desktop->events, events);
    }

    void sheetMenusKeepTheirKeys_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("F1 on the batting sheet")
            << SheetKind::Batting << QKeySequence(Qt::Key_F1) << QStringList{"help"};
        QTest::newRow("Ctrl+X on the stolen-base sheet")
            << SheetKind::Stolen << QKeySequence(Qt::CTRL | Qt::Key_X)
            << QStringList{"modal:RUSureForm"};
        QTest::newRow("F1 on the pitching sheet")
            << SheetKind::Pitching << QKeySequence(Qt::Key_F1) << QStringList{"help"};
    }
    // Each key reaches the sheet's menu item once, and the sheet stays open.
    void sheetMenusKeepTheirKeys()
    {
        QFETCH(SheetKind, kind);
        QFETCH(QKeySequence, key);
        QFETCH(QStringList, events);

        SheetWindow &sheet = shown.openSheet(kind);
        int triggered = 0;
        // The item's name comes from the sheet's own profile: F1 leads to the help item, and the
        // other key used here, Ctrl+X, to the exit item.
        const QString item = key == QKeySequence(Qt::Key_F1) ? sheet.profile().names.helpItem
                                                             : sheet.profile().names.exit;
        connect(sheet.action(item), &QAction::triggered, this, [&] { ++triggered; });
        shown.desktop->clearRecords();

        QTest::keySequence(&sheet.view(), key);

        // Zero would mean that the key never reached the sheet's item, for instance because the
        // main window took it; two would mean that it was answered twice.
        QCOMPARE(triggered, 1);
        QCOMPARE(shown.desktop->events, events);
        QVERIFY(window().existingSheet(kind));
    }
};

TALLYHAND_TEST(WindowKeysTest)
#include "tst_windowkeys.moc"
