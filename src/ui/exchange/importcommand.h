#pragma once

#include "notice.h"
#include "sheetkind.h"

#include <optional>

class Desktop;
class QWidget;
class Workbook;

// File > Import Stats...: asks for the file (where the team file was last loaded or saved, at
// first in the working folder), reads it, shows the preview and, when the coach imports,
// imports in one undo step. What is to be told once the sheet is back in front: why the file
// cannot be imported (naming it), or what a row's recalculation says.
std::optional<Notice> importStats(Desktop &desktop, QWidget *parent, Workbook &workbook,
                                  SheetKind front);
