#include "gridview.h"

#include "geometry.h"
#include "grid.h"
#include "gridheader.h"
#include "keyfilter.h"

#include <QHash>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleOptionHeader>
#include <QtMath>

namespace {

// The count columns are narrow; a slightly smaller heading font keeps them narrow.
constexpr qreal HeadingFontScale = 0.85;

QFont headingFont(const QFont &cellFont)
{
    QFont heading = cellFont;
    if (cellFont.pointSizeF() > 0)
        heading.setPointSizeF(cellFont.pointSizeF() * HeadingFontScale);
    else
        heading.setPixelSize(qMax(1, qRound(cellFont.pixelSize() * HeadingFontScale)));
    return heading;
}

// The width a header section needs to show the text whole, as its style lays it out.
int measureHeaderWidth(const QHeaderView &header, int section, const QString &text)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = header.orientation();
    option.section = section;
    option.text = text;
    const QStyle *style = header.style();
    const int styled =
        style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
    const int margins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
    return qMax(styled, header.fontMetrics().horizontalAdvance(text) + margins);
}

// Measured once for each text, font and style, and shared by every sheet's headers; the
// context says which font and style.
int headerWidthFor(const QHeaderView &header, int section, const QString &text,
                   const QString &context)
{
    if (text.isEmpty())
        return 0;
    static QHash<QString, int> measured;
    const QString key = context + text;
    if (const auto known = measured.constFind(key); known != measured.cend())
        return *known;
    return *measured.insert(key, measureHeaderWidth(header, section, text));
}

} // namespace

const QString &MeasureContext::of(const QWidget &widget, int more)
{
    if (prefix_.isEmpty() || widget.style() != style_ || widget.style()->name() != styleName_
        || widget.font() != font_ || more != more_) {
        style_ = widget.style();
        styleName_ = style_->name();
        font_ = widget.font();
        more_ = more;
        prefix_ = styleName_ + u'\n' + font_.key() + u'\n' + QString::number(more_) + u'\n';
    }
    return prefix_;
}

int characterCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keycode::Enter;
    case Qt::Key_Tab:
        return event.modifiers() & Qt::ShiftModifier ? keycode::BackTab : keycode::Tab;
    case Qt::Key_Backtab: return keycode::BackTab;
    case Qt::Key_Backspace: return keycode::Backspace;
    case Qt::Key_Escape: return keycode::Escape;
    case Qt::Key_Delete: return -1;
    default: break;
    }
    // Alt with a letter belongs to the menus; it types nothing into a cell.
    if (event.modifiers() & Qt::AltModifier)
        return -1;
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    return text.at(0).unicode();
}

GridView::GridView(Grid &grid, QWidget *parent)
    : QTableView(parent)
    , grid_(grid)
{
    setObjectName(QStringLiteral("Grid1"));
    auto *headings = new GridHeader(Qt::Horizontal, this);
    auto *rowNumbers = new GridHeader(Qt::Vertical, this);
    setHorizontalHeader(headings);
    setVerticalHeader(rowNumbers);
    // Letters composed by an input method (dead keys, compose) arrive as committed text.
    acceptInputMethod();
    setModel(&grid);
    setRowHidden(0, true);
    setColumnHidden(0, true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitToFont();
    headings->startMeasuring();
    rowNumbers->startMeasuring();

    connect(&grid, &Grid::currentCellChanged, this, &GridView::showGridCursor);
    connect(&grid, &Grid::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    fitColumns(first, last);
                else
                    fitColumn(0);
            });
    showGridCursor(grid.row(), grid.column());
}

void GridView::setColumnFit(int column, int twips, const QStringList &samples)
{
    if (ColumnFit *fit = fitOf(column)) {
        *fit = {twips, samples};
        fitColumn(column);
    }
}

GridView::ColumnFit *GridView::fitOf(int column)
{
    if (column < 0 || column >= grid_.columnCount())
        return nullptr;
    if (column >= fits_.size())
        fits_.resize(column + 1);
    return &fits_[column];
}

// Every sheet measures the same samples in the same font and style: each text is measured
// once for each of them, and the width shared.
int GridView::cellWidthFor(const QString &text) const
{
    static QHash<QString, int> measured;
    const QString key = cellContext_.of(*this, showGrid() ? 1 : 0) + text;
    if (const auto known = measured.constFind(key); known != measured.cend())
        return *known;
    return *measured.insert(key, measureCellWidth(text));
}

int GridView::measureCellWidth(const QString &text) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int styled =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1);
    const int measured = qCeil(QFontMetricsF(font()).horizontalAdvance(text)) + margins;
    // The grid line is drawn inside the cell, at its right edge.
    const int gridLine = showGrid() ? 1 : 0;
    return qMax(styled, measured) + gridLine;
}

// Compact rows, so that a whole team of 25 fits on a screen, and the smaller heading font.
void GridView::fitToFont()
{
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setFont(headingFont(font()));
}

void GridView::fitColumns(int first, int last)
{
    for (int column = qMax(first, 0); column <= last && column < fits_.size(); ++column)
        fitColumn(column);
}

const QString &GridView::headerContext(const QHeaderView &header)
{
    const bool horizontal = header.orientation() == Qt::Horizontal;
    return headerContexts_[horizontal ? 1 : 0].of(header,
                                                  header.logicalDpiX() * 2 + int(horizontal));
}

// The row numbers in column 0 are the vertical header's; the headings are the horizontal one's.
void GridView::fitColumn(int column)
{
    if (column < 0 || column >= fits_.size())
        return;
    const ColumnFit &fit = fits_.at(column);
    int width = twipsToPixelsX(*this, fit.twips);
    if (column == 0) {
        for (int row = Grid::FirstPlayerRow; row < grid_.rowCount(); ++row)
            width = qMax(width, headerWidthFor(*verticalHeader(), row, grid_.text(row, 0),
                                               headerContext(*verticalHeader())));
        verticalHeader()->setFixedWidth(width);
        return;
    }
    width = qMax(width, headerWidthFor(*horizontalHeader(), column, grid_.text(0, column),
                                       headerContext(*horizontalHeader())));
    for (const QString &sample : fit.samples)
        width = qMax(width, cellWidthFor(sample));
    setColumnWidth(column, width);
}

// Widths follow the font and the style, measured once for each change of them.
void GridView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitToFont();
        fitColumns(0, int(fits_.size()) - 1);
    }
}

QRect GridView::usedArea() const
{
    const int frame = 2 * frameWidth();
    const int width = frame + verticalHeader()->width() + horizontalHeader()->length();
    const int height = frame + horizontalHeader()->height() + verticalHeader()->length();
    return QRect(0, 0, qMin(width, this->width()), qMin(height, this->height()));
}

// A current cell in row 0 or column 0 shows no cursor.
void GridView::showGridCursor(int row, int column)
{
    if (row == 0 || column == 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex cell = model()->index(row, column);
    if (currentIndex() != cell)
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

// The base class takes input method text only into cells it would edit in an editor of its
// own, and says so again on every focus and cursor move; here the sheet edits every cell.
void GridView::acceptInputMethod()
{
    setAttribute(Qt::WA_InputMethodEnabled);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    acceptInputMethod();
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    acceptInputMethod();
    if (current.isValid() && current.row() > 0 && current.column() > 0)
        grid_.setCurrentCell(current.row(), current.column());
}

// Tab belongs to the sheet's key filter, not to focus navigation.
bool GridView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    const int code = characterCode(*event);
    if (code >= 0) {
        event->accept();
        emit characterTyped(code, event->text());
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Text the input method composes (an accented letter, say) comes committed, not as key
// presses: each character of it goes to the sheet as a typed key would.
void GridView::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    const QString committed = event->commitString();
    for (qsizetype i = 0; i < committed.size();) {
        const qsizetype length =
            committed.at(i).isHighSurrogate() && i + 1 < committed.size() ? 2 : 1;
        const QString character = committed.mid(i, length);
        emit characterTyped(int(character.toUcs4().value(0)), character);
        i += length;
    }
}

void GridView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat()) {
        event->accept();
        emit deleteReleased();
        return;
    }
    QTableView::keyReleaseEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid())
        return;
    grid_.setCurrentCell(cell.row(), cell.column());
    emit cellDoubleClicked();
}
