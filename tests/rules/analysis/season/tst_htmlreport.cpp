/*
 * Checks the season page by parsing it rather than by matching its text alone. A test builds a
 * SeasonInput, a random team or a Workbook, turns it into a report with seasonReport, renders that
 * with seasonHtml, and in most cases sends the page through parsed, which runs the Python parser
 * and returns its findings as JSON. The helpers rowsOf and textsOf turn that JSON into string
 * lists, which are compared with the report's own tables or with values worked out by hand. The
 * tests share no state; what they have in common is the awkward input and the need for a Python
 * interpreter, settled once in initTestCase.
 */
#include "gameops.h"
#include "grid.h"
#include "htmlreport.h"
#include "pythonrun.h"
#include "randomteam.h"
#include "reporttables.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace season;

namespace {

// Python's own HTML parser, made strict: every element but the void ones is closed, in order,
// and nothing is left open. It returns what the page holds, for the test to compare.
const QString StrictParser = QStringLiteral(R"(
import json, sys
from html.parser import HTMLParser

VOID = {'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source',
        'track', 'wbr'}

class Strict(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.tables, self.metas, self.imgs = [], [], [], [], []
        self.texts, self.doctype, self.first, self.cell, self.row, self.part = [], None, None, None, None, None
        self.open_text = None

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if self.first is None:
            self.first = tag
        if tag == 'meta':
            self.metas.append(attrs)
        if tag == 'img':
            self.imgs.append(attrs)
        if tag in VOID:
            return
        parent = self.stack[-1] if self.stack else None
        self.stack.append((tag, attrs))
        if tag == 'table':
            self.tables.append({'parent': parent[0] if parent else None,
                                'parentClass': parent[1].get('class') if parent else None,
                                'head': [], 'body': [], 'foot': []})
        elif tag in ('thead', 'tbody', 'tfoot'):
            self.part = tag[1:]
        elif tag == 'tr':
            self.row = []
        elif tag in ('td', 'th'):
            self.cell = ''
        elif tag in ('title', 'h1', 'h2', 'h3', 'p', 'figcaption', 'style'):
            self.open_text = ''

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID:
            self.errors.append('self-closed <%s/>' % tag)
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            self.errors.append('end tag of void element %s' % tag)
            return
        if not self.stack or self.stack[-1][0] != tag:
            self.errors.append('</%s> while open: %s' % (tag, [t for t, _ in self.stack]))
            return
        _, attrs = self.stack.pop()
        if tag in ('td', 'th'):
            self.row.append(self.cell)
            self.cell = None
        elif tag == 'tr':
            self.tables[-1][self.part].append(self.row)
        elif tag in ('title', 'h1', 'h2', 'h3', 'p', 'figcaption', 'style'):
            self.texts.append({'tag': tag, 'class': attrs.get('class'), 'text': self.open_text})
            self.open_text = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        if self.open_text is not None:
            self.open_text += data

parser = Strict()
parser.feed(sys.stdin.buffer.read().decode('utf-8', errors='strict'))
parser.close()
if parser.stack:
    parser.errors.append('left open: %s' % [t for t, _ in parser.stack])
print(json.dumps({'errors': parser.errors, 'doctype': parser.doctype, 'first': parser.first,
                  'metas': parser.metas, 'imgs': parser.imgs, 'tables': parser.tables,
                  'texts': parser.texts}))
)");

// Reads one section ("head", "body" or "foot") of a parsed table. A section that the page leaves
// out gives an empty list, because toArray returns an empty array for anything that is not one;
// the comparison of the total row relies on this.
QList<QStringList> rowsOf(const QJsonValue &value)
{
    QList<QStringList> rows;
    for (const QJsonValue &row : value.toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// The texts of the page's elements of one tag ("h2", "p" ...), in order.
QStringList textsOf(const QJsonObject &page, const QString &tag)
{
    QStringList texts;
    // The parser adds an entry when an element closes, and only for title, h1 to h3, p, figcaption
    // and style. Asking for another tag gives an empty list. Character references are already
    // decoded here, so the texts compare with plain names.
    for (const QJsonValue &entry : page.value(QLatin1String("texts")).toArray())
        if (entry.toObject().value(QLatin1String("tag")).toString() == tag)
            texts.append(entry.toObject().value(QLatin1String("text")).toString());
    return texts;
}

// A small SVG as a data URI, the way the window will hand over a chart.
QByteArray svgUri(const QByteArray &label)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                           "<text>"
                           + label + "</text></svg>";
    // Base64 uses only letters, digits, "+", "/" and "=", none of which HTML escapes in an
    // attribute. The src read back from the page can therefore be compared with this URI
    // unchanged.
    return "data:image/svg+xml;base64," + svg.toBase64();
}

// Names full of markup on all four sheets, with counts small enough to check by hand. The values
// expected in numbersAppear and the title expected in headDeclaresUtf8AndThePhoneViewport come
// from these lines, so a change here has to be carried over there.
SeasonInput awkwardInput()
{
    SeasonInput input;
    input.teamName = QStringLiteral("Blue & <Red> \"Sox\"");
    // Seven innings instead of nine shows in the pitching headings, "K/7" and "BB/7", and enters
    // the ERA.
    input.inningsPerGame = 7;
    // After the name come at bats, hits, singles, doubles and so on, with walks in the eighth
    // cell. The second row stops early and the third holds nothing but one walk, so missing and
    // blank cells both have to count as nothing in the team's sums.
    input.batting.rows = {
        {"<script>alert('x')</script>", "10", "3", "2", "1", "0", "0", "2", "1"},
        {"Tom & \"Jerry\"", "4", "1", "1"},
        {QStringLiteral("Jos\u00e9 <N\u00fa\u00f1ez>"), "", "", "", "", "", "", "1"}};
    input.pitching.rows = {{"O'Hara & Co", "7", "5", "2", "6", "3", "1", "1"}};
    input.fielding.rows = {{"a < b > c", "9", "4", "1"}};
    // The name is these five characters themselves. The page must write "&amp;amp;" for it, or a
    // browser would show a bare "&".
    input.stolen.rows = {{"&amp;", "7", "3"}};
    return input;
}

} // namespace

// The report as one HTML5 page: strictly well formed, escaped, carrying every table cell, the
// leaders' footnote and the charts, readable on a phone.
class HtmlReportTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order declared, with initTestCase before them. A slot
    // whose name ends in _data is not a test of its own but supplies the rows for the slot it is
    // named after.
    void initTestCase();
    void headDeclaresUtf8AndThePhoneViewport();
    void tablesCarryTheReportCells_data();
    void tablesCarryTheReportCells();
    void markupInNamesIsEscaped();
    void numbersAppear();
    void markedRowsHaveTheirNote();
    void chartsAreEmbedded();
    void pageNeedsNothingOutsideItself();
    void gamesTabCarriesItsTablesAndCharts();

private:
    QJsonObject parsed(const QString &html);
};

void HtmlReportTest::initTestCase()
{
    // A skip in initTestCase skips the whole class, so a machine without Python reports no
    // failures.
    if (pythonrun::interpreter().isEmpty())
        QSKIP("python3 is not installed");
}

// The page goes in as UTF-8 on standard input, where the script decodes it strictly and stops with
// an error on a malformed byte. A run that fails prints its error output as a warning, and the
// test then fails on the values it looks up.
QJsonObject HtmlReportTest::parsed(const QString &html)
{
    const pythonrun::Result result = pythonrun::run(StrictParser, html.toUtf8());
    if (!result.finished || result.exitCode != 0)
        qWarning("%s", result.errors.constData());
    return result.json.object();
}

void HtmlReportTest::headDeclaresUtf8AndThePhoneViewport()
{
    const QJsonObject page = parsed(seasonHtml(seasonReport(awkwardInput())));
    // A missing key also reads as an empty array, so this line passes on an empty object too. The
    // checks after it, on things that must be present, show that the parser really ran.
    QCOMPARE(page.value(QLatin1String("errors")).toArray(), QJsonArray());
    // Python hands over the declaration without its "<!" and ">".
    QCOMPARE(page.value(QLatin1String("doctype")).toString(), QStringLiteral("DOCTYPE html"));
    QCOMPARE(page.value(QLatin1String("first")).toString(), QStringLiteral("html"));
    const QJsonArray metas = page.value(QLatin1String("metas")).toArray();
    // The order counts as well as the number: the charset has to come first, before text that
    // depends on it.
    QCOMPARE(metas.size(), 2);
    QCOMPARE(metas.at(0).toObject().value(QLatin1String("charset")).toString(),
             QStringLiteral("utf-8"));
    QCOMPARE(metas.at(1).toObject().value(QLatin1String("name")).toString(),
             QStringLiteral("viewport"));
    QCOMPARE(metas.at(1).toObject().value(QLatin1String("content")).toString(),
             QStringLiteral("width=device-width, initial-scale=1"));
    // The title shows the team's name in capitals, and its markup characters come back whole after
    // decoding.
    QCOMPARE(textsOf(page, "title"),
             QStringList{QStringLiteral("Season Report for the BLUE & <RED> \"SOX\" Team")});
    // Every table sits in its own box that scrolls sideways.
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    // Four sheets and the leaders. With no game logged, the Games section adds no table.
    QCOMPARE(tables.size(), 5);
    for (const QJsonValue &table : tables)
        QCOMPARE(table.toObject().value(QLatin1String("parentClass")).toString(),
                 QStringLiteral("scroll"));
    // The match is on exact text, spaces included, so reformatting this rule in the page's style
    // breaks the test.
    const QString style = textsOf(page, "style").join(QString());
    QVERIFY(style.contains(QLatin1String(".scroll { overflow-x: auto;")));
}

void HtmlReportTest::tablesCarryTheReportCells_data()
{
    testteam::addSeedRows(15);
}

// Compares the page with the report it was made from, for random teams. This shows that rendering
// loses, adds and reorders nothing; whether the figures themselves are right is checked in
// numbersAppear.
void HtmlReportTest::tablesCarryTheReportCells()
{
    // QFETCH looks the column up by name and type, so the data rows must provide a quint32 called
    // "seed".
    QFETCH(quint32, seed);
    const SeasonReport report = seasonReport(testteam::randomTeam(seed).input);
    // One chart is passed so that the "Charts" heading appears among the h2 texts checked below.
    const QJsonObject page = parsed(seasonHtml(report, {{"OPS", svgUri("ops")}}));
    QCOMPARE(page.value(QLatin1String("errors")).toArray(), QJsonArray());
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    // The page's order: the sheets first, then the leaders.
    const QList<ReportTable> expected = report.sheets + QList<ReportTable>{report.leaders};
    QCOMPARE(tables.size(), expected.size());
    for (qsizetype t = 0; t < expected.size(); ++t) {
        const QJsonObject table = tables.at(t).toObject();
        QCOMPARE(rowsOf(table.value(QLatin1String("head"))),
                 QList<QStringList>{expected.at(t).headings});
        QCOMPARE(rowsOf(table.value(QLatin1String("body"))), expected.at(t).rows);
        const QList<QStringList> foot = rowsOf(table.value(QLatin1String("foot")));
        // A table without a total row must have no row in its foot, not a row of blank cells.
        QCOMPARE(foot, expected.at(t).totalRow.isEmpty()
                           ? QList<QStringList>()
                           : QList<QStringList>{expected.at(t).totalRow});
    }
    QStringList titles;
    for (const ReportTable &table : expected)
        titles.append(table.title);
    // The Games tab last, which says that no game is logged.
    QCOMPARE(textsOf(page, "h2"), titles + QStringList({"Charts", "Games"}));
    QCOMPARE(textsOf(page, "p").constLast(), report.games.none);
    QCOMPARE(textsOf(page, "h1"), QStringList{report.title});
}

void HtmlReportTest::markupInNamesIsEscaped()
{
    // The first checks read the raw page, since the parser decodes references and would hide a
    // missing escape. The later ones read the parsed cells, where a name escaped twice would come
    // back with a stray "&lt;" or "&amp;".
    const QString html = seasonHtml(seasonReport(awkwardInput()));
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("<Red>")));
    QVERIFY(!html.contains(QLatin1String("a < b")));
    QVERIFY(html.contains(QLatin1String("&amp;amp;")));
    const QJsonObject page = parsed(html);
    QCOMPARE(page.value(QLatin1String("errors")).toArray(), QJsonArray());
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    // Tables come in the order batting, fielding, pitching, stolen bases, which is why index 1 is
    // fielding although awkwardInput fills pitching first.
    const QList<QStringList> batting = rowsOf(tables.at(0).toObject().value(QLatin1String("body")));
    QCOMPARE(batting.at(0).first(), QStringLiteral("<script>alert('x')</script>"));
    QCOMPARE(batting.at(1).first(), QStringLiteral("Tom & \"Jerry\""));
    QCOMPARE(batting.at(2).first(), QStringLiteral("Jos\u00e9 <N\u00fa\u00f1ez>"));
    QCOMPARE(rowsOf(tables.at(1).toObject().value(QLatin1String("body"))).at(0).first(),
             QStringLiteral("a < b > c"));
    QCOMPARE(rowsOf(tables.at(3).toObject().value(QLatin1String("body"))).at(0).first(),
             QStringLiteral("&amp;"));
}

void HtmlReportTest::numbersAppear()
{
    const QJsonObject page = parsed(seasonHtml(seasonReport(awkwardInput())));
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    // 10 at bats, 3 hits (2 singles, a double), 2 walks, 1 strikeout.
    const QStringList first = rowsOf(tables.at(0).toObject().value(QLatin1String("body"))).at(0);
    // The rates start after the name and twelve other columns. Average is 3/10, on base (3 +
    // 2)/(10 + 2) = 0.417, slugging (2 + 2)/10 = 0.400, and OPS their sum, 0.817.
    QCOMPARE(first.mid(13, 5), (QStringList{"0.300", "0.417", "0.400", "0.817", "0.100"}));
    // The team: 14 at bats, 4 hits, 3 walks, 5 total bases.
    const QStringList team = rowsOf(tables.at(0).toObject().value(QLatin1String("foot"))).at(0);
    QCOMPARE(team.first(), QStringLiteral("Team"));
    // Worked out from the summed counts, not by averaging the players' rates: 4/14, (4 + 3)/(14 +
    // 3) and 5/14.
    QCOMPARE(team.mid(13, 3), (QStringList{"0.286", "0.412", "0.357"}));
    // 3 earned runs in 7 innings of a 7-inning game.
    const QStringList pitching = rowsOf(tables.at(2).toObject().value(QLatin1String("head"))).at(0);
    QCOMPARE(pitching.mid(9), (QStringList{"ERA", "WHIP", "K/7", "BB/7", "K/BB"}));
    const QStringList pitcher = rowsOf(tables.at(2).toObject().value(QLatin1String("body"))).at(0);
    // ERA is 3 × 7 / 7, WHIP (5 hits + 2 walks)/7, then 6 strikeouts and 2 walks per seven
    // innings, and 6/2.
    QCOMPARE(pitcher.mid(9), (QStringList{"3.00", "1.00", "6.00", "2.00", "3.00"}));
    // 9 and 4 clean plays against 1 error: 13/14 = 0.929. The stolen bases below are 7 of 7 + 3,
    // or 70.0 %.
    QCOMPARE(rowsOf(tables.at(1).toObject().value(QLatin1String("foot"))).at(0).last(),
             QStringLiteral("0.929"));
    QCOMPARE(rowsOf(tables.at(3).toObject().value(QLatin1String("foot"))).at(0).last(),
             QStringLiteral("70.0 %"));
    // The batting table adds no note here, because each row's hits agree with its kinds of hit: 3
    // = 2 + 1 and 1 = 1.
    const QStringList notes = textsOf(page, "p");
    QCOMPARE(notes.size(), 2); // the leaders', then the Games tab's word that none is logged
    QVERIFY(notes.first().startsWith(
        QLatin1String("AVG, OBP and OPS leaders have at least 4 plate appearances")));
}

void HtmlReportTest::markedRowsHaveTheirNote()
{
    SeasonInput input;
    // Three hits but only two singles and no other kind, so the row does not add up. That puts the
    // star after the name and the matching note under the table.
    input.batting.rows = {{"Ann", "10", "3", "2"}};
    const SeasonReport report = seasonReport(input);
    const QJsonObject page = parsed(seasonHtml(report));
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    QCOMPARE(rowsOf(tables.at(0).toObject().value(QLatin1String("body"))).at(0).first(),
             QStringLiteral("Ann *"));
    const QStringList notes = textsOf(page, "p");
    QCOMPARE(notes.size(), 3); // the batting table's, the leaders', then the Games tab's
    QVERIFY2(notes.first().startsWith(QLatin1String("* The hits and the kinds of hit")),
             qPrintable(notes.first()));
}

void HtmlReportTest::chartsAreEmbedded()
{
    const SeasonReport report = seasonReport(awkwardInput());
    const QByteArray png = "data:image/png;base64,iVBORw0KGgo=";
    // Only the first and last are data:image URIs. The other two must vanish together with their
    // captions, while the remaining two keep their order. The markup in the titles tests the alt
    // attribute and the caption alike.
    const QList<ChartImage> charts = {{"OPS <by batter>", svgUri("ops")},
                                      {"Outside", "http://example.com/chart.png"},
                                      {"Script", "javascript:alert(1)"},
                                      {"ERA & WHIP", png}};
    const QJsonObject page = parsed(seasonHtml(report, charts));
    QCOMPARE(page.value(QLatin1String("errors")).toArray(), QJsonArray());
    const QJsonArray images = page.value(QLatin1String("imgs")).toArray();
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(0).toObject().value(QLatin1String("src")).toString(),
             QString::fromLatin1(svgUri("ops")));
    QCOMPARE(images.at(0).toObject().value(QLatin1String("alt")).toString(),
             QStringLiteral("OPS <by batter>"));
    QCOMPARE(images.at(1).toObject().value(QLatin1String("src")).toString(),
             QString::fromLatin1(png));
    QCOMPARE(textsOf(page, "figcaption"), (QStringList{"OPS <by batter>", "ERA & WHIP"}));

    // Without charts there is no chart section.
    const QJsonObject plain = parsed(seasonHtml(report));
    QVERIFY(plain.value(QLatin1String("imgs")).toArray().isEmpty());
    QVERIFY(!textsOf(plain, "h2").contains(QStringLiteral("Charts")));
}

void HtmlReportTest::pageNeedsNothingOutsideItself()
{
    const QString html = seasonHtml(seasonReport(awkwardInput()),
                                    {{"OPS", svgUri("ops")}, {"Far", "https://x.test/a.png"}});
    QVERIFY(!html.contains(QLatin1String("<link")));
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("src=\"http")));
    // Both counts being 1 means that the sole src on the page is the embedded picture; the chart
    // with the web address is left out.
    QCOMPARE(html.count(QLatin1String("src=\"")), 1);
    QCOMPARE(html.count(QLatin1String("src=\"data:image/")), 1);
}

// Two logged games, a player's counts typed beside them: the Games section holds every table
// of the tab with its cells, its two charts and its words, after the rest of the report.
void HtmlReportTest::gamesTabCarriesItsTablesAndCharts()
{
    Workbook book;
    // The later game is added first, so the log is not built from games that arrive in date order.
    for (const int day : {3, 1}) {
        Game game;
        game.date = QDate(2026, 5, day);
        game.opponent = QStringLiteral("Bears & <Cubs>");
        game.runsFor = day;
        GameLine line;
        line.name = QStringLiteral("Ann");
        line.values[0] = 4;  // at bats
        line.values[1] = 1;  // a single
        line.values[12] = 5; // outs
        game.lines << line;
        // A result that tests false means the game was added.
        QVERIFY(!AddGame(book, game));
    }
    // The two games account for 4 + 4 = 8 at bats. Typing 10 leaves 2 that no game explains, which
    // gives the report its one notLogged table.
    book.grid(SheetKind::Batting).setText(1, 2, QStringLiteral("10")); // 2 at bats by hand
    // The third argument names the player whose tables fill games.chosen.
    const SeasonReport report =
        seasonReport(seasonStats(seasonInput(book)), seasonLeaders(seasonStats(seasonInput(book))),
                     QStringLiteral("Ann"));
    const GamesCharts charts{{"Runs", svgUri("runs")}, {"Rates", svgUri("rates")}};
    // The report's own chart list stays empty, so the two captions checked below can only come
    // from the Games section.
    const QJsonObject page = parsed(seasonHtml(report, {}, charts));
    QCOMPARE(page.value(QLatin1String("errors")).toArray(), QJsonArray());

    const GamesSection &games = report.games;
    // The order in which the Games section must show its tables.
    const QList<ReportTable> expected =
        QList<ReportTable>{games.log, games.chosen.batting, games.chosen.pitching,
                           games.chosen.byGame}
        + games.notLogged;
    QCOMPARE(games.notLogged.size(), 1);
    const QJsonArray tables = page.value(QLatin1String("tables")).toArray();
    // The first five tables are the season's own, so the Games tables start at index 5 with the
    // log. Its total row is checked separately after the loop.
    QCOMPARE(tables.size(), 5 + expected.size());
    QStringList titles;
    for (qsizetype t = 0; t < expected.size(); ++t) {
        const QJsonObject table = tables.at(5 + t).toObject();
        QCOMPARE(rowsOf(table.value(QLatin1String("head"))),
                 QList<QStringList>{expected.at(t).headings});
        QCOMPARE(rowsOf(table.value(QLatin1String("body"))), expected.at(t).rows);
        titles << expected.at(t).title;
    }
    QCOMPARE(rowsOf(tables.at(5).toObject().value(QLatin1String("foot"))),
             QList<QStringList>{games.log.totalRow});
    QCOMPARE(rowsOf(tables.at(5).toObject().value(QLatin1String("body"))).at(0).at(2),
             QStringLiteral("Bears & <Cubs>"));
    QCOMPARE(textsOf(page, "h2").constLast(), QStringLiteral("Games"));
    QCOMPARE(textsOf(page, "h3"), titles);
    QCOMPARE(textsOf(page, "figcaption"), (QStringList{"Runs", "Rates"}));
    const QStringList paragraphs = textsOf(page, "p");
    QVERIFY(paragraphs.contains(games.record));
    // The coverage text closes the page, in the place where the "none logged" text stands when
    // there are no games.
    QCOMPARE(paragraphs.constLast(), games.coverage);
}

// Runs without a GUI application, which is enough because the charts arrive as ready-made URIs and
// nothing is drawn.
QTEST_GUILESS_MAIN(HtmlReportTest)
#include "tst_htmlreport.moc"
