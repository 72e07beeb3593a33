/*
 * Checks how the bytes of a statistics file become players, columns, refused cells and skipped
 * rows, or a single reason why the file is refused as a whole. Most tests build text from the
 * fixtures, turn it into bytes with encoded and give it to readStatsText; the last one goes
 * through readStatsFile and real files. Expected values are written as "sheet.column=count", the
 * form valuesOf gives, so a wrong sheet shows as plainly as a wrong number. No workbook takes
 * part.
 */
#include "csvexport.h"
#include "importfixtures.h"
#include "statsfile.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace importfixtures;
using statsfile::Layout;
using statsfile::RefusedCell;

namespace {

// Keeps the order of the file, so a comparison also shows a player who was dropped or came out of
// turn.
QStringList namesOf(const statsfile::StatsFile &file)
{
    QStringList names;
    for (const statsfile::Player &player : file.players)
        names << player.name;
    return names;
}

// What the phone app's fixture holds for its players, as the sheets take it: batting counts
// from the batting block, the pitcher's from the pitching block (innings without their
// thirds), fielding from the fielding block; the rates, the games, the pitcher's stolen bases
// and home runs go nowhere.
const QList<QStringList> &seasonValues()
{
    // One list per player, in the order of the fixture. "=-" stands for a cell that holds nothing,
    // which is not the same as "=0". The first player has a value in all 23 imported columns, and
    // ignoredColumnsSayWhy uses the length of his list as the expected number of columns.
    static const QList<QStringList> values = {
        {"batting.ab=35",      "batting.hits=12",      "batting.1b=8",     "batting.2b=2",
         "batting.3b=1",       "batting.hr=1",         "batting.rbi=9",    "batting.runs=6",
         "batting.bb=5",       "batting.ko=7",         "stolen.stolen=4",  "stolen.caught=1",
         "pitching.ip=5",      "pitching.won=1",       "pitching.loss=0",  "pitching.save=0",
         "pitching.hits=6",    "pitching.er=3",        "pitching.bb=2",    "pitching.so=7",
         "fielding.assists=5", "fielding.put outs=14", "fielding.errors=1"},
        {"batting.ab=20",      "batting.hits=5",      "batting.1b=4",     "batting.2b=1",
         "batting.3b=0",       "batting.hr=0",        "batting.rbi=2",    "batting.runs=3",
         "batting.bb=2",       "batting.ko=6",        "stolen.stolen=0",  "stolen.caught=-",
         "pitching.ip=-",      "pitching.won=-",      "pitching.loss=-",  "pitching.save=-",
         "pitching.hits=-",    "pitching.er=-",       "pitching.bb=-",    "pitching.so=-",
         "fielding.assists=0", "fielding.put outs=9", "fielding.errors=1"},
        {"batting.ab=12",      "batting.hits=3",      "batting.1b=3",     "batting.2b=-",
         "batting.3b=-",       "batting.hr=-",        "batting.rbi=-",    "batting.runs=1",
         "batting.bb=1",       "batting.ko=4",        "stolen.stolen=-",  "stolen.caught=-",
         "pitching.ip=10",     "pitching.won=2",      "pitching.loss=1",  "pitching.save=1",
         "pitching.hits=9",    "pitching.er=3",       "pitching.bb=3",    "pitching.so=12",
         "fielding.assists=8", "fielding.put outs=2", "fielding.errors=0"},
    };
    return values;
}

// The same counts in the order a file's columns give them.
QStringList sorted(QStringList values)
{
    // The list was passed by value, so the caller's own order is left alone.
    values.sort();
    return values;
}

// A small table that makes the formats differ: accented letters for the encodings, a comma and
// quote marks inside names for the delimiters, and both "-" and empty cells for a missing count.
// AVG is there to be ignored.
QString sampleTable(QChar delimiter)
{
    QString text = record({"Name", "AB", "H", "2B", "HR", "BB", "K", "SB", "CS", "AVG"}, delimiter);
    text += record({"Jos\u00e9 N\u00fa\u00f1ez", "35", "12", "2", "1", "5", "7", "4", "1", ".343"},
                   delimiter);
    text += record({"Smith, Jo", "12", "3", "-", "0", "1", "4", "", "", ".250"}, delimiter);
    text += record({"Bob \"Big\" Lee", "20", "5", "1", "0", "2", "6", "0", "-", ".250"}, delimiter);
    return text;
}

} // namespace

// Files of season statistics as coaches bring them, read apart from any workbook: every
// delimiter and encoding, the phone app's sections and repeated names, Tallyhand's own export,
// the cells no sheet takes, and the files that hold nothing to import.
class StatsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDelimiterAndEncoding_data();
    void everyDelimiterAndEncoding();
    void phoneAppSeasonByHeadingAndBlock_data();
    void phoneAppSeasonByHeadingAndBlock();
    void ignoredColumnsSayWhy();
    void tallyhandExportComesBackAsItWent();
    void spanishAndTheSheetsOwnHeadings_data();
    void spanishAndTheSheetsOwnHeadings();
    void refusedCellsByLineAndColumn();
    void filesWithNothingToImport_data();
    void filesWithNothingToImport();
    void largeFilesAndFoldersAreNotRead();
};

void StatsFileTest::everyDelimiterAndEncoding_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("encodingKind");
    // Each name tells encoded how to write the bytes, and the kind beside it is what the reader
    // has to recognize from those bytes alone.
    const QList<std::pair<const char *, TextEncoding>> encodings = {
        {"utf-8", TextEncoding::Utf8},
        {"utf-8 bom", TextEncoding::Utf8WithByteOrderMark},
        {"utf-16le", TextEncoding::Utf16LittleEndian},
        {"utf-16be", TextEncoding::Utf16BigEndian},
        {"windows-1252", TextEncoding::Windows1252}};
    // Three delimiters with five encodings give 15 data rows. The tab is spelled out in the tag,
    // where the character itself could not be read.
    for (const char *delimiter : {",", ";", "\t"})
        for (const auto &[encoding, kind] : encodings)
            QTest::addRow("%s %s", delimiter[0] == '\t' ? "tab" : delimiter, encoding)
                << QString::fromLatin1(delimiter) << QString::fromLatin1(encoding) << int(kind);
}

void StatsFileTest::everyDelimiterAndEncoding()
{
    QFETCH(QString, delimiter);
    QFETCH(QString, encoding);
    QFETCH(int, encodingKind);
    const statsfile::ReadResult read =
        statsfile::readStatsText(encoded(sampleTable(delimiter.at(0)), encoding));
    QVERIFY2(read.ok(), qPrintable(read.refusal.value_or(QString())));
    // The reader is told neither delimiter nor encoding, so these checks come before the values,
    // which would be wrong with either one mistaken.
    QCOMPARE(read.file.delimiter, delimiter.at(0));
    QCOMPARE(int(read.file.encoding), encodingKind);
    QCOMPARE(read.file.layout, Layout::HeadingRow);
    QCOMPARE(namesOf(read.file),
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "Smith, Jo", "Bob \"Big\" Lee"}));
    // In the order of the file's columns. AVG has no entry, as the sheets work out their own
    // rates.
    QCOMPARE(valuesOf(read.file.players.at(0)),
             (QStringList{"batting.ab=35", "batting.hits=12", "batting.2b=2", "batting.hr=1",
                          "batting.bb=5", "batting.ko=7", "stolen.stolen=4", "stolen.caught=1"}));
    // His "-" under 2B and his empty cells under SB and CS read alike, as nothing, while the 0
    // under HR stays a 0.
    QCOMPARE(valuesOf(read.file.players.at(1)),
             (QStringList{"batting.ab=12", "batting.hits=3", "batting.2b=-", "batting.hr=0",
                          "batting.bb=1", "batting.ko=4", "stolen.stolen=-", "stolen.caught=-"}));
    QVERIFY(read.file.refused.isEmpty());
    // "Smith, Jo" may stand on a sheet as "Jo Smith".
    QCOMPARE(read.file.players.at(1).keys, (QStringList{"Smith, Jo", "Jo Smith"}));
}

void StatsFileTest::phoneAppSeasonByHeadingAndBlock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Layout>("layout");
    QTest::newRow("as exported") << phoneAppSeason(defaultPitchingHeadings(),
                                                   defaultFieldingHeadings())
                                 << Layout::PhoneAppSeason;
    // The same players and counts with the last two blocks rearranged. A reader that went by
    // position would put counts in the wrong columns here.
    QTest::newRow("other pitching and fielding columns, in another order")
        << phoneAppSeason(QStringLiteral("GP,ERA,ER,H,SO,BB,R,HR,IP,SV,L,W,SB").split(u','),
                          QStringLiteral("E,PO,FPCT,A").split(u','))
        << Layout::PhoneAppSeason;
    // Without the row that names the sections the layout counts as a plain heading row, yet the
    // same values are expected, including those whose headings occur in more than one block.
    QTest::newRow("without the section row")
        << phoneAppSeason(defaultPitchingHeadings(), defaultFieldingHeadings(), false)
        << Layout::HeadingRow;
}

void StatsFileTest::phoneAppSeasonByHeadingAndBlock()
{
    QFETCH(QString, text);
    QFETCH(Layout, layout);
    const statsfile::ReadResult read = statsfile::readStatsText(encoded(text, "utf-8"));
    QVERIFY2(read.ok(), qPrintable(read.refusal.value_or(QString())));
    QCOMPARE(read.file.layout, layout);
    QCOMPARE(namesOf(read.file),
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "Pat O'Neil", "Jo Smith, Jr."}));
    // Both ways of writing the name, so that a sheet may have him under either one.
    QCOMPARE(read.file.players.at(0).keys,
             (QStringList{"Jos\u00e9 N\u00fa\u00f1ez", "N\u00fa\u00f1ez, Jos\u00e9"}));
    // Sorted on both sides, because the data rows put the columns in different orders.
    for (qsizetype i = 0; i < read.file.players.size(); ++i)
        QCOMPARE(sorted(valuesOf(read.file.players.at(i))), sorted(seasonValues().at(i)));
    QVERIFY(read.file.players.at(0).playedOn(SheetKind::Pitching));
    // Pat's pitching cells are all dashes, so he counts as not having pitched, though the file has
    // those columns for him.
    QVERIFY(!read.file.players.at(1).playedOn(SheetKind::Pitching));
    QVERIFY(read.file.refused.isEmpty());
    // The totals are no player; the glossary and all after it are no players either.
    QCOMPARE(read.file.skipped.size(), 2);
    QCOMPARE(read.file.skipped.at(0).why, statsfile::SkippedRow::Why::Totals);
    QCOMPARE(read.file.skipped.at(1).why, statsfile::SkippedRow::Why::Glossary);
    const int headingLine = layout == Layout::PhoneAppSeason ? 2 : 1;
    QCOMPARE(read.file.headingLine, headingLine);
    QCOMPARE(read.file.skipped.at(0).line, headingLine + 4);
    QCOMPARE(read.file.skipped.at(1).line, headingLine + 6);
}

void StatsFileTest::ignoredColumnsSayWhy()
{
    const statsfile::ReadResult read = statsfile::readStatsText(
        encoded(phoneAppSeason(defaultPitchingHeadings(), defaultFieldingHeadings()), "utf-8"));
    QVERIFY(read.ok());
    // Keyed by section and heading together, since HR and SB occur under both batting and pitching
    // and would overwrite each other.
    QMap<QString, QString> why;
    // A column is either imported, part of the player's name or number, or ignored for a reason.
    // The ignored ones are collected here, and the player's columns must not belong to a section.
    for (const statsfile::Column &column : read.file.columns)
        if (!column.target && !column.player)
            why.insert(column.section + u' ' + column.heading,
                       importheadings::describe(column.ignored));
        else if (column.player)
            QVERIFY(column.section.isEmpty());
    const QString rate = importheadings::describe(importheadings::Ignored::Rate);
    QCOMPARE(why.value("Batting AVG"), rate);
    QCOMPARE(why.value("Batting SB%"), rate);
    QCOMPARE(why.value("Pitching ERA"), rate);
    QCOMPARE(why.value("Fielding FPCT"), rate);
    // The sheet adds up total chances itself, so the column is passed over as worked out and not
    // as a rate.
    QCOMPARE(why.value("Fielding TC"),
             importheadings::describe(importheadings::Ignored::WorkedOut));
    // Home runs and stolen bases have a place on the sheets, but not when they come from the
    // pitching block.
    QCOMPARE(why.value("Pitching HR"),
             importheadings::describe(importheadings::Ignored::OtherSection));
    QCOMPARE(why.value("Pitching SB"),
             importheadings::describe(importheadings::Ignored::OtherSection));
    QCOMPARE(why.value("Batting GP"),
             importheadings::describe(importheadings::Ignored::NoSuchColumn));
    QCOMPARE(read.file.columns.at(0).player, importheadings::PlayerField::Number);
    QCOMPARE(read.file.importedColumns().size(), seasonValues().at(0).size());
    // Letters go on past Z as in a spreadsheet: index 25 is Z, 26 is AA and 27 is AB.
    QCOMPARE(read.file.columns.at(27).letter(), QStringLiteral("AB"));
}

void StatsFileTest::tallyhandExportComesBackAsItWent()
{
    season::SheetRows rows;
    // Names the export and the reader could change between them: one like a formula, one that
    // begins with an apostrophe of its own, and one with a comma and quote marks. The empty row
    // has to keep its place.
    rows.rows = {{"=1+1", "12", "3"},
                 {},
                 {"'=x", "", "1", "", "", "", "1"},
                 {"Lou, \"Iron Horse\"", "35", "9"}};
    const statsfile::ReadResult read =
        statsfile::readStatsText(season::sheetCsv(SheetKind::Batting, rows));
    QVERIFY(read.ok());
    QCOMPARE(read.file.layout, Layout::TallyhandSheet);
    QCOMPARE(read.file.encoding, TextEncoding::Utf8WithByteOrderMark);
    QCOMPARE(namesOf(read.file), (QStringList{"=1+1", "'=x", "Lou, \"Iron Horse\""}));
    QList<int> ownRows;
    for (const statsfile::Player &player : read.file.players)
        ownRows << player.ownRow;
    // Rows count from 1 and the empty second one is counted, so the third and fourth entries keep
    // their numbers. This is what lets an import put players back with the gap between them.
    QCOMPARE(ownRows, (QList<int>{1, 3, 4}));
    // The computed columns are the sheet's own work; the batting order is typed.
    QStringList targets;
    for (const statsfile::Column &column : read.file.importedColumns())
        targets << targetName(*column.target);
    // The three rates between runs and batting order are absent, since the sheet computes them.
    QCOMPARE(targets, (QStringList{"batting.ab", "batting.hits", "batting.1b", "batting.2b",
                                   "batting.3b", "batting.hr", "batting.bb", "batting.ko",
                                   "batting.rbi", "batting.runs", "batting.bo"}));
}

void StatsFileTest::spanishAndTheSheetsOwnHeadings_data()
{
    QTest::addColumn<QString>("headings");
    QTest::addColumn<QStringList>("targets");
    // One heading has a space in front, which must not keep the row from being understood. PRO,
    // OBP and SLG are rates and have no target.
    QTest::newRow("Spanish batting")
        << "Nombre;VB;H;1B;2B;3B;HR;BB;K;CI;C; PRO;OBP;SLG;OB"
        << QStringList{"batting.ab",  "batting.hits", "batting.1b", "batting.2b",
                       "batting.3b",  "batting.hr",   "batting.bb", "batting.ko",
                       "batting.rbi", "batting.runs", "batting.bo"};
    QTest::newRow("Spanish pitching")
        << "Nombre;EL;H;BB;K;CL;JG;JP;JS;EFE"
        << QStringList{"pitching.ip", "pitching.hits", "pitching.bb",   "pitching.so",
                       "pitching.er", "pitching.won",  "pitching.loss", "pitching.save"};
    // One file may feed two sheets. The chances and both rates are left out of the targets.
    QTest::newRow("Spanish fielding and stolen bases")
        << "Nombre;outs;asist.;errores;oport.;fildeo%;robadas;atrapado;prom."
        << QStringList{"fielding.put outs", "fielding.assists", "fielding.errors", "stolen.stolen",
                       "stolen.caught"};
    // Headings written out in full and in mixed case. Without a section, hits, walks and
    // strikeouts count as batting, though the file has pitching columns too.
    QTest::newRow("spellings and case")
        << "player name;At Bats;HITS;Doubles;Home Runs;Walks;Strikeouts;Stolen Bases;innings "
           "pitched;Earned Runs;Wins;Losses;Saves;Put Outs;Assists;Errors"
        << QStringList{"batting.ab",        "batting.hits",     "batting.2b",     "batting.hr",
                       "batting.bb",        "batting.ko",       "stolen.stolen",  "pitching.ip",
                       "pitching.er",       "pitching.won",     "pitching.loss",  "pitching.save",
                       "fielding.put outs", "fielding.assists", "fielding.errors"};
    // SO and K both mean strikeouts here, and batting.ko must still appear just once.
    QTest::newRow("first and last in two columns")
        << "First;Last;AB;SO;K" << QStringList{"batting.ab", "batting.ko"};
}

void StatsFileTest::spanishAndTheSheetsOwnHeadings()
{
    QFETCH(QString, headings);
    QFETCH(QStringList, targets);
    const QStringList row = headings.split(u';');
    // Two cells for the row with First and Last. In the other data rows "Lee" falls under the
    // first count column, which does not keep that column from being found.
    QStringList player{"Ann", "Lee"};
    // Filled up to the width of the headings, so that no column is without a cell.
    while (player.size() < row.size())
        player << QStringLiteral("1");
    const statsfile::ReadResult read =
        statsfile::readStatsText(encoded(record(row, u';') + record(player, u';'), "utf-8"));
    QVERIFY2(read.ok(), qPrintable(read.refusal.value_or(QString())));
    QStringList found;
    for (const statsfile::Column &column : read.file.importedColumns())
        found << targetName(*column.target);
    // The order counts as well: the targets have to follow the file's columns from left to right.
    QCOMPARE(found, targets);
    QCOMPARE(read.file.players.size(), 1);
}

void StatsFileTest::refusedCellsByLineAndColumn()
{
    // 29 characters, over the 23 a name may have.
    const QString tooLong = QStringLiteral("Maximilian Alexander Longname");
    // The innings column takes thirds after the point: 2.1 is read and gives 2 innings, while 5.3
    // is refused because three thirds would be a whole inning.
    QString text = record({"Name", "AB", "H", "IP"});
    text += record({"Ann", "abc", "3", "2.1"});    // line 2: not a count
    text += record({"Bea", "1000", "2", "5.3"});   // line 3: over 999, and no such third
    text += record({tooLong, "1", "1", ""});       // line 4: a name too long
    text += record({"Ann", "4", "1", ""});         // line 5: Ann again
    text += record({"", "4", "1", ""});            // line 6: no name
    text += record({"Cy", "-3", "1.5", "1000.1"}); // line 7
    const statsfile::ReadResult read = statsfile::readStatsText(encoded(text, "utf-8"));
    QVERIFY(read.ok());
    QStringList refused;
    for (const RefusedCell &cell : read.file.refused)
        refused << cell.describe();
    // In the order of lines, then columns. A number over 999 gets a different message from text
    // that is no count at all: 1000.1 is too large, while 1.5 is not a count of hits.
    QCOMPARE(refused, (QStringList{
                          "line 2, column B (AB): \"abc\" is not a count from 0 to 999",
                          "line 3, column B (AB): 1000 is more than a cell holds (999)",
                          "line 3, column D (IP): \"5.3\" is not a count from 0 to 999",
                          "line 4, column A (Name): the name \"" + tooLong
                              + "\" is longer than the sheets' 23 characters",
                          "line 5, column A (Name): Ann is on line 2 already",
                          "line 7, column B (AB): \"-3\" is not a count from 0 to 999",
                          "line 7, column C (H): \"1.5\" is not a count from 0 to 999",
                          "line 7, column D (IP): 1000.1 is more than a cell holds (999)",
                      }));
    // What the sheets take of those rows is still read.
    QCOMPARE(namesOf(read.file), (QStringList{"Ann", "Bea", "Cy"}));
    QCOMPARE(valuesOf(read.file.players.at(0)), (QStringList{"batting.hits=3", "pitching.ip=2"}));
    // A row without a name is reported as skipped and not as refused, though it holds counts.
    QCOMPARE(read.file.skipped.size(), 1);
    QCOMPARE(read.file.skipped.at(0).describe(), QStringLiteral("line 6: a row without a name"));
}

void StatsFileTest::filesWithNothingToImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    // The three bytes only mark the text as UTF-8, so nothing is left to read after them.
    QTest::newRow("a byte order mark alone") << QByteArray("\xEF\xBB\xBF") << "the file is empty";
    QTest::newRow("damaged: a quote never closed")
        << QByteArray("Name,AB\r\nAnn,3\r\n\"Bea,4\r\nCy,2\r\n")
        << "the quoted value that begins on line 3 never ends";
    // The length is given because the bytes include zeros, at the first of which a plain C string
    // would end: 8 bytes of text and 4 more make 12.
    QTest::newRow("damaged: not text")
        << QByteArray("Name,AB\n\0\0\x01\x02", 12) << "it is not a text file";
    QTest::newRow("no headings") << QByteArray("1,2,3\n4,5,6\n")
                                 << "no row of headings names the players (a Name column, or "
                                    "First and Last)";
    // A name column alone is not enough. AVG is a known heading, but it is a rate and brings
    // nothing to import.
    QTest::newRow("headings that match nothing")
        << QByteArray("Name,Foo,AVG,Shoe size\nAnn,1,.300,9\n")
        << "none of its headings names a column of the sheets (Name, Foo, AVG, Shoe size)";
}

void StatsFileTest::filesWithNothingToImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const statsfile::ReadResult read = statsfile::readStatsText(bytes);
    // Has to come first: the next line reads the refusal, which is there when the file was not
    // read.
    QVERIFY(!read.ok());
    QCOMPARE(*read.refusal, reason);
    QVERIFY(read.file.players.isEmpty());
}

void StatsFileTest::largeFilesAndFoldersAreNotRead()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A heading row and as many players as fill a mebibyte, and one byte more.
    QByteArray bytes = "Name,AB\r\n";
    // Rows of 7 bytes can run past the limit, so the truncation below cuts the text to exactly the
    // largest size allowed.
    while (bytes.size() < statsfile::MaxFileSize)
        bytes += "Ann,3\r\n";
    bytes.truncate(statsfile::MaxFileSize);
    const QString fits = folder.filePath(QStringLiteral("fits.csv"));
    QVERIFY(testfiles::writeFile(fits, bytes));
    // The limit itself is still accepted. The cut through the last row and the many rows that
    // repeat Ann do not make the file refused as a whole.
    QVERIFY(statsfile::readStatsFile(fits).ok());
    const QString over = folder.filePath(QStringLiteral("over.csv"));
    // A single byte more has to be enough for a refusal.
    QVERIFY(testfiles::writeFile(over, bytes + "\n"));
    const statsfile::ReadResult large = statsfile::readStatsFile(over);
    QVERIFY(!large.ok());
    QVERIFY2(large.refusal->contains(QStringLiteral("1 MiB")), qPrintable(*large.refusal));
    // A path that names a folder gets a reason of its own, not the one for an empty file.
    const statsfile::ReadResult notAFile = statsfile::readStatsFile(folder.path());
    QVERIFY(!notAFile.ok());
    QCOMPARE(*notAFile.refusal, QStringLiteral("it is a folder"));
}

TALLYHAND_TEST(StatsFileTest)
#include "tst_statsfile.moc"
