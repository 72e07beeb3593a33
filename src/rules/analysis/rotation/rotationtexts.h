#pragma once

#include "rotationproblem.h"

#include <QString>

// What the rotation's texts share. Every text is marked with QT_TRANSLATE_NOOP in the
// "Rotation" context where it stands, and translated here.
namespace rotation {

QString translated(const char *text);
// "inning 3" or "innings 1-3", counted from 1 as the coach does.
QString inningsText(int first, int last);
// The player's name as typed, or "player 3" when it is empty.
QString playerName(const RotationProblem &problem, int player);

} // namespace rotation
