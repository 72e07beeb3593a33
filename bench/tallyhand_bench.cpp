// What the coach waits for, each beside its floor: the fairest way bare Qt does the same work,
// in the same process, the two taking turns step for step (bench/README says what each figure
// holds):
//
//   Key        a typed key on a full batting sheet, repaint included | the same key typed into
//              a bare QTableView that changes the same cells
//   Key/report the same key with the season report open beside the sheet | the key with the
//              report closed
//   Sort       a Sort menu command on a shown sheet, repaint included | the same rows ordered
//              by QStandardItemModel::sort on keys parsed once; and SortGrid alone beside
//              std::stable_sort on keys parsed once
//   SaveLoad   SaveTeam then LoadTeam of a full team | the same file written with QSaveFile from
//              bare models, the replaced one kept, and the other team read back into them
//   FirstLoad  the first load into a fresh main window, the other three sheets made by it |
//              the bare window given three more views and filled from the file
//   Startup    the main window built, shown and exposed | the bare window with one view
//   Memory     peak resident memory, all four sheets open with a team | the bare window with
//              four table views, each in a child process of its own
//
// A table of each ratio against its target follows Google Benchmark's own output.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen tallyhand_bench

#include "backgroundflusher.h"
#include "battingcalc.h"
#include "benchmarkarguments.h"
#include "benchsummary.h"
#include "benchteam.h"
#include "benchturns.h"
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "inningssetting.h"
#include "mainwindow.h"
#include "qtdesktop.h"
#include "seasonreportof.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "sortgrid.h"
#include "tableline.h"
#include "teamfilename.h"
#include "teamops.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
using namespace benchturns;

namespace {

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

// ---------------------------------------------------------------------------------------------
// Key: on row 13's at bats ("72"), a "1" (making "721") and a Backspace, one a step, so each
// figure is one key. "painted" processes the events the key posted until the cells it changed
// have been repainted.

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
    sheetProfile(SheetKind::Batting)
        .recalc(grid, KeyRow, batting::AtBats, inningssetting::DefaultInnings);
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

// The key typed into Grid1 of the program's full batting sheet, the season report open beside
// it or not.
struct KeyOnSheet {
    Program program{{SheetKind::Batting}};
    SheetWindow &sheet = program.shownSheet(SheetKind::Batting);
    const std::vector<CellChange> changes = keyChanges();
    bool typedAsFloor = false;
    bool digit = true;
    bool unpainted = false;
    int reportRefreshes = 0;

    explicit KeyOnSheet(bool reportOpen = false)
    {
        if (reportOpen) {
            sheet.action(QStringLiteral("seasonreport"))->trigger();
            if (SeasonReportWindow *report = seasonReportOf(*program.window)) {
                showAndWaitExposed(*report);
                QObject::connect(report, &SeasonReportWindow::refreshed,
                                 [this] { ++reportRefreshes; });
            }
        }
        sheet.grid().setCurrentCell(KeyRow, batting::AtBats);
        settle();
        // The floor changes exactly these cells; the sheet must change the same.
        QTest::keyClick(&sheet.view(), Qt::Key_1);
        typedAsFloor = gridHolds(sheet.grid(), changes, true);
        QTest::keyClick(&sheet.view(), Qt::Key_Backspace);
        typedAsFloor &= gridHolds(sheet.grid(), changes, false);
        settle();
    }

    Side side(bool painted, PaintCounter &paints)
    {
        QRegion changed;
        for (const CellChange &change : changes)
            changed += sheet.view().visualRect(sheet.grid().index(change.row, change.column));
        return {[] {},
                [this, painted, changed, &paints](Clock::time_point &) {
                    QTest::keyClick(&sheet.view(), digit ? Qt::Key_1 : Qt::Key_Backspace);
                    if (painted)
                        unpainted |= !processUntilPainted(paints, changed);
                    digit = !digit;
                },
                [this] {
                    if (!program.desktop.quiet())
                        return std::string("a key showed a message or beeped");
                    if (!typedAsFloor)
                        return std::string("the key changed other cells than the floor's");
                    return std::string(unpainted ? "a key was not repainted" : "");
                }};
    }
};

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

// The floor: the key typed into the bare batting view.
struct KeyOnBare {
    std::unique_ptr<BareWindow> bare = bareWithTeam({SheetKind::Batting});
    BareSheet &sheet = bare->sheets().front();
    const std::vector<CellChange> changes = keyChanges();
    BareTyping typing{*sheet.model, changes};
    bool digit = true;
    bool unpainted = false;

    KeyOnBare()
    {
        sheet.view->setCurrentIndex(sheet.model->index(KeyRow - 1, batting::AtBats - 1));
        sheet.view->installEventFilter(&typing);
        settle();
    }

    Side side(bool painted, PaintCounter &paints)
    {
        QRegion changed;
        for (const CellChange &change : changes)
            changed +=
                sheet.view->visualRect(sheet.model->index(change.row - 1, change.column - 1));
        return {[] {},
                [this, painted, changed, &paints](Clock::time_point &) {
                    QTest::keyClick(sheet.view, digit ? Qt::Key_1 : Qt::Key_Backspace);
                    if (painted)
                        unpainted |= !processUntilPainted(paints, changed);
                    digit = !digit;
                },
                [this] { return std::string(unpainted ? "a key was not repainted" : ""); }};
    }
};

// The same key with the season report open and shown beside the sheet, against the key with
// the report closed. The report reads the workbook once the keys pause, or a second into a
// long burst; the counters say how many keys a refresh landed on.
void keyWithReportFigure(benchmark::State &state)
{
    // Made first: of two programs in one process the later one's keys measured a little slower.
    KeyOnSheet closed;
    KeyOnSheet withReport(true);
    if (!withReport.program.window->seasonReport()) {
        state.SkipWithError("the season report did not open");
        return;
    }
    PaintCounter reportPaints(withReport.sheet.view().viewport());
    PaintCounter closedPaints(closed.sheet.view().viewport());
    withReport.reportRefreshes = 0;
    runInTurns(state, withReport.side(true, reportPaints), closed.side(true, closedPaints));
    state.counters["report_refreshes"] = withReport.reportRefreshes;
    state.counters["keys"] = double(state.iterations());

    // What one of those refreshes costs: a key's change read and what it changed repainted.
    SeasonReportWindow &report = *seasonReportOf(*withReport.program.window);
    std::vector<double> refreshes;
    for (int key = 0; key < 21; ++key) {
        QTest::keyClick(&withReport.sheet.view(), key % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
        const Clock::time_point start = Clock::now();
        report.refresh();
        QCoreApplication::processEvents();
        refreshes.push_back(secondsSince(start));
    }
    state.counters["refresh_us"] = tableline::quantile(refreshes, 0.5) * 1e6;
}

void keyFigure(benchmark::State &state, bool painted)
{
    KeyOnSheet onSheet;
    KeyOnBare onBare;
    PaintCounter sheetPaints(onSheet.sheet.view().viewport());
    PaintCounter barePaints(onBare.sheet.view->viewport());
    runInTurns(state, onSheet.side(painted, sheetPaints), onBare.side(painted, barePaints));
    state.counters["cells"] = double(onSheet.changes.size());
}

// ---------------------------------------------------------------------------------------------
// Sort: each sheet by its first Sort menu command, its rows first put in the reverse of that
// order, which makes SortGrid take all of its passes. The rows are put back (and repainted)
// before each step, outside the time.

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

// SortGrid alone on the grid of a shown sheet, without the repaint; beside std::stable_sort of
// the same rows, each row's key parsed once before the sort.
void sortGridFigure(benchmark::State &state, const SortCase &sort)
{
    Program program;
    Grid &grid = program.shownSheet(sort.kind).grid();
    const Rows reversed = worstOrder(sort);
    int passes = 0;
    const Side onSheet = {
        [&] {
            setPlayerRows(grid, reversed);
            settle();
        },
        [&](Clock::time_point &) {
            passes = SortGrid(grid, sort.column, sort.direction, Grid::FirstPlayerRow,
                              Grid::LastPlayerRow);
        },
        [&] {
            if (passes != Grid::LastPlayerRow - Grid::FirstPlayerRow)
                return std::string("the rows did not take all of the passes");
            if (!sortedAsStableSort(gridRows(grid, Grid::FirstPlayerRow), reversed, sort))
                return std::string("SortGrid and std::stable_sort disagree");
            return std::string();
        }};
    struct Keyed {
        float key;
        QStringList row;
    };
    Rows rows;
    std::vector<Keyed> keyed;
    const Side bare = {
        [&] { rows = reversed; },
        [&](Clock::time_point &) {
            keyed.clear();
            for (const QStringList &row : rows)
                keyed.push_back({sortKey(row.at(sort.column), sort.direction), row});
            std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
                return sort.direction == SortDirection::Descending ? a.key > b.key : a.key < b.key;
            });
            for (std::size_t index = 0; index < keyed.size(); ++index)
                rows[qsizetype(index)] = std::move(keyed[index].row);
            benchmark::DoNotOptimize(rows.data());
        },
        [&] {
            return std::string(
                rows == sortedPlayers(reversed, sort) ? "" : "std::stable_sort gave another order");
        }};
    runInTurns(state, onSheet, bare);
    state.counters["passes"] = passes;
}

// The Sort menu command on the shown sheet, until every row it moved has been repainted; beside
// the bare view's QStandardItemModel sorted as bare Qt sorts one: each row's key parsed once
// into a sort role, then QStandardItemModel::sort, until the moved rows have been repainted.
// The parts: the sort, and the repaint after it.
void sortFigure(benchmark::State &state, const SortCase &sort)
{
    const Rows reversed = worstOrder(sort);
    Program program;
    SheetWindow &sheet = program.shownSheet(sort.kind);
    QAction *command = sortCommand(sheet, sort);
    if (!command) {
        state.SkipWithError("no Sort menu command sorts so");
        return;
    }
    PaintCounter sheetPaints(sheet.view().viewport());
    const QRegion sheetRowsMoved =
        shownCells(sheet.view(), shifted(movedRows(sort), Grid::FirstPlayerRow));
    bool sheetPainted = true;
    const Side onSheet = {
        [&] {
            setPlayerRows(sheet.grid(), reversed);
            settle();
        },
        [&](Clock::time_point &split) {
            command->trigger();
            split = Clock::now();
            sheetPainted &= processUntilPainted(sheetPaints, sheetRowsMoved);
        },
        [&] {
            if (!sheetPainted)
                return std::string("the sort was not repainted");
            if (!sortedAsStableSort(gridRows(sheet.grid(), Grid::FirstPlayerRow), reversed, sort))
                return std::string("the Sort command and a stable sort disagree");
            return std::string(program.desktop.quiet() ? "" : "the sort beeped");
        }};

    const std::unique_ptr<BareWindow> bare = bareWithTeam({sort.kind});
    BareSheet &view = bare->sheets().front();
    constexpr int KeyRole = Qt::UserRole + 1;
    view.model->setSortRole(KeyRole);
    const int column = sort.column - 1;
    const Qt::SortOrder order =
        sort.direction == SortDirection::Descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    PaintCounter barePaints(view.view->viewport());
    const QRegion bareRowsMoved = shownCells(*view.view, movedRows(sort));
    bool barePainted = true;
    const Side onBare = {[&] {
                             view.setPlayerRows(reversed);
                             settle();
                         },
                         [&](Clock::time_point &split) {
                             for (int row = 0; row < view.model->rowCount(); ++row) {
                                 QStandardItem *cell = view.model->item(row, column);
                                 cell->setData(sortKey(cell->text(), sort.direction), KeyRole);
                             }
                             view.model->sort(column, order);
                             split = Clock::now();
                             barePainted &= processUntilPainted(barePaints, bareRowsMoved);
                         },
                         [&] {
                             if (!barePainted)
                                 return std::string("the sort was not repainted");
                             return std::string(
                                 sortedAsStableSort(view.playerRows(), reversed, sort)
                                     ? ""
                                     : "the model sort and a stable sort disagree");
                         }};
    runInTurns(state, onSheet, onBare, {"sort", "paint"});
}

// ---------------------------------------------------------------------------------------------
// Save and load: two full teams in a temporary folder. Each step saves the workbook to a
// scratch team file, then loads the other team, so that every load rewrites every player cell.
// The floor does the same with the bare window's four models: their cells written as the team
// file with QSaveFile (unbuffered, as the program writes, so that both flush to the disk before
// the file takes its place), the replaced file kept as an earlier version first as the program
// keeps it, and the other team's file read back into them. The parts: the save, the load.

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

// What a save of the program flushes after it has returned (its folder, by the background
// flusher) is done before the floor's step, so that it does not take the floor's disk.
void programFlushesDone()
{
    backgroundflusher::waitForAll();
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
// bytes take its place; each written with QSaveFile, flushed to the disk. keepVersion is the
// first half: the old bytes kept, unless they are the new ones.
bool keepVersion(const QByteArray &old, const QByteArray &bytes, const QString &versions)
{
    if (old != bytes && !old.isEmpty()) {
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
            return writeSafely(name(), old);
        }
    }
    return true;
}

bool saveKeepingVersion(const QString &path, const QByteArray &bytes, const QString &versions)
{
    const QByteArray old = fileBytes(path);
    if (old == bytes)
        return true;
    return keepVersion(old, bytes, versions) && writeSafely(path, bytes);
}

// Saving over a file as the coach does: Save Team Stats on the batting sheet of the real
// desktop, its file dialog answered with the team's own file and its question with "Yes",
// timed from the Yes to the save's return, the bytes on the disk (the part "save"). Before each
// save the other team is loaded (untimed), so that every save replaces different bytes and
// keeps the replaced file among the versions. Floor: the same work in bare Qt, on the same
// disk, from the same Yes: bare Qt's file dialog over the bare window, answered the same way,
// then the bare team's text made from its cells, the file about to be replaced kept among
// versions of its own as saveKeepingVersion keeps it (its copy written with QSaveFile,
// flushed), and the new bytes written over it with QSaveFile, unbuffered; before each save the
// bare window holds the other team (untimed). For reading: "savefile", the bare QSaveFile of
// the new bytes alone, and "nodialog", the floor's save without its dialog, as it was timed
// before.
void saveOverFigure(benchmark::State &state)
{
    TeamFiles files(Folder::Temp);
    if (!files.folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    QtDesktop desktop;
    MainWindow window(desktop);
    showAndWaitExposed(window);
    Workbook &workbook = window.workbook();
    SheetWindow &sheet = window.sheet(SheetKind::Batting);
    QAction *save = sheet.action(QStringLiteral("saveteam"));
    const QString target = files.folder.filePath(QStringLiteral("over.dat"));
    QFile::copy(files.teams[1], target);
    Clock::time_point yes;
    QString answerName; // the file each side saves over
    // The coach's answers: the file's name, then Yes to replacing it.
    QTimer answers;
    answers.setInterval(0);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name && name->text().isEmpty()) {
                dialog->setDirectory(files.folder.path());
                name->setText(answerName);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *button = question->button(QMessageBox::Yes)) {
                yes = Clock::now();
                button->click();
            }
        }
    });
    answers.start();
    int next = 0;
    bool sheetFailed = false;
    const Side onSheet = {
        [&] {
            LoadTeam(workbook, TeamFileName::fromChosenPath(files.teams[next]));
            next = 1 - next;
            answerName = QStringLiteral("over.dat");
            settle();
        },
        [&](Clock::time_point &split) {
            yes = Clock::time_point();
            save->trigger();
            sheetFailed |= yes == Clock::time_point();
            split = yes;
        },
        [&] { return std::string(sheetFailed ? "the save was not answered" : ""); }};
    const std::array<QByteArray, 2> bytes = {fileBytes(files.teams[0]), fileBytes(files.teams[1])};
    const std::unique_ptr<BareWindow> bare = bareWithTeam(FullTeam);
    // The bare save must write what the program writes.
    const bool sameBytes = bare->teamText() == bytes[0];
    QFileDialog bareDialog(&bare->window());
    const QString bareTarget = files.folder.filePath(QStringLiteral("bareover.dat"));
    const QString bareVersions = files.folder.filePath(QStringLiteral("bare-versions"));
    QFile::copy(files.teams[1], bareTarget);
    std::vector<double> saveFileSeconds;
    std::vector<double> noDialogSeconds;
    int bareNext = 0;
    bool bareFailed = false;
    const Side onBare = {
        [&] {
            programFlushesDone();
            bareFailed |= !bare->loadTeamText(bytes[bareNext], files.baseName(bareNext));
            bareNext = 1 - bareNext;
            answerName = QStringLiteral("bareover.dat");
            settle();
        },
        [&](Clock::time_point &split) {
            yes = Clock::time_point();
            bareDialog.setAcceptMode(QFileDialog::AcceptSave);
            bareDialog.setFileMode(QFileDialog::AnyFile);
            bareDialog.setNameFilter(QStringLiteral("Team files (*.dat)"));
            bareDialog.setDefaultSuffix(QStringLiteral("dat"));
            bareDialog.setDirectory(files.folder.path());
            if (auto *name = bareDialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->clear();
            const bool chosen =
                bareDialog.exec() == QDialog::Accepted && !bareDialog.selectedFiles().isEmpty();
            bareFailed |= !chosen || yes == Clock::time_point();
            split = yes;
            if (!chosen)
                return;
            const QString path = bareDialog.selectedFiles().constFirst();
            const Clock::time_point named = Clock::now();
            const QByteArray text = bare->teamText();
            bareFailed |= !keepVersion(fileBytes(path), text, bareVersions);
            const Clock::time_point kept = Clock::now();
            bareFailed |= !writeSafely(path, text);
            const Clock::time_point written = Clock::now();
            saveFileSeconds.push_back(std::chrono::duration<double>(written - kept).count());
            noDialogSeconds.push_back(std::chrono::duration<double>(written - named).count());
        },
        [&] {
            if (!sameBytes)
                return std::string("the bare save writes other bytes");
            return std::string(bareFailed ? "the bare save failed" : "");
        }};
    runInTurns(state, onSheet, onBare, {"dialog", "save"});
    if (!saveFileSeconds.empty()) {
        state.counters["bare_savefile_us"] = tableline::quantile(saveFileSeconds, 0.5) * 1e6;
        state.counters["bare_nodialog_us"] = tableline::quantile(noDialogSeconds, 0.5) * 1e6;
    }
    answers.stop();
}

void saveLoadFigure(benchmark::State &state, Folder where)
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
    bool sheetFailed = false;
    int sheetNext = 1;
    const Side onSheet = {
        [] { settle(); },
        [&](Clock::time_point &split) {
            sheetFailed |= SaveTeam(workbook, scratch).has_value();
            split = Clock::now();
            sheetFailed |= LoadTeam(workbook, TeamFileName::fromChosenPath(files.teams[sheetNext]))
                               .has_value();
            sheetNext = 1 - sheetNext;
        },
        [&] {
            return std::string(sheetFailed || !program.desktop.quiet() ? "a save or a load failed"
                                                                       : "");
        }};

    const std::unique_ptr<BareWindow> bare = bareWithTeam(FullTeam);
    const QString bareScratch = files.folder.filePath(QStringLiteral("barescratch.dat"));
    const QString bareVersions = files.folder.filePath(QStringLiteral("bare-versions"));
    // The bare save must write what the program writes.
    const bool sameBytes = bare->teamText() == fileBytes(files.teams[0]);
    bool bareFailed = false;
    int bareNext = 1;
    const Side onBare = {[] {
                             programFlushesDone();
                             settle();
                         },
                         [&](Clock::time_point &split) {
                             bareFailed |=
                                 !saveKeepingVersion(bareScratch, bare->teamText(), bareVersions);
                             split = Clock::now();
                             QFile in(files.teams[bareNext]);
                             bareFailed |= !in.open(QIODevice::ReadOnly);
                             bareFailed |=
                                 !bare->loadTeamText(in.readAll(), files.baseName(bareNext));
                             bareNext = 1 - bareNext;
                         },
                         [&] {
                             if (!sameBytes)
                                 return std::string("the bare save writes other bytes");
                             return std::string(bareFailed ? "a write or a read failed" : "");
                         }};
    runInTurns(state, onSheet, onBare, {"save", "load"});
}

// ---------------------------------------------------------------------------------------------
// The first load: a fresh main window with only its batting sheet, shown (untimed), then Load
// Team Stats as it goes once the file dialog has answered: the file read, the other three
// sheets made for it, every cell filled, the batting sheet in front again, until its cells
// have been repainted. The floor: a fresh bare window with one empty view, given three more
// views (and their menus) and filled from the same file, the first in front again, until its
// cells have been repainted.

void firstLoadFigure(benchmark::State &state)
{
    TeamFiles files(Folder::Temp);
    std::optional<Program> program;
    std::optional<PaintCounter> sheetPaints;
    QRegion sheetCells;
    bool sheetFailed = false;
    const auto checkSheets = [&] {
        for (const SheetKind kind : FullTeam) {
            SheetWindow *sheet = program->window->existingSheet(kind);
            sheetFailed |= !sheet || gridRows(sheet->grid()) != sheetRows(kind, true, 0);
        }
        sheetFailed |= !program->desktop.quiet();
    };
    const Side onSheet = {
        [&] {
            if (program)
                checkSheets();
            sheetPaints.reset();
            program.reset();
            program.emplace();
            GridView &view = program->shownSheet(SheetKind::Batting).view();
            sheetPaints.emplace(view.viewport());
            sheetCells = shownCells(view);
            sheetFailed |= program->window->existingSheet(SheetKind::Stolen) != nullptr;
        },
        [&](Clock::time_point &) {
            program->window->sheet(SheetKind::Batting).loadTeamFile(files.teams[0]);
            sheetFailed |= !processUntilPainted(*sheetPaints, sheetCells);
        },
        [&] {
            if (program)
                checkSheets();
            return std::string(sheetFailed ? "the load did not fill four "
                                             "sheets, or it beeped"
                                           : "");
        }};

    std::unique_ptr<BareWindow> bare;
    std::optional<PaintCounter> barePaints;
    QRegion bareCells;
    bool bareFailed = false;
    const Side onBare = {
        [&] {
            if (bare)
                bareFailed |= bare->sheet(SheetKind::Stolen)->playerRows()
                              != sheetRows(SheetKind::Stolen, true, 0).mid(Grid::FirstPlayerRow);
            barePaints.reset();
            bare = std::make_unique<BareWindow>();
            const BareSheet &batting =
                bare->addSheet(SheetKind::Batting, sheetRows(SheetKind::Batting, false));
            showAndWaitExposed(bare->window());
            settle();
            barePaints.emplace(batting.view->viewport());
            bareCells = shownCells(*batting.view);
        },
        [&](Clock::time_point &) {
            QFile in(files.teams[0]);
            bareFailed |= !in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            for (const SheetKind kind :
                 {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
                bare->addSheet(kind, sheetRows(kind, false));
            bareFailed |= !bare->loadTeamText(bytes, files.baseName(0));
            const BareSheet &batting = bare->sheets().front();
            batting.window->showMaximized();
            batting.window->mdiArea()->setActiveSubWindow(batting.window);
            bareFailed |= !processUntilPainted(*barePaints, bareCells);
        },
        [&] { return std::string(bareFailed ? "the bare load failed" : ""); }};
    runInTurns(state, onSheet, onBare);
    sheetPaints.reset();
    program.reset();
    barePaints.reset();
    bare.reset();
    settle();
}

// ---------------------------------------------------------------------------------------------
// Start-up in this process: the main window built, shown maximised and exposed with the empty
// batting sheet in it; taking it down again is untimed. The floor: the bare window with its
// icon bar and the sheet's menus, holding one empty batting view. bench/startup_harness
// measures the start of a fresh process from outside.

void startupFigure(benchmark::State &state)
{
    std::optional<FakeDesktop> desktop;
    std::unique_ptr<MainWindow> window;
    bool sheetFailed = false;
    const Side onSheet = {[&] {
                              sheetFailed |= desktop && !desktop->quiet();
                              window.reset();
                              desktop.reset();
                              settle();
                          },
                          [&](Clock::time_point &) {
                              desktop.emplace();
                              window = std::make_unique<MainWindow>(*desktop);
                              sheetFailed |= !showAndWaitExposed(*window);
                          },
                          [&] {
                              window.reset();
                              settle();
                              return std::string(sheetFailed ? "the window was not exposed, or "
                                                               "it beeped"
                                                             : "");
                          }};
    const Rows batting = sheetRows(SheetKind::Batting, false);
    std::unique_ptr<BareWindow> bare;
    bool bareFailed = false;
    const Side onBare = {[&] {
                             bare.reset();
                             settle();
                         },
                         [&](Clock::time_point &) {
                             bare = std::make_unique<BareWindow>();
                             bare->addSheet(SheetKind::Batting, batting);
                             bareFailed |= !showAndWaitExposed(bare->window());
                         },
                         [&] {
                             bare.reset();
                             settle();
                             return std::string(bareFailed ? "the bare window was not exposed"
                                                           : "");
                         }};
    runInTurns(state, onSheet, onBare);
}

// ---------------------------------------------------------------------------------------------
// Memory: this program run again as a child with --child=program or --child=bare4 (the four
// sheets' table views), one after the other; each builds its window with all of a full team
// in it, shows it, and prints its peak resident set (VmHWM) and the private memory it holds
// (RssAnon), in kB: the counters program_vmhwm_kB, bare_vmhwm_kB ...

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

void memoryFigure(benchmark::State &state)
{
    std::map<std::string, double> values;
    for (auto _ : state) {
        for (const char *mode : {"program", "bare4"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child=%1").arg(QLatin1String(mode))});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            const std::string side = std::strcmp(mode, "program") == 0 ? "program_" : "bare_";
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                const qsizetype equals = line.indexOf('=');
                if (equals > 0)
                    values[side + line.left(equals).toStdString()] =
                        line.mid(equals + 1).toDouble();
            }
        }
    }
    for (const auto &[name, value] : values)
        state.counters[name] = value;
}

// ---------------------------------------------------------------------------------------------
// The table: the coach's figures with a target of 1.1 times their floor, and for reading, the
// parts they are made of.

constexpr double Target = 1.1;

SummaryRow row(const std::string &figure, const std::string &benchmark, double target,
               const std::string &part = "")
{
    const std::string counter = part.empty() ? "_us" : '_' + part + "_us";
    return {figure, benchmark, benchmark, target, "program" + counter, "bare" + counter};
}

std::vector<SummaryRow> tableRows()
{
    std::vector<SummaryRow> rows = {
        row("a typed key on a full batting sheet, repaint included", "Key/painted", Target),
        row("  the same key, without the repaint", "Key", 0),
        row("the same key with the season report open (floor: the report closed)", "Key/report",
            Target),
    };
    for (const SortCase &sort : SortCases)
        rows.push_back(row(std::string("a Sort menu command, repaint included, ") + sort.name,
                           std::string("Sort/") + sort.name + "/painted", Target));
    for (const SortCase &sort : SortCases)
        rows.push_back(row(std::string("  SortGrid alone vs std::stable_sort, ") + sort.name,
                           std::string("SortGrid/") + sort.name, 0));
    rows.push_back(row("Save Team then Load Team of a full team", "SaveLoad", Target));
    rows.push_back(row("  the same, files in memory (/dev/shm)", "SaveLoad/memory", Target));
    rows.push_back(row("    the save alone, in memory", "SaveLoad/memory", 0, "save"));
    rows.push_back(row("    the load alone, in memory", "SaveLoad/memory", 0, "load"));
    rows.push_back(
        row("saving over a file, from Yes to the bytes on disk", "SaveOver", Target, "save"));
    rows.push_back({"  the same against the floor's save without its dialog", "SaveOver",
                    "SaveOver", 0, "program_save_us", "bare_nodialog_us"});
    rows.push_back({"  the same against a bare QSaveFile of the new bytes", "SaveOver", "SaveOver",
                    0, "program_save_us", "bare_savefile_us"});
    rows.push_back(
        row("the first load, three more sheets made, repaint included", "FirstLoad", Target));
    rows.push_back(
        row("start-up in a running process to the batting sheet shown", "Startup", Target));
    rows.push_back({"peak memory (VmHWM), four sheets with a team", "Memory", "Memory", Target,
                    "program_vmhwm_kB", "bare_vmhwm_kB"});
    rows.push_back({"  private memory (RssAnon)", "Memory", "Memory", 0, "program_rssanon_kB",
                    "bare_rssanon_kB"});
    rows.insert(rows.end(), moreSummaryRows().begin(), moreSummaryRows().end());
    return rows;
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Key/painted", [](benchmark::State &s) { keyFigure(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key", [](benchmark::State &s) { keyFigure(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Key/report", keyWithReportFigure)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const SortCase &sort : SortCases) {
        // Putting the rows back and repainting them before each step takes many times the
        // sort itself; a shorter timed total keeps the run's length reasonable.
        RegisterBenchmark((std::string("SortGrid/") + sort.name).c_str(),
                          [&sort](benchmark::State &s) { sortGridFigure(s, sort); })
            ->UseManualTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMicrosecond);
        RegisterBenchmark((std::string("Sort/") + sort.name + "/painted").c_str(),
                          [&sort](benchmark::State &s) { sortFigure(s, sort); })
            ->UseManualTime()
            ->MinTime(0.3)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Folder where : {Folder::Temp, Folder::Memory})
        RegisterBenchmark(where == Folder::Memory ? "SaveLoad/memory" : "SaveLoad",
                          [where](benchmark::State &s) { saveLoadFigure(s, where); })
            ->MinTime(0.3)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("SaveOver", saveOverFigure)
        ->MinTime(0.3)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("FirstLoad", firstLoadFigure)
        ->UseManualTime()
        ->MinTime(0.4)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Startup", startupFigure)
        ->UseManualTime()
        ->MinTime(0.4)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Memory", memoryFigure)->Iterations(1)->Unit(benchmark::kMillisecond);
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

    std::vector<char *> given(argv, argv + argc);
    const std::string tableOut = takeTableOut(given);
    BenchmarkArguments arguments(
        int(given.size()), given.data(),
        {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true"});
    benchmark::Initialize(&arguments.count, arguments.values());

    QTemporaryDir dataFolder; // for the earlier versions the saves keep, as in runChild
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    QApplication app(arguments.count, arguments.values());
    if (benchmark::ReportUnrecognizedArguments(arguments.count, arguments.values()))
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
