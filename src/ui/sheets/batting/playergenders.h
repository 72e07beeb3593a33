#pragma once

#include "lineuprules.h"

#include <QHash>
#include <QString>

class Workbook;

// Each player's gender by his name as typed, blanks at the ends left out: what the coed rules
// of the best batting order need.
using PlayerGenders = QHash<QString, lineup::Gender>;

// The genders the team's details give its players. The team file has no place for them, and
// the team's details do not hold them yet: every player's gender is unknown, and the dialog
// keeps its coed rules off and says why.
PlayerGenders playerGenders(const Workbook &workbook);
