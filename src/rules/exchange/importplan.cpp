/*
 * Works out what importing a stats file would write before any cell is touched, then writes it
 * inside one history step. The constructor gathers the refused cells, gives the players rows on
 * each imported sheet and lists the cells to fill; adding counts can refuse further cells. whyNot
 * judges those results and apply writes the stored rows. Sums are taken from the grids as they
 * stand during planning, so a plan is good only while the sheets stay unchanged.
 */
#include "importplan.h"

#include "cellvalue.h"
#include "gameplan.h"
#include "grid.h"
#include "history.h"
#include "sheetprofile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace statsimport {

using statsfile::Player;
using statsfile::RefusedCell;
using statsfile::Value;

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(StatsImport)
};

// A sheet without a grid reads as empty text, so planning can go through it without creating one.
QString textOf(const Grid *grid, int row, int column)
{
    return grid ? grid->text(row, column) : QString();
}

// Checks the counts as well as the name, so a row with figures but no name is not given to a new
// player.
bool isEmptyRow(const Grid *grid, SheetKind sheet, int row)
{
    for (int column = Grid::NameColumn; column <= sheetProfile(sheet).lastColumn(); ++column)
        if (!textOf(grid, row, column).trimmed().isEmpty())
            return false;
    return true;
}

// The row of the first name of his the sheet has, or 0.
int rowOf(const Grid *grid, const Player &player)
{
    if (!grid)
        return 0;
    for (const QString &key : player.keys)
        if (const int row = playerRow(*grid, key))
            return row;
    return 0;
}

} // namespace

ImportPlan::ImportPlan(const statsfile::StatsFile &file, const Sheets &sheets, const Choice &choice)
    : choice_(choice)
{
    // A refused count of a sheet not imported stops nothing; a refused name always does.
    for (const RefusedCell &cell : file.refused) {
        const std::optional<importheadings::SheetTarget> target =
            file.columns.value(cell.column).target;
        if (!target || imports(target->sheet))
            refused_ << cell;
    }
    // players_ runs parallel to file.players: planSheet uses one index for both, so neither may be
    // reordered or filtered alone.
    for (const Player &player : file.players)
        players_ << PlayerPlacement{player.name, player.line, {}};
    // A full sheet does not end the loop; if several are full, fullSheet_ keeps the notice of the
    // last.
    for (const SheetKind sheet : AllSheetKinds)
        if (imports(sheet))
            planSheet(file, sheet, sheets.at(slotOf(sheet)));
}

bool ImportPlan::imports(SheetKind sheet) const
{
    return !choice_.onlySheet || *choice_.onlySheet == sheet;
}

void ImportPlan::planSheet(const statsfile::StatsFile &file, SheetKind sheet, const Grid *grid)
{
    // Planning leaves the grid as it is, so a row just given away still looks empty there. This
    // set keeps two players from getting the same one.
    QSet<int> taken;
    // Tries the player's own row first, then the first empty row from the top; 0 means the sheet
    // is full. A preferred row outside the player rows goes straight to the search.
    const auto emptyRow = [&](int preferred) {
        if (preferred >= Grid::FirstPlayerRow && preferred <= Grid::LastPlayerRow
            && !taken.contains(preferred) && isEmptyRow(grid, sheet, preferred))
            return preferred;
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            if (!taken.contains(row) && isEmptyRow(grid, sheet, row))
                return row;
        return 0;
    };
    // Players he matched keep their rows; the new ones are placed after, so that a new
    // player's own row never goes to someone the sheet has.
    QList<qsizetype> newPlayers;
    for (qsizetype i = 0; i < file.players.size(); ++i) {
        const Player &player = file.players.at(i);
        if (!player.playedOn(sheet))
            continue;
        if (const int row = rowOf(grid, player)) {
            players_[i].sheets[slotOf(sheet)] = {Placement::Kind::Matched, row};
            taken << row;
        } else {
            newPlayers << i;
        }
    }
    int unplaced = 0;
    for (const qsizetype i : newPlayers) {
        const int row = emptyRow(file.players.at(i).ownRow);
        // Goes on counting after the first player without a row, so that the notice can give the
        // full number.
        if (row == 0) {
            ++unplaced;
            continue;
        }
        players_[i].sheets[slotOf(sheet)] = {Placement::Kind::New, row};
        taken << row;
    }
    if (unplaced > 0) {
        fullSheet_ = Notice{Texts::tr("The file holds %n new player(s) more than the %1 sheet "
                                      "has empty rows for. Nothing was changed.",
                                      nullptr, unplaced)
                                .arg(sheetProfile(sheet).caption),
                            shortCaption(), NoticeIcon::Warning};
        return;
    }

    // A second pass in file order, matched and new players alike. It comes after the check for a
    // full sheet, so such a sheet adds nothing to rows_.
    for (qsizetype i = 0; i < file.players.size(); ++i) {
        const Placement &placement = players_.at(i).sheets[slotOf(sheet)];
        if (placement.kind == Placement::Kind::NotOnSheet)
            continue;
        const Player &player = file.players.at(i);
        RowWrite row{sheet,
                     placement.row,
                     placement.kind == Placement::Kind::New ? player.name : QString(),
                     {}};
        for (const Value &value : player.values)
            if (value.target.sheet == sheet)
                if (const std::optional<Cell> cell =
                        cellFor(file, player, value, grid, placement.row))
                    row.cells << *cell;
        rows_ << row;
    }
}

std::optional<ImportPlan::Cell> ImportPlan::cellFor(const statsfile::StatsFile &file,
                                                    const Player &player, const Value &value,
                                                    const Grid *grid, int row)
{
    const int column = value.target.column;
    // Replacing turns a missing count into an empty text, which clears the cell; adding, below,
    // leaves such a cell alone.
    if (choice_.counts == Counts::Replace)
        return Cell{column, value.count ? QString::number(*value.count) : QString()};
    if (!value.count)
        return std::nullopt;
    // Added as Add To Field adds: the cell's value rounded, plus the count.
    const qint64 total =
        qint64(cellvalue::roundedValue(textOf(grid, row, column))) + qint64(*value.count);
    // A cell of 12 and a count of 5 give 17. A total out of range is refused, not cut to the
    // limit, and joins the file's refused cells, so it stops the import unless the choice leaves
    // those out.
    if (total < 0 || total > statsfile::MostInACell) {
        refused_ << RefusedCell{player.line,
                                value.column,
                                file.columns.value(value.column).heading,
                                QString::number(total),
                                player.name,
                                RefusedCell::Why::TotalOverTheMost};
        return std::nullopt;
    }
    return Cell{column, QString::number(total)};
}

bool ImportPlan::canImport() const
{
    return whyNot().isEmpty();
}

// Gives only the first obstacle. A full sheet comes before refused cells because leaving cells out
// does not help against it.
QString ImportPlan::whyNot() const
{
    if (fullSheet_)
        return fullSheet_->text;
    if (!refused_.isEmpty() && !choice_.leaveOutRefused)
        return Texts::tr("Some cells hold what no sheet takes: leave them out to import the rest.");
    if (rows_.isEmpty())
        return Texts::tr("The file holds no counts for the sheets being imported.");
    return {};
}

// Does not ask canImport, and neither does ImportStats, so the caller must: with one sheet full,
// the rows planned for the others would still be written. Equal notices from several rows are kept
// once.
QList<Notice> ImportPlan::apply(const std::function<Grid &(SheetKind)> &grid,
                                int inningsPerGame) const
{
    QList<Notice> notices;
    for (const RowWrite &row : rows_)
        if (const std::optional<Notice> notice = writeRow(grid(row.sheet), row, inningsPerGame))
            if (!notices.contains(*notice))
                notices << *notice;
    return notices;
}

ImportPlan::Sheets sheetsOf(const Workbook &workbook)
{
    ImportPlan::Sheets sheets{};
    for (const SheetKind kind : AllSheetKinds)
        sheets[slotOf(kind)] = workbook.existingGrid(kind);
    return sheets;
}

std::optional<Notice> ImportStats(Workbook &workbook, const ImportPlan &plan)
{
    QList<Notice> notices;
    // The step is filed under the one sheet imported, or under batting when all are. The notices
    // are filled by reference, so the function must have run by the time step returns.
    workbook.history().step(
        Texts::tr("Import Stats"), plan.choice().onlySheet.value_or(SheetKind::Batting), [&] {
            // Takes grid, not existingGrid as in planning, because writing needs a real grid and
            // not a null pointer.
            notices = plan.apply([&](SheetKind kind) -> Grid & { return workbook.grid(kind); },
                                 workbook.inningsPerGame());
        });
    if (notices.isEmpty())
        return std::nullopt;
    return notices.first();
}

} // namespace statsimport
