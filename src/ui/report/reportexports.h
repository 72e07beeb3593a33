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

// How the program's windows send what they show out of the program: a file asked for
// through the desktop (which asks before an existing file is replaced) and written whole, a
// failure told, naming the file; the printer's copies asked for; and a sheet as CSV. The
// report's own files (PDF, HTML, the spreadsheet) are in reportfiles.h, in the report's module.
namespace reportexports {

void exportSheetCsv(Desktop &desktop, QWidget *parent, const Workbook &workbook, SheetKind kind);

// Asks for the file, then writes what `contents` makes of it whole: its bytes, or why they
// could not be made; a failure is told, naming the file. Every export of the program's windows
// goes this way.
using Contents = std::function<std::variant<QByteArray, QString>()>;
void exportFile(Desktop &desktop, QWidget *parent, const FileDialogRequest &request,
                const Contents &contents);
// The copies to print, as the print dialog titled `title` answers; nothing when it is
// cancelled, or, told so, when no printer is installed.
std::optional<int> copiesToPrint(Desktop &desktop, QWidget *parent, const QString &title);

} // namespace reportexports
