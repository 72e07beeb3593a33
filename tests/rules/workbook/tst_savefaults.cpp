#include "faulttesting.h"
#include "grid.h"
#include "teamops.h"
#include "teamtexts.h"
#include "teamversions.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

using namespace teamtexts;

namespace {

using namespace faulttesting;

// The new team written under the disk-full fault is larger than this.
constexpr rlim_t FileSizeLimit = 1024;

// SharedFolder: the folder allows no new file, the team file itself may be written.
enum Fault { DiskFull, ReadOnlyFolder, ReadOnlyFile, SharedFolder };

// A team of a few players, whose file is far smaller than one of long texts in every cell.
void fillPlayers(Workbook &book, int players)
{
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = book.grid(kind);
        for (int row = Grid::FirstPlayerRow; row <= players; ++row)
            for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
                grid.setText(row, column, QStringLiteral("%1.%2").arg(row).arg(column));
    }
}

// Every file under the data folder, recursively: the earlier versions kept there.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext())
        files << each.next();
    return files;
}

// The earlier versions under the data folder: what a killed copy left there is not one.
QStringList versionsUnder(const QString &folder)
{
    return filesUnder(folder).filter(QRegularExpression(QStringLiteral("\\.dat$")));
}

// A data folder of the test's own, which a child running as another user may write or not.
QString makeDataFolder(const QTemporaryDir &dir, bool othersMayWrite)
{
    const QString data = dir.filePath("data");
    if (!QDir(dir.path()).mkdir("data"))
        return {};
    const QFileDevice::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                         | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFileDevice::Permissions others = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther
                                            | QFile::ReadGroup | QFile::WriteGroup
                                            | QFile::ExeGroup;
    QFile::setPermissions(data, othersMayWrite ? own | others : own);
    return data;
}

QString savedNoticeStart(const TeamFileName &file)
{
    return QStringLiteral("The team file %1 could not be saved: ")
        .arg(QDir::toNativeSeparators(file.filePath()));
}

} // namespace

class SaveFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldTeam_data();
    void failedSaveKeepsTheOldTeam();
    void killedSaveLeavesOldOrNewTeam();
    void nextSaveRemovesWhatKilledSavesLeft();
};

void SaveFaultsTest::failedSaveKeepsTheOldTeam_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("players");    // 0: every cell of every sheet holds a long text
    QTest::addColumn<QByteArray>("old"); // empty: the tigers fixture
    QTest::addColumn<bool>("versionsWritable");
    QTest::addColumn<bool>("kept");  // the earlier version is kept
    QTest::addColumn<bool>("saved"); // the new team replaces the old one

    // The fixture is larger than the size limit, so its copy fails as the save does.
    QTest::newRow("disk full, long texts everywhere")
        << int(DiskFull) << 0 << QByteArray() << true << false << false;
    QTest::newRow("disk full, three players")
        << int(DiskFull) << 3 << QByteArray() << true << false << false;
    QTest::newRow("disk full, a small old file kept")
        << int(DiskFull) << 0 << QByteArray("an old team\r\n") << true << true << false;
    QTest::newRow("read-only folder")
        << int(ReadOnlyFolder) << 3 << QByteArray() << true << true << false;
    QTest::newRow("read-only team file")
        << int(ReadOnlyFile) << 3 << QByteArray() << true << true << false;
    QTest::newRow("read-only folder, versions not kept")
        << int(ReadOnlyFolder) << 3 << QByteArray() << false << false << false;
    QTest::newRow("shared folder: written in place once its version is kept")
        << int(SharedFolder) << 3 << QByteArray() << true << true << true;
    QTest::newRow("shared folder, versions not kept: not written in place")
        << int(SharedFolder) << 3 << QByteArray() << false << false << false;
}

void SaveFaultsTest::failedSaveKeepsTheOldTeam()
{
    QFETCH(int, fault);
    QFETCH(int, players);
    QFETCH(QByteArray, old);
    QFETCH(bool, versionsWritable);
    QFETCH(bool, kept);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child may run as another user; it must still reach the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther));
    const QString folder = dir.filePath("team");
    QVERIFY(QDir(dir.path()).mkdir("team"));
    const QString data = makeDataFolder(dir, versionsWritable);
    QVERIFY(!data.isEmpty());
    const TeamFileName file = TeamFileName::fromChosenPath(folder + "/tigers.dat");
    if (old.isEmpty())
        old = fixture(QStringLiteral("tigers.dat"));
    QVERIFY(!old.isEmpty());
    QVERIFY(writeFile(file.filePath(), old));

    Workbook book;
    if (players == 0)
        workbooktesting::fillAll(book, QStringLiteral("new"));
    else
        fillPlayers(book, players);

    // The team as a save writes it, into a new file that keeps no version.
    const TeamFileName free = TeamFileName::fromChosenPath(dir.filePath("free.dat"));
    QCOMPARE(SaveTeam(book, free), std::nullopt);
    const QByteArray newTeam = readFile(free.filePath());
    QVERIFY(newTeam != old);
    // The fault is real: the new team does not fit under the limit.
    if (fault == DiskFull)
        QVERIFY(newTeam.size() > qint64(FileSizeLimit));

    const PermissionsGuard restore(folder);
    if (fault == ReadOnlyFolder || fault == SharedFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
    if (fault == SharedFolder)
        QVERIFY(QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner
                                                           | QFile::ReadOther | QFile::WriteOther));
    if (fault == ReadOnlyFile) {
        // The folder is the user's own; only the file is read-only.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        QVERIFY(QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::ReadOther));
    }

    const Child child = Child::start([&](int report) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        if (fault == DiskFull) {
            const rlimit limit{FileSizeLimit, FileSizeLimit};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return tell(report, "skip:the file size limit cannot be set");
        } else {
            if (const QByteArray reason = dropRootRights(); !reason.isEmpty())
                return tell(report, "skip:" + reason);
            const bool canWrite =
                fault == ReadOnlyFile
                    ? ::access(QFile::encodeName(file.filePath()).constData(), W_OK) == 0
                    : ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
            if (canWrite)
                return tell(report, "skip:permission bits do not stop writes for this user");
            if (fault == SharedFolder
                && ::access(QFile::encodeName(file.filePath()).constData(), W_OK) != 0)
                return tell(report, "skip:the shared team file cannot be written");
        }
        const std::optional<Notice> notice = SaveTeam(book, file);
        tell(report, notice ? "notice:" + notice->text.toUtf8() : QByteArray("saved"));
    });
    QVERIFY(child.pid > 0);
    const QByteArray report = readUntilClosed(child.report);
    const int status = child.wait();
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (report.startsWith("skip:"))
        QSKIP(report.mid(5).constData());

    if (saved) {
        QCOMPARE(report, QByteArray("saved"));
        QCOMPARE(readFile(file.filePath()), newTeam);
    } else {
        QVERIFY2(report.startsWith("notice:"), report.constData());
        const QString text = QString::fromUtf8(report.mid(7));
        QVERIFY2(text.startsWith(savedNoticeStart(file)), qPrintable(text));
        QVERIFY2(text.size() > savedNoticeStart(file).size() + 1, qPrintable(text)); // and why
        if (fault == DiskFull)
            QCOMPARE(text,
                     savedNoticeStart(file) + QString::fromLocal8Bit(::strerror(EFBIG)) + u'.');
        QCOMPARE(readFile(file.filePath()), old);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"tigers.dat"});
    // No copy is left half-written, whether or not one could be kept.
    const QStringList versions = filesUnder(data);
    QCOMPARE(versions.size(), kept ? 1 : 0);
    for (const QString &version : versions) {
        QVERIFY2(version.endsWith(QLatin1String(".dat")), qPrintable(version));
        QCOMPARE(readFile(version), old);
    }
}

void SaveFaultsTest::killedSaveLeavesOldOrNewTeam()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Two different full teams, and their files as a whole save writes them.
    Workbook first;
    workbooktesting::fillAll(first, QStringLiteral("first"));
    Workbook second;
    workbooktesting::fillAll(second, QStringLiteral("the second team"));
    QVERIFY(QDir(dir.path()).mkpath("first") && QDir(dir.path()).mkpath("second"));
    QCOMPARE(SaveTeam(first, TeamFileName::fromChosenPath(dir.filePath("first/sox.dat"))),
             std::nullopt);
    QCOMPARE(SaveTeam(second, TeamFileName::fromChosenPath(dir.filePath("second/sox.dat"))),
             std::nullopt);
    const QByteArray firstText = readFile(dir.filePath("first/sox.dat"));
    const QByteArray secondText = readFile(dir.filePath("second/sox.dat"));
    QVERIFY(!firstText.isEmpty() && !secondText.isEmpty() && firstText != secondText);

    QVERIFY(QDir(dir.path()).mkdir("kill"));
    const QString folder = dir.filePath("kill");
    const QString data = makeDataFolder(dir, false);
    QVERIFY(!data.isEmpty());
    const TeamFileName file = TeamFileName::fromChosenPath(folder + "/sox.dat");
    QVERIFY(writeFile(file.filePath(), firstText));

    // A full list of earlier versions first, however few saves the kills let finish.
    const QByteArray testDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    for (int save = 0; save < teamversions::KeptPerTeam; ++save)
        QVERIFY(!SaveTeam(save % 2 == 0 ? second : first, file));
    qputenv("XDG_DATA_HOME", testDataHome);
    QCOMPARE(versionsUnder(data).size(), teamversions::KeptPerTeam);

    int foundFirst = 0;
    int foundSecond = 0;
    qsizetype mostVersions = teamversions::KeptPerTeam;
    const QString problem = killDuringWrites(
        300, 20240601, 3000,
        [&](int save) -> std::optional<QString> {
            if (save == 0) // the child keeps its versions in the test's data folder
                qputenv("XDG_DATA_HOME", QFile::encodeName(data));
            if (const auto notice = SaveTeam(save % 2 == 0 ? second : first, file))
                return notice->text;
            return std::nullopt;
        },
        [&](int kill) {
            const QByteArray found = readFile(file.filePath());
            if (found != firstText && found != secondText)
                return QStringLiteral("kill %1 left %2 bytes, neither team's file")
                    .arg(kill)
                    .arg(found.size());
            ++(found == firstText ? foundFirst : foundSecond);
            // The new copy is written before the oldest goes: once 30 are kept, a kill never
            // leaves fewer.
            const qsizetype versions = versionsUnder(data).size();
            mostVersions = std::max(mostVersions, versions);
            if (mostVersions >= teamversions::KeptPerTeam && versions < teamversions::KeptPerTeam)
                return QStringLiteral("kill %1 left %2 earlier versions").arg(kill).arg(versions);
            return QString();
        });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Whatever a killed save left behind does not look like a team file.
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : left)
        if (name != QLatin1String("sox.dat"))
            QVERIFY2(!name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive), qPrintable(name));
    // Every earlier version kept is one of the two teams, whole; one more save that is not
    // killed leaves the newest 30.
    QVERIFY(mostVersions >= teamversions::KeptPerTeam);
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const bool wasFirst = readFile(file.filePath()) == firstText;
    const std::optional<Notice> lastSave = SaveTeam(wasFirst ? second : first, file);
    qputenv("XDG_DATA_HOME", savedDataHome);
    QCOMPARE(lastSave, std::nullopt);
    const QStringList versions = versionsUnder(data);
    for (const QString &path : versions) {
        const QByteArray version = readFile(path);
        QVERIFY2(version == firstText || version == secondText, qPrintable(path));
    }
    QCOMPARE(versions.size(), teamversions::KeptPerTeam);
    qInfo("300 kills: first team %d times, second team %d times, %lld files left beside it, %lld "
          "earlier versions kept",
          foundFirst, foundSecond, static_cast<long long>(left.size() - 1),
          static_cast<long long>(versions.size()));
}

// A killed save leaves its temporary file beside the team file, a full copy of the team named
// <name>.tallyhand-XXXXXX.tmp. The next save into that folder removes every such file nobody
// has written to for a minute, whatever file it was for, and nothing else: no copy the coach
// made, however it is named.
void SaveFaultsTest::nextSaveRemovesWhatKilledSavesLeft()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    const QByteArray team = fixture(QStringLiteral("tigers.dat"));
    QVERIFY(!team.isEmpty());
    QVERIFY(writeFile(folder.filePath("sox.dat"), team));
    QVERIFY(writeFile(folder.filePath("notes.txt"), "notes"));

    enum Kind { File, Folder, Link };
    struct Entry {
        const char *name;
        Kind kind;
        int minutesOld;
        bool removed;
    };
    const Entry entries[] = {
        {"sox.dat.tallyhand-Ab3dEf.tmp", File, 10, true},
        {"sox.dat.tallyhand-abcdef.tmp", File, 2, true},
        {"sox.dat.tallyhand-123456.tmp", File, 10, true},
        {"cubs.dat.tallyhand-QRSTUV.tmp", File, 10, true},
        {"settings.ini.tallyhand-x1Y2z3.tmp", File, 10, true},
        {"sox.dat.tallyhand-Qr5tUv.tmp", File, 0, false}, // a save that may still be running
        {"sox.dat.tallyhand-Ab3dEfG.tmp", File, 10, false},
        {"sox.dat.tallyhand-Ab-3Ef.tmp", File, 10, false},
        {"sox.dat.tallyhand-Ab3dEf.tmp.old", File, 10, false},
        {".tallyhand-Ab3dEf.tmp", File, 10, false},
        {"sox.dat.tallyhand-Fo1dEr.tmp", Folder, 10, false},
        {"sox.dat.tallyhand-L1nkEd.tmp", Link, 10, false},
        // Copies the coach made by hand, and what the program once left: not its own.
        {"sox.dat.abcdef", File, 10, false},
        {"sox.dat.ab12cd", File, 10, false},
        {"sox.dat.Ab3dEf", File, 10, false},
        {"sox.dat.backup", File, 10, false},
        {"sox.dat.BEFORE", File, 10, false},
        {"sox.dat.123456", File, 10, false},
    };
    for (const Entry &entry : entries) {
        const QString path = folder.filePath(QLatin1String(entry.name));
        switch (entry.kind) {
        case File: QVERIFY(writeFile(path, team)); break;
        case Folder: QVERIFY(folder.mkdir(QLatin1String(entry.name))); break;
        case Link: QVERIFY(QFile::link(folder.filePath("notes.txt"), path)); break;
        }
        const timespec when{::time(nullptr) - entry.minutesOld * 60, 0};
        const timespec times[2] = {when, when};
        QCOMPARE(
            ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0);
    }

    Workbook book;
    fillPlayers(book, 3);
    QCOMPARE(SaveTeam(book, TeamFileName::fromChosenPath(folder.filePath("sox.dat"))),
             std::nullopt);

    for (const Entry &entry : entries) {
        const QFileInfo info(folder.filePath(QLatin1String(entry.name)));
        QVERIFY2((info.exists() || info.isSymLink()) != entry.removed, entry.name);
    }
    QVERIFY(readFile(folder.filePath("sox.dat")) != team);
    QCOMPARE(readFile(folder.filePath("notes.txt")), QByteArray("notes"));
    QCOMPARE(readFile(folder.filePath("sox.dat.tallyhand-Qr5tUv.tmp")), team);
    QCOMPARE(readFile(folder.filePath("sox.dat.backup")), team);
}

TALLYHAND_TEST(SaveFaultsTest)

#include "tst_savefaults.moc"
