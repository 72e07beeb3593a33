#include "geometry.h"
#include "testregistry.h"

#include <QTest>

Q_DECLARE_METATYPE(QMargins)

// A window is made to fit inside the screen's available area, its frame included: cut down
// where it is too large, then moved in as far as needed and no further.
class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void fitInside_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QMargins>("frame"); // left, top (the title bar), right, bottom
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");

        const QMargins none;
        const QMargins titled(2, 20, 2, 2);
        const QRect screen(0, 0, 800, 600);
        QTest::newRow("inside already")
            << QRect(100, 100, 400, 300) << titled << screen << QRect(100, 100, 400, 300);
        QTest::newRow("wider than the area")
            << QRect(0, 0, 2000, 300) << none << screen << QRect(0, 0, 800, 300);
        QTest::newRow("past the right edge, moved left")
            << QRect(700, 100, 300, 200) << none << screen << QRect(500, 100, 300, 200);
        QTest::newRow("its title bar above the top")
            << QRect(-50, 10, 300, 200) << titled << screen << QRect(2, 20, 300, 200);
        QTest::newRow("larger than the area, frame and all")
            << QRect(-50, -20, 900, 640) << titled << screen << QRect(2, 20, 796, 578);
        QTest::newRow("an area below a panel, on the second screen")
            << QRect(100, 0, 500, 400) << titled << QRect(1600, 24, 1600, 1176)
            << QRect(1602, 44, 500, 400);
        QTest::newRow("past the bottom, moved up")
            << QRect(100, 500, 300, 200) << titled << screen << QRect(100, 398, 300, 200);
    }
    void fitInside()
    {
        QFETCH(QRect, window);
        QFETCH(QMargins, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(::fitInside(window, frame, area), fitted);
    }
};

TALLYHAND_TEST(WindowPlacementTest)
#include "tst_windowplacement.moc"
