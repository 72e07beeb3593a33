#pragma once

#include "game.h"
#include "notice.h"
#include "sheetkind.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class Workbook;

// Changing the game log, each change one undo step that adds the difference to the season
// sheets (GamePlan). A change the sheets cannot take is refused whole: the notice names the
// player, the sheet and the column, and nothing changed.

std::optional<Notice> AddGame(Workbook &workbook, const Game &game);
// Replaces the game at `index` of Workbook::games().
std::optional<Notice> ChangeGame(Workbook &workbook, qsizetype index, const Game &game);
std::optional<Notice> RemoveGame(Workbook &workbook, qsizetype index);

// A player's rows on the four sheets as they would stand after the games were replaced by
// `games`: for each sheet the row's texts from column 1 on, or an empty list where he has no
// row. Nothing in the workbook changes.
struct SeasonLines {
    std::array<QStringList, SheetKindCount> sheets;
};
// The lines of the players `keys` names, in its order; nothing when the sheets cannot take
// the change (what AddGame or ChangeGame would refuse).
std::optional<QList<SeasonLines>>
seasonLinesAfter(const Workbook &workbook, const QList<Game> &games, const QStringList &keys);
