/*
 * Runs the window that the sheets share: it builds the grid, its view and the menus from a
 * SheetProfile, then turns keys and menu commands into changes of the grid. Typing, deleting and
 * adding can lead to recalculateRow(), which runs the profile's calculation and shows its notice.
 * Work on the whole team is passed to functions that take the host's workbook, while dialogs,
 * clipboard and printer are reached through desktop(). A derived class adds its menus after this
 * constructor, since they are placed relative to the ones built here.
 */
#include "sheetwindow.h"

#include "cellvalue.h"
#include "desktop.h"
#include "gridview.h"
#include "keyfilter.h"
#include "sheethost.h"
#include "teamfile.h"
#include "teamops.h"
#include "waitcursor.h"
#include "workbook.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

namespace sheettext {
QString loadTitle()
{
    return QStringLiteral("Load Team Stats");
}
QString saveTitle()
{
    return QStringLiteral("Save Team Stats");
}
QString teamDataFilter()
{
    return QStringLiteral("Team Data | *.dat");
}
QString addPrompt()
{
    return QStringLiteral("Input number to add");
}
QString addTitle()
{
    return QStringLiteral("Add");
}
QString noPrinter()
{
    return QStringLiteral("No printer is installed. Install a printer, then print again.");
}
} // namespace sheettext

namespace {

// Puts a window back into the state it had when the guard was made.
class WindowStateGuard
{
public:
    // The state is read here, so the guard must be made before the window is changed.
    explicit WindowStateGuard(QWidget &window)
        : window_(window)
        , state_(window.windowState())
    {}
    ~WindowStateGuard() { window_.setWindowState(state_); }
    // Not copyable, because a copy would restore the state a second time when it is destroyed.
    WindowStateGuard(const WindowStateGuard &) = delete;
    WindowStateGuard &operator=(const WindowStateGuard &) = delete;

private:
    QWidget &window_;
    Qt::WindowStates state_;
};

// The heading row and the row number column do not count as player cells, but the name column
// does. The editing methods test this first, so a cursor parked at 0, 0 changes nothing.
bool isPlayerCell(const Grid &grid)
{
    return grid.row() >= Grid::FirstPlayerRow && grid.column() >= Grid::NameColumn;
}

} // namespace

// The grid's size is read from profile_ and not from the parameter, which has already been moved
// from. Grid and view are children of the window and are deleted with it.
SheetWindow::SheetWindow(SheetProfile profile, SheetHost &host, QWidget *parent)
    : QMdiSubWindow(parent)
    , profile_(std::move(profile))
    , host_(host)
    , grid_(new Grid(profile_.layout().columns, this))
    , view_(new GridView(*grid_, this))
{
    setObjectName(profile_.layout().windowName);
    setWindowTitle(profile_.layout().caption);
    // Closing deletes the window, so a pointer to it must not be used after that; the closed and
    // destroying signals give notice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_); // the grid fills the window's inner area on every resize
    setUpGrid();

    // The build order is the order in menus_: File, Edit, Window, Help. addSheetMenu later relies
    // on the Window menu being in that list.
    buildFileMenu();
    buildEditMenu();
    buildWindowMenu();
    buildHelpMenu();

    connect(view_, &GridView::characterTyped, this, &SheetWindow::typeKey);
    connect(view_, &GridView::deleteReleased, this, &SheetWindow::deleteCell);
    grid_->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
}

// The signal goes out while the menus still exist, but the derived class's part is already
// destroyed, so listeners must not use it. The menus have no parent widget and are deleted here.
SheetWindow::~SheetWindow()
{
    emit destroying(this);
    qDeleteAll(menus_);
}

void SheetWindow::setUpGrid()
{
    const SheetLayout &layout = profile_.layout();
    // Widths are set from column 0, which includes the row numbers; headings start at column 1
    // with entry 0 of the list.
    for (int column = 0; column < layout.columns; ++column)
        view_->setColumnWidthTwips(column, columnWidthTwips(layout.kind, column));
    for (int column = 1; column < layout.columns; ++column)
        grid_->setText(0, column, layout.headings.at(column - 1));
}

// Searches the menus in their order and returns the first action with the name, or null. It finds
// items because addCommand makes each one a child of its menu.
QAction *SheetWindow::action(const QString &objectName) const
{
    for (QMenu *menu : menus_)
        if (auto *found = menu->findChild<QAction *>(objectName))
            return found;
    return nullptr;
}

Desktop &SheetWindow::desktop() const
{
    return host_.desktop();
}

QMenu *SheetWindow::addMenu(const QString &name, const QString &caption)
{
    // Made without a parent, so menus_ owns it and the destructor deletes it.
    auto *menu = new QMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menus_ << menu;
    return menu;
}

// Moves the menu that addMenu has just appended to the place before Window. Sheet menus therefore
// appear in the order they are added: File, Edit, Sort, Innings, Window, Help for the pitching
// sheet.
QMenu *SheetWindow::addSheetMenu(const QString &name, const QString &caption)
{
    QMenu *menu = addMenu(name, caption);
    menus_.removeLast();
    menus_.insert(menus_.indexOf(windowMenu_), menu);
    return menu;
}

QAction *SheetWindow::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                 const QKeySequence &shortcut, std::function<void()> command)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // The lambda drops the checked flag that triggered sends. With this window as the context
    // object, the connection ends when the window is destroyed.
    connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
    menu->addAction(item);
    return item;
}

QAction *SheetWindow::addFileCommand(const QString &name, const QString &caption,
                                     const QKeySequence &shortcut, std::function<void()> command)
{
    QAction *item = addCommand(fileMenu_, name, caption, shortcut, std::move(command));
    // addCommand has put the item at the end of the menu; inserting an action that is already
    // there moves it, here to just above Exit.
    fileMenu_->insertAction(action(profile_.names.exit), item);
    return item;
}

void SheetWindow::addSortCommands(QMenu *menu, std::initializer_list<SortCommand> commands)
{
    // Each command is copied into its lambda, because the initializer list does not outlive this
    // call.
    for (const SortCommand &command : commands)
        addCommand(menu, QLatin1String(command.name), QLatin1String(command.caption), {},
                   [this, command] { sortRows(command.column, command.direction); });
}

void SheetWindow::sortRows(int column, SortDirection direction, int first, int last)
{
    WaitCursor wait;
    SortGrid(*grid_, column, direction, first, last);
}

void SheetWindow::buildFileMenu()
{
    const SheetMenuNames &names = profile_.names;
    QMenu *file = fileMenu_ = addMenu(names.fileMenu, QStringLiteral("&File"));
    addCommand(file, names.newItem, profile_.newItemCaption, QKeySequence(Qt::CTRL | Qt::Key_N),
               [this] { newTeam(); });
    addCommand(file, names.load, QStringLiteral("&Load Team Stats"),
               QKeySequence(Qt::CTRL | Qt::Key_L), [this] { loadTeam(); });
    addCommand(file, names.save, QStringLiteral("&Save Team Stats"),
               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveTeam(); });
    addCommand(file, names.print, profile_.printItemCaption, QKeySequence(Qt::CTRL | Qt::Key_P),
               [this] { printSheet(); });
    addCommand(file, names.exit, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X),
               [this] { host_.confirmExit(); });
}

void SheetWindow::buildEditMenu()
{
    QMenu *edit = addMenu(QStringLiteral("edit"), QStringLiteral("&Edit"));
    addCommand(edit, profile_.names.addItem, QStringLiteral("Add To Field"),
               QKeySequence(Qt::Key_F2), [this] { addToField(); });
    addCommand(edit, QStringLiteral("copyitem"), QStringLiteral("Copy Field"),
               QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyField(); });
    addCommand(edit, QStringLiteral("pasteitem"), QStringLiteral("Paste Field"),
               QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteField(); });
}

void SheetWindow::buildWindowMenu()
{
    windowMenu_ = addMenu(QStringLiteral("windowlist"), QStringLiteral("&Window"));
    struct SheetItem {
        const char *name;
        const char *caption;
        SheetKind kind;
    };
    static constexpr SheetItem sheetItems[] = {
        {"battingform", "&Batting Stats", SheetKind::Batting},
        {"fieldingform", "&Fielding Stats", SheetKind::Fielding},
        {"pitchform", "&Pitching Stats", SheetKind::Pitching},
        {"stolenbaseform", "&Stolen Base Stats", SheetKind::Stolen},
    };
    for (const SheetItem &item : sheetItems)
        addCommand(windowMenu_, QLatin1String(item.name), QLatin1String(item.caption), {},
                   [this, kind = item.kind] { host_.showSheet(kind); });
    QAction *separator = windowMenu_->addSeparator();
    separator->setObjectName(QStringLiteral("blankspace"));
    addCommand(windowMenu_, profile_.names.cascade, QStringLiteral("&Cascade Windows"), {},
               [this] { host_.cascadeSheets(); });
    addCommand(windowMenu_, profile_.names.tile, QStringLiteral("&Tile Windows"), {},
               [this] { host_.tileSheets(); });
    addCommand(windowMenu_, QStringLiteral("arrangeicons"), QStringLiteral("A&rrange Icons"), {},
               [this] { host_.arrangeIcons(); });
}

void SheetWindow::buildHelpMenu()
{
    QMenu *help = addMenu(profile_.names.helpMenu, QStringLiteral("&Help"));
    addCommand(help, profile_.names.helpItem, QStringLiteral("&Help"), QKeySequence(Qt::Key_F1),
               [this] { host_.showHelp(); });
    addCommand(help, QStringLiteral("about"), QStringLiteral("&About"), {},
               [this] { host_.showAbout(); });
}

void SheetWindow::tell(const Notice &notice)
{
    ::tell(desktop(), this, notice);
}

// Does nothing for a profile without a calculation, since calling an empty std::function would
// throw. The calculation works on the cursor's row, so the cursor must still be on the edited row.
void SheetWindow::recalculateRow()
{
    if (!isPlayerCell(*grid_) || !profile_.recalc)
        return;
    if (const std::optional<Notice> notice = profile_.recalc(*grid_))
        tell(*notice);
}

void SheetWindow::focusGrid()
{
    view_->setFocus();
}

// applyKey decides what the key does to the cell and reports what remains to be done. The
// recalculation comes last, after any notice about the key itself, and may show a notice of its
// own.
void SheetWindow::typeKey(int code, const QString &text)
{
    if (!isPlayerCell(*grid_))
        return;
    const KeyOutcome outcome = applyKey(*grid_, profile_, code, text);
    if (outcome.refusedBeep)
        desktop().beep();
    if (outcome.notice)
        tell(*outcome.notice);
    if (outcome.recalculate)
        recalculateRow();
}

void SheetWindow::deleteCell()
{
    if (!isPlayerCell(*grid_))
        return;
    grid_->setCurrentText(QString());
    // Without this, the calculated columns would still reflect the deleted number.
    recalculateRow();
}

// Adds a typed number to the current cell, after turning down a locked column before the input box
// opens. A cancelled box counts as 0, which changes nothing and shows no notice.
void SheetWindow::addToField()
{
    if (!isPlayerCell(*grid_))
        return;
    const double current = cellvalue::roundedValue(grid_->currentText());
    if (profile_.isLocked(grid_->column())) {
        tell(lockedColumnNotice());
        return;
    }
    const std::optional<QString> entry =
        desktop().inputBox(this, sheettext::addPrompt(), sheettext::addTitle(), QString());
    const double added = entry ? cellvalue::roundedValue(*entry) : 0;
    const double sum = current + added;
    // With 7 in the cell, -9 gives -2 and is refused, while -7 gives 0 and is accepted. The entry
    // has its own upper limit because a negative cell could otherwise bring too large an entry
    // back into range.
    if (added > MaxCount || (added != 0 && (sum < 0 || sum > MaxCount))) {
        tell(countRangeNotice());
    } else if (added != 0) {
        grid_->setCurrentText(cellvalue::plainNumber(sum));
        recalculateRow();
    }
    focusGrid();
}

void SheetWindow::copyField()
{
    desktop().setClipboardText(grid_->currentText());
}

// A cell never holds a line break: the team file keeps one cell per line.
void SheetWindow::pasteField()
{
    QString text = desktop().clipboardText();
    // Only the text before the first break is kept: two cells copied as 12 and 13 on separate
    // lines paste as 12, and text that starts with a break pastes as empty.
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak >= 0)
        text.truncate(lineBreak);
    grid_->setCurrentText(teamfile::clippedValue(text));
}

void SheetWindow::newTeam()
{
    // Clearing works on the whole workbook, not only on the sheet whose menu was used.
    ClearAllSheets(host_.workbook());
    host_.showSheet(kind());
    setWindowTitle(profile_.layout().caption);
    grid_->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
}

void SheetWindow::loadTeam()
{
    const auto chosen = desktop().openFileName(this, {sheettext::loadTitle(), profile_.loadFilter});
    // A cancelled dialog passes an empty path, so nothing is loaded, but the cursor still goes to
    // the first player and the grid gets the focus.
    loadTeamFile(chosen.value_or(QString()));
}

void SheetWindow::loadTeamFile(const QString &chosenPath)
{
    std::optional<Notice> failure;
    if (!chosenPath.isEmpty()) {
        WaitCursor wait;
        failure = LoadTeam(host_.workbook(), TeamFileName::fromChosenPath(chosenPath));
    }
    grid_->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    host_.showSheet(kind());
    focusGrid();
    // Shown last, when the wait cursor's block has ended and the sheet is in front with its cursor
    // reset.
    if (failure)
        tell(*failure);
}

void SheetWindow::saveTeam()
{
    const auto chosen = desktop().saveFileName(this, {sheettext::saveTitle(), profile_.saveFilter});
    if (!chosen)
        return;
    const TeamFileName file = TeamFileName::fromChosenPath(*chosen);
    // The name written may differ from the one chosen, so a refusal here must end the save before
    // anything is written.
    if (!confirmTeamFile(*chosen, file.filePath()))
        return;
    std::optional<Notice> failure;
    {
        // The block restores the cursor cell and ends the wait cursor before a failure is told.
        CurrentCellGuard keepCursor(*grid_);
        WaitCursor wait;
        failure = SaveTeam(host_.workbook(), file);
    }
    if (failure)
        tell(*failure);
}

// The file written is <folder>/<base>.dat. When that is not the file the dialog confirmed
// and it exists already, it is not replaced without asking.
bool SheetWindow::confirmTeamFile(const QString &chosenPath, const QString &teamFilePath)
{
    // Absolute paths are compared, so a relative and a full spelling of the same file match. If
    // team.txt was chosen and team.dat would be written, the dialog has asked nothing about
    // team.dat, and the question follows when that file exists.
    if (QFileInfo(chosenPath).absoluteFilePath() == QFileInfo(teamFilePath).absoluteFilePath()
        || !QFileInfo::exists(teamFilePath))
        return true;
    return desktop().askYesNo(this,
                              QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                  .arg(QDir::toNativeSeparators(teamFilePath)),
                              sheettext::saveTitle());
}

void SheetWindow::printSheet()
{
    // Checked before the window is maximized, so a missing printer leaves the screen as it was.
    if (!desktop().hasPrinter()) {
        tell({sheettext::noPrinter(), shortCaption(), NoticeIcon::Information});
        return;
    }
    WindowStateGuard keepState(*this);
    showMaximized();
    // Guards are undone in reverse order: the cursor returns first, then the window state. This
    // also happens when the print dialog is cancelled.
    CurrentCellGuard keepCursor(*grid_);
    grid_->setCurrentCell(0, 0); // no player cell shows the cursor on paper
    const std::optional<int> copies = desktop().printDialog(this, profile_.printTitle);
    if (!copies)
        return;
    // The grid as the screen shows it; the empty space beside it would only shrink it on paper.
    const QImage image = view_->grab(view_->usedArea()).toImage();
    // The picture is taken once, after the dialog, so the copies are identical; a count of 0
    // prints nothing.
    for (int copy = 0; copy < *copies; ++copy)
        desktop().printImage(image); // a failed copy does not stop the others
}

void SheetWindow::closeEvent(QCloseEvent *event)
{
    // Emitted before the base class handles the event, so listeners still find the window, its
    // grid and its menus whole.
    emit closed(this);
    QMdiSubWindow::closeEvent(event);
}
