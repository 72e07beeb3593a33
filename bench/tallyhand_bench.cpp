// What the coach waits for, each beside the same work done by bare Qt in the same process:
//
//   Key       a typed key on a full batting sheet, through Grid1 (key filter, recalculation,
//             repaint) | setting one cell's text in a bare QTableView over a QStandardItemModel
//   Sort      SortGrid on each sheet, rows in reverse of the sort order | std::stable_sort of
//             the same 25 rows by the same key
//   SaveLoad  SaveTeam then LoadTeam of a full team | writing and reading the same bytes with
//             QFile
//   Startup   MainWindow built, shown and exposed (and with all four sheets) | a bare
//             QMainWindow with a QMdiArea and its table views
//   Memory    peak resident memory of the program with all four sheets open | the bare window,
//             each in a child process of its own (this program run again with --child=...)
//
// A summary table of the ratios against their targets follows Google Benchmark's own output.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen tallyhand_bench

#include "battingcalc.h"
#include "cellvalue.h"
#include "desktop.h"
#include "fieldingcalc.h"
#include "grid.h"
#include "gridview.h"
#include "inningssetting.h"
#include "mainwindow.h"
#include "pitchingcalc.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "sortgrid.h"
#include "stolencalc.h"
#include "teamfilename.h"
#include "teamops.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QProcess>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---------------------------------------------------------------------------------------------
// A desktop that answers every dialog as cancelled and counts what it was asked to show. No
// figure below may show a message or beep: each checks the counts and fails if one did.

class QuietDesktop : public Desktop
{
public:
    int beeps = 0;
    int messages = 0;

    void beep() override { ++beeps; }
    void showMessage(QWidget *, const Notice &) override { ++messages; }
    bool askYesNo(QWidget *, const QString &, const QString &) override { return false; }
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &) override
    {
        return std::nullopt;
    }
    bool hasPrinter() override { return false; }
    std::optional<int> printDialog(QWidget *, const QString &) override { return std::nullopt; }
    bool printPage(const PagePainter &) override { return false; }
    bool printLines(const QStringList &) override { return false; }
    QString clipboardText() override { return clipboard_; }
    void setClipboardText(const QString &text) override { clipboard_ = text; }
    void showHelp(QWidget *, const QString &, int, int) override {}
    int runModal(QDialog &) override { return QDialog::Rejected; }

    bool quiet() const { return beeps == 0 && messages == 0; }

private:
    QString clipboard_;
};

// ---------------------------------------------------------------------------------------------
// A full team: 25 players on every sheet, every count filled, the derived columns as the
// sheet's own recalculation writes them. Variant 1 differs from variant 0 in every player
// cell, so that loading one over the other rewrites the whole workbook.

const char *const FirstNames[] = {"Jake",  "Marcus", "Tyler", "Dominic", "Luis",
                                  "Ethan", "Carlos", "Owen",  "Brandon", "Sam"};
const char *const LastNames[] = {"Whitfield", "Okafor", "Delgado",   "Brennan", "Nakamura",
                                 "Castillo",  "Pryor",  "Lindqvist", "Haddad",  "Moreau"};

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
// Each sheet's sort key (avg, fielding%, era, avg) comes out different for every player.
QStringList counts(SheetKind kind, int index, int variant)
{
    const int i = index;
    const int v = variant;
    switch (kind) {
    case SheetKind::Batting: {
        const int atBats = 60 + i + v;
        const int hits = 9 + i;
        const int doubles = i % 5;
        const int triples = i % 3;
        const int homeRuns = (i + v) % 4;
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

// Rows 0 to 25, columns 0 to the last, as a grid holds them.
using Rows = QList<QStringList>;

Rows gridRows(const Grid &grid, int firstRow = 0)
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

// Writes player rows back from column 1 on (the row numbers stay).
void setPlayerRows(Grid &grid, const Rows &players)
{
    for (int index = 0; index < players.size(); ++index)
        for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
            grid.setText(Grid::FirstPlayerRow + index, column, players.at(index).at(column));
}

void recalculate(SheetKind kind, Grid &grid)
{
    switch (kind) {
    case SheetKind::Batting: RecalcBatting(grid); break;
    case SheetKind::Fielding: RecalcFielding(grid); break;
    case SheetKind::Pitching: RecalcEra(grid, inningssetting::DefaultInnings); break;
    case SheetKind::Stolen: RecalcStolenBases(grid); break;
    }
}

// A sheet's rows 0 to 25 as a new sheet shows them (headings and row numbers), or with a full
// team in them, the derived columns as the sheet's recalculation writes them after each row is
// typed. Made on a bare Grid, without any window, so that a bare window's figures carry nothing
// of the program's.
Rows sheetRows(SheetKind kind, bool withTeam, int variant = 0)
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
        grid.setCurrentCell(row, Grid::NameColumn + 1);
        recalculate(kind, grid);
    }
    return gridRows(grid);
}

// Puts a full team on a sheet of the program.
void fillSheet(SheetWindow &sheet, int variant)
{
    setPlayerRows(sheet.grid(), sheetRows(sheet.kind(), true, variant).mid(Grid::FirstPlayerRow));
}

// ---------------------------------------------------------------------------------------------
// Showing a window: shown, then events processed until its native window is exposed and once
// more for what the first paint posted. Qt's own qWaitForWindowExposed sleeps 10 ms between
// checks, which would swamp what is measured here, so this loop spins instead.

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const std::vector<SheetKind> AllKinds = {SheetKind::Batting, SheetKind::Fielding,
                                         SheetKind::Pitching, SheetKind::Stolen};
const std::vector<SheetKind> &FullTeam = AllKinds;

// The program as the coach starts it, with the team filled in on the sheets asked for.
struct Program {
    QuietDesktop desktop;
    std::unique_ptr<MainWindow> window;

    explicit Program(const std::vector<SheetKind> &filled = {}, int variant = 0)
        : window(std::make_unique<MainWindow>(desktop))
    {
        showAndWaitExposed(*window);
        for (const SheetKind kind : filled)
            fillSheet(window->sheet(kind), variant);
        settle();
    }
    ~Program()
    {
        window.reset();
        settle();
    }
};

// The bare Qt window the program is measured against: a QMainWindow whose central widget is a
// QMdiArea holding, per sheet, a maximised sub-window with a QTableView over a
// QStandardItemModel of the sheet's 26 rows and columns, holding the same texts.
struct BareWindow {
    QMainWindow window;
    QMdiArea *area = new QMdiArea;
    std::vector<QStandardItemModel *> models;
    std::vector<QTableView *> views;

    BareWindow() { window.setCentralWidget(area); }

    QTableView &addSheet(const Rows &rows)
    {
        auto *model = new QStandardItemModel(int(rows.size()), int(rows.first().size()), &window);
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows.at(row).size(); ++column)
                model->setItem(row, column, new QStandardItem(rows.at(row).at(column)));
        auto *view = new QTableView;
        view->setModel(model);
        QMdiSubWindow *sub = area->addSubWindow(view);
        sub->showMaximized();
        models.push_back(model);
        views.push_back(view);
        return *view;
    }
};

// Counts the paint events a widget gets and the area they repaint, to show that a figure
// includes the repaint and how much of the view it covers.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    double pixels = 0;
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += double(rect.width()) * rect.height();
        }
        return false;
    }
};

void countPaints(benchmark::State &state, const PaintCounter &counter, const QTableView &view,
                 const QModelIndex &cell)
{
    state.counters["paints/key"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    // The area repainted, in cells of the size of the one typed in.
    const QRect typed = view.visualRect(cell);
    state.counters["cells_painted/key"] =
        benchmark::Counter(counter.pixels / (double(typed.width()) * typed.height()),
                           benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------------------------------------
// Key: on row 13's at bats ("72"), a "1" (making "721") and a Backspace, one per iteration, so
// each figure is one key. With "painted", the events the key posted (the repaint of the cells
// it changed) are processed as part of it.

constexpr int KeyRow = 13;

void keyProgram(benchmark::State &state, bool painted)
{
    Program program({SheetKind::Batting});
    SheetWindow &sheet = program.window->sheet(SheetKind::Batting);
    program.window->showSheet(SheetKind::Batting);
    Grid &grid = sheet.grid();
    GridView &view = sheet.view();
    grid.setCurrentCell(KeyRow, batting::AtBats);
    settle();
    const QString before = grid.text(KeyRow, batting::AtBats);
    PaintCounter paints(view.viewport());

    bool digit = true;
    for (auto _ : state) {
        QTest::keyClick(&view, digit ? Qt::Key_1 : Qt::Key_Backspace);
        if (painted)
            QCoreApplication::processEvents();
        digit = !digit;
    }
    countPaints(state, paints, view, grid.index(KeyRow, batting::AtBats));
    const QString after = grid.text(KeyRow, batting::AtBats);
    if (!program.desktop.quiet())
        state.SkipWithError("a key showed a message or beeped");
    else if (after != before && after != before + u'1')
        state.SkipWithError("the at bats cell does not hold what was typed");
}

void keyBare(benchmark::State &state, bool painted)
{
    BareWindow bare;
    QTableView &view = bare.addSheet(sheetRows(SheetKind::Batting, true));
    showAndWaitExposed(bare.window);
    QStandardItemModel &model = *bare.models.front();
    const QModelIndex cell = model.index(KeyRow, batting::AtBats);
    view.setCurrentIndex(cell);
    settle();
    const QString before = model.data(cell).toString();
    const QString typed = before + u'1';
    PaintCounter paints(view.viewport());

    bool digit = true;
    for (auto _ : state) {
        model.setData(cell, digit ? typed : before);
        if (painted)
            QCoreApplication::processEvents();
        digit = !digit;
    }
    countPaints(state, paints, view, cell);
}

// The same key typed into the bare view with QTest::keyClick: an event filter on the view sets
// the cell's text as the key says (a digit appended, Backspace taking the last character off)
// and takes the key, so the figure holds the key's delivery and one cell's change, and none of
// the sheet's rules.
class BareTyping : public QObject
{
public:
    BareTyping(QStandardItemModel &model, const QModelIndex &cell)
        : model_(model)
        , cell_(cell)
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        QString text = model_.data(cell_).toString();
        if (key->key() == Qt::Key_Backspace)
            text.chop(1);
        else
            text += key->text();
        model_.setData(cell_, text);
        return true;
    }

private:
    QStandardItemModel &model_;
    QPersistentModelIndex cell_;
};

void keyBareTyped(benchmark::State &state, bool painted)
{
    BareWindow bare;
    QTableView &view = bare.addSheet(sheetRows(SheetKind::Batting, true));
    showAndWaitExposed(bare.window);
    QStandardItemModel &model = *bare.models.front();
    const QModelIndex cell = model.index(KeyRow, batting::AtBats);
    view.setCurrentIndex(cell);
    BareTyping typing(model, cell);
    view.installEventFilter(&typing);
    settle();
    const QString before = model.data(cell).toString();
    PaintCounter paints(view.viewport());

    bool digit = true;
    for (auto _ : state) {
        QTest::keyClick(&view, digit ? Qt::Key_1 : Qt::Key_Backspace);
        if (painted)
            QCoreApplication::processEvents();
        digit = !digit;
    }
    countPaints(state, paints, view, cell);
    const QString after = model.data(cell).toString();
    if (after != before && after != before + u'1')
        state.SkipWithError("the cell does not hold what was typed");
}

// ---------------------------------------------------------------------------------------------
// Sort: each sheet by its first Sort menu command, its rows first put in the reverse of that
// order, which makes SortGrid take all of its last - first passes. The rows are put back
// between iterations, outside the time.

struct SortCase {
    SheetKind kind;
    const char *name;
    int column;
    SortDirection direction;
};

constexpr SortCase SortCases[] = {
    {SheetKind::Batting, "batting", batting::Average, SortDirection::Descending},
    {SheetKind::Fielding, "fielding", fielding::Percentage, SortDirection::Descending},
    {SheetKind::Pitching, "pitching", pitching::Era, SortDirection::Ascending},
    {SheetKind::Stolen, "stolen", stolen::Average, SortDirection::Descending},
};

// The key SortGrid orders by: the cell value in single precision, 0 going last in ascending
// order.
float sortKey(const QString &text, SortDirection direction)
{
    const float key = float(cellvalue::cellValue(text));
    return direction == SortDirection::Ascending && key == 0.0f ? NoValueKey : key;
}

// Player rows (1 to 25) of a full team in the reverse of the case's order.
Rows worstOrder(const SortCase &sort)
{
    Rows players = sheetRows(sort.kind, true).mid(Grid::FirstPlayerRow);
    std::stable_sort(players.begin(), players.end(),
                     [&](const QStringList &a, const QStringList &b) {
                         const float ka = sortKey(a.at(sort.column), sort.direction);
                         const float kb = sortKey(b.at(sort.column), sort.direction);
                         return sort.direction == SortDirection::Descending ? ka < kb : ka > kb;
                     });
    return players;
}

Rows sortedPlayers(Rows players, const SortCase &sort)
{
    std::stable_sort(players.begin(), players.end(),
                     [&](const QStringList &a, const QStringList &b) {
                         const float ka = sortKey(a.at(sort.column), sort.direction);
                         const float kb = sortKey(b.at(sort.column), sort.direction);
                         return sort.direction == SortDirection::Descending ? ka > kb : ka < kb;
                     });
    return players;
}

void sortProgram(benchmark::State &state, const SortCase &sort)
{
    Program program;
    SheetWindow &sheet = program.window->sheet(sort.kind);
    program.window->showSheet(sort.kind);
    Grid &grid = sheet.grid();
    const Rows reversed = worstOrder(sort);
    int passes = 0;
    for (auto _ : state) {
        setPlayerRows(grid, reversed);
        settle();
        const Clock::time_point start = Clock::now();
        passes =
            SortGrid(grid, sort.column, sort.direction, Grid::FirstPlayerRow, Grid::LastPlayerRow);
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["passes"] = passes;
    // Row numbers stay where they are; the rest must be what a stable sort gives.
    Rows expected = sortedPlayers(reversed, sort);
    Rows got = gridRows(grid, Grid::FirstPlayerRow);
    for (int index = 0; index < expected.size(); ++index)
        expected[index][0] = got.at(index).at(0);
    if (passes != Grid::LastPlayerRow - Grid::FirstPlayerRow)
        state.SkipWithError("the rows did not take all of SortGrid's passes");
    else if (got != expected)
        state.SkipWithError("SortGrid and std::stable_sort disagree");
}

void sortBare(benchmark::State &state, const SortCase &sort)
{
    const Rows reversed = worstOrder(sort);
    std::vector<std::vector<QString>> start;
    for (const QStringList &row : reversed)
        start.emplace_back(row.begin(), row.end());
    std::vector<std::vector<QString>> rows;
    for (auto _ : state) {
        rows = start;
        const Clock::time_point begin = Clock::now();
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const std::vector<QString> &a, const std::vector<QString> &b) {
                             const float ka = sortKey(a[sort.column], sort.direction);
                             const float kb = sortKey(b[sort.column], sort.direction);
                             return sort.direction == SortDirection::Descending ? ka > kb : ka < kb;
                         });
        state.SetIterationTime(secondsSince(begin));
        benchmark::DoNotOptimize(rows.data());
    }
    const Rows expected = sortedPlayers(reversed, sort);
    for (int index = 0; index < expected.size(); ++index)
        if (QStringList(rows[index].begin(), rows[index].end()) != expected.at(index))
            state.SkipWithError("std::stable_sort gave another order");
}

// ---------------------------------------------------------------------------------------------
// Save and load: two full teams in a temporary folder. Each iteration saves the workbook to a
// scratch team file, then loads the other team, so that every load rewrites every player cell.
// The bare figure writes the bytes SaveTeam wrote to a file with QFile and reads the other
// team's file back with QFile, and the safe one writes with QSaveFile instead (what a save that
// never destroys the earlier file costs in bare Qt).

// Where the files go: QDir::tempPath() (a disk here), or a memory file system, where a save's
// flush to the device costs nothing and only the program's own work is left.
enum class Folder { Temp, Memory };

QTemporaryDir temporaryFolder(Folder where)
{
    return where == Folder::Memory
               ? QTemporaryDir(QStringLiteral("/dev/shm/tallyhand-bench-XXXXXX"))
               : QTemporaryDir();
}

struct TeamFiles {
    QTemporaryDir folder;
    std::array<QString, 2> teams; // the two teams' files, variants 0 and 1
    QString scratch;

    explicit TeamFiles(Folder where)
        : folder(temporaryFolder(where))
    {
        for (int variant = 0; variant < 2; ++variant) {
            Program program(FullTeam, variant);
            teams[variant] = folder.filePath(QStringLiteral("team%1.dat").arg(variant));
            SaveTeam(program.window->workbook(), TeamFileName::fromChosenPath(teams[variant]));
        }
        scratch = folder.filePath(QStringLiteral("scratch.dat"));
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void saveLoadProgram(benchmark::State &state, Folder where)
{
    TeamFiles files(where);
    if (!files.folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Program program(FullTeam);
    LoadTeam(program.window->workbook(), TeamFileName::fromChosenPath(files.teams[0]));
    settle();
    const TeamFileName scratch = TeamFileName::fromChosenPath(files.scratch);
    double saving = 0;
    double loading = 0;
    bool failed = false;
    int next = 1;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        failed |= SaveTeam(program.window->workbook(), scratch).has_value();
        const Clock::time_point saved = Clock::now();
        failed |=
            LoadTeam(program.window->workbook(), TeamFileName::fromChosenPath(files.teams[next]))
                .has_value();
        const Clock::time_point loaded = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
        saving += std::chrono::duration<double>(saved - start).count();
        loading += std::chrono::duration<double>(loaded - saved).count();
        next = 1 - next;
        settle();
    }
    const double n = double(state.iterations());
    state.counters["save_us"] = saving / n * 1e6;
    state.counters["load_us"] = loading / n * 1e6;
    state.counters["bytes"] = double(fileBytes(files.scratch).size());
    if (failed || !program.desktop.quiet())
        state.SkipWithError("a save or a load failed");
}

void saveLoadBare(benchmark::State &state, Folder where, bool safeWrite)
{
    TeamFiles files(where);
    if (!files.folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::array<QByteArray, 2> teams = {fileBytes(files.teams[0]), fileBytes(files.teams[1])};
    double writing = 0;
    double reading = 0;
    bool failed = false;
    int next = 1;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            const QByteArray &bytes = teams[1 - next];
            if (safeWrite) {
                // Unbuffered, as the program's save writes.
                QSaveFile out(files.scratch);
                failed |= !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
                failed |= out.write(bytes) != bytes.size();
                failed |= !out.commit();
            } else {
                QFile out(files.scratch);
                failed |= !out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                failed |= out.write(bytes) != bytes.size();
                out.close();
            }
        }
        const Clock::time_point written = Clock::now();
        QByteArray read;
        {
            QFile in(files.teams[next]);
            failed |= !in.open(QIODevice::ReadOnly);
            read = in.readAll();
        }
        benchmark::DoNotOptimize(read.data());
        const Clock::time_point done = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        writing += std::chrono::duration<double>(written - start).count();
        reading += std::chrono::duration<double>(done - written).count();
        failed |= read != teams[next];
        next = 1 - next;
    }
    const double n = double(state.iterations());
    state.counters["write_us"] = writing / n * 1e6;
    state.counters["read_us"] = reading / n * 1e6;
    state.counters["bytes"] = double(teams[0].size());
    if (failed)
        state.SkipWithError("a write or a read failed");
}

// ---------------------------------------------------------------------------------------------
// Start-up: the main window built, shown maximised and exposed with the batting sheet in it;
// with "allSheets", the other three sheets created too. Taking the window down again is outside
// the time. The bare window gets the same sheets' table views, with the same headings.

void startupProgram(benchmark::State &state, bool allSheets)
{
    bool failed = false;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QuietDesktop desktop;
        auto window = std::make_unique<MainWindow>(desktop);
        failed |= !showAndWaitExposed(*window);
        if (allSheets) {
            for (const SheetKind kind :
                 {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
                window->sheet(kind);
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(secondsSince(start));
        failed |= !desktop.quiet();
        window.reset();
        settle();
    }
    if (failed)
        state.SkipWithError("the window was not exposed, or it beeped or showed a message");
}

void startupBare(benchmark::State &state, bool allSheets)
{
    std::vector<Rows> sheets;
    for (const SheetKind kind : AllKinds)
        if (allSheets || kind == SheetKind::Batting)
            sheets.push_back(sheetRows(kind, false));
    bool failed = false;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto bare = std::make_unique<BareWindow>();
        bare->addSheet(sheets.front());
        failed |= !showAndWaitExposed(bare->window);
        if (allSheets) {
            for (std::size_t index = 1; index < sheets.size(); ++index)
                bare->addSheet(sheets[index]);
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(secondsSince(start));
        bare.reset();
        settle();
    }
    if (failed)
        state.SkipWithError("the window was not exposed");
}

// ---------------------------------------------------------------------------------------------
// Memory: this program run again as a child with --child=program, --child=bare (one 26 x 16
// table view) or --child=bare4 (the four sheets' table views); each builds its window with all
// of a full team in it, shows it, and prints its peak resident set (VmHWM) and the private
// memory it holds (RssAnon), in kB, and the time its window took to be shown.

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

int runChild(int argc, char **argv, const QByteArray &mode)
{
    QApplication app(argc, argv);
    const Clock::time_point start = Clock::now();
    std::optional<Program> program;
    std::unique_ptr<BareWindow> bare;
    if (mode == "program") {
        program.emplace(FullTeam);
        program->window->showSheet(SheetKind::Batting);
    } else if (mode == "bare" || mode == "bare4") {
        bare = std::make_unique<BareWindow>();
        for (const SheetKind kind : AllKinds)
            if (mode == "bare4" || kind == SheetKind::Batting)
                bare->addSheet(sheetRows(kind, true));
        showAndWaitExposed(bare->window);
    } else {
        std::fprintf(stderr, "unknown child mode %s\n", mode.constData());
        return 2;
    }
    settle();
    const double shown = secondsSince(start);
    std::printf("vmhwm_kB=%ld\nrssanon_kB=%ld\nshown_ms=%.3f\n", statusKb("VmHWM"),
                statusKb("RssAnon"), shown * 1e3);
    std::fflush(stdout);
    return program && !program->desktop.quiet() ? 1 : 0;
}

void memory(benchmark::State &state, const char *mode)
{
    std::map<QString, double> values;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child=%1").arg(QLatin1String(mode))});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                values[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toDouble();
        }
    }
    for (const auto &[name, value] : values)
        state.counters[name.toStdString()] = value;
}

// ---------------------------------------------------------------------------------------------
// The summary: each figure's median beside its baseline's.

struct Measured {
    double seconds = 0; // real time per iteration
    std::map<std::string, double> counters;
    bool failed = false;
    std::string error;
};

class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                measured_[name].failed = true;
                measured_[name].error = run.error_message;
                continue;
            }
            // With repetitions the median counts; a single run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            if (run.run_type == Run::RT_Iteration && medians_.count(name))
                continue;
            if (median)
                medians_.insert(name);
            Measured &m = measured_[name];
            m.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto &[counter, value] : run.counters)
                m.counters[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Measured *find(const std::string &name) const
    {
        const auto found = measured_.find(name);
        return found == measured_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Measured> measured_;
    std::set<std::string> medians_;
};

std::string duration(double seconds)
{
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

std::string kilobytes(double kb)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", kb / 1024.0);
    return text;
}

struct Row {
    std::string figure;
    std::string program;
    std::string baseline;
    double target; // 0: none set
    // Where the figure is a counter rather than the time.
    std::string counter = {};
    std::string baselineCounter = {};
};

void printSummary(const SummaryReporter &reporter)
{
    std::vector<Row> rows = {
        {"key on a full batting sheet, repaint included", "Key/program/painted", "Key/bare/painted",
         3.0},
        {"key on a full batting sheet, without repaint", "Key/program", "Key/bare", 3.0},
        {"  the same, the bare view also typed into by QTest::keyClick, repaint included",
         "Key/program/painted", "Key/bare/typed/painted", 0},
        {"  the same, without repaint", "Key/program", "Key/bare/typed", 0},
    };
    for (const SortCase &sort : SortCases)
        rows.push_back({std::string("SortGrid worst order, ") + sort.name,
                        std::string("Sort/") + sort.name + "/program",
                        std::string("Sort/") + sort.name + "/bare", 0});
    rows.push_back({"SaveTeam + LoadTeam vs QFile", "SaveLoad/program", "SaveLoad/bare", 2.0});
    rows.push_back({"  SaveTeam vs QFile write", "SaveLoad/program", "SaveLoad/bare", 0, "save_us",
                    "write_us"});
    rows.push_back(
        {"  LoadTeam vs QFile read", "SaveLoad/program", "SaveLoad/bare", 0, "load_us", "read_us"});
    rows.push_back({"SaveTeam + LoadTeam vs QSaveFile + QFile", "SaveLoad/program",
                    "SaveLoad/bare/savefile", 0});
    rows.push_back({"SaveTeam + LoadTeam vs QFile, files in memory (/dev/shm)",
                    "SaveLoad/program/memory", "SaveLoad/bare/memory", 0});
    rows.push_back({"  SaveTeam vs QFile write, in memory", "SaveLoad/program/memory",
                    "SaveLoad/bare/memory", 0, "save_us", "write_us"});
    rows.push_back({"  LoadTeam vs QFile read, in memory", "SaveLoad/program/memory",
                    "SaveLoad/bare/memory", 0, "load_us", "read_us"});
    rows.push_back({"SaveTeam + LoadTeam vs QSaveFile + QFile, in memory",
                    "SaveLoad/program/memory", "SaveLoad/bare/savefile/memory", 0});
    rows.push_back({"  SaveTeam vs QSaveFile write, in memory", "SaveLoad/program/memory",
                    "SaveLoad/bare/savefile/memory", 0, "save_us", "write_us"});
    rows.push_back({"start-up to the batting sheet shown", "Startup/program", "Startup/bare", 1.5});
    rows.push_back({"start-up with all four sheets", "Startup/program/all-sheets",
                    "Startup/bare/all-sheets", 1.5});
    rows.push_back({"peak memory (VmHWM), four sheets vs one table view", "Memory/program",
                    "Memory/bare", 1.2, "vmhwm_kB", "vmhwm_kB"});
    rows.push_back({"peak memory (VmHWM), four sheets vs four table views", "Memory/program",
                    "Memory/bare4", 1.2, "vmhwm_kB", "vmhwm_kB"});
    rows.push_back({"  private memory (RssAnon), vs four table views", "Memory/program",
                    "Memory/bare4", 0, "rssanon_kB", "rssanon_kB"});
    rows.push_back({"  cold start in a fresh process, vs four table views", "Memory/program",
                    "Memory/bare4", 0, "shown_ms", "shown_ms"});

    std::printf("\n| figure | program | baseline | ratio | target | met? |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    for (const Row &row : rows) {
        const Measured *program = reporter.find(row.program);
        const Measured *baseline = reporter.find(row.baseline);
        if (!program || !baseline)
            continue; // filtered out
        if (program->failed || baseline->failed) {
            std::printf("| %s | %s | %s | | | FAILED |\n", row.figure.c_str(),
                        program->failed ? program->error.c_str() : "",
                        baseline->failed ? baseline->error.c_str() : "");
            continue;
        }
        double p = program->seconds;
        double b = baseline->seconds;
        std::string shownP;
        std::string shownB;
        if (row.counter.empty()) {
            shownP = duration(p);
            shownB = duration(b);
        } else {
            p = program->counters.count(row.counter) ? program->counters.at(row.counter) : 0;
            b = baseline->counters.count(row.baselineCounter)
                    ? baseline->counters.at(row.baselineCounter)
                    : 0;
            if (row.counter.ends_with("_kB")) {
                shownP = kilobytes(p);
                shownB = kilobytes(b);
            } else if (row.counter.ends_with("_ms")) {
                shownP = duration(p / 1e3);
                shownB = duration(b / 1e3);
            } else {
                shownP = duration(p / 1e6);
                shownB = duration(b / 1e6);
            }
        }
        const double ratio = b > 0 ? p / b : 0;
        char target[16] = "-";
        if (row.target > 0)
            std::snprintf(target, sizeof target, "%.1fx", row.target);
        const char *met = row.target > 0 ? (ratio <= row.target ? "yes" : "NO") : "-";
        std::printf("| %s | %s | %s | %.2fx | %s | %s |\n", row.figure.c_str(), shownP.c_str(),
                    shownB.c_str(), ratio, target, met);
    }
    std::fflush(stdout);
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Key/program", [](benchmark::State &s) {
        keyProgram(s, false);
    })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/bare", [](benchmark::State &s) {
        keyBare(s, false);
    })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/program/painted", [](benchmark::State &s) {
        keyProgram(s, true);
    })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/bare/painted", [](benchmark::State &s) {
        keyBare(s, true);
    })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/bare/typed", [](benchmark::State &s) {
        keyBareTyped(s, false);
    })->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/bare/typed/painted", [](benchmark::State &s) {
        keyBareTyped(s, true);
    })->Unit(benchmark::kMicrosecond);
    for (const SortCase &sort : SortCases) {
        // Putting the rows back and repainting them between iterations takes many times the
        // sort itself; a shorter timed total keeps the run's length reasonable.
        RegisterBenchmark((std::string("Sort/") + sort.name + "/program").c_str(),
                          [&sort](benchmark::State &s) { sortProgram(s, sort); })
            ->UseManualTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark((std::string("Sort/") + sort.name + "/bare").c_str(),
                          [&sort](benchmark::State &s) { sortBare(s, sort); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    struct SaveLoadCase {
        const char *name;
        Folder where;
        int kind; // 0 the program, 1 QFile, 2 QSaveFile
    };
    static constexpr SaveLoadCase saveLoadCases[] = {
        {"SaveLoad/program", Folder::Temp, 0},
        {"SaveLoad/bare", Folder::Temp, 1},
        {"SaveLoad/bare/savefile", Folder::Temp, 2},
        {"SaveLoad/program/memory", Folder::Memory, 0},
        {"SaveLoad/bare/memory", Folder::Memory, 1},
        {"SaveLoad/bare/savefile/memory", Folder::Memory, 2},
    };
    for (const SaveLoadCase &c : saveLoadCases)
        RegisterBenchmark(c.name,
                          [&c](benchmark::State &s) {
                              if (c.kind == 0)
                                  saveLoadProgram(s, c.where);
                              else
                                  saveLoadBare(s, c.where, c.kind == 2);
                          })
            ->MinTime(c.kind == 0 ? 0.2 : 0.5)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Startup/program", [](benchmark::State &s) { startupProgram(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup/bare", [](benchmark::State &s) { startupBare(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup/program/all-sheets",
                      [](benchmark::State &s) { startupProgram(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup/bare/all-sheets", [](benchmark::State &s) { startupBare(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const char *mode : {"program", "bare", "bare4"})
        RegisterBenchmark((std::string("Memory/") + mode).c_str(),
                          [mode](benchmark::State &s) { memory(s, mode); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

// The offscreen platform says on every window shown that it cannot propagate size hints, and
// every child process that XDG_RUNTIME_DIR is not set; neither says anything about what is
// measured, and they would bury the figures.
QtMessageHandler defaultMessageHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))
        || message.contains(QLatin1String("XDG_RUNTIME_DIR not set")))
        return;
    defaultMessageHandler(type, context, message);
}

// Flags given on the command line win; these are the defaults when they are not.
std::vector<std::string> defaultFlags(int argc, char **argv)
{
    const std::vector<std::string> defaults = {"--benchmark_repetitions=5",
                                               "--benchmark_enable_random_interleaving=true",
                                               "--benchmark_display_aggregates_only=true"};
    std::vector<std::string> missing;
    for (const std::string &flag : defaults) {
        const std::string name = flag.substr(0, flag.find('='));
        bool given = false;
        for (int index = 1; index < argc; ++index)
            given |= std::strncmp(argv[index], name.c_str(), name.size()) == 0;
        if (!given)
            missing.push_back(flag);
    }
    return missing;
}

} // namespace

int main(int argc, char **argv)
{
    defaultMessageHandler = qInstallMessageHandler(filterMessages);
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], "--child=", 8) == 0)
            return runChild(argc, argv, QByteArray(argv[index] + 8));

    std::vector<std::string> flags = defaultFlags(argc, argv);
    std::vector<char *> arguments(argv, argv + argc);
    for (std::string &flag : flags)
        arguments.insert(arguments.begin() + 1, flag.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    QApplication app(count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    registerBenchmarks();

    SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                   : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
