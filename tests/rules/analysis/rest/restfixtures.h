#pragma once

#include "game.h"
#include "gamecolumns.h"
#include "pitchinglog.h"
#include "restbreach.h"
#include "ruleset.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Games and catching written as short texts, so that a test's table reads as a scorebook.
namespace restfixture {

inline QDate day(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

// A game of the date with one line per pitcher: "Sam" threw the pitches and recorded the outs.
struct Pitched {
    QString name;
    int pitches = 0;
    int outs = 0;
};

inline Game gameOn(const QDate &date, const QList<Pitched> &pitchers)
{
    static const std::size_t pitchesColumn = gameColumnByKey(QStringLiteral("pitches"));
    static const std::size_t outsColumn = gameColumnByKey(QStringLiteral("outs"));
    Game game;
    game.date = date;
    game.opponent = QStringLiteral("Bears");
    game.innings = 6;
    for (const Pitched &pitcher : pitchers) {
        GameLine line;
        line.name = pitcher.name;
        if (pitcher.pitches > 0)
            line.values.at(pitchesColumn) = pitcher.pitches;
        if (pitcher.outs > 0)
            line.values.at(outsColumn) = pitcher.outs;
        game.lines.append(line);
    }
    return game;
}

// "2028-05-01:45" is a game of that date where Sam threw 45 pitches; "2028-05-01:45/9" also
// recorded 9 outs. Words apart are games apart, two of one date included.
inline QList<Game> samsGames(const QString &text)
{
    QList<Game> games;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u':');
        const QStringList counts = parts.value(1).split(u'/');
        games.append(gameOn(day(parts.at(0)), {{QStringLiteral("Sam"), counts.at(0).toInt(),
                                                counts.value(1).toInt()}}));
    }
    return games;
}

// "2028-05-01:12": Sam caught 12 outs that date.
inline CatchingRecord samsCatching(const QString &text)
{
    CatchingRecord record;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u':');
        record.add(day(parts.at(0)), QStringLiteral("Sam"), parts.at(1).toInt());
    }
    return record;
}

inline RestRules restRules(const QString &ageGroup, bool league)
{
    return {builtInRules(league ? BuiltInRules::GuidelineAndLeague : BuiltInRules::Guideline),
            ageGroupFromKey(ageGroup).value()};
}

inline const char *ruleName(RestRule rule)
{
    constexpr const char *names[] = {
        "MostPitchesADay",       "Rest",          "DaysInARow", "CatchingAfterPitching",
        "PitchingAfterCatching", "InningsInAYear"};
    return names[int(rule)];
}

// "Rest Sam 2028-05-02 10/2 since 2028-05-01:40": the rule, the player, the day, the figure
// and the limit, and the first day (days in a row) or the day that asked for the rest.
inline QString described(const RestBreach &breach)
{
    QString text = QStringLiteral("%1 %2 %3 %4/%5")
                       .arg(QLatin1String(ruleName(breach.rule)), breach.player,
                            breach.date.toString(Qt::ISODate))
                       .arg(breach.figure)
                       .arg(breach.limit);
    if (breach.since.isValid())
        text += QStringLiteral(" since ") + breach.since.toString(Qt::ISODate);
    if (breach.rule == RestRule::Rest)
        text += QStringLiteral(":%1").arg(breach.sincePitches);
    return text;
}

} // namespace restfixture
