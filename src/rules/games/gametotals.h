#pragma once

#include "game.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

// What the logged games add up to for one player.
struct PlayerTotals {
    QString name; // as the first of his lines has it, blanks at the ends gone
    std::array<qint64, GameColumnCount> sums{};
    std::array<bool, SheetKindCount> played{}; // a line of his has a value on the sheet
    // Where among all the lines of the games (counted across games in their order) his first
    // with a value on the sheet is; meaningful where he played.
    std::array<qsizetype, SheetKindCount> firstPlayed{};

    // What his games add to a column of a season sheet: the counts that go there, and for
    // the innings pitched the whole innings of all his logged outs, so that the thirds of one
    // game carry into the next.
    qint64 sheetSum(SheetKind sheet, int sheetColumn) const;
};

// Every player's totals over a list of games, in the order each first appears.
class GameTotals
{
public:
    static GameTotals of(const QList<Game> &games);

    const QList<PlayerTotals> &players() const { return players_; }
    // Nothing for a player no game names.
    const PlayerTotals *find(const QString &key) const;

private:
    QList<PlayerTotals> players_;
    QHash<QString, qsizetype> byKey_;
};
