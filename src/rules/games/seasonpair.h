#pragma once

#include "game.h"
#include "notice.h"
#include "seasonfile.h"
#include "teamfilename.h"
#include "teamversions.h"
#include "wholefile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <future>
#include <optional>
#include <variant>

// The game file as it travels with its team file: read with it, saved just before it, its
// earlier versions kept beside the team file's (teamversions' companion).

// What a load finds beside the team file.
struct SeasonLoad {
    QList<Game> games;
    QJsonObject details;
    QList<GameDayPlan> plans;
    // A game file refused, one that does not go with the team file, or a save that was cut
    // short between the two.
    std::optional<Notice> notice;
};

// The game file beside a team file, read on a thread of its own from the moment this is made,
// so that a long season is read while the team file is; take() waits for it, once, and gives
// its games and details for the team file's bytes just read. Nothing there: no games, as before
// games were kept. A file that cannot be read is refused with a notice naming it and why, and
// it is left where it is: the next save moves it aside. A file written with other team file
// bytes is loaded, and the notice says so once; but one written over these bytes is of a save
// cut short after it wrote the game file and before the team file: the pair as it was, kept
// among the versions by that save, is loaded.
class SeasonReading
{
public:
    explicit SeasonReading(const TeamFileName &team);
    ~SeasonReading();
    SeasonReading(const SeasonReading &) = delete;
    SeasonReading &operator=(const SeasonReading &) = delete;

    SeasonLoad take(const QByteArray &teamFileBytes);

private:
    TeamFileName team_;
    QString path_;
    std::future<std::variant<seasonfile::Season, QString>> read_; // nothing when no file is there
};

// The file at path moved aside to "<path>.unreadable", or "<path>.unreadable.2" and so on
// when that is taken: never over anything. The name it now has, or why it could not be moved.
struct MovedAside {
    QString path;
    std::optional<QString> failure;
};
MovedAside moveAside(const QString &path);

// The game file a save writes before the team file.
class SeasonSave
{
public:
    // Looks at what lies beside the team file. A file that cannot be read is moved aside
    // first, never lost; when it cannot be moved the save cannot go ahead, and the notice
    // says why. A game file is written when the team has games, details or game-day plans, or when
    // one was there: a team that never logged a game keeps the one file it always had. One left by
    // a save cut short is replaced, and the pair it should have gone with is the one kept.
    static std::variant<SeasonSave, Notice>
    prepare(const TeamFileName &team, const QList<Game> &games, const QJsonObject &details,
            const QList<GameDayPlan> &plans, const QByteArray &teamFileBytes);

    // The game file as the team's versions keep it.
    const teamversions::Companion &companion() const { return companion_; }

    // Whether the save writes a new game file: one with other bytes than lie there.
    bool writes() const { return companion_.next && companion_.next != onDisk_; }

    // Writes the new game file, unless it holds those bytes already; why it could not be.
    std::optional<Notice> write(InPlaceWrite inPlace) const;

    // What the save has to tell of the game file beyond a failure: one moved aside.
    const std::optional<Notice> &notice() const { return notice_; }

private:
    std::optional<Notice> moveAsideUnreadable(const TeamFileName &team);

    QString path_;
    std::optional<QByteArray> onDisk_; // the readable game file there, as it is
    teamversions::Companion companion_;
    std::optional<Notice> notice_;
};
