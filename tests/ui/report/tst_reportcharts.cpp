/*
 * Fills a workbook with many long names or many games and checks that the report's charts show
 * each of them whole, on screen, in the PDF and in the HTML page. On screen and for the HTML, the
 * chart's own text items are read after layout and compared with the expected names and their
 * places. For the PDF, the text is taken out with pdftotext and the names are counted. HTML
 * pictures are compared with charts drawn anew from the same data, so checking the drawn chart's
 * texts also vouches for the picture. Empty workbooks go the same three ways and must give a
 * sentence.
 */
#include "chartseries.h"
#include "gameops.h"
#include "grid.h"
#include "localpagesize.h"
#include "reportcharts.h"
#include "reportdocument.h"
#include "reportfiles.h"
#include "reporttables.h"
#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QAction>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Players = 25;

// 23 characters each, the longest a coach types in practice, different for every row.
QString longName(const char *first, int row)
{
    // The row number is padded to two digits so that no name is the beginning of another: the PDF
    // test counts names as plain pieces of text, where a name ending in 1 would also be found in
    // those ending in 10 to 19.
    return QStringLiteral("%1 Featherstonehau %2")
        .arg(QLatin1String(first), QString::number(row).rightJustified(2, u'0'));
}
QString batterName(int row)
{
    return longName("Bartholo", row);
}
QString pitcherName(int row)
{
    // A first name unlike the batters', so a name belongs to one chart only and the counts for the
    // two do not mix.
    return longName("Maximili", row);
}

// A full team of long names; every batter has been to the plate, every pitcher has innings.
void typeLongTeam(Workbook &book)
{
    Grid &batting = book.grid(SheetKind::Batting);
    Grid &pitching = book.grid(SheetKind::Pitching);
    for (int row = 1; row <= Players; ++row) {
        // name, ab, hits, 1b, 2b, 3b, hr, bb
        const QStringList hitter{batterName(row),
                                 QString::number(30 + row),
                                 QString::number(row),
                                 QString::number(row - row / 5),
                                 QString::number(row / 5),
                                 "0",
                                 "0",
                                 "2"};
        // Sheet columns count from 1, the list from 0.
        for (int column = 1; column <= hitter.size(); ++column)
            batting.setText(row, column, hitter.at(column - 1));
        // name, ip, hits, bb, so, er
        const QStringList thrower{pitcherName(row),     QString::number(10 + row),   "12", "4",
                                  QString::number(row), QString::number(row % 7 + 1)};
        for (int column = 1; column <= thrower.size(); ++column)
            pitching.setText(row, column, thrower.at(column - 1));
    }
    book.setTeamName(QStringLiteral("long"));
}

constexpr int Games = 60;

QString gameLabel(int game)
{
    // Padded for the same reason as the names: without it "1. Opponent 1" would also be found
    // inside "11. Opponent 11".
    return QStringLiteral("%1. Opponent %2").arg(game).arg(game, 2, 10, QChar(u'0'));
}
QStringList gameLabels()
{
    QStringList labels;
    for (int game = 1; game <= Games; ++game)
        labels << gameLabel(game);
    return labels;
}

// 60 logged games of the full team of long names at bat, each against an opponent of its own.
void logLongSeason(Workbook &book)
{
    for (int number = 1; number <= Games; ++number) {
        Game game;
        // A day of its own for each game, from 2 March to 30 April, so the order played is the
        // order of the numbers and matches gameLabel.
        game.date = QDate(2026, 3, 1).addDays(number);
        game.opponent = QStringLiteral("Opponent %1").arg(number, 2, 10, QChar(u'0'));
        // Runs for go from 0 to 10 and against from 0 to 6, so there are won, lost and tied games
        // and some bars of no length.
        game.runsFor = number % 11;
        game.runsAgainst = number % 7;
        for (int row = 1; row <= Players; ++row) {
            GameLine line;
            line.name = batterName(row);
            line.values[0] = 3;                  // at bats
            // Batter 1 has no hit in game 1, as (1 + 1) % 2 is 0, and a single in game 2.
            // Neighbouring rows take turns, so each game has hits.
            line.values[1] = (number + row) % 2; // a single every other game
            game.lines << line;
        }
        // QVERIFY returns from the function it stands in, which is why this helper returns
        // nothing.
        QVERIFY(!AddGame(book, game));
    }
}

QStringList batterNames()
{
    QStringList names;
    for (int row = 1; row <= Players; ++row)
        names << batterName(row);
    return names;
}
QStringList pitcherNames()
{
    QStringList names;
    for (int row = 1; row <= Players; ++row)
        names << pitcherName(row);
    return names;
}

struct DrawnText {
    QString text;
    QRectF rect; // in the chart's coordinates
};

// The texts the chart draws now, as its items hold them after the layout (Qt Charts elides an
// axis label that has no room, and hides one that would overlap its neighbour).
QList<DrawnText> drawnTexts(const QChart &chart)
{
    QList<DrawnText> texts;
    // Walks the whole tree of items with a queue, since the labels lie several levels below the
    // chart.
    QList<QGraphicsItem *> items = chart.childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeFirst();
        // The children are queued before the item is judged, so an item that is no text, such as a
        // group, still leads to the texts within it.
        items << item->childItems();
        if (!item->isVisible())
            continue;
        QString text;
        if (const auto *rich = dynamic_cast<const QGraphicsTextItem *>(item))
            text = rich->toPlainText();
        else if (const auto *plain = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
            text = plain->text();
        else
            continue;
        // The rectangle is mapped from the item's own coordinates to the chart's; the outer
        // boundingRect makes a plain rectangle of the mapped shape, also for a turned label.
        texts.append({text, chart.mapFromItem(item, item->boundingRect()).boundingRect()});
    }
    return texts;
}

// Each name drawn whole, once, within the chart and left of its bars.
QString missingNames(const QChart &chart, const QStringList &names)
{
    // Gives the names that fail, joined for the test's message; an empty string means that all are
    // in order. A shortened label does not equal its name and so counts as missing, and a name
    // drawn twice fails as well.
    const QList<DrawnText> texts = drawnTexts(chart);
    const QRectF bounds(QPointF(0, 0), chart.size());
    QStringList missing;
    for (const QString &name : names) {
        // One pixel is allowed past the left edge of the plot area, for rounding in the layout.
        const auto shown = std::count_if(texts.cbegin(), texts.cend(), [&](const DrawnText &t) {
            return t.text == name && bounds.contains(t.rect)
                   && t.rect.right() <= chart.plotArea().left() + 1;
        });
        if (shown != 1)
            missing << name;
    }
    return missing.join(u'|');
}

bool saysSentence(const QChart &chart, const QString &sentence)
{
    // A chart without players must have no axes at all, and the whole sentence must fit inside it.
    const QList<DrawnText> texts = drawnTexts(chart);
    const QRectF bounds(QPointF(0, 0), chart.size());
    return chart.axes().isEmpty() && std::any_of(texts.cbegin(), texts.cend(), [&](const auto &t) {
               return t.text == sentence && bounds.contains(t.rect);
           });
}

// The exact words the charts draw: on a chart they are compared as a whole text, in the PDF looked
// for within the page's text.
const QString NoBatter = QStringLiteral("No batter has an OPS yet.");
const QString NoPitcher = QStringLiteral("No pitcher has pitched an inning yet.");

QString pdfText(const QByteArray &pdf, const QString &folder)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    // The same file is written over at each call, so a test may read two reports one after the
    // other from one folder.
    const QString path = folder + QStringLiteral("/report.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Closed before the tool starts, so that all bytes are on disk when it reads them.
    file.close();
    QProcess tool;
    tool.start(pdftotext, {path, QStringLiteral("-")});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The report painted with an empty last argument in place of the charts. It gives the number of
// times the tables alone print a name, to compare with the full report.
QByteArray tablesOnlyPdf(const Workbook &book)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the bytes are returned: the PDF is finished only
        // when the writer is destroyed.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        setLocalPageSize(writer);
        reportdocument::paintReport(writer, season::seasonReport(season::seasonInput(book)), {});
    }
    return pdf;
}

QList<QImage> htmlImages(const QByteArray &html)
{
    // The pictures come in the order of the page, and the tests rely on it: batting first,
    // pitching second, then runs and rates if games are logged.
    QList<QImage> images;
    static const QRegularExpression uri(QStringLiteral("src=\"data:image/png;base64,([^\"]+)\""));
    for (const QRegularExpressionMatch &match : uri.globalMatch(QString::fromUtf8(html))) {
        QImage image;
        image.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        // Two QImages of different formats are unequal even with the same pixels, so each is
        // brought to one format before it is compared with a chart's image.
        images << image.convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

} // namespace

// Every player's name is readable in every chart, on screen at any size the window has, in
// the PDF and in the HTML page; a chart with no player says so in words.
class ReportChartsTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    QTemporaryDir folder;

    SeasonReportWindow *openReport()
    {
        // Opens the report by its menu action. Null stands for no report or one that did not come
        // up in time, so callers check it first.
        shown.window->sheet(SheetKind::Batting).action(QStringLiteral("seasonreport"))->trigger();
        SeasonReportWindow *report = seasonReportOf(*shown.window);
        return report && QTest::qWaitForWindowExposed(report) ? report : nullptr;
    }

private slots:
    void init()
    {
        // Forgets the saved size of the report window before the main window opens. A size left by
        // an earlier run would otherwise decide what "opening size" means in the rows below.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tallyhand"),
                  QStringLiteral("tallyhand"))
            .remove(QStringLiteral("SeasonReport/size"));
        QVERIFY(shown.open());
    }
    void cleanup() { shown.close(); }

    // The runs of 60 logged games too, a row a game beside the log.
    void everyNameOnScreen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("chart");
        // The number of the tab that holds the chart; a chart on a hidden tab would never become
        // visible to the test.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("opening size, OPS") << false << "battingchart" << 0 << batterNames();
        QTest::newRow("opening size, ERA and WHIP")
            << false << "pitchingchart" << 2 << pitcherNames();
        QTest::newRow("opening size, runs by game") << false << "runschart" << 5 << gameLabels();
        QTest::newRow("maximised, OPS") << true << "battingchart" << 0 << batterNames();
        QTest::newRow("maximised, ERA and WHIP") << true << "pitchingchart" << 2 << pitcherNames();
        QTest::newRow("maximised, runs by game") << true << "runschart" << 5 << gameLabels();
    }
    void everyNameOnScreen()
    {
        QFETCH(bool, maximised);
        QFETCH(QString, chart);
        QFETCH(int, tab);
        QFETCH(QStringList, names);
        typeLongTeam(shown.window->workbook());
        // The team is typed first and the games use the same batters' names, so the log adds no
        // further rows to the batting chart.
        logLongSeason(shown.window->workbook());
        SeasonReportWindow *report = openReport();
        QVERIFY(report);
        if (maximised)
            report->showMaximized();
        report->tabs().setCurrentIndex(tab);
        auto *view = report->findChild<QChartView *>(chart);
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        // Tried again until it holds, because the layout after a resize or a change of tab may
        // need some turns of the event loop.
        QTRY_COMPARE(missingNames(*view->chart(), names), QString());
        // The chart keeps the view's width and scrolls down through its rows.
        QCOMPARE(view->chart()->size().width(), qreal(view->viewport()->width()));
    }

    void everyNameInThePdf()
    {
        typeLongTeam(shown.window->workbook());
        const QString withCharts =
            pdfText(reportfiles::reportPdf(shown.window->workbook()), folder.path());
        if (withCharts.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The charts add each name once to what the tables already print.
        const QString tablesOnly = pdfText(tablesOnlyPdf(shown.window->workbook()), folder.path());
        // A name printed twice by the tables must be found three times with the charts. One too
        // few means a shortened or lost label, one too many a name drawn twice; the message gives
        // both counts.
        QStringList missing;
        for (const QString &name : batterNames() + pitcherNames())
            if (withCharts.count(name) != tablesOnly.count(name) + 1)
                missing << QStringLiteral("%1 %2/%3")
                               .arg(name)
                               .arg(withCharts.count(name))
                               .arg(tablesOnly.count(name));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'|')));
    }

    // The page's pictures are the charts drawn at the size of the picture, each name whole.
    void everyNameInTheHtml()
    {
        typeLongTeam(shown.window->workbook());
        const QList<QImage> images = htmlImages(reportfiles::reportHtml(shown.window->workbook()));
        // Two pictures, as no game is logged here; with games there are four.
        QCOMPARE(images.size(), 2);
        const season::SeasonCharts charts = season::seasonCharts(
            season::seasonStats(season::seasonInput(shown.window->workbook())));
        const std::unique_ptr<QChart> drawn[] = {reportcharts::battingChart(charts),
                                                 reportcharts::pitchingChart(charts)};
        const QStringList names[] = {batterNames(), pitcherNames()};
        for (int index = 0; index < 2; ++index) {
            // The chart is drawn at the width of the page's picture and must match it pixel for
            // pixel. This comes before missingNames, which reads the texts as this drawing left
            // them.
            QCOMPARE(reportcharts::chartImage(*drawn[index], images.at(index).width()),
                     images.at(index));
            QCOMPARE(missingNames(*drawn[index], names[index]), QString());
            // A name's line of text a row at least: the picture grows with its players.
            QVERIFY(images.at(index).height() > Players * QFontMetrics(QFont()).height());
        }
    }

    // The runs of 60 games, a row a game: each game's name whole beside its bars in the PDF
    // (over as many pages as it takes) and in the HTML page.
    void everyGameInThePdf()
    {
        logLongSeason(shown.window->workbook());
        const QString text =
            pdfText(reportfiles::reportPdf(shown.window->workbook()), folder.path());
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Each label must be found exactly once, so a game repeated where the chart breaks between
        // two pages fails as well as one left out. The message gives the label and its count.
        QStringList missing;
        for (const QString &label : gameLabels())
            if (text.count(label) != 1)
                missing << QStringLiteral("%1 %2").arg(label).arg(text.count(label));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'|')));
        // The chart goes over pages in parts, each named by its games.
        QVERIFY2(text.contains(QLatin1String("Runs for and against by game (games 1 to ")),
                 qPrintable(text));
    }

    void everyGameInTheHtml()
    {
        logLongSeason(shown.window->workbook());
        const QList<QImage> images = htmlImages(reportfiles::reportHtml(shown.window->workbook()));
        QCOMPARE(images.size(), 4); // OPS, ERA and WHIP, runs, rates
        const season::SeasonCharts charts = season::seasonCharts(
            season::seasonStats(season::seasonInput(shown.window->workbook())));
        const auto runs = reportcharts::runsChart(charts);
        // The third picture is the runs chart. As with the players, it is drawn first and its
        // labels are read afterwards.
        QCOMPARE(reportcharts::chartImage(*runs, images.at(2).width()), images.at(2));
        QCOMPARE(missingNames(*runs, gameLabels()), QString());
        QVERIFY(images.at(2).height() > Games * QFontMetrics(QFont()).height());
    }

    void emptyChartsSayWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on screen") << "screen";
        QTest::newRow("in the PDF") << "pdf";
        QTest::newRow("in the HTML") << "html";
    }
    void emptyChartsSayWhy()
    {
        QFETCH(QString, where);
        // Nothing is typed in this test, so the workbook has neither batters nor pitchers with
        // figures.
        const Workbook &book = shown.window->workbook();
        if (where == u"screen") {
            SeasonReportWindow *report = openReport();
            QVERIFY(report);
            for (const SheetKind kind : {SheetKind::Batting, SheetKind::Pitching}) {
                // Brings the sheet's tab to the front, so that its chart is laid out before its
                // sentence is looked for.
                report->showSheet(kind);
                const auto *view = report->findChild<QChartView *>(
                    kind == SheetKind::Batting ? "battingchart" : "pitchingchart");
                QTRY_VERIFY(saysSentence(*view->chart(),
                                         kind == SheetKind::Batting ? NoBatter : NoPitcher));
            }
        } else if (where == u"pdf") {
            const QString text = pdfText(reportfiles::reportPdf(book), folder.path());
            if (text.isEmpty())
                QSKIP("pdftotext (poppler-utils) is not installed");
            QVERIFY2(text.contains(NoBatter) && text.contains(NoPitcher), qPrintable(text));
        } else {
            const QList<QImage> images = htmlImages(reportfiles::reportHtml(book));
            QCOMPARE(images.size(), 2);
            // Charts made from empty data stand in for those of the empty workbook. The equal
            // pictures show that the page holds the same, and the sentence can then be read from
            // the chart's items, which a picture does not have.
            const auto batting = reportcharts::battingChart({});
            const auto pitching = reportcharts::pitchingChart({});
            QCOMPARE(reportcharts::chartImage(*batting, images.at(0).width()), images.at(0));
            QCOMPARE(reportcharts::chartImage(*pitching, images.at(1).width()), images.at(1));
            QVERIFY(saysSentence(*batting, NoBatter));
            QVERIFY(saysSentence(*pitching, NoPitcher));
        }
    }
};

TALLYHAND_TEST(ReportChartsTest)
#include "tst_reportcharts.moc"
