#pragma once

#include <QString>

#include <array>
#include <optional>

class Workbook;

// The innings-per-game choices of the Innings menu, in menu order.
inline constexpr std::array<int, 3> InningsChoices = {6, 7, 9};

// Sets the workbook's innings per game and, when the pitching sheet has a grid, rewrites every
// row's earned run average for it; the cursor is not moved.
void ApplyInnings(Workbook &workbook, int innings);

// When the pitching sheet is made: the innings from the settings file, unless a choice made in
// this run could not be stored, which holds for the rest of the run.
void LoadInningsSetting(Workbook &workbook);

// The coach's choice: applied, then stored in the settings file; the reason when it could not
// be stored.
std::optional<QString> ChooseInnings(Workbook &workbook, int innings);

// Undo or redo puts the innings back as they were, and the settings file with them, so that a
// choice taken back is not the one read at the next start. Nothing is recalculated: the earned
// run averages come back with the cells. A value that cannot be stored holds for the run.
void RestoreInnings(Workbook &workbook, int innings);
