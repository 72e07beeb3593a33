#include "mainwindow.h"

#include "aboutform.h"
#include "appinfo.h"
#include "artwork.h"
#include "desktop.h"
#include "gamecommands.h"
#include "gamelogwindow.h"
#include "gridview.h"
#include "history.h"
#include "iconbar.h"
#include "reportexports.h"
#include "reportmodule.h"
#include "rusureform.h"
#include "sheetfactory.h"
#include "sheetwindow.h"
#include "stepnames.h"
#include "teamrestrules.h"
#include "waitcursor.h"
#include "windowshortcuts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace {

// Cascade and Tile first set the sheets to the normal state in this order.
constexpr auto NormalStateOrder = std::to_array(
    {SheetKind::Stolen, SheetKind::Pitching, SheetKind::Fielding, SheetKind::Batting});
static_assert(NormalStateOrder.size() == SheetKindCount, "every sheet has its place in the order");

} // namespace

QString helpFileName()
{
    return QStringLiteral("dugbook.hlp");
}

MainWindow::MainWindow(Desktop &desktop, QWidget *openingWindow)
    : desktop_(desktop)
    , unsavedWork_(workbook_, desktop)
    , mdiArea_(new QMdiArea)
    , clickIconMenu_(new QMenu(this))
    , shortcuts_(new WindowShortcuts(
          *this, *mdiArea_, [this] { showHelp(); }, [this] { confirmExit(); }))
{
    WaitCursor wait;
    setObjectName(QStringLiteral("MainWindow"));
    QCoreApplication::instance()->setProperty("internalName", QStringLiteral("Main"));
    SetVersionInfo();
    if (openingWindow)
        openingWindow->setWindowTitle(AppTitle);
    setWindowTitle(AppTitle);
    setWindowIcon(mainWindowIcon());
    setAcceptDrops(true);

    clickIconMenu_->setObjectName(QStringLiteral("clickicon"));
    clickIconMenu_->setTitle(tr("Click An Icon"));
    buildIconBar();
    buildHiddenPanel();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::showSheetMenus);
    connect(&workbook_, &Workbook::gridCreated, this, &MainWindow::createSheetWindow);
    // Undo and redo open and close sheets with their grids, and show the sheet of the step.
    connect(&workbook_, &Workbook::gridDiscarded, this,
            [this](SheetKind kind) { delete existingSheet(kind); });
    connect(&workbook_.history(), &WorkbookHistory::sheetRestored, this, &MainWindow::showSheet);

    setWindowState(windowState() | Qt::WindowMaximized);
    restoredUnsavedWork_ = unsavedWork_.offerLeftCopy(openingWindow);
    showSheet(SheetKind::Batting);
    showSheetMenus();
}

MainWindow::~MainWindow()
{
    // The sheets go first, while the window they report to is still whole.
    disconnect(mdiArea_, nullptr, this, nullptr);
    disconnect(&workbook_, nullptr, this, nullptr);
    disconnect(&workbook_.history(), nullptr, this, nullptr);
    for (QPointer<SheetWindow> &sheet : sheets_)
        delete sheet.data();
}

void MainWindow::buildIconBar()
{
    auto *client = new QWidget;
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    iconBar_ = new IconBar(client);
    layout->addWidget(iconBar_);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(client);
    connect(iconBar_, &IconBar::activated, this, &MainWindow::runIconAction);
}

// Picture2 and its label TableName: a bottom panel that is never shown.
void MainWindow::buildHiddenPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture2"));
    auto *tableName = new QLabel(panel);
    tableName->setObjectName(QStringLiteral("TableName"));
    panel->hide();
}

void MainWindow::runIconAction(IconAction action)
{
    switch (action) {
    case IconAction::Batting: showSheet(SheetKind::Batting); break;
    case IconAction::Fielding: showSheet(SheetKind::Fielding); break;
    case IconAction::Pitching: showSheet(SheetKind::Pitching); break;
    case IconAction::Stolen: showSheet(SheetKind::Stolen); break;
    case IconAction::Help: showHelp(); break;
    case IconAction::Exit: confirmExit(); break;
    }
}

SheetWindow *MainWindow::existingSheet(SheetKind kind) const
{
    return sheets_.at(slotOf(kind)).data();
}

SheetWindow &MainWindow::sheet(SheetKind kind)
{
    workbook_.grid(kind); // a grid made now gets its window at once
    return *existingSheet(kind);
}

void MainWindow::createSheetWindow(SheetKind kind)
{
    SheetWindow *created = createSheet(kind, *this);
    created->setWindowIcon(windowIcon());
    WindowShortcuts::takeCloseKeyFrom(*created);
    sheets_[slotOf(kind)] = created;
    mdiArea_->addSubWindow(created);
    connect(created, &SheetWindow::destroying, this, [this](SheetWindow *gone) {
        sheets_[slotOf(gone->kind())] = nullptr;
        showSheetMenus();
    });
    created->showMaximized();
}

void MainWindow::showSheet(SheetKind kind)
{
    SheetWindow &shown = sheet(kind);
    shown.showMaximized();
    shown.raise();
    mdiArea_->setActiveSubWindow(&shown);
    shown.view().setFocus();
}

// The menu bar carries the active sheet's menus, or "Click An Icon" while no sheet is open.
void MainWindow::showSheetMenus()
{
    auto *active = qobject_cast<SheetWindow *>(mdiArea_->activeSubWindow());
    if (!active || existingSheet(active->kind()) != active) {
        active = nullptr;
        for (const QPointer<SheetWindow> &candidate : sheets_)
            if (candidate && !active)
                active = candidate.data();
    }
    menuBar()->clear();
    shortcuts_->setSheetOpen(active != nullptr);
    if (!active) {
        menuBar()->addMenu(clickIconMenu_);
        return;
    }
    for (QMenu *menu : active->menus())
        menuBar()->addMenu(menu);
}

QList<SheetWindow *> MainWindow::openSheets() const
{
    QList<SheetWindow *> open;
    for (SheetKind kind : AllSheetKinds)
        if (SheetWindow *sheet = existingSheet(kind))
            open << sheet;
    return open;
}

void MainWindow::setSheetsNormal()
{
    for (SheetKind kind : NormalStateOrder)
        sheet(kind).showNormal();
}

// Each sheet a title bar lower and further right than the one behind it, all of one size so
// that the front one reaches the bottom right corner; the active sheet stays in front.
void MainWindow::cascadeSheets()
{
    auto *active = qobject_cast<SheetWindow *>(mdiArea_->activeSubWindow());
    setSheetsNormal();
    QList<SheetWindow *> order = openSheets();
    if (active && order.removeOne(active))
        order << active;
    const QRect area = mdiArea_->viewport()->rect();
    const int step =
        style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, order.constFirst()) + 4;
    const int offset = step * int(order.size() - 1);
    const QSize size(qMax(area.width() - offset, area.width() / 2),
                     qMax(area.height() - offset, area.height() / 2));
    // Activating each in turn stacks them in that order; raising them alone left them out of
    // order once the area activated its window.
    for (int index = 0; index < order.size(); ++index) {
        order.at(index)->setGeometry(QRect(QPoint(index * step, index * step), size));
        mdiArea_->setActiveSubWindow(order.at(index));
    }
}

// One above the other, each as wide as the client area.
void MainWindow::tileSheets()
{
    setSheetsNormal();
    const QList<SheetWindow *> tiled = openSheets();
    const QRect area = mdiArea_->viewport()->rect();
    const int height = area.height() / int(tiled.size());
    for (int index = 0; index < tiled.size(); ++index) {
        const int top = index * height;
        const int bottom = index + 1 == tiled.size() ? area.height() : top + height;
        tiled.at(index)->setGeometry(0, top, area.width(), bottom - top);
    }
}

// Qt's MDI area has no such call: the icons of minimised sheets are lined up along the
// bottom edge, left to right, wrapping upwards when a row is full.
void MainWindow::arrangeIcons()
{
    const QRect area = mdiArea_->viewport()->rect();
    int left = 0;
    int bottom = area.height();
    for (QMdiSubWindow *window : openSheets()) {
        if (!window->isMinimized())
            continue;
        const QSize icon = window->size();
        if (left > 0 && left + icon.width() > area.width()) {
            left = 0;
            bottom -= icon.height();
        }
        window->move(left, bottom - icon.height());
        left += icon.width();
    }
}

void MainWindow::showHelp()
{
    // The batting sheet is the help viewer's owner, even when another sheet is active.
    desktop_.showHelp(&sheet(SheetKind::Batting), helpFileName(), HelpIndexCommand, 0);
}

void MainWindow::showAbout()
{
    QMdiSubWindow *active = mdiArea_->activeSubWindow();
    AboutForm about(this);
    desktop_.runModal(about);
    if (active)
        mdiArea_->setActiveSubWindow(active);
}

// The sheet in front saves, as its Save Team Stats would.
bool MainWindow::mayEnd()
{
    return unsavedWork_.settleBeforeExit(this, [this] {
        auto *active = qobject_cast<SheetWindow *>(mdiArea_->activeSubWindow());
        (active ? *active : sheet(SheetKind::Batting)).saveTeam();
    });
}

void MainWindow::confirmExit()
{
    if (!mayEnd())
        return;
    RUSureForm confirmation(this);
    if (desktop_.runModal(confirmation) == QDialog::Accepted)
        emit exitConfirmed();
}

void MainWindow::showSeasonReport(SheetKind from)
{
    ReportModule *module = reportmodule::wanted(desktop_, this);
    if (!module)
        return;
    if (!seasonReport_)
        seasonReport_ = module->newSeasonReport(workbook_, desktop_, this);
    module->showSheet(*seasonReport_, from);
    seasonReport_->show();
    seasonReport_->raise();
    seasonReport_->activateWindow();
}

void MainWindow::exportSheetCsv(SheetKind kind)
{
    reportexports::exportSheetCsv(desktop_, &sheet(kind), workbook_, kind);
}

void MainWindow::exportReportPdf()
{
    if (ReportModule *module = reportmodule::wanted(desktop_, this))
        module->exportReportPdf(desktop_, this, workbook_);
}

void MainWindow::exportReportHtml()
{
    if (ReportModule *module = reportmodule::wanted(desktop_, this))
        module->exportReportHtml(desktop_, this, workbook_);
}

void MainWindow::exportSpreadsheet(SheetKind front)
{
    SheetWindow &from = sheet(front);
    if (ReportModule *module = reportmodule::wanted(desktop_, &from))
        module->exportSpreadsheet(desktop_, &from, workbook_, front);
}

void MainWindow::enterGame(SheetKind from)
{
    gamecommands::enterGame(workbook_, desktop_, this);
    // A game that brought a new sheet brought it in front; the coach goes on where he was.
    showSheet(from);
}

void MainWindow::showGameLog()
{
    if (!gameLog_)
        gameLog_ = new GameLogWindow(workbook_, desktop_, this);
    gameLog_->show();
    gameLog_->raise();
    gameLog_->activateWindow();
}

void MainWindow::editTeamDetails()
{
    gamecommands::editTeamDetails(workbook_, desktop_, this);
}

void MainWindow::showPitchersRest()
{
    const TeamRestRules team = teamRestRulesOf(workbook_.teamDetails());
    const QString table =
        workbook_.teamDetails().value(QLatin1String("pitchRulesTable")).toString();
    if (team.unreadTable && table != toldUnreadTable_) {
        toldUnreadTable_ = table;
        tell(desktop_, this, *team.unreadTable);
    }
    // Details changed since it opened: the window shows the rules they choose now.
    if (pitchersRest_
        && (pitchersRest_->rules().rules != team.rules.rules
            || pitchersRest_->rules().ageGroup != team.rules.ageGroup))
        delete pitchersRest_.data();
    if (!pitchersRest_)
        pitchersRest_ = new PitchersRestWindow(workbook_, desktop_, team.rules.rules,
                                               team.rules.ageGroup, this);
    pitchersRest_->show();
    pitchersRest_->raise();
    pitchersRest_->activateWindow();
}

void MainWindow::showGameDay()
{
    if (!gameDay_)
        gameDay_ = new GameDayWindow(workbook_, desktop_, this);
    gameDay_->show();
    gameDay_->raise();
    gameDay_->activateWindow();
}

namespace {

// The one local file a drop carries, or an empty text.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1
        || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // One undo step, as Load Team Stats is: what the sheets held before can be brought back.
    SheetWindow &batting = sheet(SheetKind::Batting);
    const QString step = stepname::command(batting.action(QStringLiteral("loadteam"))->text());
    workbook_.history().step(step, SheetKind::Batting, [&] { batting.loadTeamFile(file); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program at once, once unsaved changes are seen to.
    if (!mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
