/*
 * Makes a repeatable full team and builds a stock Qt window that shows and stores the same cells.
 * sheetRows types the team into a bare Grid and reads it back as text, for the bare models and the
 * sort cases alike. Such rows keep headings at index 0 and row numbers in column 0, which the
 * models hold as header labels, so indices shift by one between the two forms. Repaints are judged
 * by comparing a region of cells with what a PaintCounter has gathered.
 */
#include "benchteam.h"

#include "battingcalc.h"
#include "cellvalue.h"
#include "fieldingcalc.h"
#include "grid.h"
#include "inningssetting.h"
#include "pitchingcalc.h"
#include "sheetprofile.h"
#include "stolencalc.h"
#include "teamfile.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

namespace benchteam {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

namespace {

const char *const FirstNames[] = {"Jake",  "Marcus", "Tyler", "Dominic", "Luis",
                                  "Ethan", "Carlos", "Owen",  "Brandon", "Sam"};
const char *const LastNames[] = {"Whitfield", "Okafor", "Delgado",   "Brennan", "Nakamura",
                                 "Castillo",  "Pryor",  "Lindqvist", "Haddad",  "Moreau"};

// Indices 0 to 24 give 25 different names: players ten apart share a first name, but index / 10
// then shifts the last one. With variant 0, index 2 takes entries 2 and 4, index 12 entries 2 and
// 5.
QString playerName(int index, int variant)
{
    const int first = (index + variant * 3) % 10;
    const int last = (index / 10 + index * 7 + variant) % 10;
    return QStringLiteral("%1 %2").arg(QLatin1String(FirstNames[first]),
                                       QLatin1String(LastNames[last]));
}

QString number(int value)
{
    return QString::number(value);
}

// Columns 2 to the last of one player's counts; derived columns are left for the recalculation.
QStringList counts(SheetKind kind, int index, int variant)
{
    const int i = index;
    const int v = variant;
    switch (kind) {
    case SheetKind::Count: break; // not a sheet
    case SheetKind::Batting: {
        const int atBats = 60 + i + v;
        const int hits = 9 + i;
        const int doubles = i % 5;
        const int triples = i % 3;
        const int homeRuns = (i + v) % 4;
        // Doubles, triples and home runs come to at most 4 + 2 + 3 = 9, and hits start at 9, so
        // singles cannot go below zero. With i = 4 and v = 0, 13 hits leave 13 - 4 - 1 - 0 = 8
        // singles.
        const int singles = hits - doubles - triples - homeRuns;
        return {number(atBats),
                number(hits),
                number(singles),
                number(doubles),
                number(triples),
                number(homeRuns),
                number(5 + (i + v) % 11),
                number(10 + (i * 3) % 20),
                number(5 + (i * 5 + v) % 30),
                number(8 + (i * 3 + v) % 25),
                {},
                {},
                {},
                number(index + 1)};
    }
    case SheetKind::Fielding: {
        const int errors = i + 1 + v;
        const int putOuts = 60 + i % 10;
        // Assists fill the three counts up to 100, so each further error costs exactly one
        // hundredth of the chances. With i = 4 and v = 0 there are 64 put-outs, 31 assists and 5
        // errors.
        const int assists = 100 - errors - putOuts;
        return {number(putOuts), number(assists), number(errors), {}, {}};
    }
    case SheetKind::Pitching:
        return {number(30 + i),
                number(25 + (i * 7) % 20),
                number(8 + (i * 3 + v) % 12),
                number(20 + (i * 5) % 25),
                number(5 + i + v),
                number(i % 7),
                number((i + v) % 5),
                number(i % 3),
                {}};
    case SheetKind::Stolen: return {number(10 + i + v), number(5), {}};
    }
    return {};
}

// The comparison is strict, as std::stable_sort requires: equal keys answer false both ways and so
// keep the order they came in.
bool sortsBefore(const QStringList &a, const QStringList &b, const SortCase &sort)
{
    const float ka = sortKey(a.at(sort.column), sort.direction);
    const float kb = sortKey(b.at(sort.column), sort.direction);
    return sort.direction == SortDirection::Descending ? ka > kb : ka < kb;
}

// The batting sheet's menus, item by item: an empty caption is a separator.
struct BareItem {
    const char *menu;
    const char *caption;
    const char *shortcut;
};

constexpr BareItem BareMenus[] = {
    {"&File", "&New  Team", "Ctrl+N"},
    {"&File", "&Load Team Stats", "Ctrl+L"},
    {"&File", "&Save Team Stats", "Ctrl+S"},
    {"&File", "&Print Batting Stats", "Ctrl+P"},
    {"&File", "Print Batting &Order", "Ctrl+O"},
    {"&File", "E&xit", "Ctrl+X"},
    {"&Edit", "Add To Field", "F2"},
    {"&Edit", "Copy Field", "Ctrl+C"},
    {"&Edit", "Paste Field", "Ctrl+V"},
    {"&Sort", "Sort by &Batting Order", ""},
    {"&Sort", "Sort by &Avg.", ""},
    {"&Sort", "Sort by &Obp%", ""},
    {"&Sort", "Sort by &Slg%", ""},
    {"&Sort", "&Computer Batting Order", ""},
    {"&Window", "&Batting Stats", ""},
    {"&Window", "&Fielding Stats", ""},
    {"&Window", "&Pitching Stats", ""},
    {"&Window", "&Stolen Base Stats", ""},
    {"&Window", "", ""},
    {"&Window", "&Cascade Windows", ""},
    {"&Window", "&Tile Windows", ""},
    {"&Window", "A&rrange Icons", ""},
    {"&Help", "&Help", "F1"},
    {"&Help", "&About", ""},
};

// Items of one menu must stand together in BareMenus, since a new QMenu starts whenever the title
// differs from the last one's. The menus get no parent, so whoever holds the list must delete
// them, as ~BareWindow does.
QList<QMenu *> bareMenus()
{
    QList<QMenu *> menus;
    for (const BareItem &item : BareMenus) {
        const QString title = QString::fromLatin1(item.menu);
        if (menus.isEmpty() || menus.last()->title() != title)
            menus << new QMenu(title);
        if (*item.caption)
            menus.last()
                ->addAction(QString::fromLatin1(item.caption))
                ->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        else
            menus.last()->addSeparator();
    }
    return menus;
}

// GridView's compact rows, so that the bare view shows as many of them.
int rowHeight(const QWidget &view)
{
    return view.fontMetrics().height() + 6;
}

// A twip is 1/1440 inch, so at 96 dots per inch 1440 twips are 96 pixels and 720 are 48.
int twipsToPixels(const QWidget &widget, int twips)
{
    return qRound(twips * widget.logicalDpiX() / 1440.0);
}

} // namespace

Rows gridRows(const Grid &grid, int firstRow)
{
    Rows rows;
    for (int row = firstRow; row < Grid::RowCount; ++row) {
        QStringList texts;
        for (int column = 0; column <= grid.lastColumn(); ++column)
            texts << grid.text(row, column);
        rows << texts;
    }
    return rows;
}

void setPlayerRows(Grid &grid, const Rows &players)
{
    for (int index = 0; index < players.size(); ++index)
        for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
            grid.setText(Grid::FirstPlayerRow + index, column, players.at(index).at(column));
}

Rows sheetRows(SheetKind kind, bool withTeam, int variant)
{
    const SheetProfile &layout = sheetProfile(kind);
    Grid grid(layout.columns);
    for (int column = 1; column < layout.columns; ++column)
        grid.setText(0, column, layout.headings.at(column - 1));
    for (int index = 0; withTeam && index < Grid::LastPlayerRow; ++index) {
        const int row = Grid::FirstPlayerRow + index;
        grid.setText(row, Grid::NameColumn, playerName(index, variant));
        const QStringList values = counts(kind, index, variant);
        for (int value = 0; value < values.size(); ++value)
            grid.setText(row, Grid::NameColumn + 1 + value, values.at(value));
        layout.recalc(grid, row, Grid::NameColumn + 1, inningssetting::DefaultInnings);
    }
    return gridRows(grid);
}

const std::vector<SortCase> SortCases = {
    {SheetKind::Batting, "batting", batting::Average, SortDirection::Descending},
    {SheetKind::Fielding, "fielding", fielding::Percentage, SortDirection::Descending},
    {SheetKind::Pitching, "pitching", pitching::Era, SortDirection::Ascending},
    {SheetKind::Stolen, "stolen", stolen::Average, SortDirection::Descending},
};

float sortKey(const QString &text, SortDirection direction)
{
    const float key = float(cellvalue::cellValue(text));
    return direction == SortDirection::Ascending && key == 0.0f ? NoValueKey : key;
}

Rows worstOrder(const SortCase &sort)
{
    Rows players = sheetRows(sort.kind, true).mid(Grid::FirstPlayerRow);
    std::stable_sort(
        players.begin(), players.end(),
        [&](const QStringList &a, const QStringList &b) { return sortsBefore(b, a, sort); });
    return players;
}

Rows sortedPlayers(Rows players, const SortCase &sort)
{
    std::stable_sort(
        players.begin(), players.end(),
        [&](const QStringList &a, const QStringList &b) { return sortsBefore(a, b, sort); });
    return players;
}

bool showAndWaitExposed(QWidget &window)
{
    window.showMaximized();
    const Clock::time_point start = Clock::now();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (secondsSince(start) > 5.0)
            return false;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return true;
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents alone leaves objects passed to deleteLater alive when no event loop is
    // running, so their DeferredDelete events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PaintCounter::PaintCounter(QWidget *widget)
{
    widget->installEventFilter(this);
}

// Regions come in the watched widget's own coordinates, so the counter must sit on a view's
// viewport to be comparable with shownCells. Returning false lets the event go on to the widget,
// which still paints itself.
bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        ++paints;
        painted += static_cast<QPaintEvent *>(event)->region();
    }
    return false;
}

// Only the gathered region is reset; the paints count runs on. A repaint split over several events
// adds up, and an empty needed region returns true at once, with no events processed.
bool processUntilPainted(PaintCounter &counter, const QRegion &needed)
{
    counter.painted = QRegion();
    const Clock::time_point start = Clock::now();
    while (!needed.subtracted(counter.painted).isEmpty()) {
        if (secondsSince(start) > 1.0)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

QRegion shownCells(const QTableView &view, const QList<int> &rows)
{
    const QAbstractItemModel &model = *view.model();
    int firstColumn = 0;
    while (firstColumn < model.columnCount() && view.isColumnHidden(firstColumn))
        ++firstColumn;
    QRegion cells;
    for (const int row : rows)
        if (!view.isRowHidden(row))
            cells += view.visualRect(model.index(row, firstColumn))
                         .united(view.visualRect(model.index(row, model.columnCount() - 1)));
    // Rows scrolled out of sight are not painted; without the clipping, processUntilPainted would
    // wait for them until its time limit.
    return cells.intersected(view.viewport()->rect());
}

QRegion shownCells(const QTableView &view)
{
    QList<int> rows;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        rows << row;
    return shownCells(view, rows);
}

// The row number goes in front, so model column c lands at index c + 1, the layout setPlayerRows
// reads. Every cell needs an item, as addSheet gives it.
Rows BareSheet::playerRows() const
{
    Rows rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts{model->verticalHeaderItem(row)->text()};
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->item(row, column)->text();
        rows << texts;
    }
    return rows;
}

void BareSheet::setPlayerRows(const Rows &players)
{
    for (int row = 0; row < players.size(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            model->item(row, column)->setText(players.at(row).at(column + 1));
}

BareWindow::BareWindow(Chrome chrome)
    : chrome_(chrome)
    , area_(new QMdiArea)
{
    window_.setCentralWidget(area_);
    if (chrome_ == Chrome::None)
        return;
    addIconBar();
    // Connected before any sheet exists, so that the first sheet's activation already brings up
    // its menus. Without chrome, showMenus is never connected.
    QObject::connect(area_, &QMdiArea::subWindowActivated, &window_,
                     [this](QMdiSubWindow *active) { showMenus(active); });
}

// sheets_ is destroyed before window_, whose sub-windows may still signal activation as they go,
// so the connection is cut first to keep showMenus off a dead list. The menus are deleted here
// because QMenuBar::addMenu takes no ownership; the models have the window as parent.
BareWindow::~BareWindow()
{
    QObject::disconnect(area_, nullptr, &window_, nullptr);
    for (BareSheet &each : sheets_)
        qDeleteAll(each.menus);
}

void BareWindow::addIconBar()
{
    auto *bar = new QToolBar(&window_);
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    // The twips rule again, vertically: 495 twips at 96 dots per inch make 33 pixels, one more
    // than the icons.
    bar->setFixedHeight(qRound(495 * window_.logicalDpiY() / 1440.0));
    const QColor colours[] = {Qt::blue, Qt::darkYellow, Qt::white, Qt::black, Qt::yellow, Qt::red};
    for (const QColor &colour : colours) {
        QPixmap picture(32, 32);
        picture.fill(colour);
        bar->addAction(QIcon(picture), colour.name());
    }
    window_.addToolBar(Qt::TopToolBarArea, bar);
}

// clear() takes the menus off the bar without deleting them, so each sheet's set can return later.
// When no sub-window is active the pointer is null, nothing matches and the bar stays as it was.
void BareWindow::showMenus(QMdiSubWindow *active)
{
    for (const BareSheet &each : sheets_) {
        if (each.window != active)
            continue;
        window_.menuBar()->clear();
        for (QMenu *menu : each.menus)
            window_.menuBar()->addMenu(menu);
    }
}

BareSheet &BareWindow::addSheet(SheetKind kind, const Rows &rows)
{
    // Rows must hold at least the heading row. It and the row-number column become header labels,
    // so 26 rows of 16 texts make a model of 25 by 15.
    const int players = int(rows.size()) - 1;
    const int columns = int(rows.first().size()) - 1;
    auto *model = new QStandardItemModel(players, columns, &window_);
    model->setHorizontalHeaderLabels(rows.first().mid(1));
    QStringList rowNumbers;
    for (int row = 1; row <= players; ++row)
        rowNumbers << rows.at(row).first();
    model->setVerticalHeaderLabels(rowNumbers);
    for (int row = 0; row < players; ++row)
        for (int column = 0; column < columns; ++column)
            model->setItem(row, column, new QStandardItem(rows.at(row + 1).at(column + 1)));

    auto *view = new QTableView;
    view->setModel(model);
    view->setWordWrap(false);
    const SheetProfile &profile = sheetProfile(kind);
    // The row numbers are no model column here, so their width goes to the vertical header, and
    // model column 0 takes the width of sheet column 1.
    view->verticalHeader()->setFixedWidth(twipsToPixels(*view, profile.columnWidthTwips(0)));
    for (int column = 0; column < columns; ++column)
        view->setColumnWidth(column, twipsToPixels(*view, profile.columnWidthTwips(column + 1)));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setMinimumSectionSize(rowHeight(*view) - 2);
    view->verticalHeader()->setDefaultSectionSize(rowHeight(*view));
    view->setCurrentIndex(model->index(0, 0));

    QMdiSubWindow *sub = area_->addSubWindow(view);
    sub->setWindowTitle(profile.caption);
    // The entry must be in sheets_ before showMaximized, whose activation signal makes showMenus
    // look it up. A deque keeps references to earlier sheets valid when more are appended.
    sheets_.push_back(
        {kind, model, view, sub, chrome_ == Chrome::None ? QList<QMenu *>() : bareMenus()});
    sub->showMaximized();
    return sheets_.back();
}

BareSheet *BareWindow::sheet(SheetKind kind)
{
    for (BareSheet &each : sheets_)
        if (each.kind == kind)
            return &each;
    return nullptr;
}

// Sections follow AllSheetKinds, whatever order the sheets were added in, and each ends with the
// sentinel even if its sheet is absent. A 25 by 15 sheet gives 375 lines, row by row, then the
// sentinel.
QByteArray BareWindow::teamText() const
{
    QByteArray text;
    for (const SheetKind kind : AllSheetKinds) {
        for (const BareSheet &each : sheets_) {
            if (each.kind != kind)
                continue;
            for (int row = 0; row < each.model->rowCount(); ++row)
                for (int column = 0; column < each.model->columnCount(); ++column)
                    text += each.model->item(row, column)->text().toUtf8() + "\r\n";
        }
        text += teamfile::sentinel().toLatin1() + "\r\n";
    }
    return text;
}

// Needs a sheet of every kind. Cells are written as they are read, so a false return leaves those
// before the failure changed.
bool BareWindow::loadTeamText(const QByteArray &bytes, const QString &teamName)
{
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    const QString sentinel = teamfile::sentinel();
    qsizetype line = 0;
    for (const SheetKind kind : AllSheetKinds) {
        BareSheet *each = sheet(kind);
        if (!each)
            return false;
        for (int row = 0; row < each->model->rowCount(); ++row)
            for (int column = 0; column < each->model->columnCount(); ++column) {
                // A sentinel among the cells means the section is too short; text that ends early
                // stops here too.
                if (line >= lines.size() || lines.at(line) == sentinel)
                    return false;
                each->model->item(row, column)->setText(lines.at(line++));
            }
        // The increment steps past the sentinel to the next section's first cell. Any other text
        // here means more cells than the sheet has. Lines after the last sentinel are ignored.
        if (line >= lines.size() || lines.at(line++) != sentinel)
            return false;
        each->window->setWindowTitle(QStringLiteral("%1 for the %2 Team")
                                         .arg(sheetProfile(kind).caption, teamName.toUpper()));
    }
    return true;
}

} // namespace benchteam
