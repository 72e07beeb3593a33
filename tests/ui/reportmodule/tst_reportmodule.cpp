#include "moduleloader.h"
#include "reportmodule.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether a library of that file name is mapped into this process.
bool mapped(const QString &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly)
           && QString::fromUtf8(maps.readAll()).contains(u'/' + fileName);
}

} // namespace

// The report's module loaded from its file, which the build puts beside the program (and this
// suite): neither it nor Qt Charts nor libxlsxwriter is in the process before the report is
// first wanted; then the report opens from the menu on the tab of the sheet it was asked from,
// and the report's exports write their files. The functions run in this order, the first
// before anything has loaded the module.
class ReportModuleTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void loadedWhenTheReportIsFirstWanted()
    {
        const QStringList libraries = {reportmodule::fileName(), QStringLiteral("libQt6Charts.so"),
                                       QStringLiteral("libxlsxwriter.so")};
        for (const QString &library : libraries)
            QVERIFY2(!mapped(library), qPrintable(library + QStringLiteral(" before the report")));

        shown.openSheet(SheetKind::Pitching).action(QStringLiteral("seasonreport"))->trigger();

        QWidget *report = shown.window->seasonReport();
        QVERIFY(report);
        QCOMPARE(report->objectName(), QStringLiteral("SeasonReport"));
        QVERIFY(QTest::qWaitForWindowExposed(report));
        auto *tabs = report->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Pitching"));
        QVERIFY2(shown.desktop->messages.isEmpty(),
                 qPrintable(shown.desktop->messageTexts().join(u'\n')));
        for (const QString &library : libraries)
            QVERIFY2(mapped(library), qPrintable(library + QStringLiteral(" with the report")));
    }

    void exportsWriteTheirFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("spreadsheet, a zip of the workbook") << "exportxlsx" << QByteArray("PK\3\4");
        QTest::newRow("PDF") << "exportpdf" << QByteArray("%PDF-");
        QTest::newRow("HTML") << "exporthtml" << QByteArray("<!DOCTYPE html>");
    }
    void exportsWriteTheirFiles()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, opening);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("team.out"));
        shown.desktop->saveAnswers.enqueue(path);

        shown.openSheet(SheetKind::Batting).action(command)->trigger();

        QCOMPARE(shown.desktop->saveRequests.size(), 1);
        QVERIFY2(shown.desktop->messages.isEmpty(),
                 qPrintable(shown.desktop->messageTexts().join(u'\n')));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(opening.size()), opening);
    }

    // A folder without the module's file, or with a file of its name that is no library,
    // gives no module, and the reason names the file where it was looked for.
    void noModuleWithoutItsFile_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("a text of its name") << QByteArray("not a library\n");
    }
    void noModuleWithoutItsFile()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        if (!contents.isEmpty()) {
            QFile file(folder.filePath(reportmodule::fileName()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QString failure;
        QVERIFY(
            !moduleloader::load<ReportModule>(reportmodule::fileName(), {folder.path()}, failure));
        QVERIFY2(failure.contains(folder.path()), qPrintable(failure));
        QVERIFY2(failure.contains(reportmodule::fileName()), qPrintable(failure));
    }
};

TALLYHAND_TEST(ReportModuleTest)
#include "tst_reportmodule.moc"
