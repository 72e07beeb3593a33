#pragma once

#include "reportmodule.h"

#include <QObject>

// The season report's module as a Qt plugin: its windows and files behind ReportModule. Built
// as the module the program loads, and linked into the tests as a static plugin.
class SeasonReportModule
    : public QObject
    , public ReportModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALLYHAND_REPORT_MODULE_IID)
    Q_INTERFACES(ReportModule)

public:
    QWidget *newSeasonReport(Workbook &workbook, Desktop &desktop, QWidget *parent) override;
    void showSheet(QWidget &report, SheetKind kind) override;
    void exportReportPdf(Desktop &desktop, QWidget *parent, const Workbook &workbook) override;
    void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook) override;
    void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                           SheetKind front) override;
};
