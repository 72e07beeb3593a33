#pragma once

#include "game.h"
#include "notice.h"
#include "rowwrite.h"
#include "sheetkind.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <variant>

class Grid;

// Why the games cannot change as asked: a season cell would leave what a sheet holds, or a new
// player needs a row on a full sheet. Nothing was changed.
struct GameRefusal {
    QString player;
    SheetKind sheet;
    int column = 0; // the sheet column, or 0 when the sheet has no row left
    qint64 value = 0;

    Notice notice() const;
};

// What replacing one list of logged games by another does to the season sheets: each player's
// row gets the difference of his totals added, as Add To Field adds (the cell's value rounded,
// plus the difference, written as a plain whole number), then the row's recalculation runs;
// a player with values on a sheet where no row has his name gets that sheet's first empty
// row. Made whole before anything changes, so a change that cannot be made is refused whole.
class GamePlan
{
public:
    // The sheets as they stand, by kind; a null grid is a sheet not made yet, all rows empty.
    using Sheets = std::array<const Grid *, SheetKindCount>;

    static std::variant<GamePlan, GameRefusal>
    between(const Sheets &sheets, const QList<Game> &before, const QList<Game> &after);

    bool isEmpty() const { return rows_.isEmpty(); }
    // Whether it writes anything on the sheet.
    bool touches(SheetKind sheet) const;

    // Writes the plan into the grids `grid` hands out (made when needed), recalculating each
    // row it wrote for games of the given innings.
    void apply(const std::function<Grid &(SheetKind)> &grid, int inningsPerGame) const;

private:
    QList<RowWrite> rows_;
};

// The row of the player on the sheet (rows 1 to 25), or 0 when no row has his name.
int playerRow(const Grid &grid, const QString &key);
