#pragma once

#include "sheetkind.h"

#include <QString>

// The names of the undo steps, as the Undo and Redo items show them ("Undo Typing in Row 4").
namespace stepname {
QString typing(int row);
QString deleting(int row);
// The double-click add, named as the Edit menu's Add To Field.
QString addToField();
// A menu command's step takes the item's caption without its mnemonic: "Sort by Avg.",
// "Paste Field", "9 Innings per Game".
QString command(const QString &menuCaption);
// New on every sheet, whatever its item's caption.
QString newTeam();
QString restoreVersion();
QString closeSheet(SheetKind kind);
} // namespace stepname
