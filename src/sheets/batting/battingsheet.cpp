/*
 * Extends the shared sheet window for batting with a double-click add, two ways of ordering the
 * players and a printed lineup. battingProfile() supplies the settings the base class works from,
 * and the base class has built its grid and menus by the time this constructor adds commands to
 * them. Sorting and ordering work directly on the grid, and printing turns the grid into text
 * lines for the desktop.
 */
#include "battingsheet.h"

#include "battingcalc.h"
#include "battingorder.h"
#include "cellvalue.h"
#include "desktop.h"
#include "gridview.h"
#include "waitcursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

SheetProfile battingProfile()
{
    SheetProfile profile;
    profile.kind = SheetKind::Batting;
    // These columns hold calculated values: addToField refuses them and isCountColumn leaves them
    // out.
    profile.lockedColumns = {batting::Average, batting::OnBase, batting::Slugging};
    profile.recalc = RecalcBatting;
    profile.newItemCaption = QStringLiteral("&New  Team");
    profile.printItemCaption = QStringLiteral("&Print Batting Stats");
    profile.printTitle = QStringLiteral("PRINT TEAM STATS");
    profile.loadFilter = sheettext::teamDataFilter();
    profile.saveFilter = sheettext::teamDataFilter();
    // The names are filled in by position, so they must follow the order of SheetMenuNames. The
    // sixth, exitmenu, is the one addFileCommand looks up to place a new item above Exit.
    profile.names = {"filemenu", "newteam",      "loadteam",  "saveteam", "printteam", "exitmenu",
                     "additem",  "cascadeicons", "tileicons", "help",     "helpme"};
    profile.doubleClickAdds = true;
    return profile;
}

BattingSheet::BattingSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(battingProfile(), host, parent)
    , teamLabel_(new QLabel(this))
    , lineupName_(new QLineEdit(this))
{
    teamLabel_->setObjectName(QStringLiteral("Label1"));
    teamLabel_->hide();
    lineupName_->setObjectName(QStringLiteral("TNAME"));
    lineupName_->hide();
    addFileCommand(QStringLiteral("printbattingorder"), QStringLiteral("Print Batting &Order"),
                   QKeySequence(Qt::CTRL | Qt::Key_O), [this] { printBattingOrder(); });
    buildSortMenu();
    connect(&view(), &GridView::cellDoubleClicked, this, &BattingSheet::doubleClickAdd);
}

QString BattingSheet::teamLabel() const
{
    return teamLabel_->text();
}

void BattingSheet::setTeamLabel(const QString &baseName)
{
    teamLabel_->setText(baseName);
}

// Adds a typed number to the current cell and recalculates the row: 12 with an entry of 5 becomes
// 17. A cancelled box counts as 0, and 0 leaves the cell untouched. Unlike addToField, it accepts
// a sum below 0 or above MaxCount as long as it fits in 32 bits.
void BattingSheet::doubleClickAdd()
{
    Grid &cells = grid();
    if (cells.row() < Grid::FirstPlayerRow || cells.column() < Grid::NameColumn
        || cells.column() == batting::Walks || cells.column() == batting::Strikeouts)
        return;
    const double current = cellvalue::roundedValue(cells.currentText());
    const std::optional<QString> entry =
        desktop().inputBox(this, sheettext::addPrompt(), sheettext::addTitle(), QString());
    const double added = entry ? cellvalue::roundedValue(*entry) : 0;
    if (added == 0)
        return;
    // Both the entry and the sum are tested below, because the sum can fit when the entry does
    // not: -10 plus 2147483650 is 2147483640.
    const double sum = current + added;
    // No range check here, but a number must stay a number the program can hold.
    if (!cellvalue::fitsInt32(added) || !cellvalue::fitsInt32(sum)) {
        desktop().beep();
        return;
    }
    cells.setCurrentText(cellvalue::plainNumber(sum));
    recalculateRow();
}

void BattingSheet::buildSortMenu()
{
    QMenu *sort = addSheetMenu(QStringLiteral("options"), QStringLiteral("&Sort"));
    addCommand(sort, QStringLiteral("sortbattingorder"), QStringLiteral("Sort by &Batting Order"),
               {}, [this] { sortByBattingOrder(); });
    addSortCommands(sort,
                    {{"sortbyavg", "Sort by &Avg.", batting::Average, SortDirection::Descending},
                     {"sortbyobp", "Sort by &Obp%", batting::OnBase, SortDirection::Descending},
                     {"sortbyslg", "Sort by &Slg%", batting::Slugging, SortDirection::Descending}});
    addCommand(sort, QStringLiteral("computerorder"), QStringLiteral("&Computer Batting Order"), {},
               [this] { computerBattingOrder(); });
}

void BattingSheet::sortByBattingOrder()
{
    std::optional<Notice> failure;
    {
        // The inner block ends the wait cursor before a failure is shown, so the user does not
        // answer a message under it.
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
    const std::optional<int> copies =
        desktop().printDialog(this, QStringLiteral("PRINT BATTING ORDER"));
    // A cancelled dialog returns before the cursor is moved to the name column.
    if (!copies)
        return;
    WaitCursor wait;
    grid().setColumn(batting::Name);
    // The number of copies goes into the lines, so printLines is called once; printSheet repeats
    // its print call for each copy instead.
    desktop().printLines(battingOrderLines(grid(), lineupName_->text(), *copies));
}
