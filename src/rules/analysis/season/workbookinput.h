#pragma once

#include "seasoninput.h"

class Workbook;

namespace season {

// What the report reads of the workbook: every sheet's player rows as their cells show them
// (a sheet without a grid reads as empty), the team name, the innings per game and the
// logged games.
SeasonInput seasonInput(const Workbook &workbook);

} // namespace season
