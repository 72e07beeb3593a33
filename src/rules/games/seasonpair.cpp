#include "seasonpair.h"

#include "seasonfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SeasonPair", text);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Anything at all, a link to nowhere included.
bool liesAt(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

Notice refusedOnLoad(const QString &path, const QString &reason)
{
    return {translated(QT_TRANSLATE_NOOP("SeasonPair",
                                         "The game file %1 could not be read: %2. The team has "
                                         "been loaded without its games. The next Save Team "
                                         "Stats keeps that file as %1.unreadable and writes a "
                                         "new one."))
                .arg(shown(path), reason),
            shortCaption(), NoticeIcon::Warning};
}

Notice notTheTeamFiles(const QString &path, const TeamFileName &team)
{
    return {translated(QT_TRANSLATE_NOOP("SeasonPair",
                                         "The game file %1 was not saved with the team file %2: "
                                         "one of the two has been changed or copied without the "
                                         "other. Both have been loaded, and the sheets are as "
                                         "the team file has them; the Games tab of the season "
                                         "report shows where they differ from the games "
                                         "logged."))
                .arg(shown(path), shown(team.filePath())),
            shortCaption(), NoticeIcon::Warning};
}

Notice saveCutShort(const TeamFileName &team)
{
    return {translated(QT_TRANSLATE_NOOP("SeasonPair",
                                         "The last save of the team file %1 was cut short "
                                         "after its games and before the team file were "
                                         "written. The team and its games have been loaded as "
                                         "they were saved before."))
                .arg(shown(team.filePath())),
            shortCaption(), NoticeIcon::Information};
}

// The pair as the newest version keeps it, when that version is the team file as it is: the
// save that kept it was cut short before it wrote the team file.
std::optional<SeasonLoad> pairOfCutShortSave(const TeamFileName &team,
                                             const QByteArray &teamFileBytes)
{
    const std::optional<QString> newest = teamversions::newestVersion(team);
    if (!newest)
        return std::nullopt;
    const FileBytes version = readRegularFile(*newest, qint64(teamFileBytes.size()) + 1);
    if (version.failure || !version.whole || version.bytes != teamFileBytes)
        return std::nullopt;
    const QString beside = seasonfile::pathBeside(TeamFileName::fromChosenPath(*newest));
    if (!liesAt(beside))
        return SeasonLoad{{}, {}, saveCutShort(team)};
    const auto read = seasonfile::readFile(beside);
    const auto *season = std::get_if<seasonfile::Season>(&read);
    if (!season || season->teamFileDigest != seasonfile::digestOf(teamFileBytes))
        return std::nullopt;
    return SeasonLoad{season->games, season->details, saveCutShort(team)};
}

} // namespace

SeasonLoad readSeasonBeside(const TeamFileName &team, const QByteArray &teamFileBytes)
{
    const QString path = seasonfile::pathBeside(team);
    if (!liesAt(path))
        return {};
    const auto read = seasonfile::readFile(path);
    if (const auto *refusal = std::get_if<QString>(&read))
        return {{}, {}, refusedOnLoad(path, *refusal)};
    const auto &season = std::get<seasonfile::Season>(read);
    if (season.teamFileDigest == seasonfile::digestOf(teamFileBytes))
        return {season.games, season.details, std::nullopt};
    if (std::optional<SeasonLoad> before = pairOfCutShortSave(team, teamFileBytes))
        return std::move(*before);
    return {season.games, season.details, notTheTeamFiles(path, team)};
}

MovedAside moveAside(const QString &path)
{
    const QByteArray from = QFile::encodeName(path);
    for (int number = 1;; ++number) {
        const QString aside = path + QStringLiteral(".unreadable")
                              + (number > 1 ? u'.' + QString::number(number) : QString());
        const QByteArray to = QFile::encodeName(aside);
        // Never over anything: the system refuses a name that is taken.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            == 0)
            return {aside, std::nullopt};
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return {{}, qt_error_string(errno)};
        // A file system that cannot refuse it: the name is looked at first.
        if (liesAt(aside))
            continue;
        if (::rename(from.constData(), to.constData()) == 0)
            return {aside, std::nullopt};
        return {{}, qt_error_string(errno)};
    }
}

std::variant<SeasonSave, Notice> SeasonSave::prepare(const TeamFileName &team,
                                                     const QList<Game> &games,
                                                     const QJsonObject &details,
                                                     const QByteArray &teamFileBytes)
{
    SeasonSave save;
    save.path_ = seasonfile::pathBeside(team);
    save.companion_.extension = QStringLiteral(".season");
    save.companion_.maxBytes = seasonfile::MaxFileSize;
    const bool wasThere = liesAt(save.path_);
    if (wasThere) {
        const FileBytes file = readRegularFile(save.path_, seasonfile::MaxFileSize);
        if (!file.failure && file.whole
            && std::holds_alternative<seasonfile::Season>(seasonfile::read(file.bytes))) {
            save.companion_.present = file.bytes;
        } else {
            const MovedAside moved = moveAside(save.path_);
            if (moved.failure)
                return Notice{
                    translated(QT_TRANSLATE_NOOP("SeasonPair",
                                                 "The team file %1 could not be saved: the game "
                                                 "file %2 beside it cannot be read, and it could "
                                                 "not be moved aside to make room for a new one: "
                                                 "%3."))
                        .arg(shown(team.filePath()), shown(save.path_), *moved.failure),
                    shortCaption(), NoticeIcon::Warning};
            save.notice_ =
                Notice{translated(QT_TRANSLATE_NOOP("SeasonPair",
                                                    "The game file %1 could not be read. It has "
                                                    "been kept as %2, and a new one has been "
                                                    "written with the games of this team."))
                           .arg(shown(save.path_), shown(moved.path)),
                       shortCaption(), NoticeIcon::Information};
        }
    }
    if (wasThere || !games.isEmpty() || !details.isEmpty())
        save.companion_.next =
            seasonfile::write({games, details, seasonfile::digestOf(teamFileBytes)});
    return save;
}

std::optional<Notice> SeasonSave::write(InPlaceWrite inPlace) const
{
    if (!companion_.next || companion_.next == companion_.present)
        return std::nullopt;
    // Its name is flushed with its bytes: a team file that reached the disk without it
    // would stand with the games of the save before.
    if (const std::optional<QString> reason = writeWholeFile(path_, *companion_.next, inPlace))
        return Notice{
            translated(QT_TRANSLATE_NOOP("SeasonPair", "The game file %1 could not be saved: %2. "
                                                       "The team file was not saved either, so the "
                                                       "two still go together."))
                .arg(shown(path_), *reason),
            shortCaption(), NoticeIcon::Warning};
    return std::nullopt;
}
