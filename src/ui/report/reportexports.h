#pragma once

#include "sheetkind.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class Desktop;
class QWidget;
class Workbook;
struct FileDialogRequest;

// The report's ways out of the program: a sheet as CSV, the team as a spreadsheet, the report
// as PDF or HTML, and the
// report on the printer. A file is asked for through the desktop (which asks before an
// existing file is replaced) and written whole; a failure is told, naming the file.
namespace reportexports {

// The report's Games tab shows the logged games of the player `chosen` names (playerKey()),
// or the team's for none: the Games tab's choice, from the report's window.
void exportSheetCsv(Desktop &desktop, QWidget *parent, const Workbook &workbook, SheetKind kind);
// The four sheets and the report's tables as one .xlsx workbook, the sheet `front` in front.
void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                       SheetKind front);
void exportReportPdf(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                     const QString &chosen = QString());
void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                      const QString &chosen = QString());
void printReport(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                 const QString &chosen = QString());

// Asks for the file, then writes what `contents` makes of it whole: its bytes, or why they
// could not be made; a failure is told, naming the file. Every export of the program's windows
// goes this way.
using Contents = std::function<std::variant<QByteArray, QString>()>;
void exportFile(Desktop &desktop, QWidget *parent, const FileDialogRequest &request,
                const Contents &contents);
// The copies to print, as the print dialog titled `title` answers; nothing when it is
// cancelled, or, told so, when no printer is installed.
std::optional<int> copiesToPrint(Desktop &desktop, QWidget *parent, const QString &title);

// The files' contents, as the commands write them.
QByteArray reportPdf(const Workbook &workbook, const QString &chosen = QString());
QByteArray reportHtml(const Workbook &workbook, const QString &chosen = QString());

} // namespace reportexports
