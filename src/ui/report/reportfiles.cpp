/*
 * Turns a workbook into the report's tables and chart data, and those into PDF bytes, an HTML page
 * or printed copies. reportPdf and reportHtml ask nothing of the user; the export functions pass
 * them as callbacks to reportexports::exportFile, which calls them after a path is chosen.
 * Printing paints through the same paintReport as the PDF, while the spreadsheet is built straight
 * from the season's input.
 */
#include "reportfiles.h"

#include "desktop.h"
#include "htmlreport.h"
#include "leaders.h"
#include "localpagesize.h"
#include "reportcharts.h"
#include "reportdocument.h"
#include "reportexports.h"
#include "reporttables.h"
#include "spreadsheetbook.h"
#include "workbook.h"
#include "workbookinput.h"
#include "xlsxfile.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QPdfWriter>

namespace reportfiles {

namespace {

// The file dialogs' titles and filters, translated as the sheet's CSV export's are.
class ExportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportExports)
};

struct Report {
    season::SeasonReport tables;
    season::SeasonCharts charts;
};

// The statistics are worked out once and serve both halves, and both get the same `chosen`, so
// that tables and charts agree on the figures and the player.
Report reportOf(const Workbook &workbook, const QString &chosen)
{
    const season::SeasonStats stats = season::seasonStats(season::seasonInput(workbook));
    return {season::seasonReport(stats, season::seasonLeaders(stats), chosen),
            season::seasonCharts(stats, chosen)};
}

// The picture goes into the page's own text as base64, so the HTML needs no image files beside it.
// 960 is the width in pixels; the height follows from the chart's rows.
QByteArray pngDataUri(QChart &chart)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    reportcharts::chartImage(chart, 960).save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

} // namespace

QByteArray reportPdf(const Workbook &workbook, const QString &chosen)
{
    const Report report = reportOf(workbook, chosen);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer refers to the buffer, so it lives in a block of its own and is gone before
        // the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(report.tables.title);
        writer.setCreator(QStringLiteral("Tallyhand"));
        // Resolution and page size have to be set before painting, because the page layout
        // measures the device once at its start.
        writer.setResolution(600);
        setLocalPageSize(writer);
        reportdocument::paintReport(writer, report.tables, report.charts);
    }
    return pdf;
}

QByteArray reportHtml(const Workbook &workbook, const QString &chosen)
{
    const Report report = reportOf(workbook, chosen);
    // Each chart is a temporary that lives until the end of the full expression, long enough to be
    // drawn; only its title and picture are kept.
    const auto image = [](const std::unique_ptr<QChart> &chart) {
        return season::ChartImage{chart->title(), pngDataUri(*chart)};
    };
    const QList<season::ChartImage> images = {image(reportcharts::battingChart(report.charts)),
                                              image(reportcharts::pitchingChart(report.charts))};
    // Stays empty when the report has a text to show in place of the games. Unlike the PDF, the
    // runs chart is a single picture of all games, as a web page has no page height to fit.
    season::GamesCharts games;
    if (report.tables.games.none.isEmpty())
        games = {image(reportcharts::runsChart(report.charts)),
                 image(reportcharts::ratesChart(report.charts))};
    return season::seasonHtml(report.tables, images, games).toUtf8();
}

void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook, SheetKind front)
{
    reportexports::exportFile(desktop, parent,
                              {.title = ExportText::tr("Export Sheet as Spreadsheet"),
                               .filter = ExportText::tr("Excel workbook | *.xlsx"),
                               .folder = {},
                               .defaultSuffix = QStringLiteral("xlsx")},
                              [&] {
                                  return xlsxfile::xlsxBytes(
                                      spreadsheet::teamBook(season::seasonInput(workbook), front));
                              });
}

void exportReportPdf(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                     const QString &chosen)
{
    reportexports::exportFile(desktop, parent,
                              {.title = ExportText::tr("Export Report as PDF"),
                               .filter = ExportText::tr("PDF document | *.pdf"),
                               .folder = {},
                               .defaultSuffix = QStringLiteral("pdf")},
                              [&] { return reportPdf(workbook, chosen); });
}

void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                      const QString &chosen)
{
    reportexports::exportFile(desktop, parent,
                              {.title = ExportText::tr("Export Report as HTML"),
                               .filter = ExportText::tr("Web page | *.html"),
                               .folder = {},
                               .defaultSuffix = QStringLiteral("html")},
                              [&] { return reportHtml(workbook, chosen); });
}

void printReport(Desktop &desktop, QWidget *parent, const Workbook &workbook, const QString &chosen)
{
    // Asked before the report is built, so that cancelling costs nothing.
    const std::optional<int> copies =
        reportexports::copiesToPrint(desktop, parent, ExportText::tr("PRINT SEASON REPORT"));
    if (!copies)
        return;
    // Built once for all copies. Each copy is then painted anew as a document of its own: three
    // copies make three calls of printDocument.
    const Report report = reportOf(workbook, chosen);
    for (int copy = 0; copy < *copies; ++copy)
        desktop.printDocument([&](QPagedPaintDevice &device) {
            return reportdocument::paintReport(device, report.tables, report.charts);
        });
}

} // namespace reportfiles
