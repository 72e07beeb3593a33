/*
 * Hands each call of the module interface on to the report window or to the reportfiles functions
 * and keeps no state of its own.
 */
#include "seasonreportmodule.h"

#include "reportfiles.h"
#include "seasonreportwindow.h"

QWidget *SeasonReportModule::newSeasonReport(Workbook &workbook, Desktop &desktop, QWidget *parent)
{
    // The window deletes itself when it is closed, so a caller must not count on the pointer after
    // that.
    return new SeasonReportWindow(workbook, desktop, parent);
}

void SeasonReportModule::showSheet(QWidget &report, SheetKind kind)
{
    // For a widget of another class the cast gives null and the request is ignored.
    if (auto *window = qobject_cast<SeasonReportWindow *>(&report))
        window->showSheet(kind);
}

void SeasonReportModule::exportReportPdf(Desktop &desktop, QWidget *parent,
                                         const Workbook &workbook)
{
    reportfiles::exportReportPdf(desktop, parent, workbook);
}

void SeasonReportModule::exportReportHtml(Desktop &desktop, QWidget *parent,
                                          const Workbook &workbook)
{
    reportfiles::exportReportHtml(desktop, parent, workbook);
}

void SeasonReportModule::exportSpreadsheet(Desktop &desktop, QWidget *parent,
                                           const Workbook &workbook, SheetKind front)
{
    reportfiles::exportSpreadsheet(desktop, parent, workbook, front);
}
