#pragma once

#include "sheetkind.h"

class Desktop;
class QWidget;
class Workbook;

// File > Import Stats...: asks for the file (where the team file was last loaded or saved, at
// first in the working folder), reads it (a file that cannot be imported is told,
// naming it and why), shows the preview and, when the coach imports, imports in one undo step.
void importStats(Desktop &desktop, QWidget *parent, Workbook &workbook, SheetKind front);
