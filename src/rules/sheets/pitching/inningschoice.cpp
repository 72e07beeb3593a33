/*
 * Keeps three things in step: the workbook's innings per game, the earned run averages computed
 * from it and the stored setting. ApplyInnings does the first two, and the other functions add
 * reading or writing the setting.
 */
#include "inningschoice.h"

#include "grid.h"
#include "inningssetting.h"
#include "pitchingcalc.h"
#include "workbook.h"

void ApplyInnings(Workbook &workbook, int innings)
{
    workbook.setInningsPerGame(innings);
    Grid *grid = workbook.existingGrid(SheetKind::Pitching);
    if (!grid)
        return;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        RecalcEra(*grid, row, innings);
}

void LoadInningsSetting(Workbook &workbook)
{
    ApplyInnings(workbook, workbook.inningsChoiceUnstored() ? workbook.inningsPerGame()
                                                            : inningssetting::read());
}

std::optional<QString> ChooseInnings(Workbook &workbook, int innings)
{
    ApplyInnings(workbook, innings);
    std::optional<QString> failure = inningssetting::write(innings);
    // A failed write sets the flag, so that LoadInningsSetting keeps the workbook's number instead
    // of reading an older one; a later successful write clears it.
    workbook.setInningsChoiceUnstored(failure.has_value());
    return failure;
}

void RestoreInnings(Workbook &workbook, int innings)
{
    if (innings == workbook.inningsPerGame())
        return;
    workbook.setInningsPerGame(innings);
    workbook.setInningsChoiceUnstored(inningssetting::write(innings).has_value());
}
