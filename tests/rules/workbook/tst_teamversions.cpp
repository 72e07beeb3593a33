/*
 * Checks what happens to the bytes a team file held when a save replaces them: they are copied
 * under a dated name into a folder belonging to that team file, listed newest first, pruned to 30
 * and restored on request. Tests either call teamversions::keepEarlierVersion with a fixed time or
 * go the whole way through a Workbook with SaveTeam, LoadTeam and RestoreTeamVersion, then look at
 * both the folder on the disk and versionsOf. A direct call has to come before the new bytes are
 * written, since it copies what the team file holds at that moment; the test then writes the new
 * bytes itself. Two temporary folders, made anew for each test and data row, hold the versions and
 * the team files.
 */
#include "backgroundflusher.h"
#include "faulttesting.h"
#include "flushrecorder.h"
#include "grid.h"
#include "sheetprofile.h"
#include "teamops.h"
#include "teamtexts.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"
#include "wholefile.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/resource.h>

using testfiles::readFile;
using testfiles::writeFile;
using workbooktesting::teamOf;

namespace {

// Names without their folder, sorted by name. A folder that does not exist gives an empty list, so
// a test for "nothing kept" need not care whether the folder was made. The filter has to match the
// whole name, which leaves out temporary files ending in .tmp.
QStringList datFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

// A fixed local time, so that file names can be foretold; the one-digit minute and second show
// that both are padded to two digits.
const QDateTime Noon(QDate(2026, 12, 20), QTime(14, 3, 7));

} // namespace

// The versions go to a data folder of each test's own.
class TeamVersionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testfiles::TemporaryDataFolder> data_;
    // Holds the team files themselves, apart from their versions under data_. One test puts a
    // folder of another file system here.
    std::unique_ptr<QTemporaryDir> teams_;

    // Takes the name without its extension. The path is built from teams_ at the time of the call,
    // so a test that replaces teams_ has to do so before asking for the file.
    TeamFileName teamFile(const QString &base) const
    {
        return TeamFileName::fromChosenPath(teams_->filePath(base + QStringLiteral(".dat")));
    }
    // Depends on the team file's path and not on its being there: several tests ask before any
    // team file is written. Those that plant files in the folder make it with mkpath first.
    QString versionsFolder(const QString &base) const
    {
        return teamversions::folderOf(teamFile(base));
    }
    // Where versions lay before they were kept by folder.
    QString unsortedVersionsOf(const QString &base) const
    {
        // One level up: from .../versions/tigers/<folder and hash> to .../versions/tigers, which
        // team files of one name share wherever they lie.
        return QFileInfo(versionsFolder(base)).path();
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // versions another one left. A failed check here keeps the test function from running.
    void init()
    {
        data_ = std::make_unique<testfiles::TemporaryDataFolder>();
        teams_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid() && teams_->isValid());
    }

    // Runs after a failed test too. Resetting the pointers deletes the folders at once, including
    // one a test put into teams_ itself.
    void cleanup()
    {
        data_.reset();
        teams_.reset();
    }

    void theFolderIsInTheUsersDataFolder()
    {
        const QString folder = versionsFolder(QStringLiteral("tigers"));
        QVERIFY2(folder.startsWith(data_->path() + u'/'), qPrintable(folder));
        // path() drops the last part, so this checks the two levels above the folder that is the
        // team file's own.
        QVERIFY2(QFileInfo(folder).path().endsWith(QStringLiteral("/versions/tigers")),
                 qPrintable(folder));
        // The team file's folder by name, then a short hash of its path.
        const QString key = QFileInfo(folder).fileName();
        const QString teamFolder = QFileInfo(teams_->path()).fileName();
        // The temporary folder's name is escaped because it could hold characters with a meaning
        // in a pattern. For a folder named abc the key looks like abc-0f12ab9c: eight lower-case
        // hex digits close it.
        QVERIFY2(QRegularExpression(QRegularExpression::escape(teamFolder) + "-[0-9a-f]{8}$")
                     .match(key)
                     .hasMatch(),
                 qPrintable(key));
        // Hyphens stand in the time where colons would. Without a number the name ends at the
        // seconds; the number 3 in the next check adds "-3" before the extension.
        QCOMPARE(teamversions::versionFileName(QStringLiteral("tigers"), Noon),
                 QStringLiteral("tigers 2026-12-20T14-03-07.dat"));
        QCOMPARE(teamversions::versionFileName(QStringLiteral("tigers"), Noon, 3),
                 QStringLiteral("tigers 2026-12-20T14-03-07-3.dat"));
    }

    // Two seasons' files of one name, in folders of one name too, keep versions of their own;
    // the same folder reached another way keeps the same ones.
    void eachFolderKeepsItsOwnVersions()
    {
        // The team files lie in 2025/tigers and 2026/tigers, so the readable part of both keys is
        // the same and the hash alone has to tell them apart.
        QVERIFY(QDir(teams_->path()).mkpath("2025/tigers")
                && QDir(teams_->path()).mkpath("2026/tigers"));
        // A symbolic link, a second way into the 2026 folder.
        QVERIFY(QFile::link(teams_->filePath("2026"), teams_->filePath("this season")));
        const auto teamIn = [&](const QString &folder) {
            return TeamFileName::fromChosenPath(teams_->filePath(folder + "/tigers.dat"));
        };
        for (const QString &season : {QStringLiteral("2025"), QStringLiteral("2026")}) {
            const TeamFileName file = teamIn(season + "/tigers");
            QVERIFY(writeFile(file.filePath(), teamOf({season + " opener"})));
            // Both seasons use the same second on purpose: had they shared a folder, it would hold
            // two copies and the size check of 1 further down would fail. What is kept is the
            // opener, the bytes on the disk, and not the closer passed in.
            QCOMPARE(teamversions::keepEarlierVersion(file, teamOf({season + " closer"}), Noon).old,
                     teamversions::OldFile::Kept);
        }

        QVERIFY(teamversions::folderOf(teamIn("2025/tigers"))
                != teamversions::folderOf(teamIn("2026/tigers")));
        for (const QString &season : {QStringLiteral("2025"), QStringLiteral("2026")}) {
            const QList<TeamVersion> versions =
                teamversions::versionsOf(teamIn(season + "/tigers"));
            QCOMPARE(versions.size(), 1);
            QCOMPARE(versions.first().firstNames, QStringList{season + " opener"});
        }
        // The link and, in the next check, the ".." are resolved before the folder is chosen. If
        // the path were taken as spelled, a team opened through a link would seem to have lost its
        // versions.
        QCOMPARE(teamversions::folderOf(teamIn("this season/tigers")),
                 teamversions::folderOf(teamIn("2026/tigers")));
        QCOMPARE(teamversions::folderOf(teamIn("2026/../2026/tigers")),
                 teamversions::folderOf(teamIn("2026/tigers")));
    }

    // Versions kept before folders were told apart go to the first team file of their name
    // that is saved over or asked for its versions, and stay with it.
    void versionsKeptByNameAloneFindTheirTeam_data()
    {
        // "list" asks for the versions, "save over" saves with a team file already there, "save
        // new" saves with none there. In the last case nothing is replaced, so the old versions
        // are not claimed.
        QTest::addColumn<QString>("first"); // what the first team file does
        QTest::addColumn<bool>("taken");
        QTest::newRow("its versions listed") << "list" << true;
        QTest::newRow("saved over") << "save over" << true;
        QTest::newRow("saved for the first time") << "save new" << false;
    }

    void versionsKeptByNameAloneFindTheirTeam()
    {
        QFETCH(QString, first);
        QFETCH(bool, taken);
        QVERIFY(QDir(teams_->path()).mkpath("old") && QDir(teams_->path()).mkpath("new"));
        const TeamFileName old = TeamFileName::fromChosenPath(teams_->filePath("old/tigers.dat"));
        const TeamFileName other = TeamFileName::fromChosenPath(teams_->filePath("new/tigers.dat"));
        // The same folder for old and other, as both files are named tigers; that is why just one
        // of them can have what lies in it.
        const QString unsorted = QFileInfo(teamversions::folderOf(old)).path();
        QVERIFY(QDir().mkpath(unsorted));
        // Three versions laid straight into the shared folder, at 14:03:07, 14:04:07 and 14:05:07,
        // holding Minute 0, Minute 1 and Minute 2.
        for (int minute = 0; minute < 3; ++minute)
            QVERIFY(writeFile(QDir(unsorted).filePath(teamversions::versionFileName(
                                  "tigers", Noon.addSecs(60 * minute))),
                              teamOf({QStringLiteral("Minute %1").arg(minute)})));
        // No version by its name, so the move must leave it where it is.
        QVERIFY(writeFile(QDir(unsorted).filePath("notes.txt"), "the coach's"));

        if (first == "list") {
            // Listing has a side effect here: it moves the three files into the folder of old,
            // which the later checks on other and on the shared folder rely on.
            QCOMPARE(teamversions::versionsOf(old).size(), 3);
        } else {
            // Gives the save something to replace. Its bytes become a fourth version beside the
            // three taken over.
            if (first == "save over")
                QVERIFY(writeFile(old.filePath(), teamOf({"Before"})));
            Workbook book;
            workbooktesting::fillAll(book, QStringLiteral("new"));
            QCOMPARE(SaveTeam(book, old), std::nullopt);
        }
        // Another team file of the name asks later and finds none of them.
        QCOMPARE(teamversions::versionsOf(other).size(), taken ? 0 : 3);

        const QList<TeamVersion> versions = teamversions::versionsOf(old);
        // Listed: the 3 planted. Saved over: those 3 and the copy of "Before", so 4. Saved for the
        // first time: 0, because other took them in the check above.
        QCOMPARE(versions.size(), taken ? (first == "list" ? 3 : 4) : 0);
        if (taken) {
            // The list runs from newest to oldest, so Minute 0 comes last. Its time is still Noon:
            // moving a version does not change when it counts as saved.
            QCOMPARE(versions.last().firstNames, QStringList{"Minute 0"});
            QCOMPARE(versions.last().savedAt, Noon);
        }
        // The versions were moved and not copied. QDir::Files leaves out subfolders, so the teams'
        // own folders in here do not count.
        QCOMPARE(QDir(unsorted).entryList(QDir::Files), QStringList{"notes.txt"});
    }

    // Goes through SaveTeam, which uses the clock, so the copy's name can be checked by its form
    // alone. The pattern allows no number at the end: this is the first copy of its second.
    void aSaveKeepsTheFileItReplaces()
    {
        const TeamFileName file = teamFile(QStringLiteral("tigers"));
        const QByteArray old = teamtexts::fixture(QStringLiteral("tigers.dat"));
        QVERIFY(writeFile(file.filePath(), old));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("new"));

        QCOMPARE(SaveTeam(book, file), std::nullopt);

        const QStringList kept = datFiles(versionsFolder(QStringLiteral("tigers")));
        QCOMPARE(kept.size(), 1);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^tigers \\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.dat$"))
                     .match(kept.first())
                     .hasMatch(),
                 qPrintable(kept.first()));
        // The copy is compared byte for byte with the old file, and the team file must differ from
        // it, or the save would have written nothing new.
        QCOMPARE(readFile(QDir(versionsFolder(QStringLiteral("tigers"))).filePath(kept.first())),
                 old);
        QVERIFY(readFile(file.filePath()) != old);
    }

    // What a save must find on the disk after a power cut: the old file kept whole and the
    // new one whole and in its place; its copy's name is left to the flush of the new file's.
    // The copy's bytes and the new file's are both on their way to the disk before either is
    // flushed, so that the disk takes them together; then the copy flushed and named, the new
    // file flushed and in the old one's place, the folder's flush after it, the coach not
    // waiting for that one. The fault holds the folder's flush back (a slow disk) until the
    // save has returned.
    void aSaveFlushesOnlyWhatItMustKeep_data()
    {
        QTest::addColumn<QString>("before"); // none, another team, the same team
        QTest::addColumn<QString>("held");   // the flush a slow disk holds back
        QTest::addColumn<QStringList>("flushed");
        QTest::addColumn<bool>("inMemory"); // the team file on a file system held in memory
        // The flushes a save over another team needs. They are sorted before they are compared, so
        // the list says which and how many; the order is checked separately.
        const QStringList overAFile{"the copy's bytes flushed", "the team file's bytes flushed",
                                    "the team file's folder flushed"};
        QTest::newRow("a new file")
            << "none" << QString()
            << QStringList{"the team file's bytes flushed", "the team file's folder flushed"}
            << false;
        QTest::newRow("over a file") << "another team" << QString() << overAFile << false;
        QTest::newRow("over a file, the folder's flush until the save returns")
            << "another team"
            << "the team file's folder" << overAFile << false;
        // A save that would write what is already there flushes nothing, which the empty list
        // demands.
        QTest::newRow("the same bytes again")
            << "the same team" << QString() << QStringList() << false;
        QTest::newRow("over a file in memory") << "another team" << QString() << overAFile << true;
        QTest::newRow("a new file in memory")
            << "none" << QString()
            << QStringList{"the team file's bytes flushed", "the team file's folder flushed"}
            << true;
    }
    // Records what one SaveTeam does on the disk, turns the raw events into the names used by the
    // data rows, and checks first the set of flushes, then their order, then what was done by the
    // time the save returned, and last that the result loads.
    void aSaveFlushesOnlyWhatItMustKeep()
    {
        QFETCH(QString, before);
        QFETCH(QString, held);
        QFETCH(QStringList, flushed);
        QFETCH(bool, inMemory);
        if (inMemory) {
            // Has to come before teamFile(), which builds on teams_. The assignment also deletes
            // the folder init() made. The versions stay under data_, wherever that lies.
            teams_ = std::make_unique<QTemporaryDir>(
                QStringLiteral("/dev/shm/tallyhand-teamversions-XXXXXX"));
            if (!teams_->isValid() || !isHeldInMemory(teams_->path()))
                QSKIP("/dev/shm is no file system held in memory here");
        }
        const TeamFileName file = teamFile(QStringLiteral("tigers"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("new"));
        if (before == u"another team")
            QVERIFY(writeFile(file.filePath(), teamOf({"Old"})));
        // A first save outside the recording, so that the recorded one meets its own bytes.
        if (before == u"the same team")
            QCOMPARE(SaveTeam(book, file), std::nullopt);
        backgroundflusher::waitForAll(); // that save's folder flushed too, before the recording
        // canonicalFilePath() gives an empty string for a path that does not exist, so the folder
        // is made before its real path is asked for below.
        QVERIFY(QDir().mkpath(versionsFolder(QStringLiteral("tigers"))));
        // The patterns are built from real paths, with links resolved.
        const QString teamFolder = QFileInfo(file.folder()).canonicalFilePath();
        const QString copies =
            QFileInfo(versionsFolder(QStringLiteral("tigers"))).canonicalFilePath();
        const QString teamPath = teamFolder + QStringLiteral("/tigers.dat");
        // New bytes go to a temporary name first, the final name followed by ".tallyhand-" and
        // more, and take the final name by a rename. The copy is matched in the same way, with its
        // time left open.
        const QString teamBytes = QRegularExpression::escape(teamPath + ".tallyhand-") + ".*";
        const QString copyBytes =
            QRegularExpression::escape(copies + "/tigers ") + ".*\\.tallyhand-.*";
        // The pattern must fit the whole event. Otherwise the pattern for the folder's flush would
        // also fit the flush of a file inside that folder, whose path begins with the same text.
        const auto event = [](const QString &pattern) {
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
        };
        const auto path = [](const QString &text) { return QRegularExpression::escape(text); };
        const QList<std::pair<QString, QRegularExpression>> parts{
            {"the team file's bytes flushed", event("flushed " + teamBytes)},
            {"the team file named", event("renamed " + teamBytes + " to " + path(teamPath))},
            {"the team file's folder flushed", event("flushed " + path(teamFolder))},
            {"the copy's bytes flushed", event("flushed " + copyBytes)},
            {"the team file's bytes started", event("started " + teamBytes)},
            {"the copy's bytes started", event("started " + copyBytes)},
            {"the copy named",
             event("renamed " + copyBytes + " to " + path(copies) + "/tigers [^/]*\\.dat")},
        };
        // Each event by the part it was for; those for nothing here are left out.
        const auto named = [&](const QStringList &events) {
            // Keeps the order in which things happened, and repeats: a part flushed twice is
            // listed twice, and the comparison of the flushes then fails.
            QStringList found;
            for (const QString &happened : events)
                for (const auto &[part, pattern] : parts)
                    if (pattern.match(happened).hasMatch())
                        found << part;
            return found;
        };

        QStringList atReturn;
        QStringList events;
        {
            FlushRecorder flushes;
            // The pattern given to hold() is for the path alone, without the word "flushed" that
            // the recorded events begin with.
            if (held == u"the team file's folder")
                flushes.hold(event(path(teamFolder)));
            QCOMPARE(SaveTeam(book, file), std::nullopt);
            // Taken before release(), so it shows what was done while the coach was waiting. The
            // release has to come before waitForAll(), which waits for the held flush as well; the
            // second reading then has everything.
            atReturn = named(flushes.events());
            flushes.release();
            backgroundflusher::waitForAll();
            events = named(flushes.events());
        }

        // Drops the "started" and "named" entries, which matter for the order but are no flushes.
        QStringList flushes = events.filter(QStringLiteral(" flushed"));
        flushes.sort();
        QStringList expected = flushed;
        expected.sort();
        QCOMPARE(flushes, expected);
        // True if both happened and the earlier came first. A missing later event has index -1,
        // which no index from 0 up is less than, so it fails as well.
        const auto before_ = [&](const QString &earlier, const QString &later) {
            return events.indexOf(earlier) >= 0 && events.indexOf(earlier) < events.indexOf(later);
        };
        if (!flushed.isEmpty()) {
            QVERIFY2(before_("the team file's bytes flushed", "the team file named"),
                     qPrintable(events.join(", ")));
            QVERIFY2(before_("the team file named", "the team file's folder flushed"),
                     qPrintable(events.join(", ")));
        }
        // Together with the two checks above this fixes one chain: both files' bytes started, the
        // copy flushed, the copy named, the team file's bytes flushed, the team file named, its
        // folder flushed. The old bytes are thus on the disk under a version's name before the new
        // file takes the old one's place.
        if (flushed.contains("the copy's bytes flushed")) {
            QVERIFY2(before_("the team file's bytes started", "the copy's bytes flushed"),
                     qPrintable(events.join(", ")));
            QVERIFY2(before_("the copy's bytes started", "the copy's bytes flushed"),
                     qPrintable(events.join(", ")));
            QVERIFY2(before_("the copy's bytes flushed", "the copy named"),
                     qPrintable(events.join(", ")));
            QVERIFY2(before_("the copy named", "the team file's bytes flushed"),
                     qPrintable(events.join(", ")));
        }
        // In memory nothing is worth handing to the flusher: all of it is done before the save
        // returns.
        if (inMemory)
            QCOMPARE(atReturn, events);
        // Held back until the save returned: the coach did not wait for it.
        if (held == u"the team file's folder") {
            // The new file was already in place when the save returned; what was still to come was
            // the flush of its folder.
            QVERIFY2(atReturn.contains("the team file named"), qPrintable(atReturn.join(", ")));
            QVERIFY2(!atReturn.contains("the team file's folder flushed"),
                     qPrintable(atReturn.join(", ")));
        }
        Workbook loaded;
        QCOMPARE(LoadTeam(loaded, file), std::nullopt);
        QCOMPARE(loaded.grid(SheetKind::Pitching).text(7, 3),
                 QStringLiteral("new PitchingForm r7c3"));
        // value(0) gives an empty version if the list is empty, so the test fails with a
        // comparison instead of stopping at an index out of range.
        if (before == u"another team")
            QCOMPARE(teamversions::versionsOf(file).value(0).firstNames, QStringList{"Old"});
    }

    void nothingIsKeptWhenNothingIsReplaced_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("a new file") << false;
        QTest::newRow("the same bytes again") << true;
    }

    // With fileExists the first save makes the file and the second finds its own bytes there;
    // without it the single save finds no file. Neither replaces anything, so no copy may appear.
    void nothingIsKeptWhenNothingIsReplaced()
    {
        QFETCH(bool, fileExists);
        const TeamFileName file = teamFile(QStringLiteral("sox"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("sox"));
        if (fileExists)
            QCOMPARE(SaveTeam(book, file), std::nullopt);
        QCOMPARE(SaveTeam(book, file), std::nullopt);
        QCOMPARE(datFiles(versionsFolder(QStringLiteral("sox"))), QStringList());
        Workbook loaded;
        QCOMPARE(LoadTeam(loaded, file), std::nullopt);
        QCOMPARE(loaded.grid(SheetKind::Stolen).text(3, 2), QStringLiteral("sox stolenform r3c2"));
    }

    void copiesInOneSecondGetNamesOfTheirOwn()
    {
        const TeamFileName file = teamFile(QStringLiteral("cubs"));
        // Each team differs from the one before it, so no copy is passed over as a repeat of the
        // newest.
        const QStringList teams[] = {{"Abe"}, {"Abe", "Ben"}, {"Abe", "Ben", "Cal"}, {"Dan"}};
        QVERIFY(writeFile(file.filePath(), teamOf(teams[0])));
        for (int save = 1; save < 4; ++save) {
            const teamversions::Keeping kept =
                teamversions::keepEarlierVersion(file, teamOf(teams[save]), Noon);
            QCOMPARE(kept.old, teamversions::OldFile::Kept);
            // The next round's copy is taken from this file: round 1 keeps teams[0], round 2 keeps
            // teams[1] and round 3 keeps teams[2].
            QVERIFY(writeFile(file.filePath(), teamOf(teams[save])));
        }
        // Sorted as text, "-" comes before ".", so the first copy, the one without a number, is
        // last here although it is the oldest.
        QCOMPARE(datFiles(versionsFolder(QStringLiteral("cubs"))),
                 (QStringList{"cubs 2026-12-20T14-03-07-2.dat", "cubs 2026-12-20T14-03-07-3.dat",
                              "cubs 2026-12-20T14-03-07.dat"}));
        // Newest first: the last copy made holds the team saved before the last save.
        const QList<TeamVersion> versions = teamversions::versionsOf(file);
        QCOMPARE(versions.size(), 3);
        // Index 0 is teams[2] and index 2 is teams[0]; teams[3] is in the team file and in no
        // version. The number in a name orders the copies but leaves savedAt at the same second.
        for (int index = 0; index < 3; ++index) {
            QCOMPARE(versions.at(index).firstNames, teams[2 - index]);
            QCOMPARE(versions.at(index).savedAt, Noon);
        }
    }

    // More saves in one second than are kept: the pruning takes that second's first names,
    // and the next copy is still named after all the others, so that it comes first.
    void aCopyAfterThePruningOfItsSecondComesFirst()
    {
        const TeamFileName file = teamFile(QStringLiteral("jays"));
        QVERIFY(writeFile(file.filePath(), teamOf({QStringLiteral("Player 0")})));
        // With 30 kept this makes 33 copies in one second, so the unnumbered one, -2 and -3 are
        // pruned. A later copy that took the freed first name would count as the oldest. The
        // numbers also pass 10, where an order by text would put -10 before -2.
        constexpr int Saves = teamversions::KeptPerTeam + 3;
        for (int save = 1; save <= Saves; ++save) {
            const QByteArray next = teamOf({QStringLiteral("Player %1").arg(save)});
            teamversions::keepEarlierVersion(file, next, Noon);
            QVERIFY(writeFile(file.filePath(), next));
        }
        const QList<TeamVersion> versions = teamversions::versionsOf(file);
        QCOMPARE(versions.size(), teamversions::KeptPerTeam);
        // Index 0 holds Player 32, the team before the last save, and index 29 holds Player 3.
        for (int index = 0; index < versions.size(); ++index)
            QCOMPARE(versions.at(index).firstNames,
                     QStringList{QStringLiteral("Player %1").arg(Saves - 1 - index)});
    }

    void theNewestThirtyAreKept()
    {
        const TeamFileName file = teamFile(QStringLiteral("reds"));
        QVERIFY(writeFile(file.filePath(), teamOf({QStringLiteral("Player 0")})));
        // 37 saves a minute apart, so the copies of saves 1 to 7 have to go.
        constexpr int Saves = teamversions::KeptPerTeam + 7;
        for (int save = 1; save <= Saves; ++save) {
            const QByteArray next = teamOf({QStringLiteral("Player %1").arg(save)});
            teamversions::keepEarlierVersion(file, next, Noon.addSecs(60 * save));
            QVERIFY(writeFile(file.filePath(), next));
        }
        // A plain 30 here and not the constant, so that changing KeptPerTeam fails this test.
        QCOMPARE(datFiles(versionsFolder(QStringLiteral("reds"))).size(), 30);
        const QList<TeamVersion> versions = teamversions::versionsOf(file);
        QCOMPARE(versions.size(), 30);
        // The copy made at save n holds the team of save n - 1.
        for (int index = 0; index < 30; ++index) {
            // Index 0 is save 37 with Player 36; index 29 is save 8 with Player 7.
            const int save = Saves - index;
            QCOMPARE(versions.at(index).savedAt, Noon.addSecs(60 * save));
            QCOMPARE(versions.at(index).firstNames,
                     QStringList{QStringLiteral("Player %1").arg(save - 1)});
        }
    }

    // The team file is not written between the attempts, so each one offers the same old bytes, a
    // second later each time. Kept therefore means that the old bytes are among the versions, not
    // that a new copy was made.
    void aCopyLikeTheNewestIsNotMadeTwice()
    {
        const TeamFileName file = teamFile(QStringLiteral("mets"));
        const QByteArray old = teamOf({QStringLiteral("Old")});
        QVERIFY(writeFile(file.filePath(), old));
        for (int attempt = 0; attempt < 3; ++attempt) // a save that failed after keeping
            QCOMPARE(teamversions::keepEarlierVersion(file, teamOf({QStringLiteral("New")}),
                                                      Noon.addSecs(attempt))
                         .old,
                     teamversions::OldFile::Kept);
        QCOMPARE(datFiles(versionsFolder(QStringLiteral("mets"))).size(), 1);
    }

    // The copy is compared with the newest version that reads as a team file.
    void theNewestSoundVersionIsTheOneCompared_data()
    {
        // The bytes of the newest version already in the folder, and how many files there should
        // be afterwards, the two planted ones included.
        QTest::addColumn<QByteArray>("newest");
        QTest::addColumn<int>("copies");
        // The newest is sound and differs from the old file, so a third is made. In the two rows
        // below the newest cannot be read, the one before it already holds the old bytes, and it
        // stays at two.
        QTest::newRow("another team") << teamOf({QStringLiteral("Other")}) << 3;
        QTest::newRow("cut inside a record") << QByteArray("Old\r\n3\r\n") << 2;
        QTest::newRow("empty") << QByteArray() << 2;
    }

    void theNewestSoundVersionIsTheOneCompared()
    {
        QFETCH(QByteArray, newest);
        QFETCH(int, copies);
        const TeamFileName file = teamFile(QStringLiteral("mets"));
        const QByteArray old = teamOf({QStringLiteral("Old")});
        QVERIFY(writeFile(file.filePath(), old));
        const QDir folder(versionsFolder(QStringLiteral("mets")));
        QVERIFY(QDir().mkpath(folder.path()));
        // The version at Noon equals the team file, and the one a minute later is the row's. The
        // call below comes at two minutes, after both.
        QVERIFY(writeFile(folder.filePath(teamversions::versionFileName("mets", Noon)), old));
        QVERIFY(writeFile(folder.filePath(teamversions::versionFileName("mets", Noon.addSecs(60))),
                          newest));

        QCOMPARE(teamversions::keepEarlierVersion(file, teamOf({QStringLiteral("New")}),
                                                  Noon.addSecs(120))
                     .old,
                 teamversions::OldFile::Kept);
        QCOMPARE(datFiles(folder.path()).size(), copies);
    }

    void aVersionTellsWhoIsInIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("players");
        QTest::addColumn<QStringList>("names");
        // Six places, one of them empty, make 5 players. The names stop at three and skip the gap,
        // so Blake follows Flynn.
        QTest::newRow("five players, a gap")
            << teamOf({"Casey", "Flynn", "", "Blake", "Cooney", "Barrows"}) << 5
            << QStringList{"Casey", "Flynn", "Blake"};
        // Spaces around a name are taken off.
        QTest::newRow("two players")
            << teamOf({"Casey", "  Flynn "}) << 2 << QStringList{"Casey", "Flynn"};
        QTest::newRow("nobody") << teamOf({}) << 0 << QStringList();
    }

    void aVersionTellsWhoIsInIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, players);
        QFETCH(QStringList, names);
        // A team name with an apostrophe has to work both as a folder and in the version's file
        // name.
        QVERIFY(QDir().mkpath(versionsFolder(QStringLiteral("a's"))));
        const QString path = QDir(versionsFolder(QStringLiteral("a's")))
                                 .filePath(teamversions::versionFileName("a's", Noon));
        QVERIFY(writeFile(path, bytes));
        // Files that are not versions are passed over.
        QVERIFY(writeFile(path + QStringLiteral(".tallyhand-x1y2z3.tmp"), "half"));
        // The right extension is not enough: without the team's name and a time it is no version.
        // The temporary file above has both but the wrong ending.
        QVERIFY(writeFile(QDir(versionsFolder("a's")).filePath("notes.dat"), "notes"));

        const QList<TeamVersion> versions = teamversions::versionsOf(teamFile("a's"));
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions.first().filePath, path);
        QCOMPARE(versions.first().players, players);
        QCOMPARE(versions.first().firstNames, names);
    }

    // A failed copy must not cost the coach the new work: the save goes on and reports the trouble
    // afterwards.
    void aVersionThatCannotBeKeptDoesNotStopTheSave()
    {
        const TeamFileName file = teamFile(QStringLiteral("tigers"));
        const QByteArray old = teamtexts::fixture(QStringLiteral("tigers.dat"));
        QVERIFY(writeFile(file.filePath(), old));
        // Where the versions folder would go lies a file.
        const QString versions = unsortedVersionsOf(QStringLiteral("tigers"));
        // The parent folder is made, and then a plain file takes the name the team's folder needs,
        // so that folder cannot be made.
        QVERIFY(QDir().mkpath(QFileInfo(versions).path()));
        QVERIFY(writeFile(versions, "in the way"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("new"));

        const std::optional<Notice> notice = SaveTeam(book, file);

        // A notice from SaveTeam does not by itself mean that the save failed; here it comes with
        // a team file that was written, as the loading below proves.
        QVERIFY(notice);
        const QString start = QStringLiteral("The team file %1 was saved, but its earlier version "
                                             "could not be kept: ")
                                  .arg(QDir::toNativeSeparators(file.filePath()));
        QVERIFY2(notice->text.startsWith(start), qPrintable(notice->text));
        // Something must follow the colon: the reason, whose wording is left open.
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
        QVERIFY(QDir().mkpath(versionsFolder(QStringLiteral("tigers"))));
        const QString path = QDir(versionsFolder(QStringLiteral("tigers")))
                                 .filePath(teamversions::versionFileName("tigers", Noon));
        QVERIFY(QFile::copy(teamtexts::fixturePath(QStringLiteral("tigers.dat")), path));
        Workbook restored;
        // Both workbooks start out filled with the same text, so any cell that restoring leaves
        // alone and loading does not, or the other way round, shows up in the snapshots.
        workbooktesting::fillAll(restored, QStringLiteral("before"));
        const QList<TeamVersion> versions = teamversions::versionsOf(teamFile("tigers"));
        QCOMPARE(versions.size(), 1);

        // There is no tigers.dat among the team files yet; it is copied in further down. Restoring
        // needs the version alone and takes the team's name and path from the last argument.
        QCOMPARE(RestoreTeamVersion(restored, versions.first(), teamFile("tigers")), std::nullopt);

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
        // The workbook belongs to the team file and not to the version's path inside the data
        // folder.
        QCOMPARE(restored.teamFile(), teamFile("tigers").filePath());
    }

    // Each version tells what the save after it changed, the newest what the team file holds
    // now that it did not: so a coach finds the version from before a sort.
    void eachVersionTellsWhatTheNextSaveChanged()
    {
        const TeamFileName file = teamFile(QStringLiteral("cubs"));
        // Cal is added, then the same three are put in another order, then Ben is taken out. The
        // first three become versions and the last stays in the team file.
        const QByteArray saves[] = {teamOf({"Abe", "Ben"}), teamOf({"Abe", "Ben", "Cal"}),
                                    teamOf({"Cal", "Abe", "Ben"}), teamOf({"Cal", "Abe"})};
        QVERIFY(writeFile(file.filePath(), saves[0]));
        for (int save = 1; save < 4; ++save) {
            QCOMPARE(
                teamversions::keepEarlierVersion(file, saves[save], Noon.addSecs(60 * save)).old,
                teamversions::OldFile::Kept);
            QVERIFY(writeFile(file.filePath(), saves[save]));
        }

        const QList<TeamVersion> versions = teamversions::versionsOf(file);
        QCOMPARE(versions.size(), 3);
        // Newest first. From Cal, Abe, Ben to the team file Ben is gone; from Abe, Ben, Cal to the
        // next the order alone changed, which is told in a field of its own and not as a changed
        // sheet; from Abe, Ben to the next Cal is new.
        const std::optional<TeamChanges> expected[] = {
            TeamChanges{{}, {"Ben"}, {}, {SheetKind::Batting}},
            TeamChanges{{}, {}, {SheetKind::Batting}, {}},
            TeamChanges{{"Cal"}, {}, {}, {SheetKind::Batting}},
        };
        for (int index = 0; index < 3; ++index)
            QVERIFY2(versions.at(index).changesAfter == expected[index],
                     qPrintable(versions.at(index).firstNames.join(u',')));

        // With no team file to compare with, the newest tells nothing.
        QVERIFY(QFile::remove(file.filePath()));
        // No value at all, which is different from a TeamChanges with nothing in it: that would
        // say the team had stayed the same.
        QCOMPARE(teamversions::versionsOf(file).first().changesAfter.has_value(), false);
    }

    // A copy killed while it was written leaves its temporary file among the versions; the
    // next copy removes it once nobody has written to it for a minute.
    void whatAKilledCopyLeftGoesWithTheNextCopy()
    {
        const TeamFileName file = teamFile(QStringLiteral("sox"));
        const QDir folder(versionsFolder(QStringLiteral("sox")));
        QVERIFY(QDir().mkpath(folder.path()));
        // Named as a copy in the making is: the version's name, then ".tallyhand-", some
        // characters and ".tmp". The fresh one could still be in use by another running save, so
        // it has to stay.
        const QString stale = folder.filePath("sox 2026-12-20T14-03-07.dat.tallyhand-Ab3dEf.tmp");
        const QString fresh = folder.filePath("sox 2026-12-20T14-03-08.dat.tallyhand-Gh5iJk.tmp");
        QVERIFY(writeFile(stale, teamOf({"Half"})) && writeFile(fresh, teamOf({"Half"})));
        {
            // Qt sets a file's time through an open file. This comes after the writing, which
            // would set the time to now again, and the block closes the file before the next copy
            // is made.
            QFile written(stale);
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                        QFileDevice::FileModificationTime));
        }
        QVERIFY(writeFile(file.filePath(), teamOf({"Old"})));

        QCOMPARE(teamversions::keepEarlierVersion(file, teamOf({"New"}), Noon).old,
                 teamversions::OldFile::Kept);

        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(fresh));
        // The leftover for this very second does not count as a taken name, so the copy gets the
        // one without a number.
        QCOMPARE(datFiles(folder.path()), QStringList{"sox 2026-12-20T14-03-07.dat"});
    }

    // A version that was sound when listed and is damaged when chosen.
    void aDamagedVersionChangesNothing()
    {
        QVERIFY(QDir().mkpath(versionsFolder(QStringLiteral("tigers"))));
        const QString path = QDir(versionsFolder(QStringLiteral("tigers")))
                                 .filePath(teamversions::versionFileName("tigers", Noon));
        QVERIFY(writeFile(path, teamOf({"Casey"})));
        // Listed while the file is still sound; the same entry is used after the file has been cut
        // short, so restoring has to read and check the bytes again.
        const QList<TeamVersion> versions = teamversions::versionsOf(teamFile("tigers"));
        QCOMPARE(versions.size(), 1);
        QVERIFY(writeFile(path, "Casey\r\n10\r\n"));
        Workbook book;
        workbooktesting::fillAll(book, QStringLiteral("kept"));
        book.grid(SheetKind::Batting).setCurrentCell(1, 1);
        const QStringList before = workbooktesting::snapshot(book);

        const std::optional<Notice> notice =
            RestoreTeamVersion(book, versions.first(), teamFile("tigers"));

        QVERIFY(notice);
        // The notice names the version's file and not the team file, so the coach knows which one
        // is damaged.
        QVERIFY2(notice->text.contains(QDir::toNativeSeparators(path)), qPrintable(notice->text));
        QCOMPARE(workbooktesting::snapshot(book), before);
    }

    // The new copy is written before the oldest goes: when it cannot be written (the disk is
    // full), all 30 kept stay.
    void aCopyThatCannotBeWrittenRemovesNone()
    {
        const TeamFileName file = teamFile(QStringLiteral("reds"));
        // Each round writes a new team and keeps it, which fills the folder to the limit with
        // Player 0 to Player 29. "Next" itself is not written to the disk here.
        for (int minute = 0; minute < teamversions::KeptPerTeam; ++minute) {
            const QByteArray next = teamOf({QStringLiteral("Player %1").arg(minute)});
            QVERIFY(writeFile(file.filePath(), next));
            teamversions::keepEarlierVersion(file, teamOf({"Next"}), Noon.addSecs(60 * minute));
        }
        QCOMPARE(teamversions::versionsOf(file).size(), teamversions::KeptPerTeam);
        // A file larger than the child may write.
        const QByteArray large = teamOf(QStringList(25, QString(200, u'x')));
        QVERIFY(writeFile(file.filePath(), large));

        // Done in a child process because the limit and the ignored signal hold for a whole
        // process, and this one still has files to write. The child sends its result back as text
        // through the channel.
        const std::optional<QByteArray> report = faulttesting::reportOfChild([&](int channel) {
            // Half the size lets the writing start and fail partway. By default the system ends a
            // process that passes this limit with SIGXFSZ; with the signal ignored the write
            // returns an error instead, as on a full disk.
            const rlimit limit{rlim_t(large.size() / 2), rlim_t(large.size() / 2)};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return faulttesting::tell(channel, "skip:the file size limit cannot be set");
            const teamversions::Keeping kept =
                teamversions::keepEarlierVersion(file, teamOf({"Next"}), Noon.addDays(1));
            faulttesting::tell(channel,
                               kept.old == teamversions::OldFile::NotKept ? "not kept" : "kept");
        });
        QVERIFY(report);
        // The child can only report that it wants to skip; the skipping is done here, with the
        // five characters of "skip:" cut off.
        if (report->startsWith("skip:"))
            QSKIP(report->mid(5).constData());
        QCOMPARE(*report, QByteArray("not kept"));

        const QList<TeamVersion> versions = teamversions::versionsOf(file);
        QCOMPARE(versions.size(), teamversions::KeptPerTeam);
        // Player 0 is the oldest and would have been the first to go if the pruning had come
        // before the writing.
        QCOMPARE(versions.last().firstNames, QStringList{"Player 0"});
        // Counts the files themselves as well, so a half-written copy left under a version's name
        // would be noticed even if the listing passed it over.
        QCOMPARE(datFiles(versionsFolder(QStringLiteral("reds"))).size(),
                 teamversions::KeptPerTeam);
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
TALLYHAND_TEST(TeamVersionsTest)
#include "tst_teamversions.moc"
