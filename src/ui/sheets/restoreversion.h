#pragma once

#include "sheetkind.h"

class QWidget;
class SheetHost;

// Restore Earlier Version, from a sheet's File menu: the kept versions of the team last loaded
// are offered, and the one chosen is loaded as Load Team Stats loads a file, as one undo step.
// The team file on disk changes only when the coach saves. With no versions, a message says so.
void restoreEarlierVersion(SheetHost &host, QWidget *sheet, SheetKind kind);
