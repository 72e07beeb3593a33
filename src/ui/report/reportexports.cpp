#include "reportexports.h"

#include "csvexport.h"
#include "desktop.h"
#include "htmlreport.h"
#include "leaders.h"
#include "reportcharts.h"
#include "reportdocument.h"
#include "reporttables.h"
#include "sheetprofile.h"
#include "spreadsheetbook.h"
#include "wholefile.h"
#include "workbook.h"
#include "workbookinput.h"
#include "xlsxfile.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>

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

struct Report {
    season::SeasonReport tables;
    season::SeasonCharts charts;
};

Report reportOf(const Workbook &workbook, const QString &chosen)
{
    const season::SeasonStats stats = season::seasonStats(season::seasonInput(workbook));
    return {season::seasonReport(stats, season::seasonLeaders(stats), chosen),
            season::seasonCharts(stats, chosen)};
}

QByteArray pngDataUri(QChart &chart)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    reportcharts::chartImage(chart, 960).save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

} // namespace

void exportFile(Desktop &desktop, QWidget *parent, const FileDialogRequest &request,
                const Contents &contents)
{
    const std::optional<QString> path = desktop.saveFileName(parent, request);
    if (!path)
        return;
    const std::variant<QByteArray, QString> made = contents();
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

QByteArray reportPdf(const Workbook &workbook, const QString &chosen)
{
    const Report report = reportOf(workbook, chosen);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(report.tables.title);
        writer.setCreator(QStringLiteral("Tallyhand"));
        writer.setResolution(600);
        reportdocument::setLocalPageSize(writer);
        reportdocument::paintReport(writer, report.tables, report.charts);
    }
    return pdf;
}

QByteArray reportHtml(const Workbook &workbook, const QString &chosen)
{
    const Report report = reportOf(workbook, chosen);
    const auto image = [](const std::unique_ptr<QChart> &chart) {
        return season::ChartImage{chart->title(), pngDataUri(*chart)};
    };
    const QList<season::ChartImage> images = {image(reportcharts::battingChart(report.charts)),
                                              image(reportcharts::pitchingChart(report.charts))};
    season::GamesCharts games;
    if (report.tables.games.none.isEmpty())
        games = {image(reportcharts::runsChart(report.charts)),
                 image(reportcharts::ratesChart(report.charts))};
    return season::seasonHtml(report.tables, images, games).toUtf8();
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

void exportSpreadsheet(Desktop &desktop, QWidget *parent, const Workbook &workbook, SheetKind front)
{
    exportFile(desktop, parent,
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
    exportFile(desktop, parent,
               {.title = ExportText::tr("Export Report as PDF"),
                .filter = ExportText::tr("PDF document | *.pdf"),
                .folder = {},
                .defaultSuffix = QStringLiteral("pdf")},
               [&] { return reportPdf(workbook, chosen); });
}

void exportReportHtml(Desktop &desktop, QWidget *parent, const Workbook &workbook,
                      const QString &chosen)
{
    exportFile(desktop, parent,
               {.title = ExportText::tr("Export Report as HTML"),
                .filter = ExportText::tr("Web page | *.html"),
                .folder = {},
                .defaultSuffix = QStringLiteral("html")},
               [&] { return reportHtml(workbook, chosen); });
}

void printReport(Desktop &desktop, QWidget *parent, const Workbook &workbook, const QString &chosen)
{
    const std::optional<int> copies =
        copiesToPrint(desktop, parent, ExportText::tr("PRINT SEASON REPORT"));
    if (!copies)
        return;
    const Report report = reportOf(workbook, chosen);
    for (int copy = 0; copy < *copies; ++copy)
        desktop.printDocument([&](QPagedPaintDevice &device) {
            return reportdocument::paintReport(device, report.tables, report.charts);
        });
}

} // namespace reportexports
