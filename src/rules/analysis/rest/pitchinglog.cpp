/*
 * Adds game lines up into one total for each player and date, and keeps the outs caught in a
 * record of the same shape. Both classes file their entries under playerKey(), so a lookup must go
 * through the same key to meet them. The log is built whole by of(), while the record grows
 * through add() and plus().
 */
#include "pitchinglog.h"

namespace {

const std::size_t PitchesColumn = gameColumnByKey(QStringLiteral("pitches"));
const std::size_t OutsColumn = gameColumnByKey(QStringLiteral("outs"));

} // namespace

PitchingLog PitchingLog::of(const QList<Game> &games)
{
    PitchingLog log;
    for (const int index : chronologicalOrder(games)) {
        const Game &game = games.at(index);
        if (!game.date.isValid())
            continue;
        for (const GameLine &line : game.lines) {
            const int pitches = line.value(PitchesColumn);
            const int outs = line.value(OutsColumn);
            const QString key = playerKey(line.name);
            if ((pitches <= 0 && outs <= 0) || key.isEmpty())
                continue;
            // Asked before days_[key] below creates the entry; after it, the name would never
            // reach names_.
            if (!log.days_.contains(key))
                log.names_.append(key);
            // The first line of a date creates its day at zero and later ones add to it: games of
            // 30 and 25 pitches on one date give a single day of 55.
            PitchingDay &day = log.days_[key][game.date];
            day.date = game.date;
            day.pitches += pitches;
            day.outs += outs;
        }
    }
    return log;
}

QList<PitchingDay> PitchingLog::days(const QString &name) const
{
    return days_.value(playerKey(name)).values();
}

void CatchingRecord::add(const QDate &date, const QString &player, int outs)
{
    outs_[playerKey(player)][date] += outs;
}

std::optional<int> CatchingRecord::outsCaught(const QDate &date, const QString &player) const
{
    const auto found = outs_.constFind(playerKey(player));
    // A date without an entry gives nothing, not 0, so that "not known" stays apart from "caught
    // no outs".
    if (found == outs_.cend() || !found->contains(date))
        return std::nullopt;
    return found->value(date);
}

CatchingRecord CatchingRecord::plus(const CatchingRecord &more) const
{
    CatchingRecord sum = *this;
    for (auto player = more.outs_.cbegin(); player != more.outs_.cend(); ++player)
        for (auto day = player->cbegin(); day != player->cend(); ++day)
            sum.outs_[player.key()][day.key()] += day.value();
    return sum;
}
