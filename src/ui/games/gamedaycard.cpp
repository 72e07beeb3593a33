/*
 * Draws a dugout card on a page of any size and can write it as a PDF. The card is laid out in its
 * own space of 730 by 530 units: a header across the top, the batting order and pitch limits at
 * the left, and the grid of innings at the right. paint() fits that space to the page by moving,
 * turning and scaling the painter, then lets CardPainter draw. Names are measured first to find a
 * type size that fits, and drawText() deals with those still too long.
 */
#include "gamedaycard.h"

#include "localpagesize.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

class CardText
{
    Q_DECLARE_TR_FUNCTIONS(DugoutCard)
};

// The card is laid out in points on a sheet no larger than the printable part of Letter or A4
// turned landscape (10 mm margins: 734 by 555 and 785 by 538 points), then fitted to the page:
// on either the type is at least as large as it is laid out.
constexpr double CardWidth = 730;
constexpr double CardHeight = 530;
constexpr double MarginMillimetres = 10;
// The rule under the header lies 4 above this height and both columns start 4 below it, at 48.
constexpr double HeaderHeight = 44;
constexpr double OrderWidth = 200;
constexpr double NameLeft = 57; // the batting order's names, after the spot and the number
constexpr double Gap = 8;
// The innings start at 200 + 8 + 40 = 248, which leaves 482 for their columns.
constexpr double PositionColumn = 40;
constexpr double LargestName = 15;

QFont fontOf(double size, bool bold = false)
{
    QFont font;
    // Sized in pixels, so that one pixel is one card unit and the painter's scale enlarges type
    // and boxes alike. A point size would depend on the device's resolution. The floor of 1 is
    // there because Qt takes no pixel size of 0 or less.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}

double widthOf(const QString &text, double size, bool bold = false)
{
    return QFontMetricsF(fontOf(size, bold)).horizontalAdvance(text);
}

// The one type size, from `largest` down to `smallest`, in which every text fits the width:
// a column of names reads best in one size.
double sizeToFit(const QStringList &texts, double width, double largest, double smallest,
                 bool bold = false)
{
    double size = largest;
    const auto fits = [&](double at) {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString &text) { return widthOf(text, at, bold) <= width; });
    };
    // Stops at the first size that fits, or at the lower limit even if a text is still too wide,
    // so callers must cope with overflow. With no texts the largest size is returned.
    while (size > smallest && !fits(size))
        size -= 0.5;
    return size;
}

// A name as a card writes it when it is too long: the first name and the last name's initial,
// "Casey S.".
QString shortName(const QString &name)
{
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    // A single word has no last name to shorten. From three words the middle ones drop out: "Mary
    // Ann Smith" becomes "Mary S."
    if (words.size() < 2)
        return name;
    return words.first() + u' ' + words.last().front() + u'.';
}

// The text in the box in that size: on one line where it fits, on two where the box has room
// for them, else shortened as a card writes a name, and cut with an ellipsis only when even
// that is too long.
void drawText(QPainter &painter, const QRectF &box, const QString &text, double size,
              Qt::Alignment alignment, bool bold = false)
{
    const QFont font = fontOf(size, bold);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width()) {
        painter.drawText(box, int(alignment | Qt::AlignVCenter), text);
        return;
    }
    // The wrapped text is measured against the box, so a box one row high usually turns it down
    // and one of two rows takes it. The extra 1 in height allows for rounding, and the width test
    // catches a single word wider than the box.
    const QRectF twoLines = metrics.boundingRect(box, int(alignment | Qt::TextWordWrap), text);
    if (text.contains(u' ') && twoLines.height() <= box.height() + 1
        && twoLines.width() <= box.width()) {
        painter.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextWordWrap), text);
        return;
    }
    const QString shortened = shortName(text);
    painter.drawText(box, int(alignment | Qt::AlignVCenter),
                     metrics.elidedText(shortened, Qt::ElideRight, box.width()));
}

// The text in the largest size that fits the box's width, down to `smallest`.
void drawFitted(QPainter &painter, const QRectF &box, const QString &text, double largest,
                double smallest, Qt::Alignment alignment, bool bold = false)
{
    drawText(painter, box, text, sizeToFit({text}, box.width(), largest, smallest, bold), alignment,
             bold);
}

// Draws one card in card units. It keeps references, so the painter and the card must outlive it;
// paint() uses it as a temporary.
class CardPainter
{
public:
    CardPainter(QPainter &painter, const DugoutCard &card)
        : painter_(painter)
        , card_(card)
    {}

    void paint()
    {
        // paintHeader() puts this black pen back after its rule, while paintGrid() leaves a grey
        // one behind. A part added after the grid must set its own pen.
        painter_.setPen(Qt::black);
        paintHeader();
        paintBattingOrder();
        paintGrid();
    }

private:
    void paintHeader()
    {
        // The line is 36 high; the team gets the left half, 365 wide, and the date with the
        // opponent the right half.
        const QRectF line(0, 0, CardWidth, HeaderHeight - 8);
        drawFitted(painter_, line.adjusted(0, 0, -CardWidth / 2, 0), card_.team, 24, 14,
                   Qt::AlignLeft, true);
        QString game = QLocale().toString(card_.date, QLocale::LongFormat);
        if (!card_.opponent.isEmpty())
            game = CardText::tr("%1 against %2").arg(game, card_.opponent);
        drawFitted(painter_, line.adjusted(CardWidth / 2, 0, 0, 0), game, 18, 12, Qt::AlignRight,
                   true);
        painter_.setPen(QPen(Qt::black, 1.5));
        painter_.drawLine(QPointF(0, HeaderHeight - 4), QPointF(CardWidth, HeaderHeight - 4));
        painter_.setPen(Qt::black);
    }

    void paintBattingOrder()
    {
        double y = HeaderHeight + 4;
        // The 3 covers two headings and the half row between the lists, with half a row to spare.
        // Twelve batters and four limits make 19 lines; 482 / 19 is about 25.4, which is held to
        // 24.
        const double lines = double(card_.battingOrder.size() + card_.pitchLimits.size() + 3);
        const double row = std::clamp((CardHeight - y) / lines, 16.0, 24.0);
        // std::clamp needs its lower bound no higher than the upper, so SmallestNameSize must not
        // exceed LargestName. A row of 24 gives 17.28, held to 15.
        const double largest = std::clamp(row * 0.72, dugoutcard::SmallestNameSize, LargestName);
        QStringList names;
        for (const DugoutCard::Batter &batter : card_.battingOrder)
            names << batter.name;
        const double size =
            sizeToFit(names, OrderWidth - NameLeft, largest, dugoutcard::SmallestNameSize);
        drawText(painter_, {0, y, OrderWidth, row}, CardText::tr("Batting order"), largest + 1,
                 Qt::AlignLeft, true);
        y += row;
        int spot = 0;
        for (const DugoutCard::Batter &batter : card_.battingOrder) {
            // The spot ends at 20, the player's number runs from 24 to 55 and the name starts at
            // 57, so the three do not touch.
            drawText(painter_, {0, y, 20, row}, QString::number(++spot), size, Qt::AlignRight);
            drawFitted(painter_, {24, y, NameLeft - 26, row},
                       batter.number.isEmpty() ? QString() : u'#' + batter.number, size,
                       dugoutcard::SmallestNameSize - 2, Qt::AlignLeft);
            drawText(painter_, {NameLeft, y, OrderWidth - NameLeft, row}, batter.name, size,
                     Qt::AlignLeft);
            y += row;
        }
        if (card_.pitchLimits.isEmpty())
            return;
        y += row / 2;
        drawText(painter_, {0, y, OrderWidth, row}, CardText::tr("Pitch limits today"), largest + 1,
                 Qt::AlignLeft, true);
        y += row;
        QStringList limits;
        for (const DugoutCard::PitchLimit &limit : card_.pitchLimits)
            limits << CardText::tr("%1: %2").arg(limit.name, limit.limit);
        // The search starts from the names' size, so the limits are not set larger than the
        // batting order.
        const double limitSize = sizeToFit(limits, OrderWidth, size, dugoutcard::SmallestNameSize);
        for (const QString &text : limits) {
            // A limit too wide for one line gets a box of two rows, which gives drawText() the
            // room to wrap it.
            const double height = widthOf(text, limitSize) <= OrderWidth ? row : 2 * row;
            drawText(painter_, {0, y, OrderWidth, height}, text, limitSize, Qt::AlignLeft);
            y += height;
        }
    }

    void paintGrid()
    {
        const double left = OrderWidth + Gap;
        const double top = HeaderHeight + 4;
        // At least one inning, as the column width is divided by this number.
        const int innings = qMax(1, card_.innings);
        qsizetype benchRows = 0;
        QStringList names;
        // The bench is listed by inning and the fielders by position. The longest bench sets the
        // number of rows, and all the names go into one list so that the whole grid shares one
        // size.
        for (const QStringList &sitting : card_.bench) {
            benchRows = qMax(benchRows, sitting.size());
            names << sitting;
        }
        for (const QStringList &playing : card_.fielders)
            names << playing;
        // One row for the innings, one for each position and bench seat, and half a row for the
        // gap above the bench. Nine positions and eight on the bench make 18.5 rows of about 26;
        // with three on the bench the rows reach the cap of 30.
        const double rows = double(1 + card_.positions.size() + benchRows) + 0.5;
        const double row = std::min(30.0, (CardHeight - top) / rows);
        const double column = (CardWidth - left - PositionColumn) / innings;
        const double largest = std::clamp(row * 0.6, dugoutcard::SmallestNameSize, LargestName);
        // The 4 matches cellOf() below, which leaves 2 free on both sides of a cell.
        const double size = sizeToFit(names, column - 4, largest, dugoutcard::SmallestNameSize);

        // The innings along the top.
        drawFitted(painter_, {left, top, PositionColumn, row}, CardText::tr("Inn."), largest, 8,
                   Qt::AlignLeft, true);
        for (int inning = 0; inning < innings; ++inning)
            drawText(painter_, {left + PositionColumn + inning * column, top, column, row},
                     QString::number(inning + 1), largest, Qt::AlignHCenter, true);
        double y = top + row;
        painter_.setPen(QPen(Qt::black, 1));
        painter_.drawLine(QPointF(left, y), QPointF(CardWidth, y));
        // y is captured by reference, so the cell follows the row as y moves down.
        const auto cellOf = [&](int inning) {
            return QRectF(left + PositionColumn + inning * column + 2, y, column - 4, row);
        };
        for (qsizetype position = 0; position < card_.positions.size(); ++position) {
            // The shading goes down before the row's text, which it would otherwise cover.
            if (position % 2 == 1)
                painter_.fillRect(QRectF(left, y, CardWidth - left, row), QColor(232, 232, 232));
            drawFitted(painter_, {left + 2, y, PositionColumn - 2, row},
                       card_.positions.at(position), largest, 8, Qt::AlignLeft, true);
            // There must be a list of fielders for each position, but it may be short: value()
            // gives an empty text for an inning it lacks.
            for (int inning = 0; inning < innings; ++inning)
                drawText(painter_, cellOf(inning), card_.fielders.at(position).value(inning), size,
                         Qt::AlignHCenter);
            y += row;
        }
        // Without a bench the gap, the rule and the label are left out. The rule runs through the
        // middle of the half-row gap.
        if (benchRows > 0) {
            y += row / 2;
            painter_.drawLine(QPointF(left, y - row / 4), QPointF(CardWidth, y - row / 4));
            drawFitted(painter_, {left + 2, y, PositionColumn - 2, row}, CardText::tr("Bench"),
                       largest, 8, Qt::AlignLeft, true);
        }
        for (qsizetype seat = 0; seat < benchRows; ++seat) {
            // Innings with fewer on the bench than the longest leave their last cells empty.
            for (int inning = 0; inning < innings; ++inning)
                drawText(painter_, cellOf(inning), card_.bench.value(inning).value(seat), size,
                         Qt::AlignHCenter);
            y += row;
        }
        // The innings' columns ruled down the grid.
        painter_.setPen(QPen(QColor(150, 150, 150), 0.75));
        // One rule more than there are innings, to close the right edge at 730. They are drawn
        // last because y has then reached the bottom of the grid.
        for (int inning = 0; inning <= innings; ++inning) {
            const double x = left + PositionColumn + inning * column;
            painter_.drawLine(QPointF(x, top), QPointF(x, y));
        }
    }

    QPainter &painter_;
    const DugoutCard &card_;
};

} // namespace

namespace dugoutcard {

void paint(QPainter &painter, const QRect &page, const DugoutCard &card)
{
    painter.save();
    const bool upright = page.height() > page.width();
    // On an upright page the card's width runs along the page's height, so the two measures change
    // places.
    const double across = upright ? page.height() : page.width();
    const double down = upright ? page.width() : page.height();
    // The smaller ratio keeps the whole card on the page: 734 by 555 gives 1.005 across and 1.047
    // down, so 1.005 is used.
    const double scale = std::min(across / CardWidth, down / CardHeight);
    painter.translate(page.topLeft());
    if (upright) {
        // A quarter turn: the card's top runs down the page's right edge.
        painter.translate(page.width(), 0);
        painter.rotate(90);
    }
    // The offset that centres the card is in page units, so it must come before the scaling.
    painter.translate((across - CardWidth * scale) / 2, (down - CardHeight * scale) / 2);
    painter.scale(scale, scale);
    CardPainter(painter, card).paint();
    painter.restore();
}

QByteArray pdf(const DugoutCard &card, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before `bytes` is returned, so the
        // PDF is complete by then.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallyhand"));
        writer.setResolution(600);
        // The page is set up before the painter starts, so that the first page already has this
        // size, margins and orientation.
        setLocalPageSize(writer);
        writer.setPageMargins(
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter);
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        // The viewport is the area inside the margins in dots at 600 per inch; paint() scales the
        // card up to it.
        paint(painter, painter.viewport(), card);
    }
    return bytes;
}

} // namespace dugoutcard
