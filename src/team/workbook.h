#pragma once

#include "sheetkind.h"

class Grid;

// The four sheets as the team-wide operations reach them. Asking for the grid of a sheet
// that does not exist yet creates that sheet.
class Workbook
{
public:
    virtual ~Workbook() = default;

    virtual Grid &grid(SheetKind kind) = 0;
    virtual QString sheetCaption(SheetKind kind) = 0;
    virtual void setSheetCaption(SheetKind kind, const QString &caption) = 0;
    // Label1, the batting sheet's hidden label that holds the team base name.
    virtual QString teamLabel() = 0;
    virtual void setTeamLabel(const QString &baseName) = 0;
};
