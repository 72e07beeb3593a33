#pragma once

#include "sheetkind.h"

#include <QByteArray>
#include <QString>

class Desktop;
class QWidget;
class Workbook;

// The report's ways out of the program: the team as a spreadsheet, the report as PDF or
// HTML, and the report on the printer, each through reportexports' one file export and one
// printer question.
namespace reportfiles {

// The four sheets and the report's tables as one .xlsx workbook, the sheet `front` in front.
void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                       SheetKind front);
// The report's Games tab shows the logged games of the player `chosen` names (playerKey()),
// or the team's for none: the Games tab's choice, from the report's window.
void exportReportPdf(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                     const QString &chosen = QString());
void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                      const QString &chosen = QString());
void printReport(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                 const QString &chosen = QString());

// The files' contents, as the commands write them.
QByteArray reportPdf(const Workbook &workbook, const QString &chosen = QString());
QByteArray reportHtml(const Workbook &workbook, const QString &chosen = QString());

} // namespace reportfiles
