/*
 * Declares the stolen-base sheet's window class and the profile it is built from.
 */
#pragma once

#include "sheetwindow.h"

SheetProfile stolenProfile();

// The stolen-base sheet, stolenform.
class StolenSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit StolenSheet(SheetHost &host, QWidget *parent = nullptr);
};
