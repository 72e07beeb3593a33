#pragma once

#include "lineuprules.h"

#include <QHash>
#include <QString>

class Workbook;

// Each player's gender by his name as typed, blanks at the ends left out: what the coed rules
// of the best batting order need.
using PlayerGenders = QHash<QString, lineup::Gender>;

// The genders the team's details give its players (Game > Team Details...); a player the
// details give none is unknown, and with no gender known the dialog keeps its coed rules off
// and says why.
PlayerGenders playerGenders(const Workbook &workbook);
