/*
 * Runs a sheet's File menu actions against a real main window whose dialogs are played by a fake
 * desktop, and checks cells, captions, cursor and files afterwards. A test first queues the
 * answers the dialogs will give, then triggers the action, then reads what the desktop recorded;
 * an answer queued after the trigger would come too late. Most tests run once for each row of a
 * _data function, and init() and cleanup() give every row a new window and new temporary folders.
 * The helpers at the top fill the sheets and copy their contents, so that a test can compare the
 * state before and after an action.
 */
#include "fakedesktop.h"
#include "faulttesting.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "sheetprofile.h"
#include "sheetwindow.h"
#include "shownmainwindow.h"
#include "teamfile.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbooktesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using testfiles::readFile;
using testfiles::writeFile;
using workbooktesting::teamOf;

// Every cell of every sheet from row 0 and column 0 on, headings and row numbers included.
using Cells = QList<QList<QStringList>>;

// The result is indexed by sheet, row and column, with the sheets in the order of AllSheetKinds.
// It holds copies of the texts, so a later edit of the grids leaves an earlier snapshot as it was
// and two snapshots can be compared with ==.
Cells snapshot(MainWindow &window)
{
    Cells all;
    for (const SheetKind kind : AllSheetKinds) {
        const Grid &grid = window.workbook().grid(kind);
        QList<QStringList> rows;
        for (int row = 0; row < Grid::RowCount; ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columns(); ++column)
                cells << grid.text(row, column);
            rows << cells;
        }
        all << rows;
    }
    return all;
}

// Callers look a caption up with int(kind), which works only while the values of SheetKind match
// the order of AllSheetKinds.
QStringList captions(MainWindow &window)
{
    QStringList all;
    for (const SheetKind kind : AllSheetKinds)
        all << window.workbook().caption(kind);
    return all;
}

// Something in every sheet, down to row 25's last cell.
void fillEverySheet(MainWindow &window)
{
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = window.workbook().grid(kind);
        grid.setText(1, 1, QStringLiteral("Casey"));
        grid.setText(7, 2, QStringLiteral("12"));
        grid.setText(Grid::LastPlayerRow, grid.lastColumn(), QStringLiteral("0.500"));
        // The caption carries the sheet's own window name, so a caption that ended up on the wrong
        // sheet would not compare equal.
        window.workbook().setCaption(kind,
                                     QStringLiteral("caption of ") + sheetProfile(kind).windowName);
    }
}

// Looks only at what a player row holds: the heading row and the row numbers in column 0 are
// skipped, as they stay filled in an empty sheet.
bool playerRowsEmpty(const Grid &grid)
{
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        for (int column = Grid::NameColumn; column < grid.columns(); ++column)
            if (!grid.text(row, column).isEmpty())
                return false;
    return true;
}

void addItemColumns()
{
    // The item columns hold the names by which trigger() finds the action in the sheet. Only the
    // save filter is a column, because the load dialog is expected to show the same filter from
    // every sheet, while Fielding saves with a lower-case "data".
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("newItem");
    QTest::addColumn<QString>("loadItem");
    QTest::addColumn<QString>("saveItem");
    QTest::addColumn<QString>("saveFilter");

    QTest::newRow("batting") << SheetKind::Batting << "newteam"
                             << "loadteam"
                             << "saveteam"
                             << "Team Data | *.dat";
    QTest::newRow("fielding") << SheetKind::Fielding << "newd"
                              << "loadd"
                              << "saved"
                              << "Team data | *.dat";
    QTest::newRow("pitching") << SheetKind::Pitching << "newera"
                              << "loadera"
                              << "saveera"
                              << "Team Data | *.dat";
    QTest::newRow("stolen") << SheetKind::Stolen << "newsb"
                            << "loadsb"
                            << "savesb"
                            << "Team Data | *.dat";
}

// The same team cut off after its batting section, as a disk that filled up leaves it.
QByteArray cutShort(const QByteArray &team)
{
    // Cuts behind the first marker and keeps the marker itself, so the first section stays whole
    // and all later ones are gone. The team must contain a marker: without one indexOf() gives -1,
    // and left(-1 + 12) would return the first 11 bytes.
    const QByteArray sentinel("EOF MARKER\r\n");
    return team.left(team.indexOf(sentinel) + sentinel.size());
}

// What lies where a team file or a version would be, and is none.
enum class Hostile { Pipe, DeviceLink, Folder, Large, Damaged };

} // namespace

// Test data columns carry their values in a QVariant, which has to know the type. The macro
// specialises a template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Hostile)

// New, Load Team Stats and Save Team Stats as each sheet's File menu runs them.
class FileFlowsTest
    : public QObject
    , private ShownMainWindow
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Both folders are held by pointer so that init() can make new ones for each data row and
    // cleanup() can delete them at a fixed moment, after the window has closed.
    std::unique_ptr<testfiles::TemporaryDataFolder> data;

    // Returns once the action has run, dialogs included, so callers check the outcome on the next
    // line. The QVERIFY2 keeps a missing action from being dereferenced, but it leaves only this
    // helper: the test is marked as failed and still carries on behind the call.
    void trigger(SheetKind kind, const QString &item)
    {
        QAction *action = window->sheet(kind).action(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    QString path(const QString &name) const { return folder->filePath(name); }
    // Places the hostile thing at path; a pipe is watched so that a reader that waits on it
    // gets a team after a few seconds, and its test fails instead of hanging.
    bool place(Hostile hostile, const QString &at, std::optional<faulttesting::PipeWatch> &pipe);

private slots:
    void init();
    void cleanup();

    void newEmptiesEverySheet_data() { addItemColumns(); }
    void newEmptiesEverySheet();
    void cancelledDialogsChangeNothing_data() { addItemColumns(); }
    void cancelledDialogsChangeNothing();
    void typedTeamSurvivesSaveAndLoad_data() { addItemColumns(); }
    void typedTeamSurvivesSaveAndLoad();
    void replacingTeamFileIsConfirmed_data();
    void replacingTeamFileIsConfirmed();
    void whatIsNoTeamFileIsNeitherReadNorReplaced_data();
    void whatIsNoTeamFileIsNeitherReadNorReplaced();
    void aFileCutShortLoadsAndSaysSoOnce_data();
    void aFileCutShortLoadsAndSaysSoOnce();
};

// Qt Test calls this before every data row. The folders are made before the window opens, and a
// failed check here keeps the test function from running.
void FileFlowsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    data = std::make_unique<testfiles::TemporaryDataFolder>();
    QVERIFY(folder->isValid() && data->isValid());
    QVERIFY(open());
}

// Undoes init() in reverse order: the window closes while its folders still exist, and only then
// are they removed from disk. Qt Test calls this after a failed test too.
void FileFlowsTest::cleanup()
{
    close();
    data.reset();
    folder.reset();
}

// Returns whether the thing could be made. Only the Pipe case fills pipe, and the caller must keep
// that object alive for as long as the pipe may be opened.
bool FileFlowsTest::place(Hostile hostile, const QString &at,
                          std::optional<faulttesting::PipeWatch> &pipe)
{
    switch (hostile) {
    case Hostile::Pipe:
        pipe.emplace(at, teamOf({QStringLiteral("From the pipe")}));
        return pipe->made();
    case Hostile::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), at);
    case Hostile::Folder: return QDir().mkpath(at);
    // Starts as a proper team and is then padded with MaxFileSize more bytes, so it is over the
    // limit by the length of the team text and its size is what marks it.
    case Hostile::Large:
        return writeFile(at, teamOf({QStringLiteral("Large")})
                                 + QByteArray(teamfile::MaxFileSize, 'x'));
    // Two plausible lines without any section marker, unlike the result of cutShort(), which still
    // holds one complete section.
    case Hostile::Damaged: return writeFile(at, "Casey\r\n10\r\n");
    }
    // Reached only by a value outside the enum, since every case above returns.
    return false;
}

// New on one sheet empties the players of all sheets, but puts back the standard caption only on
// the sheet it was chosen from. The other captions and the team name stay.
void FileFlowsTest::newEmptiesEverySheet()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, newItem);

    fillEverySheet(*window);
    window->workbook().setTeamName(QStringLiteral("tigers"));
    const QStringList captionsBefore = captions(*window);
    SheetWindow &sheet = window->sheet(kind);
    // Starts from a window that is not maximized and a cell other than the first, so the checks at
    // the end can only pass if New itself changed both.
    sheet.showNormal();
    sheet.grid().setCurrentCell(7, 2);
    desktop->clearRecords();

    trigger(kind, newItem);

    for (const SheetKind each : AllSheetKinds) {
        const Grid &grid = window->workbook().grid(each);
        QVERIFY2(playerRowsEmpty(grid), qPrintable(sheetProfile(each).windowName));
        // Column 0 holds the row numbers, so the first heading stands in column 1. Together with
        // the " 25" below this shows that New leaves the frame of the sheet alone.
        QCOMPARE(grid.text(0, 1), sheetProfile(each).headings.at(0));
        QCOMPARE(grid.text(25, 0), QStringLiteral(" 25"));
        const QString caption =
            each == kind ? sheetProfile(kind).caption : captionsBefore.at(int(each));
        QCOMPARE(window->workbook().caption(each), caption);
    }
    QCOMPARE(window->workbook().teamName(), QStringLiteral("tigers"));
    QCOMPARE(sheet.grid().row(), 1);
    QCOMPARE(sheet.grid().column(), 1);
    QVERIFY(sheet.isMaximized());
    // New neither asks nor reports anything, even though it throws away filled sheets.
    QCOMPARE(desktop->events, QStringList());
}

// No answer is queued for either dialog, which the fake desktop takes as the user cancelling.
void FileFlowsTest::cancelledDialogsChangeNothing()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, loadItem);
    QFETCH(QString, saveItem);
    QFETCH(QString, saveFilter);

    const QStringList filesBefore =
        QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The sheets are filled first, as a load that wrongly emptied them could not be told from one
    // that did nothing on empty sheets.
    fillEverySheet(*window);
    const Cells before = snapshot(*window);
    const QStringList captionsBefore = captions(*window);
    SheetWindow &sheet = window->sheet(kind);
    // A cell away from the first one shows the difference between the two actions: the load moves
    // to row 1, column 1, while the save must stay at row 5, column 3.
    sheet.grid().setCurrentCell(5, 3);
    desktop->clearRecords();

    trigger(kind, loadItem);
    QCOMPARE(desktop->openRequests.size(), 1);
    QCOMPARE(desktop->openRequests.at(0).title, QStringLiteral("Load Team Stats"));
    QCOMPARE(desktop->openRequests.at(0).filter, QStringLiteral("Team Data | *.dat"));
    QVERIFY(snapshot(*window) == before);
    QCOMPARE(captions(*window), captionsBefore);
    // Chosen or not, the load ends on the first cell.
    QCOMPARE(sheet.grid().row(), 1);
    QCOMPARE(sheet.grid().column(), 1);
    QVERIFY(sheet.isMaximized());

    // The cancelled load has moved the cursor, so it is set again before the save.
    sheet.grid().setCurrentCell(5, 3);
    trigger(kind, saveItem);
    QCOMPARE(desktop->saveRequests.size(), 1);
    QCOMPARE(desktop->saveRequests.at(0).title, QStringLiteral("Save Team Stats"));
    QCOMPARE(desktop->saveRequests.at(0).filter, saveFilter);
    QVERIFY(snapshot(*window) == before);
    QCOMPARE(captions(*window), captionsBefore);
    QCOMPARE(sheet.grid().row(), 5);
    QCOMPARE(sheet.grid().column(), 3);

    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             filesBefore);
    QCOMPARE(desktop->messages.size(), 0);
}

// One file holds all four sheets, so whichever sheet saves and loads, the typing in every sheet
// has to come back. The steps are type, save, New, load, with a snapshot of the typed state as the
// measure.
void FileFlowsTest::typedTeamSurvivesSaveAndLoad()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, newItem);
    QFETCH(QString, loadItem);
    QFETCH(QString, saveItem);

    // Typed as a coach would, names that need care in the file included.
    struct Typing {
        SheetKind kind;
        int row;
        const char *keys; // \t moves to the next cell
    };
    // The entries cover the first and the last player row with empty rows between them, so a
    // player that moved up on loading would show. The names contain a comma, quotes, spaces at
    // both ends, and the very text that ends a section in the file.
    const Typing typing[] = {
        {SheetKind::Batting, 1, "Casey, Jr.\t10\t3\t2\t1\t\t\t2\t1\t4\t5\t\t\t\t3"},
        {SheetKind::Batting, 25, "\"Mighty\" Mo\t4\t4\t\t\t\t4"},
        {SheetKind::Fielding, 2, "Smith\t9\t4\t1"},
        {SheetKind::Fielding, 5, "EOF MARKER\t3"},
        {SheetKind::Pitching, 3, "Lefty\t7\t5\t2\t6\t3\t1\t\t1"},
        {SheetKind::Stolen, 1, " Al \t7\t3"},
        {SheetKind::Stolen, 25, "Speedy\t5"},
    };
    for (const Typing &entry : typing) {
        SheetWindow &sheet = window->sheet(entry.kind);
        // The typing starts at the current cell, so the name column has to be selected before the
        // keys are sent.
        sheet.grid().setCurrentCell(entry.row, Grid::NameColumn);
        QTest::keyClicks(&sheet.view(), QString::fromUtf8(entry.keys));
    }
    // The figures that were not typed are checked before they become part of the snapshot: 0.300
    // agrees with 3 / 10 from Casey's first two numbers, and 0.700 with 7 / (7 + 3) from Al's.
    QCOMPARE(window->workbook().grid(SheetKind::Batting).text(1, 12), QStringLiteral("0.300"));
    QCOMPARE(window->workbook().grid(SheetKind::Fielding).text(5, 1), QStringLiteral("EOF MARKER"));
    QCOMPARE(window->workbook().grid(SheetKind::Stolen).text(1, 4), QStringLiteral("0.700"));
    const Cells typed = snapshot(*window);

    SheetWindow &sheet = window->sheet(kind);
    sheet.grid().setCurrentCell(4, 2);
    desktop->clearRecords();
    desktop->saveAnswers.enqueue(path(QStringLiteral("tigers.dat")));
    trigger(kind, saveItem);
    QVERIFY(QFile::exists(path(QStringLiteral("tigers.dat"))));
    QCOMPARE(sheet.grid().row(), 4);
    QCOMPARE(sheet.grid().column(), 2);
    QCOMPARE(desktop->messages.size(), 0);
    // Saving must not tidy up what is on screen, such as the spaces around " Al ".
    QVERIFY(snapshot(*window) == typed);

    trigger(kind, newItem);
    // Proves that New really changed the sheets; otherwise the comparison after the load could
    // pass on cells that were never reloaded.
    QVERIFY(snapshot(*window) != typed);

    sheet.grid().setCurrentCell(4, 2);
    desktop->openAnswers.enqueue(path(QStringLiteral("tigers.dat")));
    trigger(kind, loadItem);
    QCOMPARE(desktop->messages.size(), 0);
    const Cells loaded = snapshot(*window);
    // Compared row by row rather than as a whole, so that a failure points at the differing cells.
    for (int sheetIndex = 0; sheetIndex < typed.size(); ++sheetIndex)
        for (int row = 0; row < Grid::RowCount; ++row)
            QCOMPARE(loaded.at(sheetIndex).at(row), typed.at(sheetIndex).at(row));
    // The team's name in the captions comes from the file name: tigers.dat gives TIGERS, on all
    // sheets and not only the one that loaded.
    for (const SheetKind each : AllSheetKinds)
        QCOMPARE(window->workbook().caption(each),
                 sheetProfile(each).teamCaption(QStringLiteral("tigers")));
    QCOMPARE(window->workbook().caption(SheetKind::Fielding),
             QStringLiteral("Fielding Stats for the TIGERS Team"));
    QCOMPARE(sheet.grid().row(), 1);
    QCOMPARE(sheet.grid().column(), 1);
}

void FileFlowsTest::replacingTeamFileIsConfirmed_data()
{
    // The name chosen in the dialog may differ from the file written: TIGERS.txt and TIGERS both
    // end up as TIGERS.dat. In the rows where no question is expected the answer is false, so a
    // save that asked anyway and obeyed would write nothing and fail.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("teamFileExists");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("other extension, replace refused")
        << "TIGERS.txt" << true << false << true << false;
    QTest::newRow("other extension, replace allowed")
        << "TIGERS.txt" << true << true << true << true;
    QTest::newRow("other extension, nothing to replace")
        << "TIGERS.txt" << false << false << false << true;
    QTest::newRow("no extension, replace refused") << "TIGERS" << true << false << true << false;
    // The dialog itself already asked about the very file it returned.
    QTest::newRow("the team file itself") << "TIGERS.dat" << true << false << false << true;
}

void FileFlowsTest::replacingTeamFileIsConfirmed()
{
    QFETCH(QString, chosen);
    QFETCH(bool, teamFileExists);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);

    const QString teamFile = path(QStringLiteral("TIGERS.dat"));
    // Not a valid team, but recognisable, so a refused replacement can be checked byte for byte.
    const QByteArray old("an older team\r\n");
    if (teamFileExists)
        QVERIFY(writeFile(teamFile, old));
    SheetWindow &sheet = window->sheet(SheetKind::Stolen);
    sheet.grid().setText(2, 1, QStringLiteral("Speedy"));
    sheet.grid().setCurrentCell(2, 3);
    desktop->saveAnswers.enqueue(path(chosen));
    desktop->yesNoAnswers.enqueue(answer);

    trigger(SheetKind::Stolen, QStringLiteral("savesb"));
    QCOMPARE(desktop->yesNoQuestions.size(), asked ? 1 : 0);
    // The question has to name the file that would be replaced, not the name chosen in the dialog.
    if (asked)
        QVERIFY2(desktop->yesNoQuestions.at(0).contains(QStringLiteral("TIGERS.dat")),
                 qPrintable(desktop->yesNoQuestions.at(0)));
    const QByteArray now = readFile(teamFile);
    if (written) {
        // The name shows that the new team was written, and the marker at the very end that the
        // file is complete.
        QVERIFY(now.contains("Speedy\r\n"));
        QVERIFY(now.endsWith("EOF MARKER\r\n"));
    } else {
        QCOMPARE(now, old);
    }
    // Only the team file is ever written.
    const QStringList files = QDir(folder->path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{"TIGERS.dat"});
    QCOMPARE(sheet.grid().row(), 2);
    QCOMPARE(sheet.grid().column(), 3);
}

void FileFlowsTest::whatIsNoTeamFileIsNeitherReadNorReplaced_data()
{
    // The reason is the tail of the expected message, without the full stop, which the message
    // adds.
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<QString>("reason"); // why a save does not replace it; empty: it does

    QTest::newRow("named pipe without a writer")
        << Hostile::Pipe << QStringLiteral("it is a named pipe, not a file");
    QTest::newRow("link to /dev/zero")
        << Hostile::DeviceLink << QStringLiteral("it is a device, not a file");
    QTest::newRow("folder") << Hostile::Folder << QStringLiteral("it is a folder");
    QTest::newRow("file over 1 MiB")
        << Hostile::Large << QStringLiteral("it is larger than 1 MiB, too large for a team file");
    QTest::newRow("damaged team file") << Hostile::Damaged << QString();
}

// In the team file's place, Save Team Stats refuses it, naming it and why, before asking to
// replace it and without writing anything; a damaged team file is a file and is replaced.
// Among the earlier versions, Restore Earlier Version and the next save pass over it.
void FileFlowsTest::whatIsNoTeamFileIsNeitherReadNorReplaced()
{
    QFETCH(Hostile, hostile);
    QFETCH(QString, reason);
    const QString teamFile = path(QStringLiteral("tigers.dat"));
    const TeamFileName team = TeamFileName::fromChosenPath(teamFile);
    Grid &batting = window->sheet(SheetKind::Batting).grid();
    batting.setText(1, 1, QStringLiteral("Casey"));

    {
        // Lives only in this block, so the pipe is no longer watched when the folder is deleted
        // below.
        std::optional<faulttesting::PipeWatch> pipe;
        QVERIFY(place(hostile, teamFile, pipe));
        const QFileInfo before(teamFile);
        desktop->saveAnswers.enqueue(path(QStringLiteral("tigers"))); // asks before replacing
        // The answer is yes, so a save that did ask would go ahead; a file left alone is then due
        // to the refusal and not to the answer.
        desktop->yesNoAnswers.enqueue(true);
        trigger(SheetKind::Batting, QStringLiteral("saveteam"));

        // Only the damaged file gets here. It is replaced after one question and without a
        // message.
        if (reason.isEmpty()) {
            QCOMPARE(desktop->messageTexts(), QStringList());
            QCOMPARE(desktop->yesNoQuestions.size(), 1);
            QVERIFY(readFile(teamFile).contains("Casey\r\n"));
        } else {
            QCOMPARE(desktop->messageTexts(),
                     QStringList{QStringLiteral("The team file %1 could not be saved: %2.")
                                     .arg(QDir::toNativeSeparators(teamFile), reason)});
            QCOMPARE(desktop->yesNoQuestions, QStringList());
            const QFileInfo after(teamFile);
            QCOMPARE(after.lastModified(), before.lastModified());
            QCOMPARE(after.size(), before.size());
            // A refused save must not have put the thing among the versions either. If the
            // versions folder does not exist, the list is empty as well.
            QCOMPARE(QDir(teamversions::folderOf(team))
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                     QStringList());
        }
        // The System flag is needed for a pipe or device to be listed at all, and Hidden brings up
        // any hidden leftover of the save.
        QCOMPARE(
            QDir(folder->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"tigers.dat"});
    }

    // The thing lies among the versions now, named as the newest.
    QVERIFY(QDir(folder->path()).removeRecursively() && QDir().mkpath(folder->path()));
    const QString versions = teamversions::folderOf(team);
    // Versions kept by the first half would upset the counts below, so this folder starts empty
    // too.
    QVERIFY(QDir(versions).removeRecursively() && QDir().mkpath(versions));
    // The times are fixed because the file names are made from them: the good version is dated the
    // 20th and the hostile one the 21st, which puts the hostile one ahead.
    const QDateTime noon(QDate(2026, 12, 20), QTime(12, 0));
    QVERIFY(writeFile(QDir(versions).filePath(teamversions::versionFileName("tigers", noon)),
                      teamOf({QStringLiteral("Kept")})));
    const QString hostilePath =
        QDir(versions).filePath(teamversions::versionFileName("tigers", noon.addDays(1)));
    // Declared for the rest of the test, as both the restore and the last save below come across
    // the pipe.
    std::optional<faulttesting::PipeWatch> pipe;
    QVERIFY(place(hostile, hostilePath, pipe));
    // An intact team is loaded first so that the workbook has a team file whose versions can be
    // listed. The records are cleared afterwards so that the checks see only what follows.
    QVERIFY(writeFile(teamFile, teamOf({QStringLiteral("Now")})));
    desktop->openAnswers.enqueue(teamFile);
    trigger(SheetKind::Batting, QStringLiteral("loadteam"));
    desktop->clearRecords();

    // No version is chosen; the list that was offered is what matters. It must hold the one
    // readable version and not the hostile entry.
    desktop->versionAnswers.enqueue(std::nullopt);
    trigger(SheetKind::Batting, QStringLiteral("restoreversion"));
    QCOMPARE(desktop->versionLists.size(), 1);
    QCOMPARE(desktop->versionLists.first().size(), 1);
    QCOMPARE(desktop->versionLists.first().first().firstNames, QStringList{"Kept"});

    // The next save keeps the file it replaces beside them, whatever the newest is.
    batting.setText(1, 1, QStringLiteral("Later"));
    // The chosen path is the team file itself, so this save needs no answer about replacing it.
    desktop->saveAnswers.enqueue(teamFile);
    trigger(SheetKind::Batting, QStringLiteral("saveteam"));
    QCOMPARE(desktop->messageTexts(), QStringList());
    const QList<TeamVersion> kept = teamversions::versionsOf(team);
    // The two are "Now", the team just replaced, and "Kept" from before. The hostile entry is
    // still not counted.
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().firstNames, QStringList{"Now"});
    // Passed over must not mean deleted. exists() follows a link to its target, so isSymLink() is
    // asked as well to find the link itself.
    QVERIFY(QFileInfo(hostilePath).exists() || QFileInfo(hostilePath).isSymLink());
}

void FileFlowsTest::aFileCutShortLoadsAndSaysSoOnce_data()
{
    QTest::addColumn<bool>("restored"); // through Restore Earlier Version, not Load Team Stats
    QTest::newRow("Load Team Stats") << false;
    QTest::newRow("Restore Earlier Version") << true;
}

// Both ways end in the same checks. For a load the team file itself is cut; for a restore the team
// file is intact and the cut team is its only version.
void FileFlowsTest::aFileCutShortLoadsAndSaysSoOnce()
{
    QFETCH(bool, restored);
    const QString teamFile = path(QStringLiteral("tigers.dat"));
    const TeamFileName team = TeamFileName::fromChosenPath(teamFile);
    const QByteArray cut = cutShort(teamOf({QStringLiteral("Casey"), QStringLiteral("Flynn")}));
    QVERIFY(writeFile(teamFile, restored ? teamOf({QStringLiteral("Now")}) : cut));
    // The path the message must name: the file actually read, which for a restore is the version
    // and not the team file.
    QString shown = teamFile;
    if (restored) {
        QVERIFY(QDir().mkpath(teamversions::folderOf(team)));
        shown = QDir(teamversions::folderOf(team))
                    .filePath(teamversions::versionFileName(
                        "tigers", QDateTime(QDate(2026, 12, 20), QTime(12, 0))));
        QVERIFY(writeFile(shown, cut));
        desktop->openAnswers.enqueue(teamFile);
        trigger(SheetKind::Fielding, QStringLiteral("loadd"));
        // The intact team loads without a message, so the single message counted later belongs to
        // the restore.
        QCOMPARE(desktop->messageTexts(), QStringList());
        // Picks the first entry of the version list, here the only one.
        desktop->versionAnswers.enqueue(0);
    } else {
        desktop->openAnswers.enqueue(teamFile);
    }
    // Set after the preparatory load, so that only the action under test could change it. The cut
    // file has no fielding section, and this cell shows that a sheet without data in the file is
    // left alone.
    window->sheet(SheetKind::Fielding).grid().setText(3, 1, QStringLiteral("left as it was"));

    trigger(SheetKind::Fielding,
            restored ? QStringLiteral("restoreversion") : QStringLiteral("loadd"));

    QCOMPARE(desktop->messages.size(), 1);
    // Only the beginning is compared; the explanation after the colon is free to change.
    QVERIFY2(
        desktop->messages.first().text.startsWith(QStringLiteral("The team file %1 was cut short: ")
                                                      .arg(QDir::toNativeSeparators(shown))),
        qPrintable(desktop->messages.first().text));
    QCOMPARE(desktop->messages.first().icon, NoticeIcon::Information);
    const Grid &batting = window->workbook().grid(SheetKind::Batting);
    // Flynn is the second of the two names and so stands in row 2: the section before the cut was
    // read to its end.
    QCOMPARE(batting.text(2, 1), QStringLiteral("Flynn"));
    QCOMPARE(window->workbook().grid(SheetKind::Fielding).text(3, 1),
             QStringLiteral("left as it was"));
    // The caption does change to the loaded team, even on a sheet whose cells were left as they
    // were.
    QCOMPARE(window->workbook().caption(SheetKind::Fielding),
             QStringLiteral("Fielding Stats for the TIGERS Team"));
    // After a restore the workbook still belongs to the team file and not to the version it was
    // read from.
    QCOMPARE(window->workbook().teamFile(), teamFile);
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included at
// the end, behind the full declaration.
TALLYHAND_TEST(FileFlowsTest)
#include "tst_fileflows.moc"
