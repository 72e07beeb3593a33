/*
 * Finds what a new game breaks by comparing two states, the logged games alone and the same games
 * with the new one added. PitcherCalendar works out a player's breaches in each state, and the
 * difference decides which ones belong to this game. restWarningText() turns such a list into one
 * warning.
 */
#include "restbreaches.h"

#include "pitchercalendar.h"
#include "resttext.h"

#include <QSet>

namespace {

bool isCatchingRule(RestRule rule)
{
    return rule == RestRule::CatchingAfterPitching || rule == RestRule::PitchingAfterCatching;
}

bool pitchedIn(const GameLine &line)
{
    static const std::size_t pitches = gameColumnByKey(QStringLiteral("pitches"));
    static const std::size_t outs = gameColumnByKey(QStringLiteral("outs"));
    return line.value(pitches) > 0 || line.value(outs) > 0;
}

} // namespace

QList<RestBreach> restBreaches(const QList<Game> &logged, const Game &game, const RestRules &rules,
                               const CatchingRecord &loggedCatching,
                               const QHash<QString, int> &caughtInGame)
{
    const AgeLimits *limits = rules.limits();
    // Without limits for the age group there is nothing to break, and without a valid date the
    // game has no place among the days.
    if (!limits || !game.date.isValid())
        return {};
    const PitchingLog before = PitchingLog::of(logged);
    const PitchingLog after = PitchingLog::of(QList<Game>(logged) << game);
    CatchingRecord inGame;
    for (auto caught = caughtInGame.cbegin(); caught != caughtInGame.cend(); ++caught)
        inGame.add(game.date, caught.key(), caught.value());
    const CatchingRecord catchingAfter = loggedCatching.plus(inGame);

    QList<RestBreach> found;
    QSet<QString> checked;
    for (const GameLine &line : game.lines) {
        const QString name = playerKey(line.name);
        if (name.isEmpty() || checked.contains(name))
            continue;
        checked.insert(name);
        const bool pitched = pitchedIn(line);
        const bool caught = inGame.outsCaught(game.date, name).value_or(0) > 0;
        if (!pitched && !caught)
            continue;
        const QList<RestBreach> earlier =
            PitcherCalendar(name, before.days(name), *limits, rules.ageGroup, loggedCatching)
                .breaches();
        const QList<RestBreach> now =
            PitcherCalendar(name, after.days(name), *limits, rules.ageGroup, catchingAfter)
                .breaches();
        for (const RestBreach &breach : now) {
            // On the game's own date a pitching breach counts only if he pitched in this game: one
            // who threw too many in another game that day and only catches here is not reported
            // for it. On other dates only breaches absent before count. Equality takes in the
            // figures, so a breach whose figure this game changes counts as new.
            const bool ofThisGame = breach.date == game.date
                                        ? pitched || isCatchingRule(breach.rule)
                                        : !earlier.contains(breach);
            if (ofThisGame)
                found.append(breach);
        }
    }
    return found;
}

QString restWarningText(const QList<RestBreach> &breaches)
{
    QStringList lines;
    // One breach of the daily limit is enough to add the plate appearance note, and the note comes
    // once however many there are.
    bool overTheMostADay = false;
    for (const RestBreach &breach : breaches) {
        lines.append(breach.text());
        overTheMostADay = overTheMostADay || breach.rule == RestRule::MostPitchesADay;
    }
    return resttext::warning(lines, overTheMostADay);
}
