/*
 * Adds to the shared sheet window what batting alone has: adding a typed number to a cell by
 * double-click, sorting by batting order, printing the lineup and opening the best-order dialog.
 * The constructor hangs the commands into the menus, and the sorts, the add and the printing work
 * directly on the sheet's grid().
 */
#include "battingsheet.h"

#include "battingcalc.h"
#include "battingorder.h"
#include "bestorderdialog.h"
#include "cellvalue.h"
#include "desktop.h"
#include "gridview.h"
#include "stepnames.h"
#include "waitcursor.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

BattingSheet::BattingSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(SheetKind::Batting, host, parent)
    , lineupName_(new QLineEdit(this))
{
    lineupName_->setObjectName(QStringLiteral("TNAME"));
    lineupName_->hide();
    addFileCommand(QStringLiteral("printbattingorder"), tr("Print Batting &Order"),
                   QKeySequence(Qt::CTRL | Qt::Key_O), [this] { printBattingOrder(); });
    addBattingOrderSorts();
    connect(&view(), &GridView::cellDoubleClicked, this,
            [this] { recordStep(stepname::addToField(), [this] { doubleClickAdd(); }); });
}

void BattingSheet::doubleClickAdd()
{
    Grid &cells = grid();
    // Heading rows and columns left of the names take no add, nor do the walks and strikeouts
    // columns.
    if (cells.row() < Grid::FirstPlayerRow || cells.column() < Grid::NameColumn
        || cells.column() == batting::Walks || cells.column() == batting::Strikeouts)
        return;
    const double current = cellvalue::roundedValue(cells.currentText());
    const std::optional<QString> entry =
        desktop().inputBox(this, sheettext::addPrompt(), sheettext::addTitle(), QString());
    // Cancelling counts as 0, and so does an entry that rounds to 0; both leave the cell as it is.
    const double added = entry ? cellvalue::roundedValue(*entry) : 0;
    if (added == 0)
        return;
    const double sum = current + added;
    // No range check here, but a number must stay a number the program can hold.
    if (!cellvalue::fitsInt32(added) || !cellvalue::fitsInt32(sum)) {
        desktop().beep();
        return;
    }
    cells.setCurrentText(cellvalue::plainNumber(sum));
    recalculateRow();
}

// The Sort menu's one-column sorts come from the sheet's table; the batting order's own sorts
// stand before and after them.
void BattingSheet::addBattingOrderSorts()
{
    QMenu *sort = sortMenu();
    // The one-column sorts are already in the menu here. The new action is first appended and then
    // moved before this one.
    QAction *first = sort->actions().value(0);
    QAction *byOrder =
        addStepCommand(sort, QStringLiteral("sortbattingorder"), tr("Sort by &Batting Order"), {},
                       [this] { sortByBattingOrder(); });
    sort->insertAction(first, byOrder);
    addStepCommand(sort, QStringLiteral("computerorder"), tr("&Computer Batting Order"), {},
                   [this] { computerBattingOrder(); });
    sort->addSeparator();
    addCommand(sort, QStringLiteral("bestbattingorder"), tr("Bes&t Batting Order..."), {},
               [this] { showBestOrder(); });
}

void BattingSheet::showBestOrder()
{
    // The dialog deletes itself on closing and the QPointer turns null, so the next call makes a
    // new one; an open one is just brought forward.
    if (!bestOrder_)
        bestOrder_ = new BestOrderDialog(workbook(), desktop(), this);
    bestOrder_->show();
    bestOrder_->raise();
    bestOrder_->activateWindow();
}

void BattingSheet::sortByBattingOrder()
{
    std::optional<Notice> failure;
    {
        // The block ends the wait cursor before a message is shown.
        WaitCursor wait;
        failure = SortByBattingOrder(grid());
    }
    if (failure)
        tell(*failure);
}

void BattingSheet::computerBattingOrder()
{
    WaitCursor wait;
    ComputerBattingOrder(grid());
}

void BattingSheet::printBattingOrder()
{
    if (!desktop().hasPrinter()) {
        tell({sheettext::noPrinter(), shortCaption(), NoticeIcon::Information});
        return;
    }
    const std::optional<int> copies = desktop().printDialog(this, tr("PRINT BATTING ORDER"));
    // No number of copies means the dialog was cancelled.
    if (!copies)
        return;
    WaitCursor wait;
    grid().setColumn(batting::Name);
    desktop().printLines(battingOrderLines(grid(), lineupName_->text(), *copies));
}
