/*
 * Checks how the path a user chooses becomes the path of a team file, and that SaveTeam and
 * LoadTeam then work on that path. TeamFileName::fromChosenPath gives the folder, the base name
 * and the file path; the table test compares these as text, the others go through files in a
 * temporary folder. A chosen ".dat" in whatever capitals is kept, and another extension gives way
 * to ".dat". Where the file system tells capitals apart, changing that rule would miss a team's
 * file or make a second one.
 */
#include "grid.h"
#include "teamfilename.h"
#include "teamops.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A team file as the program writes it, with one player.
bool writeTeam(const QString &path, const QString &player)
{
    // Saves under another name in another folder and copies the result, so the capitals in path
    // come from QFile::copy and not from the rule under test. The folder elsewhere is deleted on
    // return; the copy stays.
    Workbook book;
    book.grid(SheetKind::Batting).setText(1, 1, player);
    QTemporaryDir elsewhere;
    const TeamFileName file = TeamFileName::fromChosenPath(elsewhere.filePath("team.dat"));
    // SaveTeam returns no value when all went well, hence the negation. QFile::copy does not
    // overwrite, so path must not exist yet.
    return elsewhere.isValid() && !SaveTeam(book, file) && QFile::copy(file.filePath(), path);
}

} // namespace

class TeamFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void derivesBaseName_data();
    void derivesBaseName();
    void savesAndLoadsTheDerivedFile();
    void keepsTheCapitalsOfAChosenTeamFile();
};

// The first column goes in, the other three are expected. The base name loses the last extension
// only.
void TeamFileNameTest::derivesBaseName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("filePath");

    // A ".dat" file in its own capitals is the team file itself.
    QTest::newRow("upper-case extension") << "/teams/TIGERS.DAT"
                                          << "/teams"
                                          << "TIGERS"
                                          << "/teams/TIGERS.DAT";
    QTest::newRow("lower-case extension") << "/teams/tigers.dat"
                                          << "/teams"
                                          << "tigers"
                                          << "/teams/tigers.dat";
    QTest::newRow("mixed-case extension") << "/teams/Tigers.Dat"
                                          << "/teams"
                                          << "Tigers"
                                          << "/teams/Tigers.Dat";
    QTest::newRow("two folders deep") << "/teams/2024/spring/TIGERS.DAT"
                                      << "/teams/2024/spring"
                                      << "TIGERS"
                                      << "/teams/2024/spring/TIGERS.DAT";
    // The added ".dat" is in small letters, whatever capitals the name has.
    QTest::newRow("no extension") << "/teams/TIGERS"
                                  << "/teams"
                                  << "TIGERS"
                                  << "/teams/TIGERS.dat";
    QTest::newRow("other extension") << "/teams/cubs.txt"
                                     << "/teams"
                                     << "cubs"
                                     << "/teams/cubs.dat";
    QTest::newRow("other extension in capitals") << "/teams/CUBS.TXT"
                                                 << "/teams"
                                                 << "CUBS"
                                                 << "/teams/CUBS.dat";
    // Only ".bak" goes. What is left, "cubs.dat", is the base name, and adding ".dat" to it gives
    // "cubs.dat.dat".
    QTest::newRow(".dat before another extension") << "/teams/cubs.dat.bak"
                                                   << "/teams"
                                                   << "cubs.dat"
                                                   << "/teams/cubs.dat.dat";
    // Without a dot the letters DAT are part of the name, so ".dat" is still added.
    QTest::newRow("DAT without a dot") << "/teams/TIGERSDAT"
                                       << "/teams"
                                       << "TIGERSDAT"
                                       << "/teams/TIGERSDAT.dat";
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
    // Both levels must exist before the save, which fails on a missing folder (tst_teamops).
    QVERIFY(QDir(dir.path()).mkpath("TEAMS/2024"));
    const QString folder = dir.filePath("TEAMS/2024");

    Workbook saved;
    saved.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Casey Stengel"));
    QCOMPARE(SaveTeam(saved, TeamFileName::fromChosenPath(folder + "/TIGERS")), std::nullopt);
    // The whole folder is compared, so a second spelling of the name or a file left over from
    // saving would fail too.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"TIGERS.dat"});

    // Whatever other extension is chosen, TIGERS.dat is the file read.
    Workbook loaded;
    QCOMPARE(LoadTeam(loaded, TeamFileName::fromChosenPath(folder + "/TIGERS.txt")), std::nullopt);
    QCOMPARE(loaded.grid(SheetKind::Batting).text(1, 1), QStringLiteral("Casey Stengel"));
    QCOMPARE(loaded.caption(SheetKind::Stolen), QStringLiteral("Stolen Bases for the TIGERS Team"));
    QCOMPARE(loaded.teamName(), QStringLiteral("TIGERS"));
}

// On a file system that tells capitals apart, the file chosen in its own capitals is the one
// loaded and the one saved over, never a second file beside it.
void TeamFileNameTest::keepsTheCapitalsOfAChosenTeamFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.filePath("TIGERS.DAT");
    QVERIFY(writeTeam(chosen, QStringLiteral("Casey Stengel")));

    Workbook book;
    QCOMPARE(LoadTeam(book, TeamFileName::fromChosenPath(chosen)), std::nullopt);
    QCOMPARE(book.grid(SheetKind::Batting).text(1, 1), QStringLiteral("Casey Stengel"));
    QCOMPARE(book.caption(SheetKind::Batting), QStringLiteral("Batting Stats for the TIGERS Team"));
    QCOMPARE(book.teamName(), QStringLiteral("TIGERS"));

    // A new row is added so that the next load can tell the saved file from the one that was there
    // before.
    book.grid(SheetKind::Batting).setText(2, 1, QStringLiteral("Mo Brown"));
    QCOMPARE(SaveTeam(book, TeamFileName::fromChosenPath(chosen)), std::nullopt);
    // Where capitals count, a save to TIGERS.dat would show up here as a second entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"TIGERS.DAT"});

    Workbook again;
    // Loads into a fresh workbook, so row 2 can only come from the disk.
    QCOMPARE(LoadTeam(again, TeamFileName::fromChosenPath(dir.filePath("TIGERS.DAT"))),
             std::nullopt);
    QCOMPARE(again.grid(SheetKind::Batting).text(2, 1), QStringLiteral("Mo Brown"));

    // Where the case is told apart, tigers.Dat is not TIGERS.DAT: it is missing.
    if (!QFileInfo::exists(dir.filePath("tigers.Dat")))
        QVERIFY(LoadTeam(again, TeamFileName::fromChosenPath(dir.filePath("tigers.Dat"))));
}

TALLYHAND_TEST(TeamFileNameTest)

#include "tst_teamfilename.moc"
