#pragma once

#include "notice.h"
#include "rowwrite.h"
#include "sheetkind.h"
#include "statsfile.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class Grid;
class Workbook;

// What importing a file of statistics does to the season sheets, worked out whole before
// anything changes: which row each player goes to (his own where a sheet has his name, else
// the sheet's first empty row), which cells are written, and what stops it.
namespace statsimport {

// Whether the file's counts take the place of the sheet's or are added to them.
enum class Counts { Replace, Add };

struct Choice {
    Counts counts = Counts::Replace;
    std::optional<SheetKind> onlySheet; // the sheet in front; nothing for all four
    bool leaveOutRefused = false;       // the cells no sheet takes are left out
};

// Where a player goes on a sheet.
struct Placement {
    enum class Kind { NotOnSheet, Matched, New };
    Kind kind = Kind::NotOnSheet;
    int row = 0;
};

struct PlayerPlacement {
    QString name;
    int line = 0;
    std::array<Placement, SheetKindCount> sheets{};
};

class ImportPlan
{
public:
    // The sheets as they stand, by kind; a null grid is a sheet not made yet, all rows empty.
    using Sheets = std::array<const Grid *, SheetKindCount>;

    ImportPlan(const statsfile::StatsFile &file, const Sheets &sheets, const Choice &choice);

    const Choice &choice() const { return choice_; }
    bool imports(SheetKind sheet) const;
    const QList<PlayerPlacement> &players() const { return players_; }
    // The file's refused cells, and in Add the totals that would go past what a cell holds.
    const QList<statsfile::RefusedCell> &refused() const { return refused_; }
    // A sheet without room for the file's new players refuses the import whole.
    const std::optional<Notice> &fullSheet() const { return fullSheet_; }
    // Nothing stops it and it writes something.
    bool canImport() const;
    // Why it cannot, for the preview; empty when it can.
    QString whyNot() const;

    // Writes the plan into the grids `grid` hands out (made when needed), each row written
    // recalculated as its sheet recalculates it; what the recalculations want told.
    QList<Notice> apply(const std::function<Grid &(SheetKind)> &grid, int inningsPerGame) const;

private:
    using Cell = RowWrite::Cell;

    void planSheet(const statsfile::StatsFile &file, SheetKind sheet, const Grid *grid);
    std::optional<Cell> cellFor(const statsfile::StatsFile &file, const statsfile::Player &player,
                                const statsfile::Value &value, const Grid *grid, int row);

    Choice choice_;
    QList<PlayerPlacement> players_;
    QList<statsfile::RefusedCell> refused_;
    std::optional<Notice> fullSheet_;
    QList<RowWrite> rows_;
};

// The sheets of a workbook as ImportPlan reads them.
ImportPlan::Sheets sheetsOf(const Workbook &workbook);

// Imports as planned in one undo step ("Import Stats"), undoing which shows the sheet in
// front (the batting sheet for all four); what a row's recalculation wants told, once.
std::optional<Notice> ImportStats(Workbook &workbook, const ImportPlan &plan);

} // namespace statsimport
