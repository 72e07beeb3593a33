#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

// The user's settings file, where the report's size is kept from one run to the next.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tallyhand"),
                     QStringLiteral("tallyhand"));
}

const QString SizeKey = QStringLiteral("SeasonReport/size");

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// The season report's window as a window of the desktop: Esc closes it, it opens wholly on
// the screen, and it comes back at the size the coach gave it. Run at a scale factor of 2
// too, on a screen of 1600 by 1200.
class ReportWindowTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

    SeasonReportWindow *openReport()
    {
        shown.window->sheet(SheetKind::Batting).action(QStringLiteral("seasonreport"))->trigger();
        SeasonReportWindow *report = seasonReportOf(*shown.window);
        return report && QTest::qWaitForWindowExposed(report) ? report : nullptr;
    }
    void closeReport()
    {
        shown.window->seasonReport()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QRect availableArea() const { return shown.window->screen()->availableGeometry(); }

private slots:
    void init()
    {
        userSettings().remove(SizeKey);
        QVERIFY(shown.open());
    }
    void cleanup() { shown.close(); }

    void escapeCloses_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("the batting table") << "batting";
        QTest::newRow("the Print button") << "print";
        QTest::newRow("the chart") << "battingchart";
    }
    void escapeCloses()
    {
        QFETCH(QString, focused);
        SeasonReportWindow *report = openReport();
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        auto *widget = report->findChild<QWidget *>(focused);
        QVERIFY(widget);
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);

        QTest::keyClick(widget, Qt::Key_Escape);

        QTRY_VERIFY(!shown.window->seasonReport());
    }

    void opensInsideTheAvailableArea_data()
    {
        QTest::addColumn<QSize>("remembered"); // invalid: none
        QTest::newRow("the first time") << QSize();
        QTest::newRow("remembered larger than the screen") << QSize(5000, 4000);
        QTest::newRow("remembered as tall as the screen") << QSize(300, 1200);
    }
    // Frame and buttons included.
    void opensInsideTheAvailableArea()
    {
        QFETCH(QSize, remembered);
        if (remembered.isValid())
            userSettings().setValue(SizeKey, remembered);
        SeasonReportWindow *report = openReport();
        QVERIFY(report);
        const QRect area = availableArea();
        QTRY_VERIFY2(area.contains(report->frameGeometry()),
                     qPrintable(describe(report->frameGeometry()) + QStringLiteral(" outside ")
                                + describe(area)));
        for (const QPushButton *button : report->findChildren<QPushButton *>()) {
            const QRect shownAt(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(area.contains(shownAt),
                     qPrintable(button->objectName() + u' ' + describe(shownAt)
                                + QStringLiteral(" outside ") + describe(area)));
        }
    }

    // Closed and opened again, it has the size the coach gave it, and the settings file
    // holds that size for the next run.
    void remembersItsSize()
    {
        SeasonReportWindow *report = openReport();
        QVERIFY(report);
        const QSize given = (availableArea().size() * 3 / 4).expandedTo(report->minimumSizeHint());
        report->resize(given);
        QTRY_COMPARE(report->size(), given);
        closeReport();
        QVERIFY(!shown.window->seasonReport());

        const QByteArray kept = testfiles::readFile(userSettings().fileName());
        QVERIFY2(kept.contains(QStringLiteral("size=@Size(%1 %2)")
                                   .arg(given.width())
                                   .arg(given.height())
                                   .toLatin1()),
                 kept.constData());
        report = openReport();
        QVERIFY(report);
        QCOMPARE(report->size(), given);
    }
};

TALLYHAND_TEST(ReportWindowTest)
#include "tst_reportwindow.moc"
