#include "qtdesktop.h"
#include "testregistry.h"

#include <QTest>

// The sheets write their filters as "Description | *.pattern"; Qt's dialogs want
// "Description (*.pattern)".
class QtDesktopTest : public QObject
{
    Q_OBJECT

private slots:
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
