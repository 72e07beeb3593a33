/*
 * Checks the text format of a team file with no workbook involved: readTeamText turns bytes into
 * the records of four sections and writeTeamText turns records back into bytes. The smaller
 * functions for decoding, reading, quoting and clipping are tried on their own. A file has one
 * value per line and a sentinel line after each section, so where a value belongs follows from
 * counting lines. One test must give back a stored file byte for byte, and others fix which line a
 * refusal names.
 */
#include "teamfile.h"
#include "teamtexts.h"
#include "testregistry.h"

#include <QTest>

using namespace teamfile;
using namespace teamtexts;

// Both types are columns of the test tables, and addColumn and QFETCH find a column's type through
// Qt's meta-type system. The macros have to stand outside any namespace, so the names are written
// in full.
Q_DECLARE_METATYPE(teamfile::TeamRecords)
Q_DECLARE_METATYPE(teamfile::Problem)

class TeamFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFixtureIntoItsCells();
    void writesFixtureBackByteForByte();
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table for the
    // slot of the same name, which then runs once per row, so the two names must change together.
    void formatsValues_data();
    void formatsValues();
    void readsLines_data();
    void readsLines();
    void decodesBytes_data();
    void decodesBytes();
    void readsWellFormedTexts_data();
    void readsWellFormedTexts();
    void refusesDamagedTexts_data();
    void refusesDamagedTexts();
    void roundTripsAwkwardValues();
    void clipsValues_data();
    void clipsValues();
};

void TeamFileTest::readsFixtureIntoItsCells()
{
    const QByteArray bytes = fixture(QStringLiteral("tigers.dat"));
    // An empty text also reads without a problem, so a fixture that came back empty has to be
    // caught here and not by read.ok().
    QVERIFY(!bytes.isEmpty());
    const ReadResult read = readTeamText(bytes);
    QVERIFY(read.ok());

    for (const SheetKind kind : AllSheetKinds) {
        QCOMPARE(read.records[kind].size(), RecordsPerSection);
        for (const QStringList &record : read.records[kind])
            QCOMPARE(record.size(), valuesPerRecord(kind));
    }
    const SectionRecords &batting = read.records[SheetKind::Batting];
    QCOMPARE(batting.at(0).at(0), QStringLiteral("Casey Stengel"));
    QCOMPARE(batting.at(0).at(11), QStringLiteral("0.300"));
    QCOMPARE(batting.at(0).at(14), QStringLiteral("1"));
    QCOMPARE(batting.at(1).at(0), QStringLiteral("Smith, Jr."));
    QCOMPARE(batting.at(1).at(1), QStringLiteral("35"));
    QCOMPARE(batting.at(2).at(0), QStringLiteral("José Núñez"));
    // The fourth player is blank, which the file spells as 15 empty lines. If the reader dropped
    // them, Mo Brown would move up from the fifth place.
    QCOMPARE(batting.at(3), QStringList(15, QString()));
    QCOMPARE(batting.at(4).at(0), QStringLiteral("Mo Brown"));
    QCOMPARE(read.records[SheetKind::Fielding].at(2),
             QStringList({"José Núñez", "15", "20", "1", "36", "0.972"}));
    QCOMPARE(read.records[SheetKind::Pitching].at(1).at(0), QStringLiteral("Smith, Jr."));
    QCOMPARE(read.records[SheetKind::Pitching].at(1).at(9), QStringLiteral("2.33"));
    QCOMPARE(read.records[SheetKind::Stolen].at(24), QStringList({"Mo Brown", "1", "", "1.000"}));
}

void TeamFileTest::writesFixtureBackByteForByte()
{
    const QByteArray bytes = fixture(QStringLiteral("tigers.dat"));
    const QByteArray written = writeTeamText(readTeamText(bytes).records);
    QCOMPARE(written, bytes);
    // The four records of one row have 15 + 6 + 10 + 4 = 35 values, 25 rows make 875, and the four
    // sentinels bring it to 879. The same count for LF alone means that no line lacks its CR.
    QCOMPARE(written.count("\r\n"), 879);
    QCOMPARE(written.count('\n'), 879);
    QVERIFY(written.endsWith("EOF MARKER\r\n"));

    // Nothing given writes the same layout: 879 lines, every section closed in its place.
    const QList<QByteArray> lines = writeTeamText({}).split('\n');
    // The text ends with a line end, so the split leaves an empty piece after the last line.
    QCOMPARE(lines.size(), 880);
    // The sentinels stand at 375 + 1 = 376, then 150 + 1, 250 + 1 and 100 + 1 lines further on.
    // The split is at LF, so the CR stays on each piece.
    for (const int sentinelLine : {376, 527, 778, 879})
        QCOMPARE(lines.at(sentinelLine - 1), QByteArray("EOF MARKER\r"));
}

// Down to the inner blanks a cell is written as it stands; after that it gets one pair of quotes.
// Blanks at an end, enclosing quotes and the sentinel's text need the pair, since readLine would
// trim them, strip them or see the end of a section. A comma gets it too, though readLine would
// keep a bare one.
void TeamFileTest::formatsValues_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("line");

    QTest::newRow("plain name") << "Casey Stengel"
                                << "Casey Stengel";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("rate") << "0.300"
                          << "0.300";
    QTest::newRow("inner quote") << "Mo \"Big\" Brown"
                                 << "Mo \"Big\" Brown";
    QTest::newRow("starts with a quote only") << "\"Buck\" Jones"
                                              << "\"Buck\" Jones";
    // One quote character both starts and ends the cell, yet it is no pair: it is written bare,
    // and readLine leaves it alone.
    QTest::newRow("lone quote") << "\""
                                << "\"";
    QTest::newRow("lower-case sentinel") << "eof marker"
                                         << "eof marker";
    QTest::newRow("non-ASCII") << "Łukasz Żółw"
                               << "Łukasz Żółw";
    QTest::newRow("inner blanks") << "Van  Buren"
                                  << "Van  Buren";
    QTest::newRow("leading blank") << " Casey"
                                   << "\" Casey\"";
    QTest::newRow("trailing blank") << "Casey "
                                    << "\"Casey \"";
    QTest::newRow("leading tab") << "\tCasey"
                                 << "\"\tCasey\"";
    QTest::newRow("only blanks") << "   "
                                 << "\"   \"";
    QTest::newRow("comma") << "Smith, Jr."
                           << "\"Smith, Jr.\"";
    // Quotes inside a value are neither doubled nor escaped. The cell gets a second pair outside
    // its own, and readLine takes off exactly one.
    QTest::newRow("enclosing quotes") << "\"Buck\""
                                      << "\"\"Buck\"\"";
    QTest::newRow("two quotes") << "\"\""
                                << "\"\"\"\"";
    QTest::newRow("sentinel text") << "EOF MARKER"
                                   << "\"EOF MARKER\"";
    QTest::newRow("sentinel text with blank") << " EOF MARKER"
                                              << "\" EOF MARKER\"";
}

void TeamFileTest::formatsValues()
{
    QFETCH(QString, cell);
    QFETCH(QString, line);
    QCOMPARE(formatValue(cell), line);
    // The way back is checked on the same row. The false is the sentinel flag: a cell that holds
    // the sentinel's text must return as a value.
    QCOMPARE(readLine(line), (LineValue{cell, false}));
}

// The rows fix the order of steps: blanks around the line go first, then one enclosing pair of
// quotes, and blanks inside the quotes stay. The sentinel is recognised with its surrounding
// blanks gone but its quotes still on, so a quoted one is a plain value.
void TeamFileTest::readsLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isSentinel");

    QTest::newRow("blanks around") << "  Casey \t"
                                   << "Casey" << false;
    QTest::newRow("comma kept") << "Smith, Jr."
                                << "Smith, Jr." << false;
    QTest::newRow("quoted keeps blanks") << "\"  Casey \""
                                         << "  Casey " << false;
    QTest::newRow("blanks outside quotes") << "  \"Casey\"  "
                                           << "Casey" << false;
    QTest::newRow("one pair only") << "\"\"Buck\"\""
                                   << "\"Buck\"" << false;
    QTest::newRow("quote inside") << "\"a\"b\""
                                  << "a\"b" << false;
    QTest::newRow("empty quotes") << "\"\""
                                  << "" << false;
    // Without a closing quote there is no pair, and the opening one belongs to the value.
    QTest::newRow("unclosed quote") << "\"Buck"
                                    << "\"Buck" << false;
    QTest::newRow("sentinel") << "EOF MARKER"
                              << "EOF MARKER" << true;
    QTest::newRow("sentinel with blanks") << "  EOF MARKER "
                                          << "EOF MARKER" << true;
    QTest::newRow("quoted sentinel") << "\"EOF MARKER\""
                                     << "EOF MARKER" << false;
    QTest::newRow("other case") << "EOF Marker"
                                << "EOF Marker" << false;
}

void TeamFileTest::readsLines()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    QFETCH(bool, isSentinel);
    QCOMPARE(readLine(line), (LineValue{value, isSentinel}));
}

// A line that is well-formed UTF-8 is read as UTF-8; one bad sequence turns the whole line into
// Windows-1252. The expected text shows which happened: the bytes C3 A9 are é in the first case
// and Ã© in the second.
void TeamFileTest::decodesBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8") << QByteArray("Jos\xC3\xA9 \xF0\x9F\x98\x80")
                           << QStringView(u"José 😀").toString();
    QTest::newRow("BOM skipped") << QByteArray("\xEF\xBB\xBFJos\xC3\xA9")
                                 << QStringView(u"José").toString();
    // The literal is split because a hex escape takes in all hex digits that follow: \xF1a would
    // be one escape and not the byte F1 and a letter.
    QTest::newRow("Windows-1252 letter") << QByteArray("Pe\xF1"
                                                       "a")
                                         << QStringView(u"Peña").toString();
    QTest::newRow("Windows-1252 punctuation") << QByteArray("\x93"
                                                            "Buck\x94 \x80\x99\x9F")
                                              << QStringView(u"\u201CBuck\u201D €™Ÿ").toString();
    QTest::newRow("one bad byte decides its line") << QByteArray("Jos\xC3\xA9 Pe\xF1"
                                                                 "a")
                                                   << QStringView(u"JosÃ© Peña").toString();
    // Each line is read in its own encoding: an old name does not garble the others.
    QTest::newRow("one old line among UTF-8 lines")
        << QByteArray("Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
                      "ez\r\nPe\xF1"
                      "a\nM\xC3\xBCller\r")
        << QStringView(u"José Núñez\r\nPeña\nMüller\r").toString();
    // The CR after C3 does not continue the sequence, so the first line falls back and C3 becomes
    // Ã. The second line has the complete C3 A9 and stays UTF-8.
    QTest::newRow("cut-off sequence at a line end")
        << QByteArray("Jos\xC3\r\nJos\xC3\xA9") << QStringView(u"JosÃ\r\nJosé").toString();
    // A byte order mark is skipped at the very start only. Later the same three bytes are the
    // character U+FEFF and stay in the text.
    QTest::newRow("U+FEFF at a line start") << QByteArray("a\r\n\xEF\xBB\xBF"
                                                          "b")
                                            << QStringView(u"a\r\n\uFEFFb").toString();
    // Windows-1252 has no characters for these five bytes. Each becomes the control character of
    // the same number, 81 to U+0081, so nothing is lost.
    QTest::newRow("undefined bytes kept")
        << QByteArray("\x81\x8D\x8F\x90\x9D")
        << QStringView(u"\u0081\u008D\u008F\u0090\u009D").toString();
    QTest::newRow("sequence cut off at the end")
        << QByteArray("Jos\xC3") << QStringView(u"JosÃ").toString();
    // A lax decoder would read C0 AF as a slash. UTF-8 forbids this longer spelling, so the line
    // is Windows-1252.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringView(u"À¯").toString();
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << QStringView(u"í\u00A0€").toString();
    // The mark does not bind the line to UTF-8: it is removed, and E9 alone is still read as é.
    QTest::newRow("BOM then Windows-1252")
        << QByteArray("\xEF\xBB\xBFJos\xE9") << QStringView(u"José").toString();
}

void TeamFileTest::decodesBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

// A text may end early as long as it stops between two records; the sections it does not reach
// stay empty.
void TeamFileTest::readsWellFormedTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TeamRecords>("records");

    const QStringList battingThree = records(SheetKind::Batting, 3) + sentinelLine();
    const TeamRecords three = expected({{SheetKind::Batting, 3}});
    QTest::newRow("CR LF") << text(battingThree) << three;
    QTest::newRow("bare LF") << text(battingThree, "\n") << three;
    // Takes off the final CR LF. The sentinel must count without it, or its text would begin a
    // fourth record and the file would end inside that.
    QTest::newRow("no final line end") << text(battingThree).chopped(2) << three;
    QTest::newRow("BOM") << "\xEF\xBB\xBF" + text(battingThree) << three;
    QTest::newRow("no sentinel, ends between records")
        << text(records(SheetKind::Batting, 3)) << three;
    QTest::newRow("no sentinel, 25 records")
        << text(records(SheetKind::Batting, 25)) << expected({{SheetKind::Batting, 25}});
    QTest::newRow("empty file") << QByteArray() << TeamRecords{};
    QTest::newRow("sentinels only")
        << text(sentinelLine() + sentinelLine() + sentinelLine() + sentinelLine()) << TeamRecords{};
    QTest::newRow("short fielding section")
        << text(fullSectionsBefore(SheetKind::Fielding) + records(SheetKind::Fielding, 2)
                + sentinelLine())
        << expected({{SheetKind::Batting, 25}, {SheetKind::Fielding, 2}});
    // The first line closes batting with no record in it, so the next six lines are a fielding
    // record. That section needs no sentinel because the text ends there.
    QTest::newRow("sentinel with blanks")
        << text(QStringList{" EOF MARKER\t"} + records(SheetKind::Fielding, 1))
        << expected({{SheetKind::Fielding, 1}});
    {
        // 255 characters is the longest value, counted as characters, not UTF-16 units.
        TeamRecords longest = expected({{SheetKind::Batting, 2}});
        longest[SheetKind::Batting][0][0] = QString(MaxValueLength, u'x');
        // Each of these characters takes two UTF-16 units, so the string's size() is 510 while the
        // value has 255 characters.
        longest[SheetKind::Batting][1][3] =
            QStringView(u"\U0001F600").toString().repeated(MaxValueLength);
        const QStringList lines =
            longest[SheetKind::Batting][0] + longest[SheetKind::Batting][1] + sentinelLine();
        QTest::newRow("values of 255 characters") << text(lines) << longest;
    }
    // Reading stops at the fourth sentinel, so the stray lines are neither taken for a record nor
    // reported.
    QTest::newRow("lines after the last section")
        << text(fullSectionsBefore(SheetKind::Stolen) + records(SheetKind::Stolen, 1)
                + sentinelLine() + QStringList{"stray", "lines"})
        << expected({{SheetKind::Batting, 25},
                     {SheetKind::Fielding, 25},
                     {SheetKind::Pitching, 25},
                     {SheetKind::Stolen, 1}});

    // The sentinel only counts where a record would start, and only unquoted in its own case.
    QStringList lines = records(SheetKind::Batting, 2) + sentinelLine();
    // Index 0 starts the first record, so here only the quotes keep the section open. Index 1 lies
    // inside the record, where the bare text is a value.
    lines[0] = QStringLiteral("\"EOF MARKER\"");
    lines[1] = QStringLiteral("EOF MARKER");
    // Index 15 starts the second record, so here only the small letters keep the section open.
    lines[15] = QStringLiteral("eof marker");
    TeamRecords asValues = expected({{SheetKind::Batting, 2}});
    asValues[SheetKind::Batting][0][0] = QStringLiteral("EOF MARKER");
    asValues[SheetKind::Batting][0][1] = QStringLiteral("EOF MARKER");
    asValues[SheetKind::Batting][1][0] = QStringLiteral("eof marker");
    QTest::newRow("sentinel text as values") << text(lines) << asValues;
}

void TeamFileTest::readsWellFormedTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TeamRecords, records);
    const ReadResult read = readTeamText(bytes);
    QVERIFY(read.ok());
    QVERIFY(read.records == records);
}

// Lines count from 1 over the whole file. A cut or surplus record is reported at the line where
// that record starts, a value that is too long at its own line.
void TeamFileTest::refusesDamagedTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");

    using K = Problem::Kind;
    QTest::newRow("ends inside the first record")
        << text(records(SheetKind::Batting, 1).mid(0, 4))
        << Problem{K::EndsInsideRecord, SheetKind::Batting, 1};
    QTest::newRow("ends after a name") << text(records(SheetKind::Batting, 3).mid(0, 31))
                                       << Problem{K::EndsInsideRecord, SheetKind::Batting, 31};
    QTest::newRow("BOM does not shift lines")
        << "\xEF\xBB\xBF" + text(records(SheetKind::Batting, 1).mid(0, 14))
        << Problem{K::EndsInsideRecord, SheetKind::Batting, 1};
    QTest::newRow("fielding ends inside its second record")
        << text(fullSectionsBefore(SheetKind::Fielding) + records(SheetKind::Fielding, 2).mid(0, 8))
        << Problem{K::EndsInsideRecord, SheetKind::Fielding, 383};
    QTest::newRow("26 batting records") << text(records(SheetKind::Batting, 26) + sentinelLine())
                                        << Problem{K::TooManyRecords, SheetKind::Batting, 376};
    QTest::newRow("26 stolen-base records")
        << text(fullSectionsBefore(SheetKind::Stolen) + records(SheetKind::Stolen, 26))
        << Problem{K::TooManyRecords, SheetKind::Stolen, 879};
    {
        QStringList lines = records(SheetKind::Batting, 2) + sentinelLine();
        lines[0] = QString(MaxValueLength + 1, u'x');
        QTest::newRow("name of 256 characters")
            << text(lines) << Problem{K::ValueTooLong, SheetKind::Batting, 1};
        lines[0] = QStringLiteral("Casey");
        // Quotes and blanks around a value do not count, the characters inside do.
        lines[19] = QStringLiteral("  \"%1\"").arg(QString(MaxValueLength + 1, u' '));
        QTest::newRow("quoted value of 256 blanks")
            << text(lines) << Problem{K::ValueTooLong, SheetKind::Batting, 20};
    }
    {
        QStringList lines =
            fullSectionsBefore(SheetKind::Pitching) + records(SheetKind::Pitching, 3);
        lines[lines.size() - 4] =
            QStringView(u"\U0001F600").toString().repeated(MaxValueLength + 1);
        QTest::newRow("256 characters beyond U+FFFF")
            << text(lines) << Problem{K::ValueTooLong, SheetKind::Pitching, int(lines.size()) - 3};
    }
}

void TeamFileTest::refusesDamagedTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    const ReadResult read = readTeamText(bytes);
    QVERIFY(!read.ok());
    QCOMPARE(*read.problem, problem);
    // A refused text gives no records at all, not even the good ones before the damage.
    QVERIFY(read.records == TeamRecords{});
    QVERIFY(problem.describe().contains(QStringLiteral("line %1").arg(problem.line)));
}

void TeamFileTest::roundTripsAwkwardValues()
{
    const QStringList awkward = {"EOF MARKER",
                                 "",
                                 " lead",
                                 "trail ",
                                 "   ",
                                 "\tTab",
                                 "Smith, Jr.",
                                 ",",
                                 "\"Buck\"",
                                 "\"Buck\" Jones",
                                 "Mo \"Big\" Brown",
                                 "\"",
                                 "\"\"",
                                 " EOF MARKER ",
                                 "eof marker",
                                 "José Núñez",
                                 "Łukasz Żółw",
                                 "大谷翔平",
                                 "0.300",
                                 "a,b,\"c\"",
                                 "\"EOF MARKER\""};
    TeamRecords team;
    // Runs on through rows and sections without a reset. With 21 values and 15 cells in a batting
    // row, the rows start at index 0, 15, 9, 3 and so on, so a value meets different columns.
    int next = 0;
    for (const SheetKind kind : AllSheetKinds) {
        for (int row = 0; row < RecordsPerSection; ++row) {
            QStringList record;
            for (int column = 0; column < valuesPerRecord(kind); ++column)
                record << awkward.at(next++ % awkward.size());
            // Every section starts a record with the sentinel's text, where it matters most.
            if (row == 0)
                record[0] = teamfile::sentinel();
            team[kind] << record;
        }
    }
    const QByteArray bytes = writeTeamText(team);
    // A cell that wrote an extra line, or none, would change this count before anything is read
    // back.
    QCOMPARE(bytes.count("\r\n"), 879);
    const ReadResult read = readTeamText(bytes);
    QVERIFY(read.ok());
    for (const SheetKind kind : AllSheetKinds)
        QCOMPARE(read.records[kind], team[kind]);
}

// The limit is the one readTeamText holds values to, so a clipped value is not refused as too
// long.
void TeamFileTest::clipsValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipped");

    const QString emoji = QStringView(u"\U0001F600").toString();
    QTest::newRow("short") << "Casey"
                           << "Casey";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("255") << QString(255, u'a') << QString(255, u'a');
    QTest::newRow("256") << QString(256, u'a') << QString(255, u'a');
    QTest::newRow("255 beyond U+FFFF") << emoji.repeated(255) << emoji.repeated(255);
    QTest::newRow("256 beyond U+FFFF") << emoji.repeated(256) << emoji.repeated(255);
    // 254 letters and the pair are 255 characters but 256 UTF-16 units. A cut after 255 units
    // would leave half a pair.
    QTest::newRow("pair at the cut")
        << QString(254, u'a') + emoji + u'b' << QString(254, u'a') + emoji;
    // A lone surrogate is a character of its own.
    QTest::newRow("lone surrogate")
        << QString(254, u'a') + QChar(0xD83D) + u'b' << QString(254, u'a') + QChar(0xD83D);
}

void TeamFileTest::clipsValues()
{
    QFETCH(QString, text);
    QFETCH(QString, clipped);
    QCOMPARE(clippedValue(text), clipped);
}

TALLYHAND_TEST(TeamFileTest)

#include "tst_teamfile.moc"
