#include "teamversions.h"

#include "backgroundflusher.h"

#include "sheetprofile.h"
#include "teamfile.h"
#include "teamfilename.h"
#include "teamops.h"
#include "wholefile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace {

const QString StampFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss");

QString translated(const char *text)
{
    return QCoreApplication::translate("TeamVersions", text);
}

// Where the versions of every team file of one base name go, whatever its folder; the
// versions kept before folders were told apart lie in it directly. Empty when the system
// names no data folder.
QString baseNameFolder(const QString &teamBaseName)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("versions/") + teamBaseName);
}

// The team file's folder as a name a person reads and a short hash of its full path (the
// canonical one when it exists), so that two folders of one name stay apart: "2026-3f9a0c1e".
QString folderKey(const QString &teamFolder)
{
    const QString canonical = QFileInfo(teamFolder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(teamFolder) : canonical;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? hash : name + u'-' + hash;
}

struct Listed {
    QString path;
    QString stamp; // yyyy-MM-ddTHH-mm-ss: as text, stamps sort as their times do
    int sequence;
};

bool newerFirst(const Listed &a, const Listed &b)
{
    return std::tie(a.stamp, a.sequence) > std::tie(b.stamp, b.sequence);
}

// A stamp names a day of the calendar and a time of the clock. Told without the time zone:
// the zone is looked up afresh for every time made, some microseconds each, and a save looks
// at every name.
bool isRealTime(QStringView stamp)
{
    const auto number = [&](qsizetype from, qsizetype length) {
        return stamp.sliced(from, length).toInt();
    };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid()
           && QTime::isValid(number(11, 2), number(14, 2), number(17, 2));
}

// What is named as a team's version in a folder, newest first, whatever it turns out to be;
// other names (a copy being written, say) are not versions.
QList<Listed> listed(const QString &folder, const QString &teamBaseName)
{
    // What follows the team's name, compiled once for every save and every team.
    static const QRegularExpression stamp(
        QStringLiteral(" (\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d)(?:-(\\d+))?\\.dat$"));
    QList<Listed> found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!name.startsWith(teamBaseName))
            continue;
        const QRegularExpressionMatch match =
            stamp.match(name, teamBaseName.size(), QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() || !isRealTime(match.capturedView(1)))
            continue;
        const int sequence = match.capturedView(2).isEmpty() ? 1 : match.capturedView(2).toInt();
        found << Listed{dir.filePath(name), match.captured(1), sequence};
    }
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

QString stampOf(const QDateTime &time)
{
    return time.toString(StampFormat);
}

QString nameOfVersion(const QString &teamBaseName, const QString &stamp, int sequence)
{
    const QString again = sequence > 1 ? u'-' + QString::number(sequence) : QString();
    return teamBaseName + u' ' + stamp + again + QStringLiteral(".dat");
}

// A name nothing lies at, not even a link to nowhere: a copy written there could land
// elsewhere.
bool isFree(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0;
}

// After every version kept in that second, so that the newest comes first in the list even
// when the pruning has taken the older ones of its second: the newest is the last save's.
Listed freeVersion(const QString &folder, const QString &teamBaseName, const QString &stamp,
                   const QList<Listed> &kept = {})
{
    const QDir dir(folder);
    Listed version{{}, stamp, 0};
    for (const Listed &each : kept)
        if (each.stamp == stamp)
            version.sequence = std::max(version.sequence, each.sequence);
    do
        version.path = dir.filePath(nameOfVersion(teamBaseName, stamp, ++version.sequence));
    while (!isFree(version.path));
    return version;
}

// The versions kept before folders were told apart go to the first team file of their base
// name that comes asking. Moved by the system's rename alone: QFile::rename would copy what
// it cannot move, reading whatever the name stands for.
void adoptUnsortedVersions(const QString &folder, const QString &teamBaseName)
{
    const QList<Listed> unsorted = listed(baseNameFolder(teamBaseName), teamBaseName);
    if (unsorted.isEmpty() || !QDir().mkpath(folder))
        return;
    for (const Listed &version : unsorted)
        ::rename(
            QFile::encodeName(version.path).constData(),
            QFile::encodeName(freeVersion(folder, teamBaseName, version.stamp).path).constData());
}

// Team texts known to read back: what the last saves wrote (writeTeamText's, which always
// reads back). The newest version kept is most often one of them, so a save need not read
// it through again to know it is readable.
class KnownTexts
{
public:
    bool contains(const QByteArray &bytes) const
    {
        const QMutexLocker lock(&mutex_);
        // An empty file reads as no team: the slots not yet taken are no text.
        return !bytes.isEmpty() && std::find(texts_.begin(), texts_.end(), bytes) != texts_.end();
    }
    void add(const QByteArray &bytes)
    {
        const QMutexLocker lock(&mutex_);
        if (std::find(texts_.begin(), texts_.end(), bytes) != texts_.end())
            return;
        std::move_backward(texts_.begin(), texts_.end() - 1, texts_.end());
        texts_.front() = bytes;
    }

private:
    mutable QMutex mutex_;
    // The newest copy a save finds most often holds what the save before the last wrote.
    std::array<QByteArray, 2> texts_;
};

KnownTexts &knownTexts()
{
    static KnownTexts texts;
    return texts;
}

bool isReadable(const FileBytes &file)
{
    if (!file.failure && file.whole && knownTexts().contains(file.bytes))
        return true;
    return teamfile::readTeamBytes(file).ok();
}

// The newest version that is a readable team file, and its bytes.
struct Readable {
    QString path;
    QByteArray bytes;
};
std::optional<Readable> newestReadable(const QList<Listed> &kept)
{
    for (const Listed &version : kept)
        if (const FileBytes file = readRegularFile(version.path, teamfile::MaxFileSize);
            isReadable(file))
            return Readable{version.path, file.bytes};
    return std::nullopt;
}

// The companion's name beside a version: the version's name with the companion's extension.
QString companionOf(const QString &versionPath, const QString &extension)
{
    return versionPath.chopped(4) + extension; // without ".dat"
}

// Whether the version has beside it what the companion holds now (nothing, or its bytes).
bool hasCompanion(const QString &versionPath, const teamversions::Companion &companion)
{
    if (companion.extension.isEmpty())
        return true;
    const QString beside = companionOf(versionPath, companion.extension);
    if (!companion.present)
        return isFree(beside);
    const FileBytes file = readRegularFile(beside, companion.maxBytes);
    return !file.failure && file.whole && file.bytes == *companion.present;
}

// Only regular files count among the versions kept; the oldest beyond them go, each before
// its companion, and so does a companion whose version is gone (a save killed between the
// two copies left it).
void removeBeyondKept(const QList<Listed> &kept, const QString &folder, const QString &teamBaseName,
                      const QString &companionExtension)
{
    int regular = 0;
    for (const Listed &version : kept)
        if (!whyNotRegularFile(version.path) && ++regular > teamversions::KeptPerTeam) {
            QFile::remove(version.path);
            if (!companionExtension.isEmpty())
                QFile::remove(companionOf(version.path, companionExtension));
        }
    if (companionExtension.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (name.startsWith(teamBaseName + u' ') && name.endsWith(companionExtension)
            && isFree(
                dir.filePath(name.chopped(companionExtension.size()) + QStringLiteral(".dat"))))
            QFile::remove(dir.filePath(name));
}

TeamVersion describe(const Listed &file, const QDateTime &savedAt,
                     const teamfile::TeamRecords &records)
{
    TeamVersion version{file.path, savedAt, 0, {}, std::nullopt};
    for (const QStringList &record : records[SheetKind::Batting]) {
        const QString name = record.value(0).trimmed();
        if (name.isEmpty())
            continue;
        ++version.players;
        if (version.firstNames.size() < TeamVersion::NamesShown)
            version.firstNames << name;
    }
    return version;
}

} // namespace

namespace teamversions {

namespace {

// Keeps the old bytes among the team's versions, as keepEarlierVersion says. The copy's
// bytes, written here and set on their way to the disk, are flushed and the copy named by the
// job left in copying, which the save runs once it has written its new bytes too.
Keeping keepCopy(const TeamFileName &team, const QByteArray &oldBytes, const QByteArray &newBytes,
                 const QDateTime &now, const Companion &companion,
                 std::function<Keeping()> &copying)
{
    const QString folder = folderOf(team);
    if (folder.isEmpty())
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions",
                                             "the system names no folder for the user's data"))};
    if (!QDir().mkpath(folder))
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions", "the folder %1 cannot be made"))
                    .arg(QDir::toNativeSeparators(folder))};
    adoptUnsortedVersions(folder, team.baseName());

    // Kept already when a save was killed after its copy; the pruning it did not get to is
    // done now.
    //
    // The copy's bytes are flushed before it takes its name, so no copy is ever cut short, and
    // before the new team file takes the old one's place (the save waits for this copy), so
    // the new file never stands without the old one kept. Its name is not flushed on its own:
    // until the team file's new name is on the disk (which the save leaves to the background
    // flusher once the file is in place), a copy lost to a power cut holds nothing the team
    // file does not hold still; and a journalling file system writes the copy's name, made
    // first, no later than the team file's. A save over a file flushes three times: the copy's
    // bytes, the new file's bytes (both written before either is flushed, so that the disk
    // takes them together), and after the rename, in the background, the new file's name. A
    // companion's copy is flushed with the copy, and takes its name first.
    QList<Listed> kept = listed(folder, team.baseName());
    const auto keptAs = [newBytes, folder, base = team.baseName(),
                         extension = companion.extension](const QList<Listed> &versions) {
        removeBeyondKept(versions, folder, base, extension);
        // The team file about to be written is the copy the save after next compares with.
        knownTexts().add(newBytes);
        return Keeping{OldFile::Kept, {}};
    };
    const std::optional<Readable> newest = newestReadable(kept);
    if (newest && newest->bytes == oldBytes && hasCompanion(newest->path, companion))
        return keptAs(kept);
    const Listed copy = freeVersion(folder, team.baseName(), stampOf(now), kept);
    kept.insert(std::upper_bound(kept.begin(), kept.end(), copy, newerFirst), copy);
    const auto write =
        std::make_shared<WholeFileWrite>(copy.path, oldBytes, BytesFlush::WhenPutInPlace);
    std::shared_ptr<WholeFileWrite> beside;
    if (companion.present)
        beside = std::make_shared<WholeFileWrite>(companionOf(copy.path, companion.extension),
                                                  *companion.present, BytesFlush::WhenPutInPlace);
    std::function<Keeping()> job = [write, beside, kept, keptAs]() -> Keeping {
        if (beside)
            if (const std::optional<QString> failed =
                    beside->putInPlace(InPlaceWrite::Never, NameFlush::LeftToTheSystem))
                return {OldFile::NotKept, *failed};
        if (const std::optional<QString> failed =
                write->putInPlace(InPlaceWrite::Never, NameFlush::LeftToTheSystem))
            return {OldFile::NotKept, *failed};
        return keptAs(kept);
    };
    copying = std::move(job);
    return {};
}

} // namespace

QString folderOf(const TeamFileName &team)
{
    const QString names = baseNameFolder(team.baseName());
    if (names.isEmpty())
        return {};
    return QDir(names).filePath(folderKey(team.folder()));
}

QString versionFileName(const QString &teamBaseName, const QDateTime &savedAt, int sequence)
{
    return nameOfVersion(teamBaseName, stampOf(savedAt), sequence);
}

Keeping keepEarlierVersion(const TeamFileName &team, const QByteArray &newBytes,
                           const QDateTime &now, const Companion &companion)
{
    return EarlierVersionKeeping(team, newBytes, now, companion).finish();
}

EarlierVersionKeeping::EarlierVersionKeeping(const TeamFileName &team, const QByteArray &newBytes,
                                             const QDateTime &now, const Companion &companion)
{
    if (!QFileInfo::exists(team.filePath())) {
        known_ = Keeping{OldFile::Missing, {}};
        return;
    }
    const FileBytes old = readRegularFile(team.filePath(), teamfile::MaxFileSize);
    if (old.failure)
        known_ = Keeping{OldFile::NotKept, *old.failure};
    else if (!old.whole)
        known_ = Keeping{OldFile::NotKept, teamfile::tooLargeReason()};
    if (known_)
        return;
    teamFileSame_ = old.bytes == newBytes;
    if (teamFileSame_ && !companion.changes()) {
        known_ = Keeping{OldFile::Same, {}};
        return;
    }
    known_ = keepCopy(team, old.bytes, newBytes, now, companion, copying_);
    if (copying_)
        known_.reset();
}

EarlierVersionKeeping::~EarlierVersionKeeping() = default;

Keeping EarlierVersionKeeping::finish()
{
    // After every job given to the flusher before, as it was when the copy ran there.
    backgroundflusher::waitForAll();
    Keeping kept = known_ ? *known_ : std::exchange(copying_, nullptr)();
    kept.teamFileSame = teamFileSame_;
    return kept;
}

QStringList keptVersions(const TeamFileName &team)
{
    const QString folder = folderOf(team);
    QStringList versions;
    if (folder.isEmpty())
        return versions;
    for (const Listed &version : listed(folder, team.baseName()))
        if (!whyNotRegularFile(version.path))
            versions << version.path;
    return versions;
}

QList<TeamVersion> versionsOf(const TeamFileName &team)
{
    const QString folder = folderOf(team);
    if (folder.isEmpty())
        return {};
    adoptUnsortedVersions(folder, team.baseName());
    // Each version beside what followed it, newest first: the team file as it is now first.
    std::optional<teamfile::TeamRecords> next;
    if (const teamfile::FileReadResult now = teamfile::readTeamFile(team.filePath()); now.ok())
        next = now.records;
    QList<TeamVersion> versions;
    for (const Listed &file : listed(folder, team.baseName())) {
        // A local time the clock skipped names no version.
        const QDateTime savedAt = QDateTime::fromString(file.stamp, StampFormat);
        if (!savedAt.isValid())
            continue;
        const teamfile::FileReadResult read = teamfile::readTeamFile(file.path);
        if (!read.ok())
            continue;
        TeamVersion version = describe(file, savedAt, read.records);
        if (next)
            version.changesAfter = changesBetween(read.records, *next);
        next = read.records;
        versions << version;
    }
    return versions;
}

} // namespace teamversions

std::optional<Notice> RestoreTeamVersion(Workbook &workbook, const TeamVersion &version,
                                         const TeamFileName &team)
{
    const TeamLoad load = tryLoadTeam(workbook, TeamFileName::fromChosenPath(version.filePath));
    if (!load.loaded)
        return load.notice;
    for (const SheetKind kind : AllSheetKinds)
        workbook.setCaption(kind, sheetProfile(kind).teamCaption(team.baseName()));
    workbook.setTeamName(team.baseName());
    workbook.setTeamFile(team.filePath());
    return load.notice;
}
