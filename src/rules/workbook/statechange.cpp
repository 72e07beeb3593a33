/*
 * Takes a snapshot of a workbook, works out what differs between two snapshots, and writes either
 * side of that difference back. A part that did not differ is left out of the change, apart from
 * the innings, which can be kept with equal sides. Restoring therefore relies on the workbook
 * standing at the opposite side of the change: cells that were not recorded stay as they are
 * found. A sheet without a grid is described by the cells of a fresh one, so opening and closing
 * sheets goes through the same cell comparison as typing.
 */
#include "statechange.h"

#include "grid.h"
#include "inningschoice.h"
#include "sheetprofile.h"
#include "workbook.h"

#include <algorithm>
#include <memory>

namespace {

// The cells of a sheet's grid as it is made, standing in for a sheet that has none.
const QVector<QString> &freshCells(SheetKind kind)
{
    // Built once, on first use. Later calls share the same cell data, so two snapshots of a sheet
    // without a grid compare equal by pointer in between().
    static const std::array<QVector<QString>, SheetKindCount> cells = [] {
        std::array<QVector<QString>, SheetKindCount> made;
        for (const SheetKind each : AllSheetKinds)
            made[slotOf(each)] = newSheetGrid(each)->cells();
        return made;
    }();
    return cells.at(slotOf(kind));
}

} // namespace

WorkbookState WorkbookState::of(const Workbook &workbook)
{
    WorkbookState state;
    for (const SheetKind kind : AllSheetKinds) {
        Sheet &sheet = state.sheets[slotOf(kind)];
        const Grid *grid = workbook.existingGrid(kind);
        sheet.exists = grid != nullptr;
        sheet.cells = grid ? grid->cells() : freshCells(kind);
        sheet.row = grid ? grid->row() : Grid::FirstPlayerRow;
        sheet.column = grid ? grid->column() : Grid::NameColumn;
        sheet.caption = workbook.caption(kind);
    }
    state.teamName = workbook.teamName();
    state.teamFile = workbook.teamFile();
    state.inningsPerGame = workbook.inningsPerGame();
    state.games = workbook.games();
    state.teamDetails = workbook.teamDetails();
    state.gameDayPlans = workbook.gameDayPlans();
    return state;
}

// False when the sheet was opened or closed, even with no cell different. Such a change is a step
// for isEmpty(), yet changesWork() does not count it.
bool StateChange::Sheet::onlyCursorMoved() const
{
    return exists.before == exists.after && cells.isEmpty() && caption.before == caption.after;
}

StateChange StateChange::between(const WorkbookState &before, const WorkbookState &after)
{
    StateChange change;
    for (const SheetKind kind : AllSheetKinds) {
        const WorkbookState::Sheet &was = before.sheets.at(slotOf(kind));
        const WorkbookState::Sheet &is = after.sheets.at(slotOf(kind));
        Sheet sheet{kind,
                    {was.exists, is.exists},
                    {},
                    {was.row, is.row},
                    {was.column, is.column},
                    {was.caption, is.caption}};
        // The same data pointer means the cells are still shared, so nothing changed and the scan
        // is skipped. Otherwise each offset is compared, which needs both sides to hold equally
        // many cells. If offset 23 went from "Ann" to empty, the result is one Cell with offset 23
        // and those two texts.
        if (was.cells.constData() != is.cells.constData())
            for (int offset = 0; offset < int(is.cells.size()); ++offset)
                if (was.cells.at(offset) != is.cells.at(offset))
                    sheet.cells << Cell{offset, {was.cells.at(offset), is.cells.at(offset)}};
        // A sheet where just the current cell moved is kept too, so that restoring another change
        // also brings the cursor back.
        if (!sheet.onlyCursorMoved() || was.row != is.row || was.column != is.column)
            change.sheets_ << sheet;
    }
    if (before.teamName != after.teamName)
        change.teamName_ = Pair<QString>{before.teamName, after.teamName};
    if (before.games != after.games)
        change.games_ = Pair<QList<Game>>{before.games, after.games};
    if (before.teamDetails != after.teamDetails)
        change.teamDetails_ = Pair<QJsonObject>{before.teamDetails, after.teamDetails};
    if (before.gameDayPlans != after.gameDayPlans)
        change.gameDayPlans_ = Pair<QList<GameDayPlan>>{before.gameDayPlans, after.gameDayPlans};
    if (before.teamFile != after.teamFile)
        change.teamFile_ = Pair<QString>{before.teamFile, after.teamFile};
    // Must run after the loop above, since it looks through the sheets collected there.
    const bool inningsCellsChanged =
        std::any_of(change.sheets_.cbegin(), change.sheets_.cend(), [](const Sheet &sheet) {
            return sheetProfile(sheet.kind).recalcReadsInnings && !sheet.onlyCursorMoved();
        });
    if (before.inningsPerGame != after.inningsPerGame || inningsCellsChanged)
        change.innings_ = Pair<int>{before.inningsPerGame, after.inningsPerGame};
    return change;
}

// The innings may be stored with equal sides, so their values are compared; their presence alone
// proves no change.
bool StateChange::isEmpty() const
{
    return !teamName_ && !teamFile_ && !games_ && !teamDetails_ && !gameDayPlans_
           && (!innings_ || innings_->before == innings_->after)
           && std::all_of(sheets_.cbegin(), sheets_.cend(),
                          [](const Sheet &sheet) { return sheet.onlyCursorMoved(); });
}

bool StateChange::changesWork() const
{
    return teamName_ || games_ || teamDetails_ || gameDayPlans_
           || (innings_ && innings_->before != innings_->after)
           || std::any_of(sheets_.cbegin(), sheets_.cend(), [](const Sheet &sheet) {
                  return !sheet.cells.isEmpty() || sheet.caption.before != sheet.caption.after;
              });
}

QList<SheetKind> StateChange::sheets() const
{
    QList<SheetKind> kinds;
    for (const Sheet &sheet : sheets_)
        kinds << sheet.kind;
    return kinds;
}

void StateChange::restore(Workbook &workbook, bool after) const
{
    for (const Sheet &sheet : sheets_) {
        if (!sheet.exists.side(after)) {
            workbook.discardGrid(sheet.kind);
        } else {
            // A grid made again starts as a fresh one, which is what the change was taken
            // against.
            Grid &grid = workbook.grid(sheet.kind);
            // Offsets count row by row: in a grid of 10 columns, offset 23 is row 2, column 3.
            for (const Cell &cell : sheet.cells)
                grid.setText(cell.offset / grid.columns(), cell.offset % grid.columns(),
                             cell.text.side(after));
            grid.setCurrentCell(sheet.row.side(after), sheet.column.side(after));
        }
        // Done for a discarded sheet as well, because a snapshot records the caption with or
        // without a grid.
        workbook.setCaption(sheet.kind, sheet.caption.side(after));
    }
    if (teamName_)
        workbook.setTeamName(teamName_->side(after));
    if (teamFile_)
        workbook.setTeamFile(teamFile_->side(after));
    if (games_)
        workbook.setGames(games_->side(after));
    if (teamDetails_)
        workbook.setTeamDetails(teamDetails_->side(after));
    if (gameDayPlans_)
        workbook.setGameDayPlans(gameDayPlans_->side(after));
    // Last: a pitching sheet made again reads the innings from the settings file.
    if (innings_)
        RestoreInnings(workbook, innings_->side(after));
}
