#pragma once

#include "sheetkind.h"

class QWidget;
class SheetHost;
class SheetWindow;

// Makes the window of a sheet whose grid the workbook has just made: the batting and pitching
// sheets have classes of their own, the other two are plain sheet windows.
SheetWindow *createSheet(SheetKind kind, SheetHost &host, QWidget *parent = nullptr);
