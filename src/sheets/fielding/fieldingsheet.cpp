/*
 * Sets up the shared sheet window for fielding with a profile that locks two calculated columns
 * and a Sort menu that orders the players by either of them. Typing, files and printing are left
 * to SheetWindow.
 */
#include "fieldingsheet.h"

#include "fieldingcalc.h"

SheetProfile fieldingProfile()
{
    SheetProfile profile;
    profile.kind = SheetKind::Fielding;
    profile.lockedColumns = {fielding::Chances, fielding::Percentage};
    // The lambda adds the empty notice that RecalcRow must return, so a fielding recalculation
    // never has anything to tell.
    profile.recalc = [](Grid &grid) -> std::optional<Notice> {
        RecalcFielding(grid);
        return std::nullopt;
    };
    profile.newItemCaption = QStringLiteral("&New");
    profile.printItemCaption = QStringLiteral("&Print Fielding Stats");
    profile.printTitle = QStringLiteral("PRINT FIELDING STATS");
    profile.loadFilter = sheettext::teamDataFilter();
    // Differs from teamDataFilter() only in the small d of the description; the file pattern is
    // the same.
    profile.saveFilter = QStringLiteral("Team data | *.dat");
    profile.names = {"filemenu", "newd",    "loadd", "saved",    "printdefense", "exitdefense",
                     "ADDITEM",  "cascade", "tile",  "helpmenu", "help"};
    return profile;
}

FieldingSheet::FieldingSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(fieldingProfile(), host, parent)
{
    addSortCommands(
        addSheetMenu(QStringLiteral("sortmenu"), QStringLiteral("&Sort")),
        {{"sortfielding", "Sort by &Fielding %", fielding::Percentage, SortDirection::Descending},
         {"sortbychances", "Sort by &Chances", fielding::Chances, SortDirection::Descending}});
}
