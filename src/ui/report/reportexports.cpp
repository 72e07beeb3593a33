/*
 * Runs each file export as one sequence: ask for a path, make the contents, write them, and tell
 * the user when either of the last two fails. exportSheetCsv only supplies the dialog's texts and
 * a callback that makes the bytes. copiesToPrint stands apart: it asks and returns a number, and
 * the printing is left to its caller.
 */
#include "reportexports.h"

#include "csvexport.h"
#include "desktop.h"
#include "wholefile.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QCoreApplication>
#include <QDir>

#include <variant>

namespace reportexports {

namespace {

class ExportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportExports)

public:
    static QString failed(const QString &path, const QString &reason)
    {
        return tr("The file %1 could not be written: %2.")
            .arg(QDir::toNativeSeparators(path), reason);
    }
};

} // namespace

void exportFile(Desktop &desktop, QWidget *parent, const FileDialogRequest &request,
                const Contents &contents)
{
    const std::optional<QString> path = desktop.saveFileName(parent, request);
    if (!path)
        return;
    // Made only once a path is chosen, so a cancelled dialog costs no work.
    const std::variant<QByteArray, QString> made = contents();
    // A string in the variant is the reason the contents could not be made. In that case nothing
    // is written, and the reason is told the same way as one from writeWholeFile.
    const QString *failure = std::get_if<QString>(&made);
    const std::optional<QString> reason =
        failure ? *failure : writeWholeFile(*path, std::get<QByteArray>(made));
    if (reason)
        tell(desktop, parent,
             {ExportText::failed(*path, *reason), shortCaption(), NoticeIcon::Warning});
}

std::optional<int> copiesToPrint(Desktop &desktop, QWidget *parent, const QString &title)
{
    if (!desktop.hasPrinter()) {
        tell(desktop, parent,
             {QCoreApplication::translate(
                  "SheetWindow", "No printer is installed. Install a printer, then print again."),
              shortCaption(), NoticeIcon::Information});
        return std::nullopt;
    }
    return desktop.printDialog(parent, title);
}

void exportSheetCsv(Desktop &desktop, QWidget *parent, const Workbook &workbook, SheetKind kind)
{
    exportFile(desktop, parent,
               {.title = ExportText::tr("Export Sheet as CSV"),
                .filter = ExportText::tr("CSV file | *.csv"),
                .folder = {},
                .defaultSuffix = QStringLiteral("csv")},
               [&] { return season::sheetCsv(kind, season::seasonInput(workbook).rows(kind)); });
}

} // namespace reportexports
