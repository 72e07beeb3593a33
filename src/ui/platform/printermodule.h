#pragma once

#include "desktop.h"

#include <QObject>

#include <functional>
#include <optional>

class QDialog;

// What the real desktop asks of the printer's module: the installed printers, the print dialog
// and the printer it sets up, and what is printed on it. The module holds all that needs Qt
// Print Support, so that the program does not load it before it first prints.
class PrinterModule
{
public:
    virtual ~PrinterModule() = default;

    virtual bool hasPrinter() = 0;
    // A new printer set up by the print dialog titled `title`, run by `runModal`; the copies
    // the coach asked for, which the program prints one job each, or nothing when cancelled.
    virtual std::optional<int> printDialog(QWidget *parent, const QString &title,
                                           const std::function<int(QDialog &)> &runModal) = 0;
    // On the printer the last dialog set up; false without one or when it fails.
    virtual bool printPage(const PagePainter &paint) = 0;
    virtual bool printLines(const QStringList &lines) = 0;
    virtual bool printDocument(const DocumentPainter &paint) = 0;
};

#define TALLYHAND_PRINTER_MODULE_IID "org.tallyhand.Tallyhand.PrinterModule/1"
Q_DECLARE_INTERFACE(PrinterModule, TALLYHAND_PRINTER_MODULE_IID)
