#include "faulttesting.h"
#include "grid.h"
#include "teamops.h"
#include "teamtexts.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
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

#include <utility>

using namespace teamtexts;

namespace {

using namespace faulttesting;

// The new team written under the disk-full fault is larger than this.
constexpr rlim_t FileSizeLimit = 1024;

enum Fault { DiskFull, ReadOnlyFolder, ReadOnlyFile };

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
    QTest::addColumn<int>("players"); // 0: every cell of every sheet holds a long text

    QTest::newRow("disk full, long texts everywhere") << int(DiskFull) << 0;
    QTest::newRow("disk full, three players") << int(DiskFull) << 3;
    QTest::newRow("read-only folder") << int(ReadOnlyFolder) << 3;
    QTest::newRow("read-only team file") << int(ReadOnlyFile) << 3;
}

void SaveFaultsTest::failedSaveKeepsTheOldTeam()
{
    QFETCH(int, fault);
    QFETCH(int, players);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The child may run as another user; it must still reach the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther));
    const QString folder = dir.filePath("team");
    QVERIFY(QDir(dir.path()).mkdir("team"));
    const TeamFileName file = TeamFileName::fromChosenPath(folder + "/tigers.dat");
    const QByteArray old = fixture(QStringLiteral("tigers.dat"));
    QVERIFY(!old.isEmpty());
    QVERIFY(writeFile(file.filePath(), old));

    Workbook book;
    if (players == 0)
        workbooktesting::fillAll(book, QStringLiteral("new"));
    else
        fillPlayers(book, players);

    if (fault == DiskFull) {
        // The fault is real: the same team saved without the limit does not fit under it.
        const TeamFileName free = TeamFileName::fromChosenPath(dir.filePath("free.dat"));
        QCOMPARE(SaveTeam(book, free), std::nullopt);
        QVERIFY(QFileInfo(free.filePath()).size() > qint64(FileSizeLimit));
    }

    const PermissionsGuard restore(folder);
    if (fault == ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
    if (fault == ReadOnlyFile) {
        // The folder is the user's own; only the file is read-only.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        QVERIFY(QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::ReadOther));
    }

    const Child child = Child::start([&](int report) {
        if (fault == DiskFull) {
            const rlimit limit{FileSizeLimit, FileSizeLimit};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return tell(report, "skip:the file size limit cannot be set");
        } else {
            if (const QByteArray reason = dropRootRights(); !reason.isEmpty())
                return tell(report, "skip:" + reason);
            const bool canWrite =
                fault == ReadOnlyFolder
                    ? ::access(QFile::encodeName(folder).constData(), W_OK) == 0
                    : ::access(QFile::encodeName(file.filePath()).constData(), W_OK) == 0;
            if (canWrite)
                return tell(report, "skip:permission bits do not stop writes for this user");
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

    QVERIFY2(report.startsWith("notice:"), report.constData());
    const QString text = QString::fromUtf8(report.mid(7));
    QVERIFY2(text.startsWith(savedNoticeStart(file)), qPrintable(text));
    QVERIFY2(text.size() > savedNoticeStart(file).size() + 1, qPrintable(text)); // and why
    if (fault == DiskFull)
        QCOMPARE(text, savedNoticeStart(file) + QString::fromLocal8Bit(::strerror(EFBIG)) + u'.');
    QCOMPARE(readFile(file.filePath()), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"tigers.dat"});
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
    const TeamFileName file = TeamFileName::fromChosenPath(folder + "/sox.dat");
    QVERIFY(writeFile(file.filePath(), firstText));

    int foundFirst = 0;
    int foundSecond = 0;
    const QString problem = killDuringWrites(
        300, 20240601, 3000,
        [&](int save) -> std::optional<QString> {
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
            return QString();
        });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Whatever a killed save left behind does not look like a team file.
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : left)
        if (name != QLatin1String("sox.dat"))
            QVERIFY2(!name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive), qPrintable(name));
    qInfo("300 kills: first team %d times, second team %d times, %lld files left beside it",
          foundFirst, foundSecond, static_cast<long long>(left.size() - 1));
}

// Where the system cannot keep a temporary file nameless, a killed save leaves a full copy of
// the team beside it, <name>.dat.XXXXXX. The next save of that team removes those of its own
// that nobody has written to for a minute, and nothing else.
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
        {"sox.dat.Ab3dEf", File, 10, true},
        {"sox.dat.x1Y2z3", File, 2, true},
        {"sox.dat.Qr5tUv", File, 0, false}, // a save that may still be running
        {"cubs.dat.Ab3dEf", File, 10, false},
        {"SOX.DAT.Ab3dEf", File, 10, false},
        {"sox.dat.notes", File, 10, false},
        {"sox.dat.Ab3dEfG", File, 10, false},
        {"sox.dat.Ab-3Ef", File, 10, false},
        {"sox.datXAb3dEf", File, 10, false},
        {"sox.dat.Fo1dEr", Folder, 10, false},
        {"sox.dat.L1nkEd", Link, 10, false},
        // A copy the coach made by hand, not a save's leftover.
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
    QCOMPARE(readFile(folder.filePath("sox.dat.Qr5tUv")), team);
}

TALLYHAND_TEST(SaveFaultsTest)

#include "tst_savefaults.moc"
