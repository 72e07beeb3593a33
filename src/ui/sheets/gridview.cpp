#include "gridview.h"

#include "geometry.h"
#include "grid.h"
#include "keyfilter.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>

int characterCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keycode::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keycode::Tab;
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
    // Compact rows, so that a whole team of 25 fits on a screen.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The count columns are narrow; a slightly smaller heading font keeps "runs" whole.
    QFont headingFont = horizontalHeader()->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 0.85);
    horizontalHeader()->setFont(headingFont);

    connect(&grid, &Grid::currentCellChanged, this, &GridView::showGridCursor);
    showGridCursor(grid.row(), grid.column());
}

void GridView::setColumnWidthTwips(int column, int twips)
{
    if (column == 0)
        verticalHeader()->setFixedWidth(twipsToPixelsX(*this, twips));
    else
        setColumnWidth(column, twipsToPixelsX(*this, twips));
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

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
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
