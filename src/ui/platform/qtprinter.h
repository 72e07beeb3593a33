#pragma once

#include "printermodule.h"

#include <QObject>

#include <memory>

class QPrinter;

// The printer's module as a Qt plugin: Qt's printers and print dialog behind PrinterModule.
// Built as the module the program loads, and linked into the tests as a static plugin.
class QtPrinter
    : public QObject
    , public PrinterModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALLYHAND_PRINTER_MODULE_IID)
    Q_INTERFACES(PrinterModule)

public:
    QtPrinter();
    ~QtPrinter() override;

    bool hasPrinter() override;
    std::optional<int> printDialog(QWidget *parent, const QString &title,
                                   const std::function<int(QDialog &)> &runModal) override;
    bool printPage(const PagePainter &paint) override;
    bool printLines(const QStringList &lines) override;
    bool printDocument(const DocumentPainter &paint) override;

private:
    std::unique_ptr<QPrinter> printer_;
};
