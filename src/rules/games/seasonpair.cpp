#include "seasonpair.h"

#include "seasonfile.h"
#include "teamfile.h"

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

// What a team file left by a save cut short goes with: that save kept the pair as it was
// among the versions. The newest versions hold the team file's bytes (the saves that did not
// get to write it, or had no need to); the newest of them with a game file written with those
// bytes beside it, or with none, is the pair. Nothing when no version shows it.
struct PairBefore {
    std::optional<QByteArray> bytes; // its game file; nothing when it had none
    std::optional<seasonfile::Season> season;
};
std::optional<PairBefore> pairBefore(const TeamFileName &team, const QByteArray &teamFileBytes)
{
    const QByteArray digest = seasonfile::digestOf(teamFileBytes);
    for (const QString &version : teamversions::keptVersions(team)) {
        const FileBytes kept = readRegularFile(version, qint64(teamFileBytes.size()) + 1);
        if (kept.failure || !kept.whole || kept.bytes != teamFileBytes)
            return std::nullopt;
        const QString beside = seasonfile::pathBeside(TeamFileName::fromChosenPath(version));
        if (!liesAt(beside))
            return PairBefore{};
        const FileBytes file = readRegularFile(beside, seasonfile::MaxFileSize);
        if (file.failure || !file.whole)
            continue;
        auto read = seasonfile::read(file.bytes);
        if (auto *season = std::get_if<seasonfile::Season>(&read);
            season && season->teamFileDigest == digest)
            return PairBefore{file.bytes, std::move(*season)};
    }
    return std::nullopt;
}

} // namespace

SeasonReading::SeasonReading(const TeamFileName &team)
    : team_(team)
    , path_(seasonfile::pathBeside(team))
{
    if (liesAt(path_))
        read_ =
            std::async(std::launch::async, [path = path_] { return seasonfile::readFile(path); });
}

SeasonReading::~SeasonReading()
{
    if (read_.valid())
        read_.wait();
}

SeasonLoad SeasonReading::take(const QByteArray &teamFileBytes)
{
    if (!read_.valid())
        return {};
    const auto read = read_.get();
    if (const auto *refusal = std::get_if<QString>(&read))
        return {{}, {}, {}, refusedOnLoad(path_, *refusal)};
    const auto &season = std::get<seasonfile::Season>(read);
    const QByteArray digest = seasonfile::digestOf(teamFileBytes);
    if (season.teamFileDigest == digest)
        return {season.games, season.details, season.plans, std::nullopt};
    if (season.previousTeamFileDigest == digest)
        if (std::optional<PairBefore> before = pairBefore(team_, teamFileBytes)) {
            if (!before->season)
                return {{}, {}, {}, saveCutShort(team_)};
            return {before->season->games, before->season->details, before->season->plans,
                    saveCutShort(team_)};
        }
    return {season.games, season.details, season.plans, notTheTeamFiles(path_, team_)};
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

std::variant<SeasonSave, Notice>
SeasonSave::prepare(const TeamFileName &team, const QList<Game> &games, const QJsonObject &details,
                    const QList<GameDayPlan> &plans, const QByteArray &teamFileBytes)
{
    SeasonSave save;
    save.path_ = seasonfile::pathBeside(team);
    const bool wasThere = liesAt(save.path_);
    // A team that never had a game file saves as it always did.
    if (!wasThere && games.isEmpty() && details.isEmpty() && plans.isEmpty())
        return save;
    save.companion_.extension = QStringLiteral(".season");
    save.companion_.maxBytes = seasonfile::MaxFileSize;
    // The team file as it is, which the new game file records it was written over.
    const FileBytes old = readRegularFile(team.filePath(), teamfile::MaxFileSize);
    const bool oldReadable = !old.failure && old.whole;
    const QByteArray previous = oldReadable ? seasonfile::digestOf(old.bytes) : QByteArray();

    std::optional<seasonfile::Season> present;
    if (wasThere) {
        const FileBytes file = readRegularFile(save.path_, seasonfile::MaxFileSize);
        auto read = file.failure || !file.whole
                        ? std::variant<seasonfile::Season, QString>(QString())
                        : seasonfile::read(file.bytes);
        if (auto *season = std::get_if<seasonfile::Season>(&read)) {
            save.onDisk_ = file.bytes;
            save.companion_.present = file.bytes;
            present = std::move(*season);
            // Left by a save cut short before its team file: the team file goes with the game
            // file its version kept, and that pair is the one to keep.
            if (oldReadable && present->teamFileDigest != previous
                && present->previousTeamFileDigest == previous)
                if (std::optional<PairBefore> before = pairBefore(team, old.bytes)) {
                    save.companion_.present = before->bytes;
                    present = before->season;
                }
        } else if (std::optional<Notice> refused = save.moveAsideUnreadable(team)) {
            return *refused;
        }
    }

    const seasonfile::Season next{games, details, seasonfile::digestOf(teamFileBytes), previous,
                                  plans};
    if (present && present->games == next.games && present->details == next.details
        && present->plans == next.plans && present->teamFileDigest == next.teamFileDigest)
        save.companion_.next = save.companion_.present; // nothing of it changes
    else
        save.companion_.next = seasonfile::write(next);
    return save;
}

std::optional<Notice> SeasonSave::moveAsideUnreadable(const TeamFileName &team)
{
    const MovedAside moved = moveAside(path_);
    if (moved.failure)
        return Notice{
            translated(QT_TRANSLATE_NOOP("SeasonPair",
                                         "The team file %1 could not be saved: the game file %2 "
                                         "beside it cannot be read, and it could not be moved "
                                         "aside to make room for a new one: %3."))
                .arg(shown(team.filePath()), shown(path_), *moved.failure),
            shortCaption(), NoticeIcon::Warning};
    notice_ = Notice{
        translated(QT_TRANSLATE_NOOP("SeasonPair", "The game file %1 could not be read. It has "
                                                   "been kept as %2, and a new one has been "
                                                   "written beside the team file."))
            .arg(shown(path_), shown(moved.path)),
        shortCaption(), NoticeIcon::Information};
    return std::nullopt;
}

std::optional<Notice> SeasonSave::write(InPlaceWrite inPlace) const
{
    if (!writes())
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
