/*
 * Takes an import from choosing a file to changing the workbook: file dialog, reader, preview,
 * import. Cancelling the file dialog or the preview ends it without a notice, and a file that
 * cannot be read ends it with a warning. ImportStats runs only after the preview is accepted.
 */
#include "importcommand.h"

#include "desktop.h"
#include "importstatsdialog.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Gives the free function below tr() under the context ImportCommand.
class CommandText
{
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
};

} // namespace

std::optional<Notice> importStats(Desktop &desktop, QWidget *parent, Workbook &workbook,
                                  SheetKind front)
{
    const std::optional<QString> path = desktop.openFileName(
        parent,
        {.title = CommandText::tr("Import Stats"),
         .filter = CommandText::tr("Statistics as CSV or text | *.csv *.txt *.tsv"),
         .folder = workbook.teamFolder().isEmpty() ? QDir::currentPath() : workbook.teamFolder(),
         .defaultSuffix = QStringLiteral("csv")});
    if (!path)
        return std::nullopt;
    statsfile::ReadResult read = statsfile::readStatsFile(*path);
    if (!read.ok())
        return Notice{CommandText::tr("The file %1 cannot be imported: %2.")
                          .arg(QDir::toNativeSeparators(*path), *read.refusal),
                      shortCaption(), NoticeIcon::Warning};
    ImportStatsDialog preview(QFileInfo(*path).fileName(), std::move(read.file),
                              statsimport::sheetsOf(workbook), front, parent);
    if (desktop.runModal(preview) != QDialog::Accepted || !preview.plan().canImport())
        return std::nullopt;
    // The plan is taken from the dialog, so what is imported is what the preview last showed.
    return statsimport::ImportStats(workbook, preview.plan());
}
