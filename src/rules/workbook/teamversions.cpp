#include "teamversions.h"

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
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <tuple>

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
    QDateTime savedAt;
    int sequence;
};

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
        if (!match.hasMatch())
            continue;
        const QDateTime savedAt = QDateTime::fromString(match.captured(1), StampFormat);
        if (!savedAt.isValid())
            continue;
        const int sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        found << Listed{dir.filePath(name), savedAt, sequence};
    }
    std::sort(found.begin(), found.end(), [](const Listed &a, const Listed &b) {
        return std::tie(a.savedAt, a.sequence) > std::tie(b.savedAt, b.sequence);
    });
    return found;
}

// A name nothing lies at, not even a link to nowhere: a copy written there could land
// elsewhere.
bool isFree(const QString &path)
{
    const QFileInfo file(path);
    return !file.exists() && !file.isSymLink();
}

// After every version kept in that second, so that the newest comes first in the list even
// when the pruning has taken the older ones of its second: the newest is the last save's.
QString freeVersionPath(const QString &folder, const QString &teamBaseName, const QDateTime &at)
{
    const QDir dir(folder);
    const QString second = at.toString(StampFormat);
    int sequence = 1;
    for (const Listed &version : listed(folder, teamBaseName))
        if (version.savedAt.toString(StampFormat) == second)
            sequence = std::max(sequence, version.sequence + 1);
    while (!isFree(dir.filePath(teamversions::versionFileName(teamBaseName, at, sequence))))
        ++sequence;
    return dir.filePath(teamversions::versionFileName(teamBaseName, at, sequence));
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
            QFile::encodeName(freeVersionPath(folder, teamBaseName, version.savedAt)).constData());
}

// The newest version that is a readable team file, and its bytes.
struct Readable {
    QString path;
    QByteArray bytes;
};
std::optional<Readable> newestReadable(const QList<Listed> &kept)
{
    for (const Listed &version : kept)
        if (const teamfile::FileReadResult read = teamfile::readTeamFile(version.path); read.ok())
            return Readable{version.path, read.bytes};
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
void removeBeyondKept(const QString &folder, const QString &teamBaseName,
                      const QString &companionExtension)
{
    int regular = 0;
    for (const Listed &version : listed(folder, teamBaseName))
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

TeamVersion describe(const Listed &file, const teamfile::TeamRecords &records)
{
    TeamVersion version{file.path, file.savedAt, 0, {}, std::nullopt};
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

QString folderOf(const TeamFileName &team)
{
    const QString names = baseNameFolder(team.baseName());
    if (names.isEmpty())
        return {};
    return QDir(names).filePath(folderKey(team.folder()));
}

QString versionFileName(const QString &teamBaseName, const QDateTime &savedAt, int sequence)
{
    const QString again = sequence > 1 ? u'-' + QString::number(sequence) : QString();
    return teamBaseName + u' ' + savedAt.toString(StampFormat) + again + QStringLiteral(".dat");
}

Keeping keepEarlierVersion(const TeamFileName &team, const QByteArray &newBytes,
                           const QDateTime &now, const Companion &companion)
{
    if (!QFileInfo::exists(team.filePath()))
        return {OldFile::Missing, {}};
    const FileBytes old = readRegularFile(team.filePath(), teamfile::MaxFileSize);
    if (old.failure)
        return {OldFile::NotKept, *old.failure};
    if (!old.whole)
        return {OldFile::NotKept, teamfile::tooLargeReason()};
    const bool teamFileSame = old.bytes == newBytes;
    if (teamFileSame && !companion.changes())
        return {OldFile::Same, {}};

    const QString folder = folderOf(team);
    if (folder.isEmpty())
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions",
                                             "the system names no folder for the user's data")),
                teamFileSame};
    if (!QDir().mkpath(folder))
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions", "the folder %1 cannot be made"))
                    .arg(QDir::toNativeSeparators(folder)),
                teamFileSame};
    adoptUnsortedVersions(folder, team.baseName());

    // Kept already when a save was killed after its copy; the pruning it did not get to is
    // done now.
    //
    // The copy's bytes are flushed before it takes its name, so no copy is ever cut short, and
    // before the new team file's are, so the new file never stands without the old one kept.
    // Its name is not flushed on its own: until the team file's new name is on the disk (which
    // the save flushes next), a copy lost to a power cut holds nothing the team file does not
    // hold still; and a journalling file system writes the copy's name, made first, no later
    // than the team file's. A save over a file flushes three times: the copy's bytes, the new
    // file's bytes, the new file's name.
    const std::optional<Readable> newest = newestReadable(listed(folder, team.baseName()));
    if (!newest || newest->bytes != old.bytes || !hasCompanion(newest->path, companion)) {
        const QString copy = freeVersionPath(folder, team.baseName(), now);
        std::optional<QString> failed;
        if (companion.present)
            failed = writeWholeFile(companionOf(copy, companion.extension), *companion.present,
                                    InPlaceWrite::Never, NameFlush::LeftToTheSystem);
        if (!failed)
            failed =
                writeWholeFile(copy, old.bytes, InPlaceWrite::Never, NameFlush::LeftToTheSystem);
        if (failed)
            return {OldFile::NotKept, *failed, teamFileSame};
    }
    removeBeyondKept(folder, team.baseName(), companion.extension);
    return {OldFile::Kept, {}, teamFileSame};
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
        const teamfile::FileReadResult read = teamfile::readTeamFile(file.path);
        if (!read.ok())
            continue;
        TeamVersion version = describe(file, read.records);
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
