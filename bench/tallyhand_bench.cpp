// What the coach waits for, each beside its floor: the fairest way bare Qt does the same work,
// in the same process (bench/README says what each figure holds):
//
//   Key        a typed key on a full batting sheet, repaint included | the same key typed into
//              a bare QTableView that changes the same cells
//   Sort       a Sort menu command on a shown sheet, repaint included | the same rows ordered
//              by QStandardItemModel::sort on keys parsed once; and SortGrid alone beside
//              std::stable_sort on keys parsed once
//   SaveLoad   SaveTeam then LoadTeam of a full team | the same file written with QSaveFile from
//              bare models and read back into them
//   FirstLoad  the first load into a fresh main window, the other three sheets made by it |
//              the bare window given three more views and filled from the file
//   Startup    the main window built, shown and exposed | a bare QMainWindow with a QMdiArea and
//              a table view
//   Memory     peak resident memory, all four sheets open with a team | the bare window with
//              four table views, each in a child process of its own
//
// A table of each ratio against its target follows Google Benchmark's own output.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen tallyhand_bench

#include "battingcalc.h"
#include "benchsummary.h"
#include "benchteam.h"
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "inningssetting.h"
#include "mainwindow.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "sortgrid.h"
#include "tableline.h"
#include "teamfilename.h"
#include "teamops.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace benchteam;

namespace {

// Puts a full team on a sheet of the program.
void fillSheet(SheetWindow &sheet, int variant)
{
    setPlayerRows(sheet.grid(), sheetRows(sheet.kind(), true, variant).mid(Grid::FirstPlayerRow));
}

// The program as the coach starts it, with the team filled in on the sheets asked for.
struct Program {
    FakeDesktop desktop;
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

    SheetWindow &shownSheet(SheetKind kind)
    {
        SheetWindow &sheet = window->sheet(kind);
        window->showSheet(kind);
        settle();
        return sheet;
    }
};

const std::vector<SheetKind> FullTeam(AllSheetKinds.begin(), AllSheetKinds.end());

// A bare window with the sheets asked for, holding a full team, shown.
std::unique_ptr<BareWindow> bareWithTeam(const std::vector<SheetKind> &kinds, int variant = 0)
{
    auto bare = std::make_unique<BareWindow>();
    for (const SheetKind kind : kinds)
        bare->addSheet(kind, sheetRows(kind, true, variant));
    showAndWaitExposed(bare->window());
    QMdiSubWindow *first = bare->sheets().front().window;
    first->mdiArea()->setActiveSubWindow(first);
    settle();
    return bare;
}

void countPaints(benchmark::State &state, const PaintCounter &counter)
{
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

// Each iteration's time, so that a repetition reports their median in microseconds: counter
// "us" for the whole iteration, and one per part timed ("save_us" ...). A moment in which a
// busy machine takes the processor away moves a median far less than the mean Google
// Benchmark reports, and the table reads these.
class Timings
{
public:
    explicit Timings(benchmark::State &state)
        : state_(state)
    {}
    Timings(const Timings &) = delete;
    Timings &operator=(const Timings &) = delete;
    ~Timings()
    {
        for (auto &[counter, seconds] : series_)
            state_.counters[counter] = tableline::quantile(seconds, 0.5) * 1e6;
    }

    void iteration(Clock::time_point start)
    {
        const double seconds = secondsSince(start);
        state_.SetIterationTime(seconds);
        series_["us"].push_back(seconds);
    }
    void part(const char *counter, Clock::time_point from, Clock::time_point to)
    {
        series_[counter].push_back(std::chrono::duration<double>(to - from).count());
    }

private:
    benchmark::State &state_;
    std::map<std::string, std::vector<double>> series_;
};

// ---------------------------------------------------------------------------------------------
// Key: on row 13's at bats ("72"), a "1" (making "721") and a Backspace, one per iteration, so
// each figure is one key. "painted" processes the events the key posted until the cells it
// changed have been repainted.

constexpr int KeyRow = 13;

// The cells the "1" changes on the batting sheet (the at bats and the rates figured from them),
// with their texts before and after, as the sheet's own rules work them out on a bare Grid.
struct CellChange {
    int row;
    int column;
    QString before;
    QString after;
};

std::vector<CellChange> keyChanges()
{
    const Rows before = sheetRows(SheetKind::Batting, true);
    Grid grid(sheetProfile(SheetKind::Batting).columns);
    for (int row = 0; row < before.size(); ++row)
        for (int column = 0; column < before.at(row).size(); ++column)
            grid.setText(row, column, before.at(row).at(column));
    grid.setCurrentCell(KeyRow, batting::AtBats);
    grid.setCurrentText(grid.currentText() + u'1');
    sheetProfile(SheetKind::Batting).recalc(grid, inningssetting::DefaultInnings);
    const Rows after = gridRows(grid);
    std::vector<CellChange> changes;
    for (int row = 0; row < before.size(); ++row)
        for (int column = 0; column < before.at(row).size(); ++column)
            if (before.at(row).at(column) != after.at(row).at(column))
                changes.push_back(
                    {row, column, before.at(row).at(column), after.at(row).at(column)});
    return changes;
}

bool gridHolds(const Grid &grid, const std::vector<CellChange> &changes, bool typed)
{
    return std::all_of(changes.begin(), changes.end(), [&](const CellChange &change) {
        return grid.text(change.row, change.column) == (typed ? change.after : change.before);
    });
}

void keyProgram(benchmark::State &state, bool painted)
{
    Program program({SheetKind::Batting});
    SheetWindow &sheet = program.shownSheet(SheetKind::Batting);
    Grid &grid = sheet.grid();
    GridView &view = sheet.view();
    grid.setCurrentCell(KeyRow, batting::AtBats);
    settle();
    // The floor changes exactly these cells; the sheet must change the same.
    const std::vector<CellChange> changes = keyChanges();
    QTest::keyClick(&view, Qt::Key_1);
    const bool typedAsFloor = gridHolds(grid, changes, true);
    QTest::keyClick(&view, Qt::Key_Backspace);
    const bool undoneAsFloor = gridHolds(grid, changes, false);
    settle();
    PaintCounter paints(view.viewport());
    QRegion changed;
    for (const CellChange &change : changes)
        changed += view.visualRect(grid.index(change.row, change.column));

    bool digit = true;
    bool unpainted = false;
    {
        Timings timings(state);
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            QTest::keyClick(&view, digit ? Qt::Key_1 : Qt::Key_Backspace);
            if (painted)
                unpainted |= !processUntilPainted(paints, changed);
            timings.iteration(start);
            digit = !digit;
        }
    }
    countPaints(state, paints);
    state.counters["cells"] = double(changes.size());
    if (!program.desktop.quiet())
        state.SkipWithError("a key showed a message or beeped");
    else if (!typedAsFloor || !undoneAsFloor)
        state.SkipWithError("the key changed other cells than the floor's");
    else if (unpainted)
        state.SkipWithError("a key was not repainted");
}

// The floor: the same key typed into a bare view with QTest::keyClick; an event filter takes
// it and sets the cells the sheet's key changes to their texts after a "1" or after the
// Backspace. It holds the key's delivery and the same cells' change and repaint, and none of the
// sheet's rules.
class BareTyping : public QObject
{
public:
    BareTyping(QStandardItemModel &model, std::vector<CellChange> changes)
        : model_(model)
        , changes_(std::move(changes))
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool typed = static_cast<QKeyEvent *>(event)->key() != Qt::Key_Backspace;
        for (const CellChange &change : changes_)
            model_.item(change.row - 1, change.column - 1)
                ->setText(typed ? change.after : change.before);
        return true;
    }

private:
    QStandardItemModel &model_;
    std::vector<CellChange> changes_;
};

void keyBare(benchmark::State &state, bool painted)
{
    const std::unique_ptr<BareWindow> bare = bareWithTeam({SheetKind::Batting});
    BareSheet &sheet = bare->sheets().front();
    sheet.view->setCurrentIndex(sheet.model->index(KeyRow - 1, batting::AtBats - 1));
    const std::vector<CellChange> changes = keyChanges();
    BareTyping typing(*sheet.model, changes);
    sheet.view->installEventFilter(&typing);
    settle();
    PaintCounter paints(sheet.view->viewport());
    QRegion changed;
    for (const CellChange &change : changes)
        changed += sheet.view->visualRect(sheet.model->index(change.row - 1, change.column - 1));

    bool digit = true;
    bool unpainted = false;
    {
        Timings timings(state);
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            QTest::keyClick(sheet.view, digit ? Qt::Key_1 : Qt::Key_Backspace);
            if (painted)
                unpainted |= !processUntilPainted(paints, changed);
            timings.iteration(start);
            digit = !digit;
        }
    }
    countPaints(state, paints);
    state.counters["cells"] = double(changes.size());
    if (unpainted)
        state.SkipWithError("a key was not repainted");
}

// ---------------------------------------------------------------------------------------------
// Sort: each sheet by its first Sort menu command, its rows first put in the reverse of that
// order, which makes SortGrid take all of its passes. The rows are put back (and repainted)
// between iterations, outside the time.

// The sheet's rows after the sort must be what a stable sort gives; the row numbers stay.
bool sortedAsStableSort(const Rows &got, const Rows &reversed, const SortCase &sort)
{
    Rows expected = sortedPlayers(reversed, sort);
    for (int index = 0; index < expected.size(); ++index)
        expected[index][0] = got.at(index).at(0);
    return got == expected;
}

// The player rows (0 for the first) that the sort moves.
QList<int> movedRows(const SortCase &sort)
{
    const Rows reversed = worstOrder(sort);
    const Rows sorted = sortedPlayers(reversed, sort);
    QList<int> moved;
    for (int index = 0; index < reversed.size(); ++index)
        if (reversed.at(index).mid(1) != sorted.at(index).mid(1))
            moved << index;
    return moved;
}

QList<int> shifted(QList<int> rows, int by)
{
    for (int &row : rows)
        row += by;
    return rows;
}

QAction *sortCommand(const SheetWindow &sheet, const SortCase &sort)
{
    for (const SortCommand &command : sheet.profile().sortCommands)
        if (command.column == sort.column && command.direction == sort.direction)
            return sheet.action(command.name);
    return nullptr;
}

// SortGrid alone, on the grid of a shown sheet; without the repaint.
void sortProgram(benchmark::State &state, const SortCase &sort)
{
    Program program;
    Grid &grid = program.shownSheet(sort.kind).grid();
    const Rows reversed = worstOrder(sort);
    int passes = 0;
    {
        Timings timings(state);
        for (auto _ : state) {
            setPlayerRows(grid, reversed);
            settle();
            const Clock::time_point start = Clock::now();
            passes = SortGrid(grid, sort.column, sort.direction, Grid::FirstPlayerRow,
                              Grid::LastPlayerRow);
            timings.iteration(start);
        }
    }
    state.counters["passes"] = passes;
    if (passes != Grid::LastPlayerRow - Grid::FirstPlayerRow)
        state.SkipWithError("the rows did not take all of SortGrid's passes");
    else if (!sortedAsStableSort(gridRows(grid, Grid::FirstPlayerRow), reversed, sort))
        state.SkipWithError("SortGrid and std::stable_sort disagree");
}

// Its floor: std::stable_sort of the same rows, each row's key parsed once before the sort.
void sortBare(benchmark::State &state, const SortCase &sort)
{
    const Rows reversed = worstOrder(sort);
    struct Keyed {
        float key;
        QStringList row;
    };
    Rows rows;
    std::vector<Keyed> keyed;
    Timings timings(state);
    for (auto _ : state) {
        rows = reversed;
        const Clock::time_point begin = Clock::now();
        keyed.clear();
        for (const QStringList &row : rows)
            keyed.push_back({sortKey(row.at(sort.column), sort.direction), row});
        std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
            return sort.direction == SortDirection::Descending ? a.key > b.key : a.key < b.key;
        });
        for (std::size_t index = 0; index < keyed.size(); ++index)
            rows[qsizetype(index)] = std::move(keyed[index].row);
        timings.iteration(begin);
        benchmark::DoNotOptimize(rows.data());
    }
    if (rows != sortedPlayers(reversed, sort))
        state.SkipWithError("std::stable_sort gave another order");
}

// Times sort() and the repaint of the cells it moves, the rows put back by reset() (untimed)
// before each; the sort_us and paint_us counters split the time. False when a sort was not
// repainted.
bool timePaintedSorts(benchmark::State &state, PaintCounter &paints, const QRegion &moved,
                      const std::function<void()> &reset, const std::function<void()> &sort)
{
    Timings timings(state);
    bool painted = true;
    for (auto _ : state) {
        reset();
        settle();
        const Clock::time_point start = Clock::now();
        sort();
        const Clock::time_point sorted = Clock::now();
        painted &= processUntilPainted(paints, moved);
        timings.iteration(start);
        timings.part("sort_us", start, sorted);
        timings.part("paint_us", sorted, Clock::now());
    }
    return painted;
}

// The Sort menu command on the shown sheet, until the grid has been repainted.
void sortProgramPainted(benchmark::State &state, const SortCase &sort)
{
    Program program;
    SheetWindow &sheet = program.shownSheet(sort.kind);
    QAction *command = sortCommand(sheet, sort);
    if (!command) {
        state.SkipWithError("no Sort menu command sorts so");
        return;
    }
    const Rows reversed = worstOrder(sort);
    PaintCounter paints(sheet.view().viewport());
    const QRegion moved = shownCells(sheet.view(), shifted(movedRows(sort), Grid::FirstPlayerRow));
    const bool painted = timePaintedSorts(
        state, paints, moved, [&] { setPlayerRows(sheet.grid(), reversed); },
        [&] { command->trigger(); });
    if (!painted)
        state.SkipWithError("the sort was not repainted");
    else if (!sortedAsStableSort(gridRows(sheet.grid(), Grid::FirstPlayerRow), reversed, sort))
        state.SkipWithError("the Sort command and std::stable_sort disagree");
    else if (!program.desktop.quiet())
        state.SkipWithError("the sort beeped or showed a message");
}

// Its floor: a bare view over a QStandardItemModel sorted as bare Qt sorts one: each row's key
// parsed once into a sort role, then QStandardItemModel::sort, until the view has been
// repainted.
void sortBarePainted(benchmark::State &state, const SortCase &sort)
{
    const std::unique_ptr<BareWindow> bare = bareWithTeam({sort.kind});
    BareSheet &sheet = bare->sheets().front();
    constexpr int KeyRole = Qt::UserRole + 1;
    sheet.model->setSortRole(KeyRole);
    const int column = sort.column - 1;
    const Qt::SortOrder order =
        sort.direction == SortDirection::Descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    const Rows reversed = worstOrder(sort);
    PaintCounter paints(sheet.view->viewport());
    const QRegion moved = shownCells(*sheet.view, movedRows(sort));
    const bool painted = timePaintedSorts(
        state, paints, moved, [&] { sheet.setPlayerRows(reversed); },
        [&] {
            for (int row = 0; row < sheet.model->rowCount(); ++row) {
                QStandardItem *cell = sheet.model->item(row, column);
                cell->setData(sortKey(cell->text(), sort.direction), KeyRole);
            }
            sheet.model->sort(column, order);
        });
    if (!painted)
        state.SkipWithError("the sort was not repainted");
    else if (!sortedAsStableSort(sheet.playerRows(), reversed, sort))
        state.SkipWithError("QStandardItemModel::sort and std::stable_sort disagree");
}

// ---------------------------------------------------------------------------------------------
// Save and load: two full teams in a temporary folder. Each iteration saves the workbook to a
// scratch team file, then loads the other team, so that every load rewrites every player cell.
// The floor does the same with the bare window's four models: their cells written as the team
// file with QSaveFile (unbuffered, as the program writes, so that both flush to the disk before
// the file takes its place), the replaced file kept as an earlier version first as the program
// keeps it, and the other team's file read back into them.

// Where the files go: QDir::tempPath() (a disk here), or a memory file system, where the flush
// to the device costs nothing and only the work of each side is left.
enum class Folder { Temp, Memory };

QTemporaryDir temporaryFolder(Folder where)
{
    return where == Folder::Memory
               ? QTemporaryDir(QStringLiteral("/dev/shm/tallyhand-bench-XXXXXX"))
               : QTemporaryDir();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Points the user's data folder (where a save keeps the file it replaces among the team's
// earlier versions) somewhere else for as long as it lives.
class DataFolder
{
public:
    explicit DataFolder(const QString &path)
        : before_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~DataFolder() { qputenv("XDG_DATA_HOME", before_); }
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

private:
    QByteArray before_;
};

// The two teams' files, a scratch file to save to, and the data folder for the earlier
// versions, all in one temporary folder: on the disk or all in memory.
struct TeamFiles {
    QTemporaryDir folder;
    DataFolder data{folder.filePath(QStringLiteral("data"))};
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

    QString baseName(int variant) const { return QStringLiteral("team%1").arg(variant); }
};

void saveLoadProgram(benchmark::State &state, Folder where)
{
    TeamFiles files(where);
    if (!files.folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Program program(FullTeam);
    Workbook &workbook = program.window->workbook();
    LoadTeam(workbook, TeamFileName::fromChosenPath(files.teams[0]));
    settle();
    const TeamFileName scratch = TeamFileName::fromChosenPath(files.scratch);
    bool failed = false;
    int next = 1;
    {
        Timings timings(state);
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            failed |= SaveTeam(workbook, scratch).has_value();
            const Clock::time_point saved = Clock::now();
            failed |=
                LoadTeam(workbook, TeamFileName::fromChosenPath(files.teams[next])).has_value();
            timings.iteration(start);
            timings.part("save_us", start, saved);
            timings.part("load_us", saved, Clock::now());
            next = 1 - next;
            settle();
        }
    }
    if (failed || !program.desktop.quiet())
        state.SkipWithError("a save or a load failed");
}

bool writeSafely(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
           && out.write(bytes) == bytes.size() && out.commit();
}

// The program's save done the bare way: the file about to be replaced, when it holds other
// bytes than the newest version kept, is first written among the versions (named by the time,
// a sequence number for more in the same second, the oldest beyond 30 removed), then the new
// bytes take its place; each written with QSaveFile, flushed to the disk.
bool saveKeepingVersion(const QString &path, const QByteArray &bytes, const QString &versions)
{
    const QByteArray old = fileBytes(path);
    if (old == bytes)
        return true;
    if (!old.isEmpty()) {
        QDir folder(versions);
        folder.mkpath(QStringLiteral("."));
        const QStringList kept = folder.entryList(QDir::Files, QDir::Name | QDir::Reversed);
        if (kept.isEmpty() || fileBytes(folder.filePath(kept.first())) != old) {
            for (qsizetype index = 29; index < kept.size(); ++index)
                folder.remove(kept.at(index));
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
            int sequence = 1;
            const auto name = [&] {
                return folder.filePath(
                    QStringLiteral("scratch %1-%2.dat").arg(stamp).arg(sequence));
            };
            while (QFileInfo::exists(name()))
                ++sequence;
            if (!writeSafely(name(), old))
                return false;
        }
    }
    return writeSafely(path, bytes);
}

void saveLoadBare(benchmark::State &state, Folder where)
{
    TeamFiles files(where);
    if (!files.folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::unique_ptr<BareWindow> bare = bareWithTeam(FullTeam);
    const QString bareVersions = files.folder.filePath(QStringLiteral("bare-versions"));
    // The bare save must write what the program writes.
    const bool sameBytes = bare->teamText() == fileBytes(files.teams[0]);
    bool failed = false;
    int next = 1;
    {
        Timings timings(state);
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            failed |= !saveKeepingVersion(files.scratch, bare->teamText(), bareVersions);
            const Clock::time_point saved = Clock::now();
            QFile in(files.teams[next]);
            failed |= !in.open(QIODevice::ReadOnly);
            failed |= !bare->loadTeamText(in.readAll(), files.baseName(next));
            timings.iteration(start);
            timings.part("save_us", start, saved);
            timings.part("load_us", saved, Clock::now());
            next = 1 - next;
            settle();
        }
    }
    if (!sameBytes)
        state.SkipWithError("the bare save writes other bytes than SaveTeam");
    else if (failed)
        state.SkipWithError("a write or a read failed");
}

// ---------------------------------------------------------------------------------------------
// The first load: a fresh main window with only its batting sheet, shown (outside the time),
// then Load Team Stats as it goes once the file dialog has answered: the file read, the other
// three sheets made for it, every cell filled, the batting sheet in front again, until it has
// been repainted. The floor: a fresh bare window with one empty view, given three more views
// and filled from the same file, the first view in front again, until it has been repainted.

void firstLoadProgram(benchmark::State &state)
{
    TeamFiles files(Folder::Temp);
    bool failed = false;
    Timings timings(state);
    for (auto _ : state) {
        std::optional<Program> program;
        program.emplace();
        SheetWindow &batting = program->shownSheet(SheetKind::Batting);
        PaintCounter paints(batting.view().viewport());
        const QRegion cells = shownCells(batting.view());
        failed |= program->window->existingSheet(SheetKind::Stolen) != nullptr;
        const Clock::time_point start = Clock::now();
        batting.loadTeamFile(files.teams[0]);
        failed |= !processUntilPainted(paints, cells);
        timings.iteration(start);
        for (const SheetKind kind : FullTeam) {
            SheetWindow *sheet = program->window->existingSheet(kind);
            failed |= !sheet || gridRows(sheet->grid()) != sheetRows(kind, true, 0);
        }
        failed |= !program->desktop.quiet();
        program.reset();
    }
    if (failed)
        state.SkipWithError("the load did not fill four sheets, or it beeped");
}

void firstLoadBare(benchmark::State &state)
{
    TeamFiles files(Folder::Temp);
    bool failed = false;
    Timings timings(state);
    for (auto _ : state) {
        auto bare = std::make_unique<BareWindow>();
        const BareSheet &batting =
            bare->addSheet(SheetKind::Batting, sheetRows(SheetKind::Batting, false));
        showAndWaitExposed(bare->window());
        settle();
        PaintCounter paints(batting.view->viewport());
        const QRegion cells = shownCells(*batting.view);
        const Clock::time_point start = Clock::now();
        QFile in(files.teams[0]);
        failed |= !in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
            bare->addSheet(kind, sheetRows(kind, false));
        failed |= !bare->loadTeamText(bytes, files.baseName(0));
        batting.window->showMaximized();
        batting.window->mdiArea()->setActiveSubWindow(batting.window);
        failed |= !processUntilPainted(paints, cells);
        timings.iteration(start);
        failed |= bare->sheet(SheetKind::Stolen)->playerRows()
                  != sheetRows(SheetKind::Stolen, true, 0).mid(Grid::FirstPlayerRow);
        bare.reset();
        settle();
    }
    if (failed)
        state.SkipWithError("the bare load failed");
}

// ---------------------------------------------------------------------------------------------
// Start-up in this process: the main window built, shown maximised and exposed with the
// batting sheet in it. Taking the window down again is outside the time. The floor: the bare
// window with its icon bar and the sheet's menus, holding a table view shaped as the empty
// batting sheet. bench/startup_harness measures the start of a fresh process from outside.

void startupProgram(benchmark::State &state)
{
    bool failed = false;
    Timings timings(state);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FakeDesktop desktop;
        auto window = std::make_unique<MainWindow>(desktop);
        failed |= !showAndWaitExposed(*window);
        timings.iteration(start);
        failed |= !desktop.quiet();
        window.reset();
        settle();
    }
    if (failed)
        state.SkipWithError("the window was not exposed, or it beeped or showed a message");
}

void startupBare(benchmark::State &state)
{
    const Rows batting = sheetRows(SheetKind::Batting, false);
    bool failed = false;
    Timings timings(state);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto bare = std::make_unique<BareWindow>();
        bare->addSheet(SheetKind::Batting, batting);
        failed |= !showAndWaitExposed(bare->window());
        timings.iteration(start);
        bare.reset();
        settle();
    }
    if (failed)
        state.SkipWithError("the window was not exposed");
}

// ---------------------------------------------------------------------------------------------
// Memory: this program run again as a child with --child=program or --child=bare4 (the four
// sheets' table views); each builds its window with all of a full team in it, shows it, and
// prints its peak resident set (VmHWM) and the private memory it holds (RssAnon), in kB.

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
    // Saves keep the files they replace among the team's earlier versions, in the user's data
    // folder: here a temporary one.
    QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    QApplication app(argc, argv);
    std::optional<Program> program;
    std::unique_ptr<BareWindow> bare;
    if (mode == "program") {
        program.emplace(FullTeam);
        program->window->showSheet(SheetKind::Batting);
    } else if (mode == "bare4") {
        bare = bareWithTeam(FullTeam);
    } else {
        std::fprintf(stderr, "unknown child mode %s\n", mode.constData());
        return 2;
    }
    settle();
    std::printf("vmhwm_kB=%ld\nrssanon_kB=%ld\n", statusKb("VmHWM"), statusKb("RssAnon"));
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
// The table: the coach's figures with a target of 1.1 times their floor, and for reading, the
// parts they are made of.

constexpr double Target = 1.1;

std::vector<SummaryRow> tableRows()
{
    std::vector<SummaryRow> rows = {
        {"a typed key on a full batting sheet, repaint included", "Key/program/painted",
         "Key/bare/painted", Target},
        {"  the same key, without the repaint", "Key/program", "Key/bare", 0},
    };
    for (const SortCase &sort : SortCases)
        rows.push_back({std::string("a Sort menu command, repaint included, ") + sort.name,
                        std::string("Sort/") + sort.name + "/program/painted",
                        std::string("Sort/") + sort.name + "/bare/painted", Target});
    for (const SortCase &sort : SortCases)
        rows.push_back({std::string("  SortGrid alone vs std::stable_sort, ") + sort.name,
                        std::string("Sort/") + sort.name + "/program",
                        std::string("Sort/") + sort.name + "/bare", 0});
    rows.push_back(
        {"Save Team then Load Team of a full team", "SaveLoad/program", "SaveLoad/bare", Target});
    rows.push_back({"  the same, files in memory (/dev/shm)", "SaveLoad/program/memory",
                    "SaveLoad/bare/memory", Target});
    rows.push_back({"    the save alone, in memory", "SaveLoad/program/memory",
                    "SaveLoad/bare/memory", 0, "save_us", "save_us"});
    rows.push_back({"    the load alone, in memory", "SaveLoad/program/memory",
                    "SaveLoad/bare/memory", 0, "load_us", "load_us"});
    rows.push_back({"the first load, three more sheets made, repaint included", "FirstLoad/program",
                    "FirstLoad/bare", Target});
    rows.push_back({"start-up in a running process to the batting sheet shown", "Startup/program",
                    "Startup/bare", Target});
    rows.push_back({"peak memory (VmHWM), four sheets with a team", "Memory/program",
                    "Memory/bare4", Target, "vmhwm_kB", "vmhwm_kB"});
    rows.push_back({"  private memory (RssAnon)", "Memory/program", "Memory/bare4", 0, "rssanon_kB",
                    "rssanon_kB"});
    return rows;
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    for (const bool painted : {true, false}) {
        const std::string suffix = painted ? "/painted" : "";
        RegisterBenchmark(("Key/program" + suffix).c_str(),
                          [painted](benchmark::State &s) { keyProgram(s, painted); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark(("Key/bare" + suffix).c_str(),
                          [painted](benchmark::State &s) { keyBare(s, painted); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const SortCase &sort : SortCases) {
        const std::string name = std::string("Sort/") + sort.name;
        // Putting the rows back and repainting them between iterations takes many times the
        // sort itself; a shorter timed total keeps the run's length reasonable.
        RegisterBenchmark((name + "/program").c_str(),
                          [&sort](benchmark::State &s) { sortProgram(s, sort); })
            ->UseManualTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark((name + "/bare").c_str(),
                          [&sort](benchmark::State &s) { sortBare(s, sort); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark((name + "/program/painted").c_str(),
                          [&sort](benchmark::State &s) { sortProgramPainted(s, sort); })
            ->UseManualTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark((name + "/bare/painted").c_str(),
                          [&sort](benchmark::State &s) { sortBarePainted(s, sort); })
            ->UseManualTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Folder where : {Folder::Temp, Folder::Memory}) {
        const std::string suffix = where == Folder::Memory ? "/memory" : "";
        RegisterBenchmark(("SaveLoad/program" + suffix).c_str(),
                          [where](benchmark::State &s) { saveLoadProgram(s, where); })
            ->MinTime(0.2)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark(("SaveLoad/bare" + suffix).c_str(),
                          [where](benchmark::State &s) { saveLoadBare(s, where); })
            ->MinTime(0.2)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    RegisterBenchmark("FirstLoad/program", firstLoadProgram)
        ->UseManualTime()
        ->MinTime(0.2)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("FirstLoad/bare", firstLoadBare)
        ->UseManualTime()
        ->MinTime(0.2)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup/program", startupProgram)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup/bare", startupBare)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const char *mode : {"program", "bare4"})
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

// One program window and one bare window made and dropped before the first benchmark, so that
// the font database and the style, loaded once per process, are in no figure. The start of a
// fresh process is startup_harness's to measure.
void warmUp()
{
    Program program;
    const std::unique_ptr<BareWindow> bare = bareWithTeam({SheetKind::Batting});
}

// Flags given on the command line win; these are the defaults when they are not.
std::vector<std::string> defaultFlags(int argc, char **argv)
{
    const std::vector<std::string> defaults = {"--benchmark_repetitions=9",
                                               "--benchmark_enable_random_interleaving=true"};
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

// --table_out=FILE: the table's lines, tab-separated, for bench/run-table.sh. Taken off the
// command line before Google Benchmark reads it.
std::string takeTableOut(std::vector<char *> &arguments)
{
    const char *const prefix = "--table_out=";
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (*it && std::strncmp(*it, prefix, std::strlen(prefix)) == 0) {
            std::string path = *it + std::strlen(prefix);
            arguments.erase(it);
            return path;
        }
    }
    return {};
}

void printTable(const std::vector<tableline::Line> &lines, const std::string &tableOut)
{
    std::printf("\n");
    tableline::printMarkdownHeader(stdout);
    for (const tableline::Line &line : lines)
        tableline::printMarkdown(line, stdout);
    std::fflush(stdout);
    if (tableOut.empty())
        return;
    std::FILE *out = std::fopen(tableOut.c_str(), "w");
    if (!out) {
        std::perror(tableOut.c_str());
        return;
    }
    for (const tableline::Line &line : lines)
        tableline::printTsv(line, out);
    std::fclose(out);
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
    const std::string tableOut = takeTableOut(arguments);
    for (std::string &flag : flags)
        arguments.insert(arguments.begin() + 1, flag.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    QTemporaryDir dataFolder; // for the earlier versions the saves keep, as in runChild
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    QApplication app(count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    registerBenchmarks();
    warmUp();

    SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                   : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable(summarize(reporter, tableRows()), tableOut);
    benchmark::Shutdown();
    return 0;
}
