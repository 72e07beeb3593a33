/*
 * Sums logged game lines by player key in one pass and answers what those sums add to a season
 * sheet's column. The players are kept in a list in order of first appearance, with a hash from
 * key to list position, so the two must grow together. Sums stay as logged, in outs for innings
 * pitched, until a column is asked for.
 */
#include "gametotals.h"

qint64 PlayerTotals::sheetSum(SheetKind sheet, int sheetColumn) const
{
    qint64 sum = 0;
    const auto &columns = gameColumns();
    for (std::size_t column = 0; column < GameColumnCount; ++column) {
        const GameColumn &each = columns[column];
        if (each.sheet != sheet
            || (each.sheetColumn != sheetColumn && each.alsoAddsTo != sheetColumn))
            continue;
        // The division comes after the summing: outs of 17 and 4 make 21, so 7 innings, where
        // dividing game by game would give 5 + 1 = 6.
        sum += each.kind == GameValueKind::Outs ? sums[column] / 3 : sums[column];
    }
    return sum;
}

GameTotals GameTotals::of(const QList<Game> &games)
{
    GameTotals totals;
    qsizetype lines = 0;
    for (const Game &game : games) {
        for (const GameLine &line : game.lines) {
            // Lines skipped below for an empty key are counted too.
            const qsizetype position = lines++;
            const QString key = playerKey(line.name);
            if (key.isEmpty())
                continue;
            auto found = totals.byKey_.constFind(key);
            if (found == totals.byKey_.cend()) {
                // The size before the append is the position the new player takes.
                found = totals.byKey_.insert(key, totals.players_.size());
                totals.players_.append(PlayerTotals{key, {}, {}});
            }
            PlayerTotals &player = totals.players_[*found];
            for (std::size_t column = 0; column < GameColumnCount; ++column)
                player.sums[column] += line.value(column);
            for (const SheetKind sheet : AllSheetKinds) {
                if (player.played[slotOf(sheet)] || !line.playedOn(sheet))
                    continue;
                player.played[slotOf(sheet)] = true;
                player.firstPlayed[slotOf(sheet)] = position;
            }
        }
    }
    return totals;
}

const PlayerTotals *GameTotals::find(const QString &key) const
{
    const auto found = byKey_.constFind(key);
    return found == byKey_.cend() ? nullptr : &players_.at(*found);
}
