/*
 * Shows the workbook's season statistics in tabs of tables and charts and follows its changes.
 * Signals from the workbook and its grids lead to refreshSoon, which starts a timer or, off the
 * screen, sets stale_; refresh then computes the whole report and hands out its parts. What was
 * last shown is kept in shownTables_ and shownCharts_, so that unchanged parts are skipped. Tables
 * are found by their index in tables_, so buildTabs must create them in the order of the report's
 * sheets, with the leaders last.
 */
#include "seasonreportwindow.h"

#include "desktop.h"
#include "gamestab.h"
#include "geometry.h"
#include "grid.h"
#include "leaders.h"
#include "reportcharts.h"
#include "reportdocument.h"
#include "reportfiles.h"
#include "reporttables.h"
#include "reportwidgets.h"
#include "windowsizes.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QtMath>
#include <QVBoxLayout>

namespace {

using reportwidgets::fill;
using reportwidgets::flattened;
using reportwidgets::newChartView;
using reportwidgets::newTable;
using reportwidgets::replaceChart;

constexpr QSize FirstSize(900, 640);

// Qt tells assistive tools of a plain widget that it is a client area: the report is a window
// of its own, and its charts are charts.
QAccessibleInterface *reportAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Null tells Qt that this factory has no answer, and it goes on looking elsewhere.
    if (!widget)
        return nullptr;
    if (className == QLatin1String(SeasonReportWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(QChartView::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    return nullptr;
}

// The table with the line under it that says what its marks mean, hidden while it has none.
QWidget *withFootnote(QTableWidget *table, const QString &footnoteName)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *footnote = new QLabel;
    footnote->setObjectName(footnoteName);
    footnote->setWordWrap(true);
    footnote->hide();
    // The layout makes the table and the label children of the box, so whoever places the box owns
    // them too.
    layout->addWidget(table);
    layout->addWidget(footnote);
    return box;
}

// A chart grows with its rows; the room under the table scrolls through it.
QScrollArea *scrolling(QChartView *chart)
{
    auto *area = new QScrollArea;
    area->setObjectName(chart->objectName() + QStringLiteral("area"));
    // The area stretches the chart to its own width but never below the chart's minimum height,
    // which is what makes a tall chart scroll.
    area->setWidgetResizable(true);
    area->setWidget(chart);
    area->setMinimumHeight(160);
    return area;
}

} // namespace

SeasonReportWindow::SeasonReportWindow(Workbook &workbook, Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , workbook_(workbook)
    , desktop_(desktop)
    , tabs_(new QTabWidget)
    , battingChart_(newChartView(QStringLiteral("battingchart")))
    , pitchingChart_(newChartView(QStringLiteral("pitchingchart")))
    , gamesTab_(new GamesTab)
{
    setObjectName(QStringLiteral("SeasonReport"));
    // A static initialiser runs once in the program, so a second report window does not install
    // the factory again.
    static const bool accessible = (QAccessible::installFactory(reportAccessible), true);
    Q_UNUSED(accessible)
    setAttribute(Qt::WA_DeleteOnClose);
    buildTabs();
    buildCommands();
    // Esc closes it, as it closes the dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // FirstSize counts only while no size is remembered under this object name, so the name must
    // be set before.
    placeOnScreen(*this, windowsizes::remembered(objectName()).value_or(FirstSize));

    refreshTimer_.setSingleShot(true);
    // Hidden or minimised since the change came: read when shown again.
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        if (onScreen())
            refresh();
        else
            stale_ = true;
    });
    // A sheet's grid may come into being after this window, and it must be watched from then on.
    connect(&workbook_, &Workbook::gridCreated, this, [this](SheetKind kind) {
        watchGrid(kind);
        refreshSoon();
    });
    connect(&workbook_, &Workbook::gridDiscarded, this, &SeasonReportWindow::refreshSoon);
    connect(&workbook_, &Workbook::captionChanged, this, &SeasonReportWindow::refreshSoon);
    connect(&workbook_, &Workbook::inningsPerGameChanged, this, &SeasonReportWindow::refreshSoon);
    connect(&workbook_, &Workbook::gamesChanged, this, &SeasonReportWindow::refreshSoon);
    // The coach waits for his choice: it is shown at once.
    connect(gamesTab_, &GamesTab::chosenPlayerChanged, this, &SeasonReportWindow::refresh);
    // Grids that already exist sent their gridCreated before this window was connected.
    for (const SheetKind kind : AllSheetKinds)
        watchGrid(kind);
    refresh();
}

// The size the coach gave it, for the next time it opens, in this run or a later one.
SeasonReportWindow::~SeasonReportWindow()
{
    // A maximised window remembers the size it would return to, not that of the screen.
    windowsizes::remember(objectName(), isMaximized() ? normalGeometry().size() : size());
}

void SeasonReportWindow::buildTabs()
{
    // The sheets' tabs in the workbook's order, each with the chart it shows, if any.
    struct TabPlace {
        const char *name;
        QString title;
        QChartView *chart;
    };
    // The place in this list is both the tab's index, which showSheet takes from slotOf, and the
    // index in tables_, which refresh pairs with the report's sheets. Reordering it alone would
    // put figures under the wrong title.
    const TabPlace sheetTabs[] = {{"batting", tr("Batting"), battingChart_},
                                  {"fielding", tr("Fielding"), nullptr},
                                  {"pitching", tr("Pitching"), pitchingChart_},
                                  {"stolen", tr("Stolen Bases"), nullptr}};
    for (const TabPlace &place : sheetTabs) {
        QTableWidget *table = newTable(QLatin1String(place.name));
        table->setAccessibleName(place.title);
        tables_ << table;
        QWidget *tableAndNote =
            withFootnote(table, QLatin1String(place.name) + QStringLiteral("footnote"));
        QChartView *chart = place.chart;
        if (!chart) {
            tabs_->addTab(tableAndNote, place.title);
            continue;
        }
        auto *split = new QSplitter(Qt::Vertical);
        split->addWidget(tableAndNote);
        split->addWidget(scrolling(chart));
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 1);
        splits_ << split;
        tabs_->addTab(split, place.title);
    }
    auto *leaders = new QWidget;
    auto *leadersLayout = new QVBoxLayout(leaders);
    QTableWidget *leadersTable = newTable(QStringLiteral("leaders"));
    leadersTable->setAccessibleName(tr("Leaders"));
    // Appended after the sheets' tables, since refresh takes the last entry for the leaders.
    tables_ << leadersTable;
    auto *footnote = new QLabel;
    // The sheets' labels have the table's name in front, as in "battingfootnote", so this bare
    // name finds the leaders' label alone.
    footnote->setObjectName(QStringLiteral("footnote"));
    footnote->setWordWrap(true);
    leadersLayout->addWidget(leadersTable);
    leadersLayout->addWidget(footnote);
    tabs_->addTab(leaders, tr("Leaders"));
    tabs_->addTab(gamesTab_, tr("Games"));
}

void SeasonReportWindow::buildCommands()
{
    auto *commands = new QHBoxLayout;
    const auto add = [this, commands](const char *name, const QString &caption, auto run) {
        auto *button = new QPushButton(caption);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, run);
        commands->addWidget(button);
    };
    add("print", tr("&Print..."), [this] { print(); });
    // The chosen player is read at the click, so the file shows the one chosen then.
    add("exportpdf", tr("Export P&DF..."), [this] {
        reportfiles::exportReportPdf(desktop_, this, workbook_, gamesTab_->chosenPlayer());
    });
    add("exporthtml", tr("Export &HTML..."), [this] {
        reportfiles::exportReportHtml(desktop_, this, workbook_, gamesTab_->chosenPlayer());
    });
    commands->addStretch();
    add("close", tr("&Close"), [this] { close(); });

    // Here the tabs become children of the window. refresh finds the footnotes among its children,
    // so it cannot run before this.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(commands);
}

// Does nothing for a sheet without a grid; gridCreated brings it back here later. The unique
// connection keeps a grid watched twice from reporting each change twice.
void SeasonReportWindow::watchGrid(SheetKind kind)
{
    if (Grid *grid = workbook_.existingGrid(kind))
        connect(grid, &Grid::dataChanged, this, &SeasonReportWindow::refreshSoon,
                Qt::UniqueConnection);
}

// Each change puts the reading off by 200 ms, but not beyond 1000 ms after the first. A change at
// 0 sets the timer for 200; one at 150 moves it to 350. If changes go on and one comes at 900,
// 1000 - 900 leaves 100, so the reading falls at 1000. A wait already overdrawn is held at 0.
void SeasonReportWindow::refreshSoon()
{
    if (!onScreen()) {
        stale_ = true;
        return;
    }
    // A running timer means a burst is under way, whose clock must not start again, or steady
    // typing could put the reading off for ever.
    if (!refreshTimer_.isActive())
        waiting_.start();
    const qint64 left = RefreshMaxWaitMs - waiting_.elapsed();
    refreshTimer_.start(int(qBound(qint64(0), left, qint64(RefreshDelayMs))));
}

bool SeasonReportWindow::onScreen() const
{
    return isVisible() && !isMinimized();
}

void SeasonReportWindow::showEvent(QShowEvent *event)
{
    // Read before the event is passed on, so that the window does not appear with old figures.
    if (stale_)
        refresh();
    QWidget::showEvent(event);
    // As it opens, the table and the chart share the height evenly, whatever a full table
    // would ask for: both scroll.
    if (!opened_)
        for (QSplitter *split : std::as_const(splits_))
            split->setSizes({split->height(), split->height()});
    // Later showings keep the heights the coach has dragged the splitter to.
    opened_ = true;
}

void SeasonReportWindow::changeEvent(QEvent *event)
{
    // Restoring a minimised window is a change of state; stale_ keeps a plain maximising from
    // reading the workbook again.
    if (event->type() == QEvent::WindowStateChange && stale_ && onScreen())
        refresh();
    QWidget::changeEvent(event);
}

void SeasonReportWindow::showSheet(SheetKind kind)
{
    tabs_->setCurrentIndex(int(slotOf(kind)));
}

void SeasonReportWindow::refresh()
{
    // Everything below comes from this one reading, so tables, leaders and charts agree with each
    // other.
    const season::SeasonStats stats = season::seasonStats(season::seasonInput(workbook_));
    const season::SeasonLeaders leaders = season::seasonLeaders(stats);
    const QString chosen = gamesTab_->chosenPlayer();
    const season::SeasonReport report = season::seasonReport(stats, leaders, chosen);
    // This reading covers whatever the timer was waiting for. Without the stop, a direct call
    // would be followed by a second, needless one.
    refreshTimer_.stop();
    stale_ = false;
    setWindowTitle(report.title);
    for (int index = 0; index < report.sheets.size(); ++index) {
        const season::ReportTable &table = report.sheets.at(index);
        showTable(index, table);
        // The name must be put together as buildTabs does, since the label is used without a test
        // for null.
        auto *footnote =
            findChild<QLabel *>(tables_.at(index)->objectName() + QStringLiteral("footnote"));
        footnote->setText(table.footnote);
        footnote->setVisible(!table.footnote.isEmpty());
    }
    showTable(int(tables_.size()) - 1, report.leaders);
    findChild<QLabel *>(QStringLiteral("footnote"))->setText(report.leadersFootnote);

    season::SeasonCharts charts = season::seasonCharts(stats, chosen);
    gamesTab_->showGames(report.games, charts);
    // Nothing has been shown at the first reading, so both charts are drawn then; later each is
    // drawn again only when its own series differ.
    if (!shownCharts_ || shownCharts_->opsByBatter != charts.opsByBatter)
        replaceChart(*battingChart_, reportcharts::battingChart(charts));
    if (!shownCharts_ || shownCharts_->eraByPitcher != charts.eraByPitcher
        || shownCharts_->whipByPitcher != charts.whipByPitcher)
        replaceChart(*pitchingChart_, reportcharts::pitchingChart(charts));
    // Moved last, because the charts above are still drawn from it.
    shownCharts_ = std::move(charts);
    emit refreshed();
}

// Filled again only when its texts changed: each fill measures every cell for the widths.
void SeasonReportWindow::showTable(int index, const season::ReportTable &table)
{
    QStringList texts = flattened(table);
    if (index < shownTables_.size() && shownTables_.at(index) == texts)
        return;
    fill(*tables_.at(index), table);
    // The list grows to reach the index, so tables could be shown in another order; an empty entry
    // stands for one not yet filled.
    while (shownTables_.size() <= index)
        shownTables_.append(QStringList());
    shownTables_[index] = std::move(texts);
}

void SeasonReportWindow::print()
{
    reportfiles::printReport(desktop_, this, workbook_, gamesTab_->chosenPlayer());
}
