#include "modalanswers.h"
#include "moduleloader.h"
#include "qtdesktop.h"
#include "reportmodule.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

// A program whose report module is not where it looks (this suite is built where the build
// puts no module): each command that needs it tells the coach so, opens no window and asks for no
// file, and the next command tries again.
class MissingReportModuleTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

private slots:
    void initTestCase()
    {
        for (const QString &folder : moduleloader::searchFolders())
            QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(reportmodule::fileName())),
                     qPrintable(folder));
    }
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void toldInsteadOfOpened_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Season Report") << "seasonreport";
        QTest::newRow("Export Sheet as Spreadsheet") << "exportxlsx";
        QTest::newRow("Export Report as PDF") << "exportpdf";
        QTest::newRow("Export Report as HTML") << "exporthtml";
    }
    void toldInsteadOfOpened()
    {
        QFETCH(QString, command);
        shown.desktop->saveAnswers.enqueue(QStringLiteral("never.out"));
        QAction *action = shown.openSheet(SheetKind::Fielding).action(command);

        for (int time = 1; time <= 2; ++time) {
            action->trigger();
            QCOMPARE(shown.desktop->messages.size(), time);
            const Notice &told = shown.desktop->messages.last();
            QVERIFY2(told.text.startsWith(QStringLiteral("The season report cannot be opened: ")),
                     qPrintable(told.text));
            QVERIFY2(told.text.contains(reportmodule::fileName()), qPrintable(told.text));
            QCOMPARE(told.icon, NoticeIcon::Warning);
        }
        QVERIFY(!shown.window->seasonReport());
        QVERIFY(shown.desktop->saveRequests.isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("never.out")));
    }
};

TALLYHAND_TEST(MissingReportModuleTest)

// The real desktop without its printer's module: it cannot tell whether a printer is
// installed, so it says there may be one; the print dialog then tells why it cannot be shown,
// naming where the module was looked for, and nothing is printed.
class MissingPrinterModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void printDialogTellsWhy()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtDesktop desktop;
        QStringList told;
        const ModalAnswers answers({[&told](QWidget &modal) {
            if (auto *box = qobject_cast<QMessageBox *>(&modal))
                told << box->text();
            ModalAnswers::press(QMessageBox::Ok)(modal);
        }});

        QVERIFY(desktop.hasPrinter());
        QVERIFY(!desktop.printDialog(&window, QStringLiteral("PRINT TEAM STATS")));

        QCOMPARE(answers.answered(), 1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Printing cannot be started: ")),
                 qPrintable(told.first()));
        const QString folder = QDir::toNativeSeparators(moduleloader::searchFolders().first());
        QVERIFY2(told.first().contains(folder), qPrintable(told.first()));
        bool painted = false;
        QVERIFY(!desktop.printPage([&](QPainter &, const QRect &) { painted = true; }));
        QVERIFY(!painted);
    }
};

TALLYHAND_TEST(MissingPrinterModuleTest)
#include "tst_modulesmissing.moc"
