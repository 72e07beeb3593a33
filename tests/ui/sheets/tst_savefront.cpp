/*
 * Sets up a choice of open sheets, saves with Ctrl+S from one of them, then compares the window
 * with what it was just before the key. Each data row says which sheets are closed, which are
 * opened, whether they are cascaded and which sheet saves. A fresh main window serves every row,
 * while the temporary folder lasts as long as the test object. The cell, window state and geometry
 * must be read before the key press, since the checks after it compare against them.
 */
#include "grid.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Normal, minimised or maximised; whether the window is the active one does not count.
Qt::WindowStates shownState(const QWidget &window)
{
    return window.windowState() & ~Qt::WindowActive;
}

} // namespace

// Save Team Stats writes all four sheets and makes those that were not open; the coach is
// then still on the sheet he saved from, as he left it.
class SaveStaysOnSheetTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    QTemporaryDir folder;

private slots:
    void init()
    {
        QVERIFY(shown.open());
        // Focus is reported only for the active window, so without this wait the focusWidget()
        // comparisons could run too early and see null.
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    }
    void cleanup() { shown.close(); }

    void saveEndsOnItsSheet_data()
    {
        QTest::addColumn<QList<SheetKind>>("closed"); // closed before anything else
        QTest::addColumn<QList<SheetKind>>("opened"); // then opened, in this order
        QTest::addColumn<bool>("cascaded");
        QTest::addColumn<SheetKind>("from");

        const QList<SheetKind> none;
        QTest::newRow("batting at a fresh start") << none << none << false << SheetKind::Batting;
        QTest::newRow("fielding, the batting sheet open too")
            << none << QList<SheetKind>{SheetKind::Fielding} << false << SheetKind::Fielding;
        QTest::newRow("stolen bases alone")
            << QList<SheetKind>{SheetKind::Batting} << QList<SheetKind>{SheetKind::Stolen} << false
            << SheetKind::Stolen;
        QTest::newRow("pitching, every sheet open")
            << none << QList<SheetKind>{SheetKind::Fielding, SheetKind::Stolen, SheetKind::Pitching}
            << false << SheetKind::Pitching;
        // Fielding is not among the opened sheets here, so the test gets it from
        // window->sheet(from), after the cascade.
        QTest::newRow("fielding after cascade") << none << none << true << SheetKind::Fielding;
    }
    void saveEndsOnItsSheet()
    {
        QFETCH(QList<SheetKind>, closed);
        QFETCH(QList<SheetKind>, opened);
        QFETCH(bool, cascaded);
        QFETCH(SheetKind, from);
        MainWindow *window = shown.window.get();

        for (SheetKind kind : closed)
            window->existingSheet(kind)->close();
        // Deferred deletions wait for an event loop, which this test does not enter here.
        // Delivering them by hand makes existingSheet() return null for the closed sheets, which
        // is checked again just before the save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (SheetKind kind : opened)
            window->showSheet(kind);
        if (cascaded)
            window->cascadeSheets();
        SheetWindow &sheet = window->sheet(from);
        window->mdiArea().setActiveSubWindow(&sheet);
        sheet.view().setFocus();
        QCOMPARE(QApplication::focusWidget(), &sheet.view());
        for (SheetKind kind : closed)
            QVERIFY(!window->existingSheet(kind));
        // Any cell away from the start position will do, so that a cursor reset by the save would
        // show.
        sheet.grid().setCurrentCell(6, 3);
        const Qt::WindowStates state = shownState(sheet);
        const QRect geometry = sheet.geometry();
        const QString saved = folder.filePath(QStringLiteral("tigers.dat"));
        // The answer has to be queued before the key press, because the save asks for its file
        // name while the key is handled.
        shown.desktop->saveAnswers.enqueue(saved);

        QTest::keyClick(&sheet.view(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(shown.desktop->saveRequests.size(), 1);
        QVERIFY(QFile::exists(saved));
        for (SheetKind kind : AllSheetKinds)
            QVERIFY(window->existingSheet(kind));
        QCOMPARE(window->mdiArea().activeSubWindow(), &sheet);
        // Last in stacking order is the topmost subwindow, so this catches a sheet that is active
        // but covered by one the save made.
        QCOMPARE(window->mdiArea().subWindowList(QMdiArea::StackingOrder).constLast(), &sheet);
        QCOMPARE(QApplication::focusWidget(), &sheet.view());
        QCOMPARE(QPoint(sheet.grid().row(), sheet.grid().column()), QPoint(6, 3));
        QCOMPARE(sheet.view().currentIndex(), sheet.grid().index(6, 3));
        // The menu bar must lead with this sheet's own first menu, not that of a sheet made during
        // the save.
        QCOMPARE(window->menuBar()->actions().constFirst(),
                 sheet.menus().constFirst()->menuAction());
        QCOMPARE(shownState(sheet), state);
        // The window state is compared in every row, the exact position and size only where the
        // sheets were cascaded.
        if (cascaded)
            QCOMPARE(sheet.geometry(), geometry);
    }
};

TALLYHAND_TEST(SaveStaysOnSheetTest)
#include "tst_savefront.moc"
