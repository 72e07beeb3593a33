#include "htmlreport.h"

#include "reporttext.h"

namespace season {

namespace {

// Tables scroll sideways inside their box on a narrow screen instead of widening the page.
constexpr char StyleSheet[] = R"(body { font-family: sans-serif; margin: 1em; color: #222; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.2em; margin-top: 1.5em; }
.scroll { overflow-x: auto; -webkit-overflow-scrolling: touch; max-width: 100%; }
table { border-collapse: collapse; white-space: nowrap; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: right; }
th:first-child, td:first-child { text-align: left; }
thead th { background: #eee; }
tfoot th, tfoot td { font-weight: bold; border-top: 2px solid #888; }
.note { font-size: 0.9em; color: #555; max-width: 40em; }
figure { margin: 1em 0; }
figure img { max-width: 100%; height: auto; }
)";

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString rowHtml(const QStringList &cells, const char *firstTag, const char *otherTag)
{
    QString html = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QLatin1StringView tag(i == 0 ? firstTag : otherTag);
        html += u'<' + tag + u'>' + escaped(cells.at(i)) + QStringLiteral("</") + tag + u'>';
    }
    return html + QStringLiteral("</tr>\n");
}

QString tableHtml(const ReportTable &table, const QString &note = QString())
{
    QString html = QStringLiteral("<section>\n<h2>") + escaped(table.title)
                   + QStringLiteral("</h2>\n<div class=\"scroll\">\n<table>\n<thead>\n")
                   + rowHtml(table.headings, "th", "th") + QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList &row : table.rows)
        html += rowHtml(row, "td", "td");
    html += QStringLiteral("</tbody>\n");
    if (!table.totalRow.isEmpty())
        html += QStringLiteral("<tfoot>\n") + rowHtml(table.totalRow, "th", "td")
                + QStringLiteral("</tfoot>\n");
    html += QStringLiteral("</table>\n</div>\n");
    if (!note.isEmpty())
        html += QStringLiteral("<p class=\"note\">") + escaped(note) + QStringLiteral("</p>\n");
    return html + QStringLiteral("</section>\n");
}

bool isImageDataUri(const QByteArray &uri)
{
    return uri.startsWith("data:image/") && uri.contains(',');
}

QString chartsHtml(const QList<ChartImage> &charts)
{
    QString figures;
    for (const ChartImage &chart : charts) {
        if (!isImageDataUri(chart.dataUri))
            continue;
        figures += QStringLiteral("<figure>\n<img src=\"")
                   + escaped(QString::fromLatin1(chart.dataUri)) + QStringLiteral("\" alt=\"")
                   + escaped(chart.title) + QStringLiteral("\">\n<figcaption>")
                   + escaped(chart.title) + QStringLiteral("</figcaption>\n</figure>\n");
    }
    if (figures.isEmpty())
        return QString();
    return QStringLiteral("<section>\n<h2>") + escaped(ReportText::tr("Charts"))
           + QStringLiteral("</h2>\n") + figures + QStringLiteral("</section>\n");
}

} // namespace

QString seasonHtml(const SeasonReport &report, const QList<ChartImage> &charts)
{
    const QString language = ReportText::tr("en", "the report's language code for HTML");
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + escaped(language)
                   + QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n"
                                    "<meta name=\"viewport\" content=\"width=device-width, "
                                    "initial-scale=1\">\n<title>")
                   + escaped(report.title) + QStringLiteral("</title>\n<style>\n")
                   + QLatin1StringView(StyleSheet)
                   + QStringLiteral("</style>\n</head>\n<body>\n<h1>") + escaped(report.title)
                   + QStringLiteral("</h1>\n");
    for (const ReportTable &table : report.sheets)
        html += tableHtml(table, table.footnote);
    html += tableHtml(report.leaders, report.leadersFootnote);
    html += chartsHtml(charts);
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace season
