/*
 * Writes the finished report as one HTML page by joining strings. seasonHtml() sets out the page
 * and calls a helper for each part; the helpers nest, from the cells of a row through tables and
 * figures to whole sections. No figure is worked out here: the texts arrive formatted and
 * translated in the report, and the helpers escape them as they put them between tags. Tag names,
 * class names and the style sheet are literals of this file and go in as they are.
 */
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
    // Replaces <, >, & and the double quote but not the single quote, so an attribute that holds
    // such text must be written in double quotes.
    return text.toHtmlEscaped();
}

QString rowHtml(const QStringList &cells, const char *firstTag, const char *otherTag)
{
    QString html = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The first cell may have a tag of its own, so that the total row opens with a heading
        // cell and goes on with plain ones.
        const QLatin1StringView tag(i == 0 ? firstTag : otherTag);
        html += u'<' + tag + u'>' + escaped(cells.at(i)) + QStringLiteral("</") + tag + u'>';
    }
    return html + QStringLiteral("</tr>\n");
}

QString headingHtml(const QString &text, int level)
{
    const QString tag = QStringLiteral("h%1").arg(level);
    return u'<' + tag + u'>' + escaped(text) + QStringLiteral("</") + tag + QStringLiteral(">\n");
}

QString paragraphHtml(const QString &text, const char *className = nullptr)
{
    // Without a class name the attribute is left out altogether. The name is not escaped, so it
    // should stay a literal.
    const QString opening = className
                                ? QStringLiteral("<p class=\"%1\">").arg(QLatin1String(className))
                                : QStringLiteral("<p>");
    return opening + escaped(text) + QStringLiteral("</p>\n");
}

QString tableHtml(const ReportTable &table, const QString &note = QString(), int level = 2)
{
    // The level is 2 for tables that stand directly on the page and 3 for those inside the Games
    // section, which has its own level 2 heading.
    QString html = QStringLiteral("<section>\n") + headingHtml(table.title, level)
                   + QStringLiteral("<div class=\"scroll\">\n<table>\n<thead>\n")
                   + rowHtml(table.headings, "th", "th") + QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList &row : table.rows)
        html += rowHtml(row, "td", "td");
    html += QStringLiteral("</tbody>\n");
    // Most of the player tables have no total row; an empty one leaves the footer out rather than
    // writing an empty row.
    if (!table.totalRow.isEmpty())
        html += QStringLiteral("<tfoot>\n") + rowHtml(table.totalRow, "th", "td")
                + QStringLiteral("</tfoot>\n");
    html += QStringLiteral("</table>\n</div>\n");
    if (!note.isEmpty())
        html += paragraphHtml(note, "note");
    return html + QStringLiteral("</section>\n");
}

bool isImageDataUri(const QByteArray &uri)
{
    // The comma parts the header of a data URI from its data, so one without it has no image to
    // show. An empty URI fails as well, which is how the default chart arguments of seasonHtml()
    // come to draw nothing.
    return uri.startsWith("data:image/") && uri.contains(',');
}

QString figureHtml(const ChartImage &chart)
{
    // An unusable chart gives an empty string, so callers can add the result without testing it.
    if (!isImageDataUri(chart.dataUri))
        return QString();
    // The URI is escaped like any text, so a quote in it cannot end the attribute early. The title
    // serves twice, as the image's alternative text and as its caption.
    return QStringLiteral("<figure>\n<img src=\"") + escaped(QString::fromLatin1(chart.dataUri))
           + QStringLiteral("\" alt=\"") + escaped(chart.title)
           + QStringLiteral("\">\n<figcaption>") + escaped(chart.title)
           + QStringLiteral("</figcaption>\n</figure>\n");
}

QString chartsHtml(const QList<ChartImage> &charts)
{
    QString figures;
    for (const ChartImage &chart : charts)
        figures += figureHtml(chart);
    // Tests the figures made rather than the charts given: when every chart was left out, the
    // heading goes too.
    if (figures.isEmpty())
        return QString();
    return QStringLiteral("<section>\n<h2>") + escaped(ReportText::tr("Charts"))
           + QStringLiteral("</h2>\n") + figures + QStringLiteral("</section>\n");
}

// The Games tab: the log and its chart, the chosen player's tables and chart, and what the
// log does not cover; or the sentence that no game is logged.
QString gamesHtml(const GamesSection &games, const GamesCharts &charts)
{
    QString html = QStringLiteral("<section>\n") + headingHtml(games.title, 2);
    // The section is closed here as well, so both ways out of the function leave the tags
    // balanced.
    if (!games.none.isEmpty())
        return html + paragraphHtml(games.none) + QStringLiteral("</section>\n");
    html +=
        paragraphHtml(games.record) + tableHtml(games.log, QString(), 3) + figureHtml(charts.runs);
    // The pitching table comes without rows for one who has not pitched, and is then left out with
    // its title. Pointers are used so that the loop does not copy the tables.
    for (const ReportTable *table : {&games.chosen.batting, &games.chosen.pitching})
        if (!table->rows.isEmpty())
            html += tableHtml(*table, QString(), 3);
    html += figureHtml(charts.rates) + tableHtml(games.chosen.byGame, QString(), 3);
    for (const ReportTable &table : games.notLogged)
        html += tableHtml(table, QString(), 3);
    return html + paragraphHtml(games.coverage, "note") + QStringLiteral("</section>\n");
}

} // namespace

QString seasonHtml(const SeasonReport &report, const QList<ChartImage> &charts,
                   const GamesCharts &gamesCharts)
{
    // The language code is itself a translated text, so the page's lang attribute follows the
    // language the report was written in.
    const QString language = ReportText::tr("en", "the report's language code for HTML");
    // The style sheet goes in unescaped because browsers read the content of a style element as
    // raw text, where an entity would not be decoded.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + escaped(language)
                   + QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n"
                                    "<meta name=\"viewport\" content=\"width=device-width, "
                                    "initial-scale=1\">\n<title>")
                   + escaped(report.title) + QStringLiteral("</title>\n<style>\n")
                   + QLatin1StringView(StyleSheet)
                   + QStringLiteral("</style>\n</head>\n<body>\n<h1>") + escaped(report.title)
                   + QStringLiteral("</h1>\n");
    // Each sheet's table brings its own footnote, while the leaders' note is kept beside their
    // table in the report.
    for (const ReportTable &table : report.sheets)
        html += tableHtml(table, table.footnote);
    html += tableHtml(report.leaders, report.leadersFootnote);
    html += chartsHtml(charts);
    html += gamesHtml(report.games, gamesCharts);
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace season
