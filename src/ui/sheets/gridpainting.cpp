// How the grid view paints itself for printing: by hand, cell by cell, with the view's style
// and delegate, so that what reaches the printer is text and lines rather than a screen image.

#include "gridview.h"

#include "grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

// The font in the pixels the screen gives it, so that it keeps its size against the cells
// whatever resolution the painter works at.
QFont inScreenPixels(const QFont &font, const QWidget &widget)
{
    QFont pixels = font;
    pixels.setPixelSize(qMax(1, QFontInfo(QFont(font, &widget)).pixelSize()));
    return pixels;
}

struct Section {
    int index;
    QRect rect; // in the view's coordinates
};

QStyleOptionHeader::SectionPosition positionOf(qsizetype index, qsizetype count)
{
    if (count == 1)
        return QStyleOptionHeader::OnlyOneSection;
    if (index == 0)
        return QStyleOptionHeader::Beginning;
    return index + 1 == count ? QStyleOptionHeader::End : QStyleOptionHeader::Middle;
}

void paintHeaderSection(QPainter &painter, const QHeaderView &header, const QRect &rect,
                        int section, const QString &text,
                        QStyleOptionHeader::SectionPosition position)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state |= QStyle::State_Raised;
    if (header.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.orientation = header.orientation();
    option.rect = rect;
    option.section = section;
    option.text = text;
    option.textAlignment = header.defaultAlignment();
    option.iconAlignment = Qt::AlignVCenter;
    option.position = position;
    painter.save();
    painter.setFont(inScreenPixels(header.font(), header));
    header.style()->drawControl(QStyle::CE_Header, &option, &painter, &header);
    painter.restore();
}

} // namespace

void GridView::paintUsedArea(QPainter &painter) const
{
    const QRect area = usedArea();
    const QRect cells = viewport()->geometry();
    painter.save();
    painter.setClipRect(area);

    // The columns and rows the view shows, as far as the used area reaches.
    QList<Section> columns;
    for (int column = 0; column < grid_.columnCount(); ++column) {
        const int x = cells.left() + columnViewportPosition(column);
        if (isColumnHidden(column) || x >= area.right() || x + columnWidth(column) <= cells.left())
            continue;
        columns << Section{column, QRect(x, 0, columnWidth(column), 0)};
    }
    QList<Section> rows;
    for (int row = 0; row < grid_.rowCount(); ++row) {
        const int y = cells.top() + rowViewportPosition(row);
        if (isRowHidden(row) || y >= area.bottom() || y + rowHeight(row) <= cells.top())
            continue;
        rows << Section{row, QRect(0, y, 0, rowHeight(row))};
    }

    const QRect top = horizontalHeader()->geometry();
    const QRect left = verticalHeader()->geometry();
    paintHeaderSection(painter, *horizontalHeader(),
                       QRect(left.left(), top.top(), left.width(), top.height()), 0, QString(),
                       QStyleOptionHeader::OnlyOneSection);
    for (qsizetype at = 0; at < columns.size(); ++at) {
        const Section &column = columns.at(at);
        paintHeaderSection(painter, *horizontalHeader(),
                           QRect(column.rect.left(), top.top(), column.rect.width(), top.height()),
                           column.index, grid_.text(0, column.index),
                           positionOf(at, columns.size()));
    }
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const Section &row = rows.at(at);
        paintHeaderSection(painter, *verticalHeader(),
                           QRect(left.left(), row.rect.top(), left.width(), row.rect.height()),
                           row.index, grid_.text(row.index, 0), positionOf(at, rows.size()));
    }

    painter.fillRect(cells.intersected(area), palette().base());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font = inScreenPixels(font(), *this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    const int gridLine = showGrid() ? 1 : 0;
    // As the view paints its grid: each cell's last pixel column and row are the line.
    painter.setPen(
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    for (const Section &row : rows) {
        for (const Section &column : columns) {
            const QRect cell(column.rect.left(), row.rect.top(), column.rect.width(),
                             row.rect.height());
            option.rect = cell.adjusted(0, 0, -gridLine, -gridLine);
            itemDelegate()->paint(&painter, option, grid_.index(row.index, column.index));
            if (gridLine) {
                painter.drawLine(cell.topRight(), cell.bottomRight());
                painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            }
        }
    }
    painter.restore();
}
