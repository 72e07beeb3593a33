/*
 * Joins one grid of the workbook to its view, its menus and the commands behind them. Typed
 * characters come from the view as signals, go through applyKey and end in a cursor move, a beep,
 * a message or a recalculated row. Menu commands act on the grid or the workbook, or are passed to
 * the host. Typing, deleting, adding, pasting, sorting, loading and clearing run inside a step of
 * the workbook's history. Edits apply to the Grid's current cell, which the view shares, and the
 * profile of the sheet kind supplies what differs between sheets.
 */
#include "sheetwindow.h"

#include "cellvalue.h"
#include "columnsamples.h"
#include "desktop.h"
#include "gridview.h"
#include "history.h"
#include "historyitems.h"
#include "importcommand.h"
#include "keyfilter.h"
#include "pagescaling.h"
#include "restoreversion.h"
#include "sheethost.h"
#include "stepnames.h"
#include "teamfile.h"
#include "teamops.h"
#include "waitcursor.h"
#include "workbook.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QRegularExpression>

namespace sheettext {
// Looked up at each call, as are the texts below, so they follow the translation installed at that
// moment.
QString loadTitle()
{
    return SheetWindow::tr("Load Team Stats");
}
QString saveTitle()
{
    return SheetWindow::tr("Save Team Stats");
}
QString teamDataFilter()
{
    return SheetWindow::tr("Team Data | *.dat");
}
QString addPrompt()
{
    return SheetWindow::tr("Input number to add");
}
QString addTitle()
{
    return SheetWindow::tr("Add");
}
QString noPrinter()
{
    return SheetWindow::tr("No printer is installed. Install a printer, then print again.");
}
} // namespace sheettext

namespace {

// Puts a window back into the state it had when the guard was made.
class WindowStateGuard
{
public:
    explicit WindowStateGuard(QWidget &window)
        : window_(window)
        , state_(window.windowState())
    {}
    // Runs on every way out of the scope, an early return included. The window must outlive the
    // guard.
    ~WindowStateGuard() { window_.setWindowState(state_); }
    // A copy would set the state a second time, at the end of its own life.
    WindowStateGuard(const WindowStateGuard &) = delete;
    WindowStateGuard &operator=(const WindowStateGuard &) = delete;

private:
    QWidget &window_;
    Qt::WindowStates state_;
};

// Keeps typing, deleting and adding out of the header cells, where the cursor stands at 0, 0
// during printing.
bool isPlayerCell(const Grid &grid)
{
    return grid.row() >= Grid::FirstPlayerRow && grid.column() >= Grid::NameColumn;
}

} // namespace

// The view is built from *grid_, so the class must declare grid_ before view_: members are
// initialised in the order of their declaration.
SheetWindow::SheetWindow(SheetKind kind, SheetHost &host, QWidget *parent)
    : QMdiSubWindow(parent)
    , profile_(sheetProfile(kind))
    , host_(host)
    , grid_(&host.workbook().grid(kind))
    , view_(new GridView(*grid_, this))
{
    setObjectName(profile_.windowName);
    setWindowTitle(workbook().caption(kind));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_); // the grid fills the window's inner area on every resize
    setUpGrid();

    // The order matters: Sort, Report and Game are inserted before the Window menu, which must
    // exist by then. The bar ends up as File, Edit, Sort, Report, Game, Window, Help.
    buildFileMenu();
    buildEditMenu();
    buildWindowMenu();
    buildSortMenu();
    buildReportMenu();
    buildGameMenu();
    buildHelpMenu();

    // Each command is one undo step; the keys typed into one cell are one between them.
    connect(view_, &GridView::characterTyped, this, [this](int code, const QString &text) {
        // The step's name takes the row before typeKey runs, as the key may move the cursor to
        // another one.
        workbook().history().typing(this->kind(), stepname::typing(grid_->row()),
                                    [&] { typeKey(code, text); });
    });
    connect(view_, &GridView::deleteReleased, this,
            [this] { recordStep(stepname::deleting(grid_->row()), [this] { deleteCell(); }); });
    connect(&workbook(), &Workbook::captionChanged, this,
            [this](SheetKind changed, const QString &caption) {
                if (changed == this->kind())
                    setWindowTitle(caption);
            });
}

SheetWindow::~SheetWindow()
{
    // Sent first, while the menus, the view and the grid still exist for whoever listens.
    emit destroying(this);
    // The Undo and Redo items go with their menus, so none is left to follow the step recorded
    // below.
    qDeleteAll(menus_);
    // The view goes before the grid it shows.
    delete view_;
    // This comes last, since grid_ must not be used once the workbook has discarded the grid.
    recordStep(stepname::closeSheet(kind()), [this] { workbook().discardGrid(kind()); });
}

Workbook &SheetWindow::workbook() const
{
    return host_.workbook();
}

void SheetWindow::setUpGrid()
{
    // A screen reader names the grid after its sheet, whatever team the caption shows.
    view_->setAccessibleName(profile_.caption);
    // Column 0 holds the row numbers, whose width the view takes from its vertical header, so it
    // needs no samples.
    for (int column = 0; column < profile_.columns; ++column)
        view_->setColumnFit(column, profile_.columnWidthTwips(column),
                            column > 0 ? widestTexts(profile_, column) : QStringList());
}

// Searches the menus in bar order and returns the first item of that name, or null. It finds items
// because addCommand makes the menu their parent; where several share a name, only one is
// returned.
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
    // Made without a parent, so the menu belongs to menus_ and is deleted in the destructor.
    auto *menu = new QMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menus_ << menu;
    return menu;
}

// A sheet's own menus stand after Edit, before the Report, Game and Window menus.
QMenu *SheetWindow::addSheetMenu(const QString &name, const QString &caption)
{
    // reportMenu_ is still null while Sort and Report itself are added, so these go before Window.
    // A menu added later, such as Innings, goes before Report.
    return addMenuBefore(reportMenu_ ? reportMenu_ : windowMenu_, name, caption);
}

QMenu *SheetWindow::addMenuBefore(QMenu *before, const QString &name, const QString &caption)
{
    QMenu *menu = addMenu(name, caption);
    // addMenu has put the new menu at the end; it is moved to the place of the other. With File,
    // Edit and Window, Sort arrives at index 3, is taken off and goes in at 2, pushing Window to
    // 3. The menu given as before must be in the list, as indexOf() otherwise returns -1, which is
    // no place to insert at.
    menus_.removeLast();
    menus_.insert(menus_.indexOf(before), menu);
    return menu;
}

QAction *SheetWindow::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                 const QKeySequence &shortcut, std::function<void()> command)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // The lambda drops the checked flag that triggered carries, so a command takes no argument.
    connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
    menu->addAction(item);
    return item;
}

QAction *SheetWindow::addStepCommand(QMenu *menu, const QString &name, const QString &caption,
                                     const QKeySequence &shortcut, std::function<void()> command)
{
    // Wraps the command so that choosing the item runs it as one undo step named after the
    // caption. A command whose step needs another name, such as the new team, uses addCommand and
    // calls recordStep itself.
    return addCommand(menu, name, caption, shortcut,
                      [this, step = stepname::command(caption), command = std::move(command)] {
                          recordStep(step, command);
                      });
}

void SheetWindow::recordStep(const QString &name, const std::function<void()> &change)
{
    workbook().history().step(name, kind(), change);
}

QAction *SheetWindow::addFileCommand(const QString &name, const QString &caption,
                                     const QKeySequence &shortcut, std::function<void()> command)
{
    QAction *item = addCommand(fileMenu_, name, caption, shortcut, std::move(command));
    // Inserting an action the menu already has moves it, here from the end to just above Import
    // Stats. The File menu must have been built before, as that item is found by its name.
    fileMenu_->insertAction(action(QStringLiteral("importstats")), item);
    return item;
}

void SheetWindow::buildSortMenu()
{
    sortMenu_ = addSheetMenu(profile_.names.sortMenu, tr("&Sort"));
    for (const SortCommand &command : profile_.sortCommands)
        addStepCommand(sortMenu_, command.name, command.caption, {},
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
    QMenu *file = fileMenu_ = addMenu(names.fileMenu, tr("&File"));
    addCommand(file, names.newItem, profile_.newItemCaption, QKeySequence(Qt::CTRL | Qt::Key_N),
               [this] { recordStep(stepname::newTeam(), [this] { newTeam(); }); });
    addStepCommand(file, names.load, tr("&Load Team Stats"), QKeySequence(Qt::CTRL | Qt::Key_L),
                   [this] { loadTeam(); });
    addCommand(file, names.save, tr("&Save Team Stats"), QKeySequence(Qt::CTRL | Qt::Key_S),
               [this] { saveTeam(); });
    addCommand(file, names.print, profile_.printItemCaption, QKeySequence(Qt::CTRL | Qt::Key_P),
               [this] { printSheet(); });
    addCommand(file, QStringLiteral("importstats"), tr("&Import Stats..."), {}, [this] {
        // Told once the sheet is back in front of those the import made.
        const std::optional<Notice> notice = importStats(desktop(), this, workbook(), kind());
        comeBackToFront();
        if (notice)
            tell(*notice);
    });
    // Not a step command: restoreEarlierVersion records the step itself, once a version is chosen.
    addCommand(file, QStringLiteral("restoreversion"), tr("&Restore Earlier Version..."), {},
               [this] { restoreEarlierVersion(host_, this, kind()); });
    // Ctrl+X is taken here. A second item with the same shortcut would make it ambiguous, and Qt
    // would then trigger neither.
    addCommand(file, names.exit, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X),
               [this] { host_.confirmExit(); });
}

void SheetWindow::buildEditMenu()
{
    QMenu *edit = addMenu(QStringLiteral("edit"), tr("&Edit"));
    addStepCommand(edit, profile_.names.addItem, tr("Add To Field"), QKeySequence(Qt::Key_F2),
                   [this] { addToField(); });
    // Copying changes no cell, so it is no undo step.
    addCommand(edit, QStringLiteral("copyitem"), tr("Copy Field"),
               QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyField(); });
    addStepCommand(edit, QStringLiteral("pasteitem"), tr("Paste Field"),
                   QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteField(); });
    addHistoryItems(*edit, workbook().history());
}

void SheetWindow::buildWindowMenu()
{
    windowMenu_ = addMenu(QStringLiteral("windowlist"), tr("&Window"));
    // Each item keeps its own copy of the kind. The host creates a sheet that does not exist, so a
    // closed sheet comes back through its item.
    for (const SheetKind each : AllSheetKinds)
        addCommand(windowMenu_, sheetProfile(each).names.windowItem,
                   sheetProfile(each).windowItemCaption, {},
                   [this, each] { host_.showSheet(each); });
    QAction *separator = windowMenu_->addSeparator();
    separator->setObjectName(QStringLiteral("blankspace"));
    addCommand(windowMenu_, profile_.names.cascade, tr("&Cascade Windows"), {},
               [this] { host_.cascadeSheets(); });
    addCommand(windowMenu_, profile_.names.tile, tr("&Tile Windows"), {},
               [this] { host_.tileSheets(); });
    addCommand(windowMenu_, QStringLiteral("arrangeicons"), tr("A&rrange Icons"), {},
               [this] { host_.arrangeIcons(); });
}

void SheetWindow::buildReportMenu()
{
    reportMenu_ = addSheetMenu(QStringLiteral("report"), tr("&Report"));
    // The kind goes along so that the report opens on this sheet's tab. The PDF and HTML exports
    // take the report as a whole and need no sheet.
    addCommand(reportMenu_, QStringLiteral("seasonreport"), tr("Season &Report"),
               QKeySequence(Qt::CTRL | Qt::Key_R), [this] { host_.showSeasonReport(kind()); });
    addCommand(reportMenu_, QStringLiteral("exportcsv"), tr("Export Sheet as &CSV..."), {},
               [this] { host_.exportSheetCsv(kind()); });
    addCommand(reportMenu_, QStringLiteral("exportxlsx"), tr("Export Sheet as &Spreadsheet..."), {},
               [this] { host_.exportSpreadsheet(kind()); });
    addCommand(reportMenu_, QStringLiteral("exportpdf"), tr("Export Report as &PDF..."), {},
               [this] { host_.exportReportPdf(); });
    addCommand(reportMenu_, QStringLiteral("exporthtml"), tr("Export Report as &HTML..."), {},
               [this] { host_.exportReportHtml(); });
}

// Between Report and Window, on every sheet.
void SheetWindow::buildGameMenu()
{
    gameMenu_ = addMenuBefore(windowMenu_, QStringLiteral("game"), tr("&Game"));
    // The host needs the kind to bring this sheet back in front after the game form.
    addCommand(gameMenu_, QStringLiteral("entergame"), tr("&Enter Game..."),
               QKeySequence(Qt::CTRL | Qt::Key_G), [this] { host_.enterGame(kind()); });
    addCommand(gameMenu_, QStringLiteral("gamelog"), tr("Game &Log..."), {},
               [this] { host_.showGameLog(); });
    addCommand(gameMenu_, QStringLiteral("teamdetails"), tr("&Team Details..."), {},
               [this] { host_.editTeamDetails(); });
    addCommand(gameMenu_, QStringLiteral("pitchersrest"), tr("&Pitchers' Rest..."), {},
               [this] { host_.showPitchersRest(); });
    addCommand(gameMenu_, QStringLiteral("gameday"), tr("Game &Day..."), {},
               [this] { host_.showGameDay(); });
}

void SheetWindow::buildHelpMenu()
{
    QMenu *help = addMenu(profile_.names.helpMenu, tr("&Help"));
    addCommand(help, profile_.names.helpItem, tr("&Help"), QKeySequence(Qt::Key_F1),
               [this] { host_.showHelp(); });
    addCommand(help, QStringLiteral("about"), tr("&About"), {}, [this] { host_.showAbout(); });
}

// The leading :: reaches the free function; the plain name would find this member and hide the
// other.
void SheetWindow::tell(const Notice &notice)
{
    ::tell(desktop(), this, notice);
}

// Runs the profile's calculation on the row of the current cell, so a caller must have changed the
// cell first. Header cells, and profiles that have no calculation, are passed over.
void SheetWindow::recalculateRow()
{
    if (!isPlayerCell(*grid_) || !profile_.recalc)
        return;
    if (const std::optional<Notice> notice =
            profile_.recalc(*grid_, grid_->row(), grid_->column(), workbook().inningsPerGame()))
        tell(*notice);
}

void SheetWindow::focusGrid()
{
    view_->setFocus();
}

void SheetWindow::typeKey(int code, const QString &text)
{
    if (!isPlayerCell(*grid_))
        return;
    // applyKey decides what the key means and reports it; the steps below carry out what needs the
    // window. One key may lead to several of them, so they are tested one by one.
    const KeyOutcome outcome =
        applyKey(*grid_, profile_, {grid_->row(), grid_->column()}, code, text);
    if (outcome.moveTo)
        grid_->setCurrentCell(outcome.moveTo->row, outcome.moveTo->column);
    if (outcome.refusedBeep)
        desktop().beep();
    if (outcome.notice)
        tell(*outcome.notice);
    // Comes after the move: recalculateRow reads the current cell, which is by now the one the
    // cursor moved to.
    if (outcome.recalculate)
        recalculateRow();
}

void SheetWindow::deleteCell()
{
    if (!isPlayerCell(*grid_))
        return;
    grid_->setCurrentText(QString());
    recalculateRow();
}

void SheetWindow::addToField()
{
    if (!isPlayerCell(*grid_))
        return;
    const double current = cellvalue::roundedValue(grid_->currentText());
    // Refused before the input box opens, so the coach does not enter a number in vain.
    if (profile_.isLocked(grid_->column())) {
        tell(lockedColumnNotice());
        return;
    }
    const std::optional<QString> entry =
        desktop().inputBox(this, sheettext::addPrompt(), sheettext::addTitle(), QString());
    // A cancelled box counts as 0, and adding 0 leaves the cell as it is, without a message.
    const double added = entry ? cellvalue::roundedValue(*entry) : 0;
    const double sum = current + added;
    // Negative numbers may be added: 12 and -5 give 7, while 12 and -13 give -1 and are refused.
    // The first test also refuses a number above MaxCount that a negative cell would bring back
    // into range.
    if (added > MaxCount || (added != 0 && (sum < 0 || sum > MaxCount))) {
        tell(countRangeNotice());
    } else if (added != 0) {
        grid_->setCurrentText(cellvalue::plainNumber(sum));
        recalculateRow();
    }
    // The next key typed goes to the cell again, after the input box had the focus.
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
    // Looks for either character, so "12\r\n7" is pasted as "12".
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak >= 0)
        text.truncate(lineBreak);
    grid_->setCurrentText(teamfile::clippedValue(text));
}

void SheetWindow::newTeam()
{
    ClearAllSheets(workbook());
    host_.showSheet(kind());
    workbook().setCaption(kind(), profile_.caption);
    grid_->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    workbook().history().setClean(); // a new team has nothing to save yet
}

void SheetWindow::loadTeam()
{
    const auto chosen =
        desktop().openFileName(this, teamFileRequest(sheettext::loadTitle(), profile_.loadFilter));
    // A cancelled dialog passes an empty path: nothing is loaded, but the cursor still goes to the
    // first player's name and the grid gets the focus.
    loadTeamFile(chosen.value_or(QString()));
}

void SheetWindow::loadTeamFile(const QString &chosenPath)
{
    std::optional<Notice> notice; // why it failed, or what to know about what was loaded
    if (!chosenPath.isEmpty()) {
        // The wait cursor ends with this block, before the message below waits for an answer.
        WaitCursor wait;
        const TeamLoad load = tryLoadTeam(workbook(), TeamFileName::fromChosenPath(chosenPath));
        notice = load.notice;
        // Remembered even when the load fails, so that the next dialog opens where the coach last
        // looked.
        rememberTeamFolder(chosenPath);
        if (load.loaded)
            workbook().history().setClean(); // the sheets hold what the file holds
    }
    grid_->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    host_.showSheet(kind());
    focusGrid();
    if (notice)
        tell(*notice);
}

void SheetWindow::saveTeam()
{
    const auto chosen =
        desktop().saveFileName(this, teamFileRequest(sheettext::saveTitle(), profile_.saveFilter));
    if (!chosen)
        return;
    const TeamFileName file = TeamFileName::fromChosenPath(*chosen);
    // What cannot be replaced is said at once, not asked about first.
    std::optional<Notice> failure = saveTargetRefusal(file);
    // A refused target skips both the question and the saving, yet its folder is remembered and
    // the reason is told below. Answering no to the question leaves at once and keeps the old
    // folder.
    if (!failure) {
        if (!confirmTeamFile(*chosen, file.filePath()))
            return;
        // Both guards end with this block, before the sheet comes to the front and a failure is
        // told.
        CurrentCellGuard keepCursor(*grid_);
        WaitCursor wait;
        failure = SaveTeam(workbook(), file);
    }
    rememberTeamFolder(*chosen);
    comeBackToFront();
    if (failure)
        tell(*failure);
}

// The load and save dialogs open where the team file was last loaded or saved, at first in
// the working folder.
FileDialogRequest SheetWindow::teamFileRequest(const QString &title, const QString &filter) const
{
    const QString folder = workbook().teamFolder();
    return {title, filter, folder.isEmpty() ? QDir::currentPath() : folder};
}

void SheetWindow::rememberTeamFolder(const QString &chosenPath)
{
    // cleanPath() resolves the dots: /teams/old/../Tigers.dat is remembered as /teams.
    workbook().setTeamFolder(QDir::cleanPath(QFileInfo(chosenPath).absolutePath()));
}

// Sheets that a team-wide operation made came up in front, each as it was made; the sheet the
// command came from goes back in front, active, its grid focused and its cell kept.
void SheetWindow::comeBackToFront()
{
    // showSheet maximises, so a sheet that is already active is not sent through it and keeps its
    // size.
    if (mdiArea() && mdiArea()->activeSubWindow() != this)
        host_.showSheet(kind());
    focusGrid();
}

// The file written is <folder>/<base>.dat. When that is not the file the dialog confirmed
// and it exists already, it is not replaced without asking.
bool SheetWindow::confirmTeamFile(const QString &chosenPath, const QString &teamFilePath)
{
    // If the coach picks Tigers where Tigers.dat exists, the paths differ and the question is
    // asked. If Tigers.dat itself was picked, the dialog has already confirmed it.
    if (QFileInfo(chosenPath).absoluteFilePath() == QFileInfo(teamFilePath).absoluteFilePath()
        || !QFileInfo::exists(teamFilePath))
        return true;
    return desktop().askYesNo(this,
                              tr("%1 already exists.\nDo you want to replace it?")
                                  .arg(QDir::toNativeSeparators(teamFilePath)),
                              sheettext::saveTitle());
}

void SheetWindow::printSheet()
{
    if (!desktop().hasPrinter()) {
        tell({sheettext::noPrinter(), shortCaption(), NoticeIcon::Information});
        return;
    }
    // Each guard is made before the change it takes back: this one before the window is maximised,
    // the next before the cursor moves. They are undone in reverse order, also when the print
    // dialog is cancelled.
    WindowStateGuard keepState(*this);
    // usedArea() reaches no further than the view does, so a larger window puts more of the grid
    // on paper.
    showMaximized();
    CurrentCellGuard keepCursor(*grid_);
    grid_->setCurrentCell(0, 0); // no player cell shows the cursor on paper
    const std::optional<int> copies = desktop().printDialog(this, profile_.printTitle);
    if (!copies)
        return;
    // The grid as the screen shows it, painted at the printer's resolution; the empty space
    // beside it would only shrink it on paper.
    const QRect area = view_->usedArea();
    // The area is measured once and copied in, so each copy prints the same part of the grid.
    const PagePainter paintGrid = [this, area](QPainter &painter, const QRect &page) {
        pageprinter::paintScaled(painter, page, area.size(),
                                 [this](QPainter &sheet) { view_->paintUsedArea(sheet); });
    };
    for (int copy = 0; copy < *copies; ++copy)
        desktop().printPage(paintGrid); // a failed copy does not stop the others
}
