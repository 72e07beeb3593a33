// The bare Qt program that bench/startup_harness starts beside Tallyhand: a QMainWindow whose
// central widget is a QMdiArea holding a maximised sub-window with a 26 x 16 QTableView (the
// empty batting sheet: its headings and row numbers, its column widths), shown maximised, and
// nothing else: no icon bar, no menus. When
// the table has first been painted it writes "painted" to standard output and ends, as Tallyhand
// does with TALLYHAND_BENCH_EXIT_ON_PAINT=1.

#include "benchteam.h"
#include "exitonfirstpaint.h"

#include <QApplication>
#include <QTableView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchteam::BareWindow bare(benchteam::BareWindow::Chrome::None);
    const benchteam::BareSheet &sheet =
        bare.addSheet(SheetKind::Batting, benchteam::sheetRows(SheetKind::Batting, false));
    bare.window().showMaximized();
    ExitOnFirstPaint exitOnPaint(*sheet.view->viewport());
    return app.exec();
}
