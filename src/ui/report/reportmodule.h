#pragma once

#include "sheetkind.h"

#include <QObject>
#include <QString>

class Desktop;
class QWidget;
class Workbook;

// What the program asks of the season report's module: the report's window, its exports and
// the spreadsheet export. The module holds all that needs Qt Charts and libxlsxwriter, so
// that the program loads neither before the report is first wanted.
class ReportModule
{
public:
    virtual ~ReportModule() = default;

    // The season report's window over the workbook, on top of `parent`; it deletes itself
    // when closed.
    virtual QWidget *newSeasonReport(Workbook &workbook, Desktop &desktop, QWidget *parent) = 0;
    // Brings the tab of that sheet to the front of a window newSeasonReport made.
    virtual void showSheet(QWidget &report, SheetKind kind) = 0;

    virtual void exportReportPdf(Desktop &desktop, QWidget *parent, const Workbook &workbook) = 0;
    virtual void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook) = 0;
    // The four sheets and the report's tables as one .xlsx workbook, the sheet `front` in front.
    virtual void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                                   SheetKind front) = 0;
};

#define TALLYHAND_REPORT_MODULE_IID "org.tallyhand.Tallyhand.ReportModule/1"
Q_DECLARE_INTERFACE(ReportModule, TALLYHAND_REPORT_MODULE_IID)

namespace reportmodule {

// The module's file name, looked for in moduleloader::searchFolders().
QString fileName();

// The module, loaded the first time it is wanted and kept; when it cannot be had the coach is
// told why through the desktop, and the next command tries again.
ReportModule *wanted(Desktop &desktop, QWidget *parent);

} // namespace reportmodule
