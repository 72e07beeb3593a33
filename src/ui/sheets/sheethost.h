#pragma once

#include "sheetkind.h"

class Desktop;
class Workbook;

// What a sheet window asks of the main window that holds it.
class SheetHost
{
public:
    virtual ~SheetHost() = default;

    virtual Desktop &desktop() = 0;
    virtual Workbook &workbook() = 0;

    // Shows the sheet maximised, in front and active, creating it when it does not exist.
    virtual void showSheet(SheetKind kind) = 0;
    virtual void cascadeSheets() = 0;
    virtual void tileSheets() = 0;
    virtual void arrangeIcons() = 0;
    virtual void showHelp() = 0;
    virtual void showAbout() = 0;
    virtual void confirmExit() = 0;

    // The season report in its window, on the tab of the sheet it was asked from; its exports.
    virtual void showSeasonReport(SheetKind from) = 0;
    virtual void exportSheetCsv(SheetKind kind) = 0;
    virtual void exportReportPdf() = 0;
    virtual void exportReportHtml() = 0;
    // The four sheets and the report's tables as one spreadsheet, the sheet `front` in front.
    virtual void exportSpreadsheet(SheetKind front) = 0;

    // The game form on a new game, asked from that sheet, which is in front again after it;
    // the Game Log in its window; the team's details in their dialog.
    virtual void enterGame(SheetKind from) = 0;
    virtual void showGameLog() = 0;
    virtual void editTeamDetails() = 0;
    // Pitchers' Rest in its window, under the rules of the team's details.
    virtual void showPitchersRest() = 0;
    // Game Day in its window: the rotation of the players present and the dugout card.
    virtual void showGameDay() = 0;
};
