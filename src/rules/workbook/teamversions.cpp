#include "teamversions.h"

#include "sheetprofile.h"
#include "teamfile.h"
#include "teamfilename.h"
#include "teamops.h"
#include "wholefile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>

namespace {

const QString StampFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss");

QString translated(const char *text)
{
    return QCoreApplication::translate("TeamVersions", text);
}

struct Listed {
    QString path;
    QDateTime savedAt;
    int sequence;
};

// The team's version files, newest first; other files in the folder (a copy being written,
// say) are not versions.
QList<Listed> listed(const QString &teamBaseName)
{
    const QString folder = teamversions::folderOf(teamBaseName);
    if (folder.isEmpty())
        return {};
    // What follows the team's name, compiled once for every save and every team.
    static const QRegularExpression stamp(
        QStringLiteral(" (\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d)(?:-(\\d+))?\\.dat$"));
    QList<Listed> found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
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

std::optional<QByteArray> readWhole(const QString &path, QString *reason = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

TeamVersion describe(const Listed &file)
{
    TeamVersion version{file.path, file.savedAt};
    const std::optional<QByteArray> bytes = readWhole(file.path);
    if (!bytes)
        return version;
    const teamfile::ReadResult read = teamfile::readTeamText(*bytes);
    version.readable = read.ok();
    for (const QStringList &record : read.records[SheetKind::Batting]) {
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

QString folderOf(const QString &teamBaseName)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("versions/") + teamBaseName);
}

QString versionFileName(const QString &teamBaseName, const QDateTime &savedAt, int sequence)
{
    const QString again = sequence > 1 ? u'-' + QString::number(sequence) : QString();
    return teamBaseName + u' ' + savedAt.toString(StampFormat) + again + QStringLiteral(".dat");
}

Keeping keepEarlierVersion(const QString &teamFilePath, const QString &teamBaseName,
                           const QByteArray &newBytes, const QDateTime &now)
{
    if (!QFileInfo::exists(teamFilePath))
        return {OldFile::Missing};
    QString reason;
    const std::optional<QByteArray> old = readWhole(teamFilePath, &reason);
    if (!old)
        return {OldFile::NotKept, reason};
    if (*old == newBytes)
        return {OldFile::Same};

    const QString folder = folderOf(teamBaseName);
    if (folder.isEmpty())
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions",
                                             "the system names no folder for the user's data"))};
    if (!QDir().mkpath(folder))
        return {OldFile::NotKept,
                translated(QT_TRANSLATE_NOOP("TeamVersions", "the folder %1 cannot be made"))
                    .arg(QDir::toNativeSeparators(folder))};

    const QList<Listed> kept = listed(teamBaseName);
    if (!kept.isEmpty() && readWhole(kept.first().path) == old)
        return {OldFile::Kept};
    // Room for the new copy first, so that the folder never holds more than it keeps.
    for (qsizetype index = KeptPerTeam - 1; index < kept.size(); ++index)
        QFile::remove(kept.at(index).path);

    int sequence = 1;
    while (QFileInfo::exists(QDir(folder).filePath(versionFileName(teamBaseName, now, sequence))))
        ++sequence;
    const QString path = QDir(folder).filePath(versionFileName(teamBaseName, now, sequence));
    if (const std::optional<QString> failed = writeWholeFile(path, *old))
        return {OldFile::NotKept, *failed};
    return {OldFile::Kept};
}

QList<TeamVersion> versionsOf(const QString &teamBaseName)
{
    QList<TeamVersion> versions;
    for (const Listed &file : listed(teamBaseName))
        versions << describe(file);
    return versions;
}

} // namespace teamversions

std::optional<Notice> RestoreTeamVersion(Workbook &workbook, const TeamVersion &version,
                                         const QString &teamBaseName)
{
    if (std::optional<Notice> failure =
            LoadTeam(workbook, TeamFileName::fromChosenPath(version.filePath)))
        return failure;
    for (const SheetKind kind : AllSheetKinds)
        workbook.setCaption(kind, sheetProfile(kind).teamCaption(teamBaseName));
    workbook.setTeamName(teamBaseName);
    return std::nullopt;
}
