#include "grid.h"
#include "teamfilename.h"
#include "teamops.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TeamFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void derivesBaseName_data();
    void derivesBaseName();
    void savesAndLoadsTheDerivedFile();
};

void TeamFileNameTest::derivesBaseName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("filePath");

    QTest::newRow("upper-case extension") << "/teams/TIGERS.DAT"
                                          << "/teams"
                                          << "TIGERS"
                                          << "/teams/TIGERS.dat";
    QTest::newRow("lower-case extension") << "/teams/tigers.dat"
                                          << "/teams"
                                          << "tigers"
                                          << "/teams/tigers.dat";
    QTest::newRow("mixed-case extension") << "/teams/Tigers.Dat"
                                          << "/teams"
                                          << "Tigers"
                                          << "/teams/Tigers.dat";
    QTest::newRow("two folders deep") << "/teams/2024/spring/TIGERS.DAT"
                                      << "/teams/2024/spring"
                                      << "TIGERS"
                                      << "/teams/2024/spring/TIGERS.dat";
    QTest::newRow("no extension") << "/teams/TIGERS"
                                  << "/teams"
                                  << "TIGERS"
                                  << "/teams/TIGERS.dat";
    QTest::newRow("other extension") << "/teams/cubs.txt"
                                     << "/teams"
                                     << "cubs"
                                     << "/teams/cubs.dat";
    QTest::newRow("dots in the name") << "/teams/red.sox.dat"
                                      << "/teams"
                                      << "red.sox"
                                      << "/teams/red.sox.dat";
    QTest::newRow("blank in the name") << "/my teams/Red Sox.dat"
                                       << "/my teams"
                                       << "Red Sox"
                                       << "/my teams/Red Sox.dat";
}

void TeamFileNameTest::derivesBaseName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    QFETCH(QString, baseName);
    QFETCH(QString, filePath);
    const TeamFileName name = TeamFileName::fromChosenPath(chosen);
    QCOMPARE(name.folder(), folder);
    QCOMPARE(name.baseName(), baseName);
    QCOMPARE(name.filePath(), filePath);
}

void TeamFileNameTest::savesAndLoadsTheDerivedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("TEAMS/2024"));
    const QString folder = dir.filePath("TEAMS/2024");

    Workbook saved;
    saved.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Casey Stengel"));
    QCOMPARE(SaveTeam(saved, TeamFileName::fromChosenPath(folder + "/TIGERS.DAT")), std::nullopt);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"TIGERS.dat"});

    // Whatever extension is chosen, TIGERS.dat is the file read.
    Workbook loaded;
    QCOMPARE(LoadTeam(loaded, TeamFileName::fromChosenPath(folder + "/TIGERS.txt")), std::nullopt);
    QCOMPARE(loaded.grid(SheetKind::Batting).text(1, 1), QStringLiteral("Casey Stengel"));
    QCOMPARE(loaded.caption(SheetKind::Stolen), QStringLiteral("Stolen Bases for the TIGERS Team"));
    QCOMPARE(loaded.teamName(), QStringLiteral("TIGERS"));
}

TALLYHAND_TEST(TeamFileNameTest)

#include "tst_teamfilename.moc"
