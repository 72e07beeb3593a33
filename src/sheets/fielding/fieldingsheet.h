/*
 * Declares the fielding window and the profile it hands to SheetWindow.
 */
#pragma once

#include "sheetwindow.h"

SheetProfile fieldingProfile();

// The fielding sheet, Defenseform.
class FieldingSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit FieldingSheet(SheetHost &host, QWidget *parent = nullptr);
};
