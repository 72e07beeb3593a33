#include "qtdesktop.h"
#include "testregistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real desktop's own parts: how the sheets' file filters reach Qt's dialogs, and how wide
// a message box is made.
class QtDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsItsWholeCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("long caption, short text") << "Tallyhand by Quorvex Software"
                                                  << "Can Not Input In This Column";
        QTest::newRow("short caption") << "Tallyhand"
                                       << "Can Not Input In This Column";
        QTest::newRow("long text") << "Tallyhand by Quorvex Software"
                                   << "No printer is installed. Install a printer, then print "
                                      "again.";
    }
    // At least as wide as the caption in a bold title font, with room beside it for three
    // title bar buttons of the style's title bar height; a long text still widens it.
    void messageBoxShowsItsWholeCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QtDesktop desktop;
        QSize shown;
        QString shownCaption;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->size();
                shownCaption = box->windowTitle();
                box->accept();
            }
        });

        desktop.showMessage(nullptr, {text, caption});

        QCOMPARE(shownCaption, caption);
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 3 * titleBar;
        QVERIFY2(shown.width() >= needed,
                 qPrintable(QStringLiteral("%1 wide, needs %2").arg(shown.width()).arg(needed)));
        QVERIFY(shown.width() >= QFontMetrics(QApplication::font()).horizontalAdvance(text));
    }

    void fileDialogsOpenInTheRequestedFolder_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("load") << false;
        QTest::newRow("save") << true;
    }
    void fileDialogsOpenInTheRequestedFolder()
    {
        QFETCH(bool, save);
        QtDesktop desktop;
        QTemporaryDir folder;
        QString shownFolder;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });

        const FileDialogRequest request{QStringLiteral("Team Stats"),
                                        QStringLiteral("Team Data | *.dat"), folder.path()};
        const std::optional<QString> chosen =
            save ? desktop.saveFileName(nullptr, request) : desktop.openFileName(nullptr, request);

        QVERIFY(!chosen);
        QCOMPARE(shownFolder, folder.path());
    }

    void fileFiltersBecomeQtFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("team data") << "Team Data | *.dat"
                                   << "Team Data (*.dat)";
        QTest::newRow("fielding save") << "Team data | *.dat"
                                       << "Team data (*.dat)";
        QTest::newRow("no bar") << "All files (*)"
                                << "All files (*)";
    }
    void fileFiltersBecomeQtFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QCOMPARE(qtFileFilter(filter), shown);
    }
};

TALLYHAND_TEST(QtDesktopTest)
#include "tst_qtdesktop.moc"
