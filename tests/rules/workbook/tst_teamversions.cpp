#include "grid.h"
#include "sheetprofile.h"
#include "teamops.h"
#include "teamtexts.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testfiles::readFile;
using testfiles::writeFile;

namespace {

// A team file of the given batting names, every other section empty.
QByteArray teamOf(const QStringList &names)
{
    teamfile::TeamRecords records;
    for (const QString &name : names)
        records[SheetKind::Batting] << QStringList{name, QStringLiteral("3")};
    return teamfile::writeTeamText(records);
}

QStringList datFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

const QDateTime Noon(QDate(2026, 12, 20), QTime(14, 3, 7));

} // namespace

// The versions go to a data folder of each test's own.
class TeamVersionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testfiles::TemporaryDataFolder> data_;
    std::unique_ptr<QTemporaryDir> teams_;

    QString versionsOf(const QString &team) const { return teamversions::folderOf(team); }
    TeamFileName teamFile(const QString &base) const
    {
        return TeamFileName::fromChosenPath(teams_->filePath(base + QStringLiteral(".dat")));
    }

private slots:
    void init()
    {
        data_ = std::make_unique<testfiles::TemporaryDataFolder>();
        teams_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid() && teams_->isValid());
    }

    void cleanup()
    {
        data_.reset();
        teams_.reset();
    }

    void theFolderIsInTheUsersDataFolder()
    {
        QVERIFY(versionsOf(QStringLiteral("tigers")).startsWith(data_->path() + u'/'));
        QVERIFY(versionsOf(QStringLiteral("tigers")).endsWith(QStringLiteral("/versions/tigers")));
        QCOMPARE(teamversions::versionFileName(QStringLiteral("tigers"), Noon),
                 QStringLiteral("tigers 2026-12-20T14-03-07.dat"));
        QCOMPARE(teamversions::versionFileName(QStringLiteral("tigers"), Noon, 3),
                 QStringLiteral("tigers 2026-12-20T14-03-07-3.dat"));
    }

    void aSaveKeepsTheFileItReplaces()
    {
        const TeamFileName file = teamFile(QStringLiteral("tigers"));
        const QByteArray old = teamtexts::fixture(QStringLiteral("tigers.dat"));
        QVERIFY(writeFile(file.filePath(), old));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("new"));

        QCOMPARE(SaveTeam(book, file), std::nullopt);

        const QStringList kept = datFiles(versionsOf(QStringLiteral("tigers")));
        QCOMPARE(kept.size(), 1);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^tigers \\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.dat$"))
                     .match(kept.first())
                     .hasMatch(),
                 qPrintable(kept.first()));
        QCOMPARE(readFile(QDir(versionsOf(QStringLiteral("tigers"))).filePath(kept.first())), old);
        QVERIFY(readFile(file.filePath()) != old);
    }

    void nothingIsKeptWhenNothingIsReplaced_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("a new file") << false;
        QTest::newRow("the same bytes again") << true;
    }

    void nothingIsKeptWhenNothingIsReplaced()
    {
        QFETCH(bool, fileExists);
        const TeamFileName file = teamFile(QStringLiteral("sox"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("sox"));
        if (fileExists)
            QCOMPARE(SaveTeam(book, file), std::nullopt);
        QCOMPARE(SaveTeam(book, file), std::nullopt);
        QCOMPARE(datFiles(versionsOf(QStringLiteral("sox"))), QStringList());
        Workbook loaded;
        QCOMPARE(LoadTeam(loaded, file), std::nullopt);
        QCOMPARE(loaded.grid(SheetKind::Stolen).text(3, 2), QStringLiteral("sox stolenform r3c2"));
    }

    void copiesInOneSecondGetNamesOfTheirOwn()
    {
        const TeamFileName file = teamFile(QStringLiteral("cubs"));
        const QStringList teams[] = {{"Abe"}, {"Abe", "Ben"}, {"Abe", "Ben", "Cal"}, {"Dan"}};
        QVERIFY(writeFile(file.filePath(), teamOf(teams[0])));
        for (int save = 1; save < 4; ++save) {
            const teamversions::Keeping kept = teamversions::keepEarlierVersion(
                file.filePath(), file.baseName(), teamOf(teams[save]), Noon);
            QCOMPARE(kept.old, teamversions::OldFile::Kept);
            QVERIFY(writeFile(file.filePath(), teamOf(teams[save])));
        }
        QCOMPARE(datFiles(versionsOf(QStringLiteral("cubs"))),
                 (QStringList{"cubs 2026-12-20T14-03-07-2.dat", "cubs 2026-12-20T14-03-07-3.dat",
                              "cubs 2026-12-20T14-03-07.dat"}));
        // Newest first: the last copy made holds the team saved before the last save.
        const QList<TeamVersion> versions = teamversions::versionsOf(QStringLiteral("cubs"));
        QCOMPARE(versions.size(), 3);
        for (int index = 0; index < 3; ++index) {
            QCOMPARE(versions.at(index).firstNames, teams[2 - index]);
            QCOMPARE(versions.at(index).savedAt, Noon);
        }
    }

    void theNewestThirtyAreKept()
    {
        const TeamFileName file = teamFile(QStringLiteral("reds"));
        QVERIFY(writeFile(file.filePath(), teamOf({QStringLiteral("Player 0")})));
        constexpr int Saves = teamversions::KeptPerTeam + 7;
        for (int save = 1; save <= Saves; ++save) {
            const QByteArray next = teamOf({QStringLiteral("Player %1").arg(save)});
            teamversions::keepEarlierVersion(file.filePath(), file.baseName(), next,
                                             Noon.addSecs(60 * save));
            QVERIFY(writeFile(file.filePath(), next));
        }
        QCOMPARE(datFiles(versionsOf(QStringLiteral("reds"))).size(), 30);
        const QList<TeamVersion> versions = teamversions::versionsOf(QStringLiteral("reds"));
        QCOMPARE(versions.size(), 30);
        // The copy made at save n holds the team of save n - 1.
        for (int index = 0; index < 30; ++index) {
            const int save = Saves - index;
            QCOMPARE(versions.at(index).savedAt, Noon.addSecs(60 * save));
            QCOMPARE(versions.at(index).firstNames,
                     QStringList{QStringLiteral("Player %1").arg(save - 1)});
        }
    }

    void aCopyLikeTheNewestIsNotMadeTwice()
    {
        const TeamFileName file = teamFile(QStringLiteral("mets"));
        const QByteArray old = teamOf({QStringLiteral("Old")});
        QVERIFY(writeFile(file.filePath(), old));
        for (int attempt = 0; attempt < 3; ++attempt) // a save that failed after keeping
            QCOMPARE(teamversions::keepEarlierVersion(file.filePath(), file.baseName(),
                                                      teamOf({QStringLiteral("New")}),
                                                      Noon.addSecs(attempt))
                         .old,
                     teamversions::OldFile::Kept);
        QCOMPARE(datFiles(versionsOf(QStringLiteral("mets"))).size(), 1);
    }

    void aVersionTellsWhoIsInIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("players");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("five players, a gap")
            << teamOf({"Casey", "Flynn", "", "Blake", "Cooney", "Barrows"}) << true << 5
            << QStringList{"Casey", "Flynn", "Blake"};
        QTest::newRow("two players")
            << teamOf({"Casey", "  Flynn "}) << true << 2 << QStringList{"Casey", "Flynn"};
        QTest::newRow("nobody") << teamOf({}) << true << 0 << QStringList();
        QTest::newRow("damaged") << QByteArray("Casey\r\n10\r\n") << false << 0 << QStringList();
    }

    void aVersionTellsWhoIsInIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(int, players);
        QFETCH(QStringList, names);
        QVERIFY(QDir().mkpath(versionsOf(QStringLiteral("a's"))));
        const QString path = QDir(versionsOf(QStringLiteral("a's")))
                                 .filePath(teamversions::versionFileName("a's", Noon));
        QVERIFY(writeFile(path, bytes));
        // Files that are not versions are passed over.
        QVERIFY(writeFile(path + QStringLiteral(".x1y2z3"), "half"));
        QVERIFY(writeFile(QDir(versionsOf("a's")).filePath("notes.dat"), "notes"));

        const QList<TeamVersion> versions = teamversions::versionsOf(QStringLiteral("a's"));
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions.first().filePath, path);
        QCOMPARE(versions.first().readable, readable);
        QCOMPARE(versions.first().players, players);
        QCOMPARE(versions.first().firstNames, names);
    }

    void aVersionThatCannotBeKeptDoesNotStopTheSave()
    {
        const TeamFileName file = teamFile(QStringLiteral("tigers"));
        const QByteArray old = teamtexts::fixture(QStringLiteral("tigers.dat"));
        QVERIFY(writeFile(file.filePath(), old));
        // Where the versions folder would go lies a file.
        const QString versions = QFileInfo(versionsOf(QStringLiteral("tigers"))).path();
        QVERIFY(QDir().mkpath(QFileInfo(versions).path()));
        QVERIFY(writeFile(versions, "in the way"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("new"));

        const std::optional<Notice> notice = SaveTeam(book, file);

        QVERIFY(notice);
        const QString start = QStringLiteral("The team file %1 was saved, but its earlier version "
                                             "could not be kept: ")
                                  .arg(QDir::toNativeSeparators(file.filePath()));
        QVERIFY2(notice->text.startsWith(start), qPrintable(notice->text));
        QVERIFY2(notice->text.size() > start.size() + 1, qPrintable(notice->text));
        QCOMPARE(notice->caption, QStringLiteral("Tallyhand"));
        QCOMPARE(notice->icon, NoticeIcon::Warning);
        Workbook loaded;
        QCOMPARE(LoadTeam(loaded, file), std::nullopt);
        QCOMPARE(loaded.grid(SheetKind::Pitching).text(7, 3),
                 QStringLiteral("new PitchingForm r7c3"));
    }

    void aRestoredVersionTakesTheTeamsName()
    {
        QVERIFY(QDir().mkpath(versionsOf(QStringLiteral("tigers"))));
        const QString path = QDir(versionsOf(QStringLiteral("tigers")))
                                 .filePath(teamversions::versionFileName("tigers", Noon));
        QVERIFY(QFile::copy(teamtexts::fixturePath(QStringLiteral("tigers.dat")), path));
        Workbook restored;
        workbooktesting::fillAll(restored, QStringLiteral("before"));
        const QList<TeamVersion> versions = teamversions::versionsOf(QStringLiteral("tigers"));
        QCOMPARE(versions.size(), 1);

        QCOMPARE(RestoreTeamVersion(restored, versions.first(), QStringLiteral("tigers")),
                 std::nullopt);

        // As loading the team file itself would leave the sheets.
        const QString copy = teams_->filePath(QStringLiteral("tigers.dat"));
        QVERIFY(QFile::copy(teamtexts::fixturePath(QStringLiteral("tigers.dat")), copy));
        Workbook loaded;
        workbooktesting::fillAll(loaded, QStringLiteral("before"));
        QCOMPARE(LoadTeam(loaded, TeamFileName::fromChosenPath(copy)), std::nullopt);
        QCOMPARE(workbooktesting::snapshot(restored), workbooktesting::snapshot(loaded));
        QCOMPARE(restored.caption(SheetKind::Batting),
                 QStringLiteral("Batting Stats for the TIGERS Team"));
        QCOMPARE(restored.teamName(), QStringLiteral("tigers"));
    }

    void aDamagedVersionChangesNothing()
    {
        QVERIFY(QDir().mkpath(versionsOf(QStringLiteral("tigers"))));
        const QString path = QDir(versionsOf(QStringLiteral("tigers")))
                                 .filePath(teamversions::versionFileName("tigers", Noon));
        QVERIFY(writeFile(path, "Casey\r\n10\r\n"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("kept"));
        book.grid(SheetKind::Batting).setCurrentCell(1, 1);
        const QStringList before = workbooktesting::snapshot(book);

        const std::optional<Notice> notice = RestoreTeamVersion(
            book, teamversions::versionsOf(QStringLiteral("tigers")).first(), "tigers");

        QVERIFY(notice);
        QVERIFY2(notice->text.contains(QDir::toNativeSeparators(path)), qPrintable(notice->text));
        QCOMPARE(workbooktesting::snapshot(book), before);
    }
};

TALLYHAND_TEST(TeamVersionsTest)
#include "tst_teamversions.moc"
