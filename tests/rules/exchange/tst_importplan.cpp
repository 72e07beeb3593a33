/*
 * Checks where an import would put the players of a statistics file, what stops it, and what it
 * writes. Text built with record or phoneAppSeason goes through fileOf and planOf, which sets it
 * against the sheets as they stand at that moment. A plan by itself leaves the workbook alone; the
 * change comes with ImportStats. The tests read the placements first, then the rows, and compare
 * snapshots where nothing may have changed.
 */
#include "grid.h"
#include "history.h"
#include "importfixtures.h"
#include "importplan.h"
#include "ratemodel.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QTest>

using namespace importfixtures;
using statsimport::Choice;
using statsimport::Counts;
using statsimport::ImportPlan;
using statsimport::Placement;

namespace {

// Ends the whole run with qFatal when the text is refused. QVERIFY cannot stand here, because it
// returns without a value and this function has to return a file.
statsfile::StatsFile fileOf(const QString &text)
{
    const statsfile::ReadResult read = statsfile::readStatsText(text.toUtf8());
    if (!read.ok())
        qFatal("fixture refused: %s", qPrintable(*read.refusal));
    return read.file;
}

// With the default choice the counts are replaced, all the sheets the file has columns for are
// taken, and a refused cell stops the import.
ImportPlan planOf(const Workbook &book, const QString &text, const Choice &choice = {})
{
    return ImportPlan(fileOf(text), statsimport::sheetsOf(book), choice);
}

// Types cells from column 1, the name, onwards: {"Ann", "995", "300", "300"} fills columns 1 to 4,
// and columns past the list are left as they were.
void setRow(Workbook &book, SheetKind kind, int row, const QStringList &cells)
{
    Grid &grid = book.grid(kind);
    for (int column = 1; column <= cells.size(); ++column)
        grid.setText(row, column, cells.at(column - 1));
    // Works out the computed columns, so the row stands as it would after typing. The innings per
    // game are needed for the earned run average.
    sheetProfile(kind).recalc(grid, row, 2, book.inningsPerGame());
}

// The texts count from 0 while the grid's columns count from 1: the name in column 1 is at index
// 0.
QStringList rowOf(Workbook &book, SheetKind kind, int row)
{
    return book.grid(kind).rowTexts(row);
}

// A batting row as the sheet shows it, worked out here: counts without zeros, hits and at
// bats as typed, the rates as exact ratios.
QStringList battingRow(const QString &name, int ab, int h, int b1, int b2, int b3, int hr, int bb,
                       int ko, int rbi, int runs)
{
    // For at bats and hits, where a 0 is shown as an empty cell. The other counts go through plain
    // and keep their 0, so a test that expects an empty cell there clears it afterwards.
    const auto count = [](int n) { return n == 0 ? QString() : QString::number(n); };
    const auto plain = [](int n) { return QString::number(n); };
    // Adds up the kinds of hit and the walks and does not use h, so the tests have to pass hits
    // that agree with their kinds. For 9, 3, 1 and 2 hits with 6 walks it is 21, over 50 + 6 = 56.
    const int onBase = b1 + b2 + b3 + hr + bb;
    // Each hit counts for the bases it is worth: 9 singles, 3 doubles, 1 triple and 2 home runs
    // make 9 + 6 + 3 + 8 = 26.
    const int bases = b1 + 2 * b2 + 3 * b3 + 4 * hr;
    // In the order of the sheet's columns, which the tests rely on when they clear single cells by
    // index: 4 is 2b and 10 is runs. The last, empty cell is the batting order.
    return {name,
            count(ab),
            count(h),
            plain(b1),
            plain(b2),
            plain(b3),
            plain(hr),
            plain(bb),
            plain(ko),
            plain(rbi),
            plain(runs),
            exactratio::maskOf(h, ab, 3),
            exactratio::maskOf(onBase, ab + bb, 3),
            exactratio::maskOf(bases, ab, 3),
            QString()};
}

// Puts the placements on one sheet into a line that can be compared whole: "row 3" for a row the
// player already has, "new 2" for an empty row he would get, "-" when he does not go on that
// sheet. Players stand in the order of the file.
QString placements(const ImportPlan &plan, SheetKind sheet)
{
    QStringList shown;
    for (const statsimport::PlayerPlacement &player : plan.players()) {
        const Placement &placement = player.sheets[slotOf(sheet)];
        shown << player.name + u':'
                     + (placement.kind == Placement::Kind::NotOnSheet ? QStringLiteral("-")
                        : placement.kind == Placement::Kind::New
                            ? QStringLiteral("new %1").arg(placement.row)
                            : QStringLiteral("row %1").arg(placement.row));
    }
    return shown.join(u' ');
}

} // namespace

// Importing into the season sheets: each player to his row or the first empty one, the
// counts replaced or added, every row recalculated, one undo step, and what stops it whole.
class ImportPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void replacesCountsOfPlayersMatchedByName();
    void addsToTheCounts();
    void totalsPastACellAreRefusedUnlessLeftOut();
    void refusedCellsStopUnlessLeftOut();
    void aFullSheetRefusesWhole();
    void phoneAppSeasonFillsEverySheetInOneStep();
    void onlyTheSheetInFront();
};

void ImportPlanTest::replacesCountsOfPlayersMatchedByName()
{
    Workbook book;
    // Row 2 is left empty between the players, and the new player has to get it.
    setRow(book, SheetKind::Batting, 1,
           {"Babe Ruth", "40", "12", "8", "2", "1", "1", "5", "7", "9", "6"});
    setRow(book, SheetKind::Batting, 3, {"Jos\u00e9 N\u00fa\u00f1ez", "10", "2", "2"});
    // Also a form of his name, but the file's Babe Ruth belongs to row 1, so the 1s typed here
    // have to stay.
    setRow(book, SheetKind::Batting, 4, {" Ruth, Babe ", "1", "1", "1"});
    // There is no 3B column, so the triples on the sheet must be kept.
    QString text = record({"First", "Last", "AB", "H", "1B", "2B", "HR", "BB", "SO", "RBI", "R"});
    text += record({"Babe", "Ruth", "50", "15", "9", "3", "2", "6", "8", "10", "7"});
    text += record({"Lou", "Gehrig", "30", "9", "9", "-", "0", "3", "4", "5", "2"});
    text += record({"Jos\u00e9", "N\u00fa\u00f1ez", "12", "3", "3", "", "", "", "", "", ""});
    const ImportPlan plan = planOf(book, text);
    QVERIFY2(plan.canImport(), qPrintable(plan.whyNot()));
    QCOMPARE(placements(plan, SheetKind::Batting),
             QStringLiteral("Babe Ruth:row 1 Lou Gehrig:new 2 Jos\u00e9 N\u00fa\u00f1ez:row 3"));
    // The file has neither SB nor CS, so nobody is placed on the stolen-base sheet.
    QCOMPARE(placements(plan, SheetKind::Stolen),
             QStringLiteral("Babe Ruth:- Lou Gehrig:- Jos\u00e9 N\u00fa\u00f1ez:-"));

    QCOMPARE(statsimport::ImportStats(book, plan), std::nullopt);
    // The 3b the file does not have stays; what it has replaces the sheet's.
    QCOMPARE(rowOf(book, SheetKind::Batting, 1),
             battingRow("Babe Ruth", 50, 15, 9, 3, 1, 2, 6, 8, 10, 7));
    QStringList lou = battingRow("Lou Gehrig", 30, 9, 9, 0, 0, 0, 3, 4, 5, 2);
    lou[4] = QString(); // "-": nothing
    lou[5] = QString(); // not in the file, not on the sheet
    QCOMPARE(rowOf(book, SheetKind::Batting, 2), lou);
    // The zeros serve the sums alone. The file gives him at bats, hits and singles, so the cells
    // from 2b to runs are cleared below.
    QStringList jose = battingRow("Jos\u00e9 N\u00fa\u00f1ez", 12, 3, 3, 0, 0, 0, 0, 0, 0, 0);
    for (const int column : {4, 5, 6, 7, 8, 9, 10})
        jose[column] = QString();
    QCOMPARE(rowOf(book, SheetKind::Batting, 3), jose);
    // A name that only looks like his is someone else's row.
    QCOMPARE(rowOf(book, SheetKind::Batting, 4).at(1), QStringLiteral("1"));
}

void ImportPlanTest::addsToTheCounts()
{
    Workbook book;
    // The same player stands under two forms of his name, in different rows of two sheets. Both
    // have to be found from the one name in the file.
    setRow(book, SheetKind::Batting, 2, {"Ruth, Babe", "40", "12", "8", "2", "1", "1", "5", "7"});
    setRow(book, SheetKind::Stolen, 5, {"Babe Ruth", "3", "1"});
    QString text = record({"Name", "AB", "H", "1B", "SB", "CS"});
    text += record({"Ruth, Babe", "10", "3", "3", "2", "-"});
    const ImportPlan plan = planOf(book, text, {Counts::Add, std::nullopt, false});
    QVERIFY2(plan.canImport(), qPrintable(plan.whyNot()));
    QCOMPARE(placements(plan, SheetKind::Batting), QStringLiteral("Ruth, Babe:row 2"));
    // "Ruth, Babe" in the file is "Babe Ruth" on the stolen-base sheet.
    QCOMPARE(placements(plan, SheetKind::Stolen), QStringLiteral("Ruth, Babe:row 5"));
    QCOMPARE(statsimport::ImportStats(book, plan), std::nullopt);
    // 40 + 10 at bats, 12 + 3 hits and 8 + 3 singles. The other counts are not in the file and
    // stay as typed.
    QStringList ruth = battingRow("Ruth, Babe", 50, 15, 11, 2, 1, 1, 5, 7, 0, 0);
    ruth[9] = ruth[10] = QString(); // rbi and runs: never typed
    QCOMPARE(rowOf(book, SheetKind::Batting, 2), ruth);
    // 3 + 2 stolen are 5, and the "-" adds nothing to the 1 caught, so the rate is 5 of 6. The
    // name stays as the sheet has it.
    QCOMPARE(rowOf(book, SheetKind::Stolen, 5),
             (QStringList{"Babe Ruth", "5", "1", exactratio::maskOf(5, 6, 3)}));
}

void ImportPlanTest::totalsPastACellAreRefusedUnlessLeftOut()
{
    Workbook book;
    // 995 + 10 would be 1005, over the 999 a cell holds, while 300 + 3 fits.
    setRow(book, SheetKind::Batting, 1, {"Ann", "995", "300", "300"});
    const QString text = record({"Name", "AB", "H", "1B"}) + record({"Ann", "10", "3", "3"});
    const ImportPlan refused = planOf(book, text, {Counts::Add, std::nullopt, false});
    QVERIFY(!refused.canImport());
    QCOMPARE(refused.refused().size(), 1);
    QCOMPARE(refused.refused().at(0).describe(),
             QStringLiteral("line 2, column B (AB): Ann's total would be 1005, more than a cell "
                            "holds (999)"));

    const ImportPlan leftOut = planOf(book, text, {Counts::Add, std::nullopt, true});
    QVERIFY2(leftOut.canImport(), qPrintable(leftOut.whyNot()));
    // Leaving out goes cell by cell: at bats keep their 995, while hits and singles in the same
    // row still go up to 303.
    statsimport::ImportStats(book, leftOut);
    QCOMPARE(rowOf(book, SheetKind::Batting, 1).mid(0, 4),
             (QStringList{"Ann", "995", "303", "303"}));
}

void ImportPlanTest::refusedCellsStopUnlessLeftOut()
{
    Workbook book;
    QString text = record({"Name", "AB", "H", "ER"});
    // One bad cell for each of two sheets: at bats belong to batting, ER to pitching.
    text += record({"Ann", "x", "3", "2"}) + record({"Bea", "4", "1", "many"});
    const QStringList before = workbooktesting::snapshot(book);
    const ImportPlan stopped = planOf(book, text);
    QVERIFY(!stopped.canImport());
    QCOMPARE(stopped.refused().size(), 2);
    QVERIFY(!stopped.whyNot().isEmpty());
    // Building a plan that cannot be imported must not have touched the workbook.
    QCOMPARE(workbooktesting::snapshot(book), before);

    // Only the pitching sheet: Ann's at bats stop nothing there.
    const ImportPlan pitching = planOf(book, text, {Counts::Replace, SheetKind::Pitching, false});
    QCOMPARE(pitching.refused().size(), 1);
    QCOMPARE(pitching.refused().at(0).line, 3);

    const ImportPlan leftOut = planOf(book, text, {Counts::Replace, std::nullopt, true});
    QVERIFY2(leftOut.canImport(), qPrintable(leftOut.whyNot()));
    statsimport::ImportStats(book, leftOut);
    QCOMPARE(rowOf(book, SheetKind::Batting, 1).mid(0, 3), (QStringList{"Ann", "", "3"}));
    QCOMPARE(rowOf(book, SheetKind::Batting, 2).mid(0, 3), (QStringList{"Bea", "4", "1"}));
    // The sixth cell is earned runs. The hits went to the batting sheet, so the pitching hits stay
    // empty.
    QCOMPARE(rowOf(book, SheetKind::Pitching, 1).mid(0, 6),
             (QStringList{"Ann", "", "", "", "", "2"}));
    // Bea's one pitching value was refused, so she gets no row on that sheet at all.
    QCOMPARE(rowOf(book, SheetKind::Pitching, 2).at(0), QString());
}

void ImportPlanTest::aFullSheetRefusesWhole()
{
    Workbook book;
    // Leaves one row of the sheet's 25 empty.
    for (int row = 1; row <= 24; ++row)
        setRow(book, SheetKind::Fielding, row, {QStringLiteral("Player %1").arg(row), "1"});
    // Player 3 has a row already. Ann, Bea and Cy are new, and with one empty row that is 2 too
    // many.
    const QString text = record({"Name", "PO", "A"}) + record({"Player 3", "5", "1"})
                         + record({"Ann", "1", "1"}) + record({"Bea", "2", "2"})
                         + record({"Cy", "3", "3"});
    const QStringList before = workbooktesting::snapshot(book);
    const ImportPlan plan = planOf(book, text);
    QVERIFY(!plan.canImport());
    // Checked before the next line reads through it.
    QVERIFY(plan.fullSheet());
    QCOMPARE(plan.fullSheet()->text,
             QStringLiteral("The file holds 2 new player(s) more than the Fielding Stats sheet "
                            "has empty rows for. Nothing was changed."));
    QCOMPARE(plan.whyNot(), plan.fullSheet()->text);
    // Ann would have fitted, but she is not put in either: the sheet is filled for all the new
    // players or for none.
    QCOMPARE(workbooktesting::snapshot(book), before);

    // One new player fits the one empty row.
    const ImportPlan fits = planOf(book, record({"Name", "PO"}) + record({"Ann", "4"}));
    QVERIFY(fits.canImport());
    QCOMPARE(placements(fits, SheetKind::Fielding), QStringLiteral("Ann:new 25"));
}

void ImportPlanTest::phoneAppSeasonFillsEverySheetInOneStep()
{
    Workbook book;
    // Puts one of the file's players on the batting sheet beforehand, so the import has to match
    // him and add the other two.
    setRow(book, SheetKind::Batting, 1, {"Pat O'Neil", "5", "1", "1"});
    const QStringList before = workbooktesting::snapshot(book);
    const ImportPlan plan =
        planOf(book, phoneAppSeason(defaultPitchingHeadings(), defaultFieldingHeadings()));
    QVERIFY2(plan.canImport(), qPrintable(plan.whyNot()));
    QCOMPARE(
        placements(plan, SheetKind::Batting),
        QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez:new 2 Pat O'Neil:row 1 Jo Smith, Jr.:new 3"));
    // Dashes in all the cells of a sheet keep a player off it, as with Pat's pitching. A single 0
    // is enough for a row, as with his stolen bases.
    QCOMPARE(placements(plan, SheetKind::Pitching),
             QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez:new 1 Pat O'Neil:- Jo Smith, Jr.:new 2"));
    QCOMPARE(placements(plan, SheetKind::Stolen),
             QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez:new 1 Pat O'Neil:new 2 Jo Smith, Jr.:-"));

    const int steps = book.history().count();
    statsimport::ImportStats(book, plan);
    // Four sheets are filled, yet a single undo has to take all of it back.
    QCOMPARE(book.history().count(), steps + 1);
    QCOMPARE(book.history().undoText(), QStringLiteral("Import Stats"));
    QVERIFY(book.games().isEmpty());

    QCOMPARE(rowOf(book, SheetKind::Batting, 2),
             battingRow("Jos\u00e9 N\u00fa\u00f1ez", 35, 12, 8, 2, 1, 1, 5, 7, 9, 6));
    // The earned run average is earned runs times innings per game over innings pitched, so the
    // expected ratio follows the workbook's setting.
    const int innings = book.inningsPerGame();
    QCOMPARE(rowOf(book, SheetKind::Pitching, 1),
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "5", "6", "2", "7", "3", "1", "0", "0",
                          exactratio::maskOf(3 * innings, 5, 2)}));
    QCOMPARE(rowOf(book, SheetKind::Pitching, 2),
             (QStringList{"Jo Smith, Jr.", "10", "9", "3", "12", "3", "2", "1", "1",
                          exactratio::maskOf(3 * innings, 10, 2)}));
    // 14 put outs and 5 assists with 1 error are 20 chances, 19 of them made.
    QCOMPARE(rowOf(book, SheetKind::Fielding, 1),
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "14", "5", "1", "20",
                          exactratio::maskOf(19, 20, 3)}));
    // No errors shows as an empty cell, and the total of 10 still counts.
    QCOMPARE(rowOf(book, SheetKind::Fielding, 3),
             (QStringList{"Jo Smith, Jr.", "2", "8", "", "10", exactratio::maskOf(10, 10, 3)}));
    // His 0 stolen bases show as an empty cell, so the row holds nothing but the name.
    QCOMPARE(rowOf(book, SheetKind::Stolen, 2), (QStringList{"Pat O'Neil", "", "", ""}));

    book.history().undo();
    // The undo also has to take away the rows that were new and bring back Pat's counts.
    QCOMPARE(workbooktesting::snapshot(book), before);
}

void ImportPlanTest::onlyTheSheetInFront()
{
    Workbook book;
    const ImportPlan plan =
        planOf(book, phoneAppSeason(defaultPitchingHeadings(), defaultFieldingHeadings()),
               {Counts::Replace, SheetKind::Stolen, false});
    QVERIFY(plan.imports(SheetKind::Stolen));
    QVERIFY(!plan.imports(SheetKind::Batting));
    // The file has batting counts for all three, but a sheet that was not chosen places nobody.
    QCOMPARE(placements(plan, SheetKind::Batting),
             QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez:- Pat O'Neil:- Jo Smith, Jr.:-"));
    statsimport::ImportStats(book, plan);
    // 4 stolen and 1 caught make 4 of 5.
    QCOMPARE(rowOf(book, SheetKind::Stolen, 1),
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "4", "1", exactratio::maskOf(4, 5, 3)}));
    // A sheet without a grid is as good as an empty one. The null test comes first, so rowOf is
    // asked just for grids that exist.
    for (const SheetKind other : {SheetKind::Batting, SheetKind::Fielding, SheetKind::Pitching})
        QVERIFY(!book.existingGrid(other) || rowOf(book, other, 1).at(0).isEmpty());
}

TALLYHAND_TEST(ImportPlanTest)
#include "tst_importplan.moc"
