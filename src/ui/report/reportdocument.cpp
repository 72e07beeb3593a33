/*
 * Paints the season report onto a paged device through a cursor that moves down the page.
 * paintReport opens the painter and sets the order of the parts, paintGames does the same for the
 * games, and PageWriter places each piece: it makes room, draws at the cursor, then moves past
 * what it drew. The painter's font is shared between pieces and stays as the last one left it, so
 * each piece sets its own size and weight before it measures or draws.
 */
#include "reportdocument.h"

#include "reportcharts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace reportdocument {

namespace {

// Lays the report out from the top of a page down, starting a new page when one is full.
class PageWriter
{
public:
    // The device's size and resolution are read once, here, so both must be set before a
    // PageWriter is made. A point is 1/72 inch: at 600 dots to the inch points_ is 8.33, and
    // points(6) gives 50 dots.
    PageWriter(QPagedPaintDevice &device, QPainter &painter)
        : device_(device)
        , painter_(painter)
        , points_(device.logicalDpiY() / 72.0)
        , page_(QPointF(0, 0), QSizeF(device.width(), device.height()))
        , y_(page_.top())
    {}

    qreal points(qreal size) const { return size * points_; }
    qreal width() const { return page_.width(); }
    // A whole page's height in the units charts are laid out in (LayoutWidth across).
    qreal chartRoom() const { return page_.height() * reportcharts::LayoutWidth / width(); }
    bool atTop() const { return y_ <= page_.top(); }

    void newPage()
    {
        device_.newPage();
        y_ = page_.top();
    }
    // Room for `height` more on this page, or a new one.
    void reserve(qreal height)
    {
        // A piece that starts at the top of a page never asks for another, since one taller than
        // the page would only leave an empty page behind it.
        if (y_ > page_.top() && y_ + height > page_.bottom())
            newPage();
    }
    void skip(qreal height) { y_ += height; }

    void heading(const QString &text, qreal size)
    {
        QFont font = painter_.font();
        font.setPointSizeF(size);
        font.setBold(true);
        const QFontMetricsF metrics(font, &device_);
        // Three lines are asked for though only 1.4 are used, so that a heading at the foot of a
        // page keeps some room beneath it.
        reserve(metrics.height() * 3);
        painter_.setFont(font);
        // Text drawn at a point stands on its baseline, so the ascent is added to bring its top to
        // the cursor.
        painter_.drawText(QPointF(page_.left(), y_ + metrics.ascent()), text);
        skip(metrics.height() * 1.4);
    }

    void paragraph(const QString &text, qreal size)
    {
        QFont font = painter_.font();
        font.setPointSizeF(size);
        font.setBold(false);
        painter_.setFont(font);
        // Measured with the painter's current font, which is why the font is set first. The
        // rectangle's huge height leaves the width as the only limit, and the flags must match
        // those of the drawing below for the height to hold.
        const QRectF bounds =
            painter_.boundingRect(QRectF(page_.left(), 0, width(), 1e9), Qt::TextWordWrap, text);
        reserve(bounds.height());
        painter_.drawText(QRectF(page_.left(), y_, width(), bounds.height()), Qt::TextWordWrap,
                          text);
        skip(bounds.height() + points(6));
    }

    void table(const season::ReportTable &table);
    void chart(QChart &chart);

private:
    void tableRow(const QStringList &cells, const QList<qreal> &widths, const QList<bool> &numeric,
                  const QFont &font, bool lineAbove);

    QPagedPaintDevice &device_;
    QPainter &painter_;
    qreal points_;
    QRectF page_;
    // Where the next piece starts, in the device's units.
    qreal y_;
};

// Each column as wide as its widest text; a table wider than the page is set smaller.
void PageWriter::table(const season::ReportTable &table)
{
    heading(table.title, 12);
    QFont font = painter_.font();
    font.setBold(false);
    QList<qreal> widths;
    // Tries 9 points, then 8.5 and so on, and stops at the first size whose columns fit the page.
    // The smallest tried is 5, whose widths are kept whatever their total; font and widths leave
    // the loop matching each other.
    for (qreal size = 9; size >= 5; size -= 0.5) {
        font.setPointSizeF(size);
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF plain(font, &device_);
        const QFontMetricsF strong(bold, &device_);
        widths = QList<qreal>(table.headings.size(), 0);
        const auto widen = [&](const QStringList &cells, const QFontMetricsF &metrics) {
            // Cells beyond the last heading are not measured. The 5 points added cover the 4 that
            // tableRow takes off as margins and leave one to spare.
            for (int column = 0; column < cells.size() && column < widths.size(); ++column)
                widths[column] =
                    qMax(widths[column], metrics.horizontalAdvance(cells.at(column)) + points(5));
        };
        widen(table.headings, strong);
        widen(table.totalRow, strong);
        for (const QStringList &row : table.rows)
            widen(row, plain);
        qreal total = 0;
        for (const qreal column : widths)
            total += column;
        if (total <= width())
            break;
    }
    QFont bold = font;
    bold.setBold(true);
    const QList<bool> numeric = season::numericColumns(table);
    tableRow(table.headings, widths, numeric, bold, false);
    for (const QStringList &row : table.rows) {
        // The break is made here, ahead of tableRow's own reserve, because only here are the
        // headings drawn again. The factor 1.3 must stay the same as in tableRow, or a row could
        // move to a new page without them.
        if (y_ + QFontMetricsF(font, &device_).height() * 1.3 > page_.bottom()) {
            newPage();
            tableRow(table.headings, widths, numeric, bold, false);
        }
        tableRow(row, widths, numeric, font, false);
    }
    if (!table.totalRow.isEmpty())
        tableRow(table.totalRow, widths, numeric, bold, true);
    skip(points(14));
}

void PageWriter::tableRow(const QStringList &cells, const QList<qreal> &widths,
                          const QList<bool> &numeric, const QFont &font, bool lineAbove)
{
    const QFontMetricsF metrics(font, &device_);
    const qreal height = metrics.height() * 1.3;
    reserve(height);
    painter_.setFont(font);
    if (lineAbove)
        painter_.drawLine(QPointF(page_.left(), y_), QPointF(page_.left() + width(), y_));
    qreal x = page_.left();
    // The widths decide how many cells are drawn: a row that is too short is filled with blanks,
    // as value() gives an empty string past the end, and surplus cells are left out.
    for (int column = 0; column < widths.size(); ++column) {
        const QRectF cell(x + points(2), y_, widths.at(column) - points(4), height);
        const Qt::Alignment align = numeric.value(column) ? Qt::AlignRight : Qt::AlignLeft;
        painter_.drawText(cell, align | Qt::AlignVCenter, cells.value(column));
        x += widths.at(column);
    }
    skip(height);
}

// As tall as its rows need at the page's width, set smaller only where that passes a page.
void PageWriter::chart(QChart &chart)
{
    // Scales the height from layout units to the page: a chart 360 high at a LayoutWidth of 720
    // becomes 2400 high on a page 4800 wide.
    const qreal height = qMin(
        width() * reportcharts::naturalHeight(chart) / reportcharts::LayoutWidth, page_.height());
    reserve(height);
    reportcharts::paintChart(chart, painter_, QRectF(page_.left(), y_, width(), height));
    skip(height + points(12));
}

// The Games tab on pages of their own: the runs chart in as many parts as it needs pages, so
// that each game keeps the room of its row.
void paintGames(PageWriter &page, const season::GamesSection &games,
                const season::SeasonCharts &charts)
{
    // Without this test a report already at the top of a page would get a blank one.
    if (!page.atTop())
        page.newPage();
    page.heading(games.title, 14);
    if (!games.none.isEmpty()) {
        page.paragraph(games.none, 10);
        return;
    }
    page.paragraph(games.record, 10);
    page.table(games.log);
    // At least one, which the loop below needs to move on. With 45 games and room for 20, parts
    // start at games 0, 20 and 40; with no games no runs chart is drawn.
    const qsizetype perPage = reportcharts::gamesFitting(page.chartRoom());
    for (qsizetype first = 0; first < charts.runsForByGame.size(); first += perPage)
        page.chart(*reportcharts::runsChart(charts, first, perPage));
    // A table without rows is left out here, as table() would still print its title and headings.
    for (const season::ReportTable *table : {&games.chosen.batting, &games.chosen.pitching})
        if (!table->rows.isEmpty())
            page.table(*table);
    page.chart(*reportcharts::ratesChart(charts));
    page.table(games.chosen.byGame);
    for (const season::ReportTable &table : games.notLogged)
        page.table(table);
    page.paragraph(games.coverage, 8);
}

} // namespace

bool paintReport(QPagedPaintDevice &device, const season::SeasonReport &report,
                 const season::SeasonCharts &charts)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter page(device, painter);
    page.heading(report.title, 16);
    for (const season::ReportTable &table : report.sheets) {
        page.table(table);
        if (!table.footnote.isEmpty())
            page.paragraph(table.footnote, 8);
    }
    page.table(report.leaders);
    page.paragraph(report.leadersFootnote, 8);

    page.chart(*reportcharts::battingChart(charts));
    page.chart(*reportcharts::pitchingChart(charts));
    paintGames(page, report.games, charts);
    // Ended by hand rather than by the destructor, so that the caller learns how finishing the
    // output went.
    return painter.end();
}

} // namespace reportdocument
