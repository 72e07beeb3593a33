#pragma once

#include "sheetkind.h"

class QWidget;
class SheetHost;
class SheetWindow;

// Makes the sheet window of a kind: BattingSheet, FieldingSheet, PitchingSheet or StolenSheet.
SheetWindow *createSheet(SheetKind kind, SheetHost &host, QWidget *parent = nullptr);
