#pragma once

// What the benchmarks share that holds nothing of the program's windows: a full team's cells,
// made with the sheets' own rules on a bare Grid, and the bare Qt window the program is
// measured against, with the bare way of saving and loading a team file. bare_window links it
// as well, so it must stay free of the program's widgets.

#include "sheetkind.h"
#include "sortgrid.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QRegion>
#include <QStringList>

#include <chrono>
#include <deque>
#include <vector>

class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QStandardItemModel;
class QTableView;
class Grid;

namespace benchteam {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);

// Rows 0 to 25, columns 0 to the last, as a grid holds them: row 0 the headings, column 0 the
// row numbers.
using Rows = QList<QStringList>;

Rows gridRows(const Grid &grid, int firstRow = 0);
// Writes player rows back from column 1 on (the row numbers stay).
void setPlayerRows(Grid &grid, const Rows &players);

// A sheet's rows as a new sheet shows them (headings and row numbers), or with a full team in
// them, the derived columns as the sheet's recalculation writes them once each row is typed.
// Variant 1 differs from variant 0 in every player cell, so that loading one over the other
// rewrites the whole workbook. Each sheet's sort key comes out different for every player.
Rows sheetRows(SheetKind kind, bool withTeam, int variant = 0);

// The sorts measured: each sheet by its first Sort menu command.
struct SortCase {
    SheetKind kind;
    const char *name;
    int column;
    SortDirection direction;
};
extern const std::vector<SortCase> SortCases;

// The key SortGrid orders by: the cell value in single precision, 0 going last in ascending
// order.
float sortKey(const QString &text, SortDirection direction);
// Player rows (1 to 25) of a full team in the reverse of the case's order, which makes
// SortGrid take all of its passes, and the same rows as a stable sort orders them.
Rows worstOrder(const SortCase &sort);
Rows sortedPlayers(Rows players, const SortCase &sort);

// Shows the window maximised and processes events until its native window is exposed and once
// more for what the first paint posted. Qt's own qWaitForWindowExposed sleeps 10 ms between
// checks, which would swamp what is measured, so this spins instead.
bool showAndWaitExposed(QWidget &window);
void settle();

// Counts the paint events a widget gets and gathers the region they repaint.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    QRegion painted;
    explicit PaintCounter(QWidget *widget);

protected:
    bool eventFilter(QObject *, QEvent *event) override;
};

// Processes events until the region needed has all been repainted since the call (at most a
// second), so that a figure holds the whole repaint of what it changed, however many paint
// events the view takes for it. False when it was not.
bool processUntilPainted(PaintCounter &counter, const QRegion &needed);
// The part of a view's viewport that shows the cells (those not hidden) of some of its model's
// rows, or of all of them.
QRegion shownCells(const QTableView &view, const QList<int> &rows);
QRegion shownCells(const QTableView &view);

// One sheet of the bare window: a QTableView over a QStandardItemModel of the 25 player rows
// and the sheet's columns, the headings and row numbers as its header labels, with the sheet's
// column widths and row height, so that it shows and paints the cells the program's sheet does.
struct BareSheet {
    SheetKind kind;
    QStandardItemModel *model;
    QTableView *view;
    QMdiSubWindow *window;
    QList<QMenu *> menus; // with the window's icon bar and menus only

    // Player rows (1 to 25) from column 1 on, as in Rows.
    Rows playerRows() const;
    void setPlayerRows(const Rows &players);
};

// The bare Qt window the program is measured against: a QMainWindow whose central widget is a
// QMdiArea holding a maximised sub-window per sheet. With IconBarAndMenus it also shows what the
// program's window shows beside the sheets, the stock Qt way: a tool bar of six 32 x 32 icons
// as high as the icon bar, and per sheet the batting sheet's five menus (the same items and
// shortcuts), in the menu bar while that sheet is active.
class BareWindow
{
public:
    enum class Chrome { None, IconBarAndMenus };
    explicit BareWindow(Chrome chrome = Chrome::IconBarAndMenus);
    ~BareWindow();

    QMainWindow &window() { return window_; }
    // Rows as sheetRows gives them. The sheet stays where it is while more are added.
    BareSheet &addSheet(SheetKind kind, const Rows &rows);
    BareSheet *sheet(SheetKind kind);
    std::deque<BareSheet> &sheets() { return sheets_; }

    // The team file as the program writes it, made from the sheets' cells.
    QByteArray teamText() const;
    // Reads a team file's text into the sheets, one cell at a time as a plain model is filled,
    // and captions them after the team. False when a section is not as the program writes it.
    bool loadTeamText(const QByteArray &bytes, const QString &teamName);

private:
    void addIconBar();
    void showMenus(QMdiSubWindow *active);

    Chrome chrome_;
    QMainWindow window_;
    QMdiArea *area_;
    std::deque<BareSheet> sheets_;
};

} // namespace benchteam
