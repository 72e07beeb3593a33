/*
 * Shows the game lines and turns keys into cursor moves or signals, while the delegate paints the
 * typed value and the season value in one cell. A key press passes through event, which keeps Tab
 * from the focus chain, to keyPressEvent, which moves the cursor through goTo or emits
 * characterTyped, cellCleared or refused. The view never writes to the model itself; whoever
 * receives the signals does, and the model's dataChanged brings the new text back to the screen.
 * Column widths and row height come from fitColumns, which runs at construction and again when the
 * font or the style changes.
 */
#include "gamelinesview.h"

#include "gamelinesmodel.h"
#include "groupedheader.h"
#include "keyfilter.h"
#include "sheetprofile.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr qreal SeasonFontScale = 0.85;

// The widest value a column takes in one game, to size it by.
QString widestValue(int column)
{
    const std::optional<std::size_t> game = GameLinesModel::gameColumnAt(column);
    if (!game)
        return QString(MaxTypedNameLength * 2 / 3, u'n'); // most names are no wider
    const GameColumn &each = gameColumns().at(*game);
    // The season value below it can reach 999.
    return each.kind == GameValueKind::Outs ? QStringLiteral("99.2") : QStringLiteral("999");
}

QList<GroupedHeader::Group> sheetGroups()
{
    QList<GroupedHeader::Group> groups;
    for (const SheetKind kind : AllSheetKinds) {
        const GameColumnRange range = gameColumnsOf(kind);
        // The range's end is exclusive but a header group's last column is inclusive, hence the
        // end - 1: game columns 5 up to 9 become table columns 6 to 9.
        groups.append({GameLinesModel::tableColumnOf(range.first),
                       GameLinesModel::tableColumnOf(range.end - 1), sheetProfile(kind).caption});
    }
    return groups;
}

} // namespace

GameLinesView::GameLinesView(GameLinesModel &lines, QWidget *parent)
    : QTableView(parent)
    , lines_(lines)
    , header_(new GroupedHeader(this))
{
    setObjectName(QStringLiteral("GameLines"));
    setAttribute(Qt::WA_InputMethodEnabled);
    // The grouped header must be in place before fitColumns measures headings with it, and the
    // model and groups must be set by then too, as the widths depend on both.
    setHorizontalHeader(header_);
    setModel(&lines);
    setItemDelegate(new GameCellDelegate(this));
    header_->setGroups(sheetGroups());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    fitColumns();
}

void GameLinesView::fitColumns()
{
    verticalHeader()->setDefaultSectionSize(GameCellDelegate::rowHeight(font()));
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2);
    // Each width is set afresh here, not grown from the old one, so a smaller font can narrow the
    // columns again. The steps below only widen.
    for (int column = 0; column <= GameLinesModel::lastColumn(); ++column)
        setColumnWidth(column,
                       qMax(header_->headingWidth(column),
                            fontMetrics().horizontalAdvance(widestValue(column)) + margins));
    // The name column also as wide as the longest name listed.
    for (int row = 0; row < lines_.rowCount(); ++row)
        setColumnWidth(
            GameLinesModel::NameColumn,
            qMax(columnWidth(GameLinesModel::NameColumn),
                 fontMetrics().horizontalAdvance(lines_.text(row, GameLinesModel::NameColumn))
                     + margins));
    // A group whose title is wider than its columns widens them alike.
    for (const GroupedHeader::Group &group : header_->groups()) {
        int width = 0;
        for (int column = group.first; column <= group.last; ++column)
            width += columnWidth(column);
        const int missing = header_->titleWidth(group) - width;
        const int columns = group.last - group.first + 1;
        // The shortfall is divided rounding up, so the columns together are never narrower than
        // the title: 10 pixels missing over 4 columns gives (10 + 3) / 4 = 3 each, 12 in all.
        for (int column = group.first; missing > 0 && column <= group.last; ++column)
            setColumnWidth(column, columnWidth(column) + (missing + columns - 1) / columns);
    }
}

QSize GameLinesView::sizeFor(int rows) const
{
    const int frame = 2 * frameWidth();
    // Room for the vertical scroll bar is counted even when none shows, so that its appearing does
    // not hide part of the last column.
    const int width = frame + header_->length() + verticalScrollBar()->sizeHint().width();
    const int height =
        frame + header_->sizeHint().height() + rows * verticalHeader()->defaultSectionSize();
    return {width, height};
}

void GameLinesView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

void GameLinesView::goTo(int row, int column)
{
    const QModelIndex cell = lines_.index(row, column);
    // The model gives an invalid index for a row or column outside the table, so callers may pass
    // such a cell and the cursor stays where it is.
    if (!cell.isValid())
        return;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

bool GameLinesView::isCountCell() const
{
    return GameLinesModel::gameColumnAt(currentIndex().column()).has_value();
}

void GameLinesView::moveAlongRow(bool back)
{
    const int row = currentIndex().row();
    const int column = currentIndex().column() + (back ? -1 : 1);
    // Inside the row the move is one column; at either end it wraps to the neighbouring row.
    // Before the first cell and after the last there is nowhere to wrap to, and the cursor simply
    // stays.
    if (column >= 0 && column <= GameLinesModel::lastColumn())
        goTo(row, column);
    else if (back && row > 0)
        goTo(row - 1, GameLinesModel::lastColumn());
    else if (!back && row + 1 < lines_.rowCount())
        goTo(row + 1, GameLinesModel::NameColumn);
}

// To the first column of the next sheet's group, or of this one's or the one before.
void GameLinesView::moveToSheet(bool back)
{
    const int column = currentIndex().column();
    // Going back starts from the name column, so it always has a target; going forward starts from
    // -1, which still standing after the loop means no group lies further right.
    int target = back ? 0 : -1;
    // The groups must run from left to right: forward keeps the first match, back lets later
    // matches overwrite earlier ones. With groups starting at 1, 9 and 14, column 11 goes back to
    // 9 and forward to 14, column 9 goes back to 1, and column 1 goes back to the name.
    for (const GroupedHeader::Group &group : header_->groups()) {
        if (!back && group.first > column && target < 0)
            target = group.first;
        if (back && group.first < column)
            target = group.first;
    }
    if (target < 0) {
        emit refused();
        return;
    }
    goTo(currentIndex().row(), target);
}

bool GameLinesView::moveToHeading(QChar letter)
{
    const QChar wanted = letter.toLower();
    // The search starts right of the cursor and does not wrap, so pressing the same letter again
    // steps to the next match, and after the last one the result is false.
    for (int column = currentIndex().column() + 1; column <= GameLinesModel::lastColumn();
         ++column) {
        const QString heading =
            lines_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!heading.isEmpty() && heading.front().toLower() == wanted) {
            goTo(currentIndex().row(), column);
            return true;
        }
    }
    return false;
}

// Tab belongs to the table's own moves, not to the dialog's focus chain.
bool GameLinesView::event(QEvent *event)
{
    // QWidget::event would use Tab to change the focus before keyPressEvent saw it, so the key is
    // delivered here directly. With Ctrl or Alt held it takes the usual path.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GameLinesView::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that keypad keys match the exact comparison with
    // ControlModifier below. Shift does not stop a key from being plain, since capitals need it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Accepted up front, so the cases that return have consumed the key; the paths that pass it on
    // call ignore() first.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Tab: moveAlongRow(modifiers & Qt::ShiftModifier); return;
    case Qt::Key_Backtab: moveAlongRow(true); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            // On the last row Enter does nothing but is still consumed, so it does not reach the
            // dialog and press its default button.
            if (currentIndex().row() + 1 < lines_.rowCount())
                goTo(currentIndex().row() + 1, GameLinesModel::tableColumnOf(0));
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        if (modifiers == Qt::ControlModifier) {
            moveToSheet(event->key() == Qt::Key_Left);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (plain) {
            emit cellCleared();
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (plain) {
            emit characterTyped(keycode::Backspace, {});
            return;
        }
        break;
    case Qt::Key_Escape: event->ignore(); return; // the dialog's Cancel
    default: break;
    }
    const QString text = event->text();
    if (plain && !text.isEmpty() && text.front().isPrint()) {
        // In a count cell a letter is a move, not input, and is never sent on as typed; digits and
        // other printable characters are. In the name column letters are typed like the rest.
        if (isCountCell() && text.front().isLetter()) {
            if (!moveToHeading(text.front()))
                emit refused();
            return;
        }
        emit characterTyped(int(text.toUcs4().value(0)), text);
        return;
    }
    // What is left, such as the plain arrow keys, goes to the table's own navigation. Ignored
    // beforehand, a key the table does not take can travel on to the parent.
    event->ignore();
    QTableView::keyPressEvent(event);
}

// Text an input method composes (an accented letter of a name) comes committed: each of its
// characters is typed as a key would be.
void GameLinesView::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    // Only committed text counts; text still being composed emits nothing. Converting to UCS-4
    // makes a character outside the basic plane one signal, not two halves of a surrogate pair.
    const QList<uint> characters = event->commitString().toUcs4();
    for (const uint character : characters)
        emit characterTyped(int(character),
                            QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1));
}

void GameLinesView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The base handler can switch input methods off when the current cell is not editable, and the
    // model marks no cell editable, so the attribute is set again after it.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The delegate fills or outlines the selected cell by the view's focus, so that cell must be
    // repainted when the focus comes or goes.
    viewport()->update(visualRect(currentIndex()));
}

// The cursor's cell shows whether the keys go to it.
void GameLinesView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update(visualRect(currentIndex()));
}

QFont GameCellDelegate::seasonFont(const QFont &cellFont)
{
    QFont season = cellFont;
    // A font sized in pixels reports a point size of -1, so whichever unit is in use gets scaled:
    // 10 points become 8.5, and 13 pixels become 11. The lower bound of 1 keeps the pixel size
    // valid.
    if (cellFont.pointSizeF() > 0)
        season.setPointSizeF(cellFont.pointSizeF() * SeasonFontScale);
    else
        season.setPixelSize(qMax(1, qRound(cellFont.pixelSize() * SeasonFontScale)));
    return season;
}

int GameCellDelegate::rowHeight(const QFont &cellFont)
{
    // The extra 6 pixels cover the 2 that paint leaves free at the top and at the bottom, with 2
    // to spare.
    return QFontMetrics(cellFont).height() + QFontMetrics(seasonFont(cellFont)).height() + 6;
}

void GameCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString typed = cell.text;
    // The style draws only the background and the focus mark; with the text left in, it would draw
    // the typed value a second time, centred over both lines.
    cell.text.clear();
    // While the keyboard is in a header field, the cursor's cell is outlined, not filled: the
    // filled cell says where the keys go.
    const auto *view = qobject_cast<const QAbstractItemView *>(cell.widget);
    const bool elsewhere = (cell.state & QStyle::State_Selected) && view && !view->hasFocus();
    if (elsewhere) {
        cell.state &= ~QStyle::State_Selected;
        // The view has filled the cell's panel as selected already.
        painter->fillRect(cell.rect, cell.palette.brush(QPalette::Base));
    }
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (elsewhere) {
        painter->save();
        painter->setPen(QPen(cell.palette.color(QPalette::Highlight), 2));
        // Moved in by 1 pixel, the 2 pixel pen stays within the cell and does not mark its
        // neighbours.
        painter->drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

    // Read after the outlined case has cleared the flag, so an outlined cell gets the normal text
    // colour on the normal background.
    const bool selected = cell.state & QStyle::State_Selected;
    const QColor ink = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor paper = cell.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    // The season line is quieter than the typed one, yet readable on either palette.
    QColor quiet = ink;
    // A blend of 60% text colour and 40% background: black on white gives 0.4 in each channel, a
    // dark grey, and white on black gives 0.6.
    quiet.setRgbF(0.6f * ink.redF() + 0.4f * paper.redF(),
                  0.6f * ink.greenF() + 0.4f * paper.greenF(),
                  0.6f * ink.blueF() + 0.4f * paper.blueF());

    const QRect area = cell.rect.adjusted(3, 2, -3, -2);
    // The typed line takes exactly its font's height from the top and the season line gets the
    // rest, so an empty typed value does not move the season value up.
    const int typedHeight = QFontMetrics(cell.font).height();
    const Qt::Alignment across = cell.displayAlignment & Qt::AlignHorizontal_Mask;
    painter->save();
    painter->setPen(ink);
    painter->setFont(cell.font);
    painter->drawText(QRect(area.left(), area.top(), area.width(), typedHeight),
                      across | Qt::AlignVCenter, typed);
    painter->setPen(quiet);
    painter->setFont(seasonFont(cell.font));
    painter->drawText(
        QRect(area.left(), area.top() + typedHeight, area.width(), area.height() - typedHeight),
        across | Qt::AlignVCenter, index.data(GameLinesModel::SeasonRole).toString());
    painter->restore();
}

QSize GameCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    hint.setHeight(rowHeight(option.font));
    return hint;
}
