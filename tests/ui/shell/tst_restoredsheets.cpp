/*
 * Compares a sheet's geometry with the main window's MDI area straight after showNormal() takes it
 * out of the maximised state. Each row of the first test resizes the window, opens one sheet and
 * restores it; the roomForAll column then chooses between the check for full contents and the
 * check for a clipped sheet. The row count reads the view's live layout, so it means something
 * only once the viewport has a height. The second test builds its own MainWindow, so that it can
 * set a narrow size before the first show.
 */
#include "grid.h"
#include "gridview.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QTest>

namespace {

// The player rows the grid shows whole.
int wholeRowsShown(const GridView &view)
{
    // A row counts only if its top and bottom edges both lie inside the viewport. With 20-pixel
    // rows and a viewport 190 high, a row at 160 ends at 180 and counts, while the next, at 180,
    // would end at 200 and does not.
    int rows = 0;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        const int top = view.rowViewportPosition(row);
        if (top >= 0 && top + view.rowHeight(row) <= view.viewport()->height())
            ++rows;
    }
    return rows;
}

} // namespace

// A sheet in the normal state, restored from maximised, opens large enough for all its
// columns and ten rows, and within the main window's area.
class RestoredSheetTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void restoredSheetShowsItsColumnsAndTenRows_data()
    {
        QTest::addColumn<SheetKind>("kind");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("roomForAll");

        const QSize large(1200, 800);
        QTest::newRow("batting, made at the start") << SheetKind::Batting << large << true;
        QTest::newRow("fielding") << SheetKind::Fielding << large << true;
        QTest::newRow("pitching") << SheetKind::Pitching << large << true;
        QTest::newRow("stolen bases") << SheetKind::Stolen << large << true;
        QTest::newRow("batting in a small window")
            << SheetKind::Batting << QSize(520, 380) << false;
        QTest::newRow("pitching in a small window")
            << SheetKind::Pitching << QSize(520, 380) << false;
    }
    void restoredSheetShowsItsColumnsAndTenRows()
    {
        QFETCH(SheetKind, kind);
        QFETCH(QSize, windowSize);
        QFETCH(bool, roomForAll);

        shown.window->resize(windowSize);
        // The window system may apply a resize later, and the sheet is judged against the
        // resulting area, so the test waits for the new size.
        QTRY_COMPARE(shown.window->size(), windowSize);
        SheetWindow &sheet = shown.openSheet(kind);
        QVERIFY(sheet.isMaximized());

        sheet.showNormal();

        QVERIFY(!sheet.isMaximized() && !sheet.isMinimized());
        const QRect area = shown.window->mdiArea().viewport()->rect();
        QVERIFY2(area.contains(sheet.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                 .arg(sheet.x())
                                                                 .arg(sheet.y())
                                                                 .arg(sheet.width())
                                                                 .arg(sheet.height())
                                                                 .arg(area.width())
                                                                 .arg(area.height())));
        const GridView &view = sheet.view();
        QTRY_VERIFY(view.viewport()->height() > 0);
        if (roomForAll) {
            QVERIFY2(view.viewport()->width() >= view.horizontalHeader()->length(),
                     qPrintable(QString::number(view.viewport()->width())));
            QVERIFY2(wholeRowsShown(view) >= 10, qPrintable(QString::number(wholeRowsShown(view))));
        } else {
            // A sheet clipped in a small window must still use the full width or the full height
            // of the area; one that came out smaller both ways fails here.
            QVERIFY(sheet.width() == area.width() || sheet.height() == area.height());
        }
    }

    // The batting sheet is made before the main window shows and knows its size.
    void sheetMadeBeforeTheWindowShowedStaysWithin()
    {
        FakeDesktop desktop;
        MainWindow window(desktop);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SheetWindow &batting = window.sheet(SheetKind::Batting);
        QVERIFY(batting.isMaximized());

        batting.showNormal();

        const QRect area = window.mdiArea().viewport()->rect();
        // Proves that the 600-wide window really is too narrow for the sheet; otherwise the width
        // check below would say nothing about clipping.
        QVERIFY(area.width() < batting.view().sizeHint().width());
        QVERIFY(area.contains(batting.geometry()));
        QCOMPARE(batting.width(), area.width());
    }
};

TALLYHAND_TEST(RestoredSheetTest)
#include "tst_restoredsheets.moc"
