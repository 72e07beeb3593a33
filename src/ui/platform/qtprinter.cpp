/*
 * Keeps one printer between calls: the print dialog creates and sets it up, and the printing
 * methods then draw on it. Until a dialog has been asked for there is none, and they return false.
 */
#include "qtprinter.h"

#include "pageprinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::hasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::optional<int> QtPrinter::printDialog(QWidget *parent, const QString &title,
                                          const std::function<int(QDialog &)> &runModal)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setWindowTitle(title);
    // The range is held to page 1.
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The program prints the copies itself, one job each, so the printer prints each once.
    const int copies = qMax(1, printer_->copyCount());
    // If 3 copies are asked for, 3 is returned and the printer goes back to 1; left at 3, three
    // jobs would give nine.
    printer_->setCopyCount(1);
    return copies;
}

bool QtPrinter::printPage(const PagePainter &paint)
{
    return printer_ && pageprinter::printPage(*printer_, paint);
}

bool QtPrinter::printLines(const QStringList &lines)
{
    return printer_ && pageprinter::printLines(*printer_, lines);
}

bool QtPrinter::printDocument(const DocumentPainter &paint)
{
    return printer_ && paint(*printer_);
}
