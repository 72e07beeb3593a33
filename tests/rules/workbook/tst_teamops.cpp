/*
 * Checks loading, saving and clearing a whole team: LoadTeam brings a file into the four sheets of
 * a Workbook, SaveTeam writes them out, and ClearAllSheets empties them. Both file functions
 * return std::nullopt when there is nothing to tell and a Notice otherwise; after a load that can
 * mean a refusal or a file that was cut short but loaded. The tests compare cells, captions, team
 * name, cursors and the bytes on disk. A refused load may move the batting cursor and nothing
 * else, and a failed save must leave the files alone.
 */
#include "faulttesting.h"
#include "grid.h"
#include "sheetprofile.h"
#include "teamops.h"
#include "teamtexts.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace teamtexts;

namespace {

// True only if the file opened and took all the bytes, so a test can stop at a set-up that failed.
// WriteOnly empties a file that is already there.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array for an empty file and also for one that does not open. Compare the result
// with bytes that are not empty, so that a missing file fails the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaves out the row number in column 0, so the list has the same order and length as a record in
// the file: element 0 is column 1.
QStringList playerCells(Grid &grid, int row)
{
    QStringList cells;
    for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
        cells << grid.text(row, column);
    return cells;
}

// What stands where the team file is looked for.
enum class Place { Nothing, Folder, File, Pipe, LinkToZeros };

// Has to match the text that workbooktesting::fillAll writes for "old", because cells a load left
// alone are compared with it. For row 7, column 2 it ends in "r7c2".
QString oldText(SheetKind kind, int row, int column)
{
    return QStringLiteral("old %1 r%2c%3").arg(sheetProfile(kind).windowName).arg(row).arg(column);
}

} // namespace

class TeamOpsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsTeamIntoEverySheet();
    void savesLoadedTeamByteForByte();
    void saveAndLoadKeepEveryCell();
    void loadsShortFilesOverWhatWasThere_data();
    void loadsShortFilesOverWhatWasThere();
    void refusedLoadChangesNothing_data();
    void refusedLoadChangesNothing();
    void failedSaveLeavesFilesAlone_data();
    void failedSaveLeavesFilesAlone();
    void failedSaveKeepsOldFileInReadOnlyFolder();
    void savedFileLoadsAgainWhateverItsCells();
    void clearEmptiesEverySheet();
};

void TeamOpsTest::loadsTeamIntoEverySheet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("tigers.dat")), dir.filePath("tigers.dat")));

    Workbook book;
    Grid &batting = book.grid(SheetKind::Batting);
    // Row 4 is blank in the fixture, and the cursor goes to a place that no load leaves it in.
    // Both must have changed after the load.
    batting.setText(4, 1, QStringLiteral("left over"));
    batting.setCurrentCell(9, 4);

    QCOMPARE(LoadTeam(book, TeamFileName::fromChosenPath(dir.filePath("tigers.dat"))),
             std::nullopt);

    // The caption shows the name in capitals, while teamName() keeps the spelling of the file
    // name.
    QCOMPARE(book.caption(SheetKind::Batting), QStringLiteral("Batting Stats for the TIGERS Team"));
    QCOMPARE(book.caption(SheetKind::Fielding),
             QStringLiteral("Fielding Stats for the TIGERS Team"));
    QCOMPARE(book.caption(SheetKind::Pitching),
             QStringLiteral("Pitching Stats for the TIGERS Team"));
    QCOMPARE(book.caption(SheetKind::Stolen), QStringLiteral("Stolen Bases for the TIGERS Team"));
    QCOMPARE(book.teamName(), QStringLiteral("tigers"));

    // Sheet rows and columns count from 1, so sheet row 2 is the second record of the file and its
    // twelfth cell, 0.257, is column 12.
    QCOMPARE(playerCells(batting, 2),
             QStringList({"Smith, Jr.", "35", "9", "7", "2", "", "", "3", "10", "4", "5", "0.257",
                          "0.316", "0.314", "2"}));
    QCOMPARE(batting.text(3, 1), QStringLiteral("José Núñez"));
    QCOMPARE(batting.text(4, 1), QString()); // the file's empty row replaces what was there
    // Row 0 holds the headings and column 0 the row numbers; a load must leave both in place.
    QCOMPARE(batting.text(0, 12), QStringLiteral(" avg"));
    QCOMPARE(batting.text(25, 0), QStringLiteral(" 25"));
    QCOMPARE(book.grid(SheetKind::Fielding).text(3, 6), QStringLiteral("0.972"));
    QCOMPARE(book.grid(SheetKind::Pitching).text(2, 10), QStringLiteral("2.33"));
    QCOMPARE(playerCells(book.grid(SheetKind::Stolen), 25),
             QStringList({"Mo Brown", "1", "", "1.000"}));

    QCOMPARE(batting.row(), 1);
    QCOMPARE(batting.column(), 1);
    // These cursors stand on the last cell the load filled: row 25, because the fixture has 25
    // records in each section.
    for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen}) {
        QCOMPARE(book.grid(kind).row(), 25);
        QCOMPARE(book.grid(kind).column(), sheetProfile(kind).lastColumn());
    }
}

void TeamOpsTest::savesLoadedTeamByteForByte()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray original = fixture(QStringLiteral("tigers.dat"));
    QVERIFY(writeFile(dir.filePath("tigers.dat"), original));

    Workbook book;
    QCOMPARE(LoadTeam(book, TeamFileName::fromChosenPath(dir.filePath("tigers.dat"))),
             std::nullopt);
    // The cursors leave the places where the load put them, so the positions checked after the
    // save are the work of the save.
    book.grid(SheetKind::Batting).setCurrentCell(4, 3);
    for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen})
        book.grid(kind).setCurrentCell(2, 2);

    // The other name keeps the original from being compared with itself, and shows that a save
    // makes a file that did not exist.
    QCOMPARE(SaveTeam(book, TeamFileName::fromChosenPath(dir.filePath("copy.dat"))), std::nullopt);
    QCOMPARE(readFile(dir.filePath("copy.dat")), original);

    // The batting sheet keeps its place; the others end on the last cell written.
    QCOMPARE(book.grid(SheetKind::Batting).row(), 4);
    QCOMPARE(book.grid(SheetKind::Batting).column(), 3);
    for (const SheetKind kind : {SheetKind::Fielding, SheetKind::Pitching, SheetKind::Stolen}) {
        QCOMPARE(book.grid(kind).row(), 25);
        QCOMPARE(book.grid(kind).column(), sheetProfile(kind).lastColumn());
    }
}

void TeamOpsTest::saveAndLoadKeepEveryCell()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList awkward = {"",       "Smith, Jr.", "\"Buck\"",   "Mo \"Big\" Brown", " lead",
                                 "trail ", "EOF MARKER", "José Núñez", "大谷翔平",         "0.300"};
    Workbook saved;
    // Runs on through the sheets. With ten values and 15 cells in a batting row, the rows start by
    // turns at index 0 and 5.
    int next = 0;
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = saved.grid(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
                grid.setText(row, column, awkward.at(next++ % awkward.size()));
    }
    // A closed sheet is saved as it would open again: empty.
    saved.discardGrid(SheetKind::Pitching);

    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath("cubs.dat"));
    QCOMPARE(SaveTeam(saved, file), std::nullopt);
    // The save has opened the closed sheet again. Its 250 empty cells and its sentinel are in the
    // file, so the count below is that of a full team.
    QVERIFY(saved.existingGrid(SheetKind::Pitching));
    QCOMPARE(readFile(file.filePath()).count("\r\n"), 879);

    Workbook loaded;
    // Old text in the cells shows whether the load writes empty values too or skips them.
    workbooktesting::fillAll(loaded, QStringLiteral("old"));
    QCOMPARE(LoadTeam(loaded, file), std::nullopt);
    for (const SheetKind kind : AllSheetKinds)
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            QCOMPARE(playerCells(loaded.grid(kind), row), playerCells(saved.grid(kind), row));
    // The loop compares two sheets that both come from the program. This line fixes what a closed
    // sheet has to hold: ten empty cells in a row.
    QCOMPARE(playerCells(loaded.grid(SheetKind::Pitching), 7), QStringList(10, QString()));
}

// Every file the program writes closes all four sections; one that ends between records
// before that was cut short, and the load says so once, after loading what it holds.
void TeamOpsTest::loadsShortFilesOverWhatWasThere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // In the order batting, fielding, pitching, stolen bases.
    QTest::addColumn<QList<int>>("counts"); // records the file holds, per sheet
    QTest::addColumn<bool>("cutShort");

    // The batting section is closed, but the three after it are missing, so the file counts as cut
    // short even though its last line is a sentinel.
    QTest::newRow("batting section only")
        << text(records(SheetKind::Batting, 3) + sentinelLine()) << QList<int>{3, 0, 0, 0} << true;
    QTest::newRow("no sentinels") << text(records(SheetKind::Batting, 2), "\n")
                                  << QList<int>{2, 0, 0, 0} << true;
    QTest::newRow("short fielding section") << text(
        fullSectionsBefore(SheetKind::Fielding) + records(SheetKind::Fielding, 2) + sentinelLine())
                                            << QList<int>{25, 2, 0, 0} << true;
    QTest::newRow("three sections, the stolen bases missing")
        << text(fullSectionsBefore(SheetKind::Stolen)) << QList<int>{25, 25, 25, 0} << true;
    QTest::newRow("stolen bases cut short between records")
        << text(fullSectionsBefore(SheetKind::Stolen) + records(SheetKind::Stolen, 4))
        << QList<int>{25, 25, 25, 4} << true;
    // All four sentinels are there, so the short sections bring no notice.
    QTest::newRow("short pitching, empty stolen")
        << text(fullSectionsBefore(SheetKind::Pitching) + records(SheetKind::Pitching, 1)
                + sentinelLine() + sentinelLine())
        << QList<int>{25, 25, 1, 0} << false;
    // Short but well formed: one sentinel closes an empty batting section.
    QTest::newRow("one sentinel") << text(sentinelLine()) << QList<int>{0, 0, 0, 0} << true;
    // With an empty line end the sentinel follows the mark directly and nothing follows the
    // sentinel. If the mark stayed on the line, the sentinel would be taken for a name and the
    // load refused.
    QTest::newRow("byte order mark and a sentinel")
        << "\xEF\xBB\xBF" + text(sentinelLine(), "") << QList<int>{0, 0, 0, 0} << true;
}

// A short section is not filled up with blanks: the rows it holds replace those of the sheet, and
// the rows after them keep their old text.
void TeamOpsTest::loadsShortFilesOverWhatWasThere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, counts);
    QFETCH(bool, cutShort);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("sox.dat"), bytes));

    Workbook book;
    workbooktesting::fillAll(book, QStringLiteral("old"));
    for (const SheetKind kind : AllSheetKinds)
        book.grid(kind).setCurrentCell(7, 2);

    const std::optional<Notice> notice =
        LoadTeam(book, TeamFileName::fromChosenPath(dir.filePath("sox.dat")));

    // A notice does not mean that the load was refused here, so the sheets are checked the same
    // way with and without one.
    QCOMPARE(notice.has_value(), cutShort);
    if (notice) {
        const QString start = QStringLiteral("The team file %1 was cut short: ")
                                  .arg(QDir::toNativeSeparators(dir.filePath("sox.dat")));
        QVERIFY2(notice->text.startsWith(start), qPrintable(notice->text));
        QCOMPARE(notice->icon, NoticeIcon::Information);
        QCOMPARE(notice->caption, QStringLiteral("Tallyhand"));
    }
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = book.grid(kind);
        // The kind's own value is the index, so counts must follow the order of the SheetKind
        // values.
        const int count = counts.at(int(kind));
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            // Rows count from 1: with a count of 2, rows 1 and 2 come from the file and rows 3 to
            // 25 are the old ones.
            if (row <= count) {
                QCOMPARE(playerCells(grid, row), record(kind, row));
            } else {
                for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
                    QCOMPARE(grid.text(row, column), oldText(kind, row, column));
            }
        }
        // The captions change on all four sheets, including those the file had no records for.
        QCOMPARE(book.caption(kind), sheetProfile(kind).teamCaption(QStringLiteral("SOX")));
        if (kind == SheetKind::Batting) {
            QCOMPARE(grid.row(), 1);
            QCOMPARE(grid.column(), 1);
        } else {
            // Two fielding records leave the cursor on row 2 in the last column. With no records
            // the sheet is not written to and the cursor stays at (7, 2).
            QCOMPARE(grid.row(), count > 0 ? count : 7);
            QCOMPARE(grid.column(), count > 0 ? grid.lastColumn() : 2);
        }
    }
    QCOMPARE(book.teamName(), QStringLiteral("sox"));
}

void TeamOpsTest::refusedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("place"); // a Place
    // Left empty where the wording of the reason is not fixed; the test then asks only that there
    // is one.
    QTest::addColumn<QString>("problem");

    QTest::newRow("missing file") << QByteArray() << int(Place::Nothing) << QString();
    QTest::newRow("folder in its place")
        << QByteArray() << int(Place::Folder) << QStringLiteral("it is a folder");
    // Neither is opened: a pipe would wait for a writer, /dev/zero never end.
    QTest::newRow("named pipe in its place")
        << text(records(SheetKind::Batting, 1)) << int(Place::Pipe)
        << QStringLiteral("it is a named pipe, not a file");
    QTest::newRow("link to /dev/zero")
        << QByteArray() << int(Place::LinkToZeros) << QStringLiteral("it is a device, not a file");
    // readTeamText takes an empty text for a team without players (tst_teamfile), so this refusal
    // is the load's own. A lone sentinel, in contrast, is loaded.
    QTest::newRow("empty file") << QByteArray() << int(Place::File)
                                << QStringLiteral("the file is empty");
    QTest::newRow("byte order mark only")
        << QByteArray("\xEF\xBB\xBF") << int(Place::File) << QStringLiteral("the file is empty");
    QTest::newRow("ends inside a record")
        << text(records(SheetKind::Batting, 2) + sentinelLine()
                + records(SheetKind::Fielding, 1).mid(0, 3))
        << int(Place::File)
        << QStringLiteral(
               "the file ends inside the record that starts at line 32 (Fielding Stats)");
    QTest::newRow("26 records")
        << text(records(SheetKind::Batting, 26)) << int(Place::File)
        << QStringLiteral("the Batting Stats section holds more than 25 players (line 376)");
}

void TeamOpsTest::refusedLoadChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, place);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath("mets.dat"));
    // Declared outside the switch so that it lives until the test ends, past the load.
    std::optional<faulttesting::PipeWatch> pipe;
    switch (Place(place)) {
    case Place::Nothing: break;
    case Place::Folder: QVERIFY(QDir(dir.path()).mkdir("mets.dat")); break;
    case Place::File: QVERIFY(writeFile(file.filePath(), bytes)); break;
    case Place::Pipe:
        pipe.emplace(file.filePath(), bytes);
        QVERIFY(pipe->made());
        break;
    case Place::LinkToZeros: QVERIFY(QFile::link("/dev/zero", file.filePath())); break;
    }

    // A team loaded before, with the pitching sheet not open.
    Workbook book;
    workbooktesting::fillAll(book, QStringLiteral("old"));
    book.discardGrid(SheetKind::Pitching);
    for (const SheetKind kind : {SheetKind::Batting, SheetKind::Fielding, SheetKind::Stolen}) {
        book.setCaption(kind, sheetProfile(kind).teamCaption(QStringLiteral("Cubs")));
        // Any place but (1, 1) will do: the batting cursor has to be seen going home.
        book.grid(kind).setCurrentCell(5, 3);
    }
    book.setTeamName(QStringLiteral("Cubs"));
    // Taken last before the load, since a later change to the workbook would be blamed on the
    // load.
    const QStringList before = workbooktesting::snapshot(book);

    const std::optional<Notice> notice = LoadTeam(book, file);

    QVERIFY(notice);
    QCOMPARE(notice->caption, QStringLiteral("Tallyhand"));
    const QString start = QStringLiteral("The team file %1 could not be loaded: ")
                              .arg(QDir::toNativeSeparators(file.filePath()));
    QVERIFY2(notice->text.startsWith(start), qPrintable(notice->text));
    // One character past the start could be the full stop alone, so a longer text is needed to
    // prove that a reason is given.
    if (problem.isEmpty())
        QVERIFY2(notice->text.size() > start.size() + 1, qPrintable(notice->text));
    else
        QCOMPARE(notice->text, start + problem + u'.');

    // Only the batting cursor goes home, as it does after every load.
    Grid &batting = book.grid(SheetKind::Batting);
    QCOMPARE(batting.row(), 1);
    QCOMPARE(batting.column(), 1);
    // Takes back the one change a refused load may make, so that the two snapshots can be compared
    // whole.
    batting.setCurrentCell(5, 3);
    QCOMPARE(workbooktesting::snapshot(book), before);
}

void TeamOpsTest::failedSaveLeavesFilesAlone_data()
{
    QTest::addColumn<QString>("chosen"); // inside the temporary folder
    QTest::addColumn<QString>("kept");   // a file there before the save
    QTest::addColumn<QString>("folder"); // a folder made before the save, if any

    // The save must not make the missing folder; the listing after it would show "nowhere" as a
    // new entry.
    QTest::newRow("folder does not exist") << "nowhere/reds.dat"
                                           << "notes"
                                           << "";
    // The kept file itself stands in the path where a folder is needed.
    QTest::newRow("folder is a regular file") << "notes/reds.dat"
                                              << "notes"
                                              << "";
    // A folder has the team file's name. The file inside it shows whether the save replaced or
    // emptied that folder.
    QTest::newRow("team file is a folder") << "reds.dat"
                                           << "reds.dat/inside.dat"
                                           << "reds.dat";
}

void TeamOpsTest::failedSaveLeavesFilesAlone()
{
    QFETCH(QString, chosen);
    QFETCH(QString, kept);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder comes first because in the last row the kept file lies inside it.
    if (!folder.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir(folder));
    const QByteArray keep("keep me\r\n");
    QVERIFY(writeFile(dir.filePath(kept), keep));
    // Hidden entries are listed too, so that a temporary file left by the failed save would be
    // noticed.
    const QStringList entriesBefore =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    Workbook book;
    workbooktesting::fillAll(book, QStringLiteral("new"));
    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath(chosen));
    const std::optional<Notice> notice = SaveTeam(book, file);

    QVERIFY(notice);
    QCOMPARE(notice->caption, QStringLiteral("Tallyhand"));
    const QString start = QStringLiteral("The team file %1 could not be saved: ")
                              .arg(QDir::toNativeSeparators(file.filePath()));
    QVERIFY2(notice->text.startsWith(start), qPrintable(notice->text));
    QVERIFY2(notice->text.size() > start.size() + 1, qPrintable(notice->text));
    QCOMPARE(readFile(dir.filePath(kept)), keep);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             entriesBefore);
}

// Both the file and its folder are closed to writing. If only the file were, a new one could still
// take its place in the folder.
void TeamOpsTest::failedSaveKeepsOldFileInReadOnlyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QByteArray old = fixture(QStringLiteral("tigers.dat"));
    QVERIFY(writeFile(folder + "/tigers.dat", old));
    // A file that may be written is written in place (tst_savefaults, the shared folder).
    QVERIFY(QFile::setPermissions(folder + "/tigers.dat", QFileDevice::ReadOwner));

    // Read before the folder is locked, so that Unlock can give back the same rights.
    const QFileDevice::Permissions open = QFile::permissions(folder);
    // The execute right stays, because without it the file inside could not be reached, not even
    // for reading.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives the rights back on every way out, since a failed QVERIFY and QSKIP both return at
    // once. It is declared after dir and so destroyed before it; the other way round, dir could
    // not delete what lies in the locked folder.
    struct Unlock {
        QString folder;
        QFileDevice::Permissions permissions;
        ~Unlock() { QFile::setPermissions(folder, permissions); }
    } unlock{folder, open};
    // Where this probe can be written the lock does not hold, and the save below could succeed.
    if (writeFile(folder + "/probe", "x")) // the super-user writes anyway
        QSKIP("Folder permissions do not stop writes for this user");

    Workbook book;
    workbooktesting::fillAll(book, QStringLiteral("new"));
    const std::optional<Notice> notice =
        SaveTeam(book, TeamFileName::fromChosenPath(folder + "/tigers.dat"));
    QVERIFY(notice);
    QVERIFY(notice->text.contains(QDir::toNativeSeparators(folder + "/tigers.dat")));
    QCOMPARE(readFile(folder + "/tigers.dat"), old);
}

// A cell can outgrow what a file holds only through a recalculation of huge pasted numbers:
// put outs and assists of 255 digits each make chances of 256. The save clips such a text to
// 255 characters, so that the file still loads.
void TeamOpsTest::savedFileLoadsAgainWhateverItsCells()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TeamFileName file = TeamFileName::fromChosenPath(dir.filePath("sox.dat"));
    // A 1 and 255 zeros are 256 characters, one more than readTeamText accepts. Without the
    // clipping, the load below would refuse the whole file because of this one cell.
    const QString grown = u'1' + QString(255, u'0');

    Workbook saved;
    saved.grid(SheetKind::Fielding).setText(1, 1, QStringLiteral("Casey"));
    saved.grid(SheetKind::Fielding).setText(1, 5, grown);
    // The very last cell of the file, right before the final sentinel, is far over the limit.
    saved.grid(SheetKind::Stolen).setText(25, 4, QString(300, u'x'));
    QCOMPARE(SaveTeam(saved, file), std::nullopt);

    Workbook loaded;
    QCOMPARE(LoadTeam(loaded, file), std::nullopt);
    QCOMPARE(loaded.grid(SheetKind::Fielding).text(1, 1), QStringLiteral("Casey"));
    QCOMPARE(loaded.grid(SheetKind::Fielding).text(1, 5), grown.left(255));
    QCOMPARE(loaded.grid(SheetKind::Stolen).text(25, 4), QString(255, u'x'));
}

void TeamOpsTest::clearEmptiesEverySheet()
{
    Workbook book;
    // Two sheets are filled and the other two left alone, so the clear meets both kinds.
    for (const SheetKind kind : {SheetKind::Batting, SheetKind::Fielding}) {
        Grid &grid = book.grid(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
                grid.setText(row, column, oldText(kind, row, column));
        grid.setCurrentCell(9, 3);
        book.setCaption(kind, sheetProfile(kind).teamCaption(QStringLiteral("tigers")));
    }

    ClearAllSheets(book);

    for (const SheetKind kind : AllSheetKinds) {
        // Asked before book.grid(kind) is called below, so that the answer depends on the clear
        // alone.
        QVERIFY(book.existingGrid(kind));
        const SheetProfile &layout = sheetProfile(kind);
        Grid &grid = book.grid(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            QCOMPARE(playerCells(grid, row), QStringList(layout.lastColumn(), QString()));
            // One blank and the number, without padding: row 7 has " 7" and row 25 has " 25".
            QCOMPARE(grid.text(row, 0), u' ' + QString::number(row));
        }
        // The list of headings counts from 0 and has no entry for column 0, so column 12 takes
        // headings.at(11).
        for (int column = 1; column <= layout.lastColumn(); ++column)
            QCOMPARE(grid.text(0, column), layout.headings.at(column - 1));
        // All four cursors go home, unlike after a load, which brings back only the one in
        // batting.
        QCOMPARE(grid.row(), 1);
        QCOMPARE(grid.column(), 1);
    }
    // Clearing keeps the captions. The name was given as "tigers"; teamCaption puts it in
    // capitals.
    QCOMPARE(book.caption(SheetKind::Batting), QStringLiteral("Batting Stats for the TIGERS Team"));
    QCOMPARE(book.caption(SheetKind::Fielding),
             QStringLiteral("Fielding Stats for the TIGERS Team"));
    // This sheet was given no team caption, so it shows the plain one.
    QCOMPARE(book.caption(SheetKind::Pitching), QStringLiteral("Pitching Stats"));
}

TALLYHAND_TEST(TeamOpsTest)

#include "tst_teamops.moc"
