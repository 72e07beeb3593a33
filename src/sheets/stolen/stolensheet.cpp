/*
 * Describes the stolen-base sheet as data and hands it to the shared sheet window. stolenProfile()
 * fills in what differs, the base class is constructed from it, and the constructor then adds the
 * Sort menu.
 */
#include "stolensheet.h"

#include "stolencalc.h"

SheetProfile stolenProfile()
{
    SheetProfile profile;
    profile.kind = SheetKind::Stolen;
    profile.lockedColumns = {stolen::Average};
    // This recalculation has nothing to tell, so the result is empty whatever the grid holds.
    profile.recalc = [](Grid &grid) -> std::optional<Notice> {
        RecalcStolenBases(grid);
        return std::nullopt;
    };
    profile.newItemCaption = QStringLiteral("&New");
    profile.printItemCaption = QStringLiteral("&Print Stolen Base Stats");
    profile.printTitle = QStringLiteral("PRINT STOLEN BASE STATS");
    profile.loadFilter = sheettext::teamDataFilter();
    profile.saveFilter = sheettext::teamDataFilter();
    // Filled by position, so the order of these names matters.
    profile.names = {"filemenu", "newsb",   "loadsb", "savesb",   "printsb", "exitsb",
                     "additem",  "cascade", "tile",   "helpmenu", "helpsb"};
    return profile;
}

StolenSheet::StolenSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(stolenProfile(), host, parent)
{
    addSortCommands(addSheetMenu(QStringLiteral("sortsb"), QStringLiteral("&Sort")),
                    {{"sortbyavg", "Sort by &Avg", stolen::Average, SortDirection::Descending},
                     {"sortbystolenbases", "Sort by Stolen &Bases", stolen::Stolen,
                      SortDirection::Descending}});
}
