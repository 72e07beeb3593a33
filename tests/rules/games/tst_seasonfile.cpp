/*
 * Checks that a season turned into JSON bytes and back stays the same, and that a file with
 * anything else in it is refused with a reason saying where. The helpers parse the hand-written
 * Documented text, swap one value and serialize it again, so a refusal row made with them differs
 * from a readable file in one known spot. Other rows cut and replace text in the writer's own
 * bytes, for spellings that a JSON object cannot hold. Reading yields either a season or a reason,
 * and readAsOneDocument() is the measure that reading in parts is held to.
 */
#include "seasonfile.h"
#include "seasontesting.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

namespace {

// A game file as the README shows it, written here by hand.
const QByteArray Documented = R"({
    "format": "tallyhand-season",
    "version": 1,
    "teamFileSha256": "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
    "previousTeamFileSha256": null,
    "details": {"ageGroup": "U12"},
    "games": [
        {
            "date": "2026-04-11",
            "opponent": "Bears",
            "home": false,
            "runsFor": 7,
            "runsAgainst": 4,
            "innings": 7,
            "note": "",
            "lines": [
                {"name": "Lopez",
                 "batting": {"ab": 4, "1b": 1, "hr": 1, "rbi": 2, "ko": 0},
                 "fielding": {"po": 2, "a": 1, "e": 0},
                 "pitching": {"outs": 17, "hits": 5, "bb": 2, "so": 6, "er": 2, "won": 1,
                              "loss": 0, "save": 0, "pitches": 88},
                 "stolen": {"sb": 1, "cs": 0}},
                {"name": "Kim", "stolen": {"cs": 1}}
            ]
        },
        {
            "date": null, "opponent": "Owls", "home": true, "runsFor": 0, "runsAgainst": 0,
            "innings": 5, "note": "called", "lines": []
        }
    ]
})";

// The game file's columns in the form's order, as the file groups and names them.
const QStringList FileNames{"batting.ab",       "batting.1b",    "batting.2b",    "batting.3b",
                            "batting.hr",       "batting.bb",    "batting.ko",    "batting.rbi",
                            "batting.runs",     "fielding.po",   "fielding.a",    "fielding.e",
                            "pitching.outs",    "pitching.hits", "pitching.bb",   "pitching.so",
                            "pitching.er",      "pitching.won",  "pitching.loss", "pitching.save",
                            "pitching.pitches", "stolen.sb",     "stolen.cs"};

// A name's place in FileNames is its index into the line's values, so the list must keep the order
// of the columns: "pitching.outs" is the thirteenth name and fills values[12]. A key must be one
// of those names, since indexOf() gives -1 for others and the cast would turn that into a huge
// index.
GameLine lineOf(const QString &name, const QList<std::pair<QString, int>> &values)
{
    GameLine line;
    line.name = name;
    // Columns not listed stay as a new GameLine has them, which is how a test tells a value never
    // typed from a typed zero.
    for (const auto &[key, value] : values)
        line.values[std::size_t(FileNames.indexOf(key))] = value;
    return line;
}

// Parses the text anew on each call, so a caller may change its object without touching another
// row's.
QJsonObject documentedRoot()
{
    return QJsonDocument::fromJson(Documented).object();
}

// The result is a copy: a change to it reaches the file only when it is put back with
// withFirstGame().
QJsonObject firstGame(const QJsonObject &root)
{
    return root.value("games").toArray().first().toObject();
}

QJsonObject firstLine(const QJsonObject &root)
{
    return firstGame(root).value("lines").toArray().first().toObject();
}

// Qt's JSON values are copied out of their containers, so the list is taken out, changed and
// stored again; without the last assignment the new game would be lost. The list must already hold
// a game, as index 0 is replaced and not added.
QJsonObject withFirstGame(QJsonObject root, const QJsonObject &game)
{
    QJsonArray games = root.value("games").toArray();
    games[0] = game;
    root["games"] = games;
    return root;
}

// Rebuilds from the inside out: line into lines, lines into game, and withFirstGame() puts the
// game into the root.
QJsonObject withFirstLine(const QJsonObject &root, const QJsonObject &line)
{
    QJsonObject game = firstGame(root);
    QJsonArray lines = game.value("lines").toArray();
    lines[0] = line;
    game["lines"] = lines;
    return withFirstGame(root, game);
}

// Gives the documented file with one value of its first game set, added or taken out. A key the
// game lacks, such as "weather", is added, which is how the rows for unknown names are made.
QJsonObject withGameValue(const QString &key, const QJsonValue &value)
{
    QJsonObject game = firstGame(documentedRoot());
    // Undefined stands for a missing key, so one table can hold wrong values and missing ones
    // alike. A JSON null is a different thing and would be stored as a value.
    if (value.isUndefined())
        game.remove(key);
    else
        game[key] = value;
    return withFirstGame(documentedRoot(), game);
}

// Sets one count in a sheet of the first line, Lopez's, and leaves the other counts there. The key
// need not belong to the sheet: "hits" put under "batting" makes a row for a column that is not
// known there.
QJsonObject withLineValue(const QString &sheet, const QString &key, const QJsonValue &value)
{
    QJsonObject line = firstLine(documentedRoot());
    QJsonObject values = line.value(sheet).toObject();
    values[key] = value;
    line[sheet] = values;
    return withFirstLine(documentedRoot(), line);
}

// Why the file was refused, or nothing.
QString reasonOf(const std::variant<seasonfile::Season, QString> &read)
{
    // A season gives an empty text, so the result can be handed to QVERIFY2 as its message whether
    // or not the check holds.
    const QString *reason = std::get_if<QString>(&read);
    return reason ? *reason : QString();
}

// QJsonObject keeps its names sorted, so these bytes have another order and layout than
// Documented. Rows built here thus also show that reading does not hang on the order of names.
QByteArray bytesOf(const QJsonObject &root)
{
    return QJsonDocument(root).toJson();
}

} // namespace

// The game file on its own: what it holds, how, and what it refuses.
class SeasonFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDocumentedLayout();
    void writesOnlyWhatWasTyped();
    void aSeasonComesBackWhole();
    void aLongSeasonIsReadWholeAndRefusedWhereItIs();
    // QTest runs the slot ending in _data first to fill a table, then the slot of the same name
    // once for each row. The two names must stay matched, or the test would fetch from a table
    // that is not there.
    void readInPartsAsOneDocumentReads_data();
    void readInPartsAsOneDocumentReads();
    void refused_data();
    void refused();
};

// The layout the README gives, read field by field against the games it stands for.
void SeasonFileTest::readsTheDocumentedLayout()
{
    const auto read = seasonfile::read(Documented);
    // Must come before std::get, which throws when the variant holds the reason instead; a failed
    // QVERIFY2 leaves the function.
    QVERIFY2(std::holds_alternative<seasonfile::Season>(read), qPrintable(reasonOf(read)));
    const seasonfile::Season &season = std::get<seasonfile::Season>(read);
    // The file spells the digest as 64 hex digits while the season holds the 32 raw bytes, hence
    // toHex() for the comparison.
    QCOMPARE(season.teamFileDigest.toHex(),
             QByteArray("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    // A JSON null for the earlier digest reads as an empty array.
    QCOMPARE(season.previousTeamFileDigest, QByteArray());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(season.details, (QJsonObject{{"ageGroup", "U12"}}));

    Game bears;
    bears.date = QDate(2026, 4, 11);
    bears.opponent = "Bears";
    bears.home = false;
    bears.runsFor = 7;
    bears.runsAgainst = 4;
    bears.innings = 7;
    // The zeros in the text, such as "ko" and "loss", are listed too, because a zero in the file
    // is a typed value. "2b" is in neither, and must come back as not typed.
    bears.lines << lineOf("Lopez", {{"batting.ab", 4},
                                    {"batting.1b", 1},
                                    {"batting.hr", 1},
                                    {"batting.rbi", 2},
                                    {"batting.ko", 0},
                                    {"fielding.po", 2},
                                    {"fielding.a", 1},
                                    {"fielding.e", 0},
                                    {"pitching.outs", 17},
                                    {"pitching.hits", 5},
                                    {"pitching.bb", 2},
                                    {"pitching.so", 6},
                                    {"pitching.er", 2},
                                    {"pitching.won", 1},
                                    {"pitching.loss", 0},
                                    {"pitching.save", 0},
                                    {"pitching.pitches", 88},
                                    {"stolen.sb", 1},
                                    {"stolen.cs", 0}})
                << lineOf("Kim", {{"stolen.cs", 1}});
    // Only what differs from a new Game is set. The null date, home, the runs of 0 and the empty
    // lines must therefore equal a new Game's own values for the comparison to hold.
    Game owls;
    owls.opponent = "Owls";
    owls.innings = 5;
    owls.note = "called";
    QCOMPARE(season.games, (QList<Game>{bears, owls}));
    // 17 outs are five innings and two thirds.
    QCOMPARE(inningsText(season.games.first().lines.first().value(12)), QString("5.2"));
}

// A zero typed is kept as a zero; a value not typed, and a sheet with none, are not written.
void SeasonFileTest::writesOnlyWhatWasTyped()
{
    Game game;
    game.date = QDate(2026, 5, 2);
    game.innings = 7;
    // The zero must reach the file although it counts nothing, and the 21 columns left out must
    // not.
    game.lines << lineOf("Lopez", {{"batting.ab", 0}, {"pitching.bb", 3}, {"pitching.outs", 4}});
    // The braces fill the season in order: games, details, the team file's digest, the digest
    // before it. Thirty-two bytes of 1 must come out as "01" repeated 32 times, which also shows
    // that leading zeros of a byte are kept.
    const QByteArray bytes =
        seasonfile::write({{game}, {}, QByteArray(32, '\x01'), QByteArray(32, '\x02'), {}});
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.value("format").toString(), QString("tallyhand-season"));
    QCOMPARE(root.value("version").toInt(), 1);
    QCOMPARE(root.value("teamFileSha256").toString(), QString("01").repeated(32));
    QCOMPARE(root.value("previousTeamFileSha256").toString(), QString("02").repeated(32));
    const QJsonObject written = firstGame(root);
    QCOMPARE(written.value("date").toString(), QString("2026-05-02"));
    // Compares the whole object, so a column written as null or an empty "fielding" or "stolen"
    // would fail here as well.
    QCOMPARE(written.value("lines").toArray().first().toObject(),
             (QJsonObject{{"name", "Lopez"},
                          {"batting", QJsonObject{{"ab", 0}}},
                          {"pitching", QJsonObject{{"bb", 3}, {"outs", 4}}}}));
}

// Sixty games with every field and the details, through the bytes and back: the same season,
// and the same bytes when written again.
void SeasonFileTest::aSeasonComesBackWhole()
{
    const seasonfile::Season season{seasontesting::seasonOf(60),
                                    seasontesting::details(),
                                    seasonfile::digestOf("the team file"),
                                    seasonfile::digestOf("the one before"),
                                    {}};
    const QByteArray bytes = seasonfile::write(season);
    const auto read = seasonfile::read(bytes);
    QVERIFY2(std::holds_alternative<seasonfile::Season>(read), qPrintable(reasonOf(read)));
    QCOMPARE(std::get<seasonfile::Season>(read), season);
    // Equal bytes ask more than equal seasons: they fail as well when the writer's layout or order
    // depends on something that reading does not bring back.
    QCOMPARE(seasonfile::write(std::get<seasonfile::Season>(read)), bytes);
}

// A long season is read in parts at once; it comes back whole and in its order, and what is
// refused is told at the first game that holds it, whichever part it is in.
void SeasonFileTest::aLongSeasonIsReadWholeAndRefusedWhereItIs()
{
    // No details and no earlier digest here, so the empty forms of both make the round trip too.
    const seasonfile::Season season{
        seasontesting::seasonOf(230), {}, seasonfile::digestOf("t"), {}, {}};
    const QByteArray bytes = seasonfile::write(season);
    const auto read = seasonfile::read(bytes);
    QVERIFY2(std::holds_alternative<seasonfile::Season>(read), qPrintable(reasonOf(read)));
    QCOMPARE(std::get<seasonfile::Season>(read), season);

    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonArray games = root["games"].toArray();
    // Takes a number counted from 1, as the reasons count, and writes its negative as the runs, so
    // the reason shows both the game and the value it found. Spoiled games add up, since the list
    // and the root are shared between calls.
    const auto spoil = [&](int number) {
        QJsonObject game = games[number - 1].toObject();
        game["runsFor"] = -number;
        games[number - 1] = game;
        root["games"] = games;
    };
    // One bad game far down the list: its number must be counted from the start of the season, not
    // from the start of a part.
    spoil(173);
    QString reason = reasonOf(seasonfile::read(bytesOf(root)));
    QVERIFY2(reason.startsWith("game 173: \"runsFor\" is -173,"), qPrintable(reason));
    // Games 2, 121 and 173 are now all bad. The first in the list must be named, though it was
    // spoiled last and a later part may be done sooner.
    spoil(121);
    spoil(2);
    reason = reasonOf(seasonfile::read(bytesOf(root)));
    QVERIFY2(reason.startsWith("game 2: \"runsFor\" is -2,"), qPrintable(reason));
}

void SeasonFileTest::readInPartsAsOneDocumentReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Tells whether readInParts() gives a season, not whether the file is good: a false row may
    // still be read as one document.
    QTest::addColumn<bool>("taken"); // a season, whole, through its parts

    // With 120 games and parts of 50, no single part can hold the season.
    seasonfile::Season season{seasontesting::seasonOf(120),
                              seasontesting::details(),
                              seasonfile::digestOf("t"),
                              seasonfile::digestOf("before"),
                              {}};
    // Taken before the season is changed below, so the rows cut from these bytes start from the
    // plain season.
    const QByteArray indented = seasonfile::write(season);
    const QJsonDocument document = QJsonDocument::fromJson(indented);
    QTest::newRow("as written") << indented << true;
    QTest::newRow("without blanks") << document.toJson(QJsonDocument::Compact) << true;
    // Brackets in a text must not count as structure, nor an escaped quote as its end. Both ends
    // of the list and games near its middle get such notes.
    for (int number : {3, 59, 60, 119})
        season.games[number].note = QStringLiteral("a } ] \" \\\" \\ { [ é \"x\" \\");
    season.games[7].opponent = QStringLiteral("[Owls]");
    // The last backslash is written doubled just before the closing quote, as left\\". That quote
    // does end the text: a quote is escaped only after an odd number of backslashes.
    season.games[61].note = QStringLiteral("he said \"}\" and left\\");
    season.games[62].note = QStringLiteral("\\\"]\\\\");
    QTest::newRow("notes of brackets, quotes and backslashes") << seasonfile::write(season) << true;
    QByteArray blanks = indented;
    // Uses the four blanks JSON allows: space, tab, carriage return and line feed. The pattern
    // wants exactly eight spaces before the brace, so deeper objects such as a game's lines are
    // not matched.
    blanks.replace("},\n        {", "}\t,\r\n {");
    QTest::newRow("blanks of every kind between the games") << blanks << true;

    // These edits lean on the writer's indentation. If that changes, this text must change with
    // it, or the search finds nothing and the rows no longer damage what they name.
    const QByteArray between = "},\n        {";
    const qsizetype middle = indented.indexOf(between, indented.size() / 2);
    QByteArray noComma = indented;
    noComma.replace(middle, between.size(), "}\n        {");
    QTest::newRow("a comma missing between two games") << noComma << false;
    QByteArray lastComma = indented;
    const qsizetype listEnd = lastComma.lastIndexOf("]\n}");
    // Set before the last game's own closing brace, the text closes that game and opens another,
    // which the old brace then closes: } becomes },{}.
    lastComma.insert(lastComma.lastIndexOf('}', listEnd), "},{");
    QTest::newRow("an empty game after the last") << lastComma << false;
    QByteArray trailing = indented;
    // listEnd was found before the insertion above, so it still fits this fresh copy.
    trailing.insert(trailing.lastIndexOf('}', listEnd) + 1, ",");
    QTest::newRow("a comma after the last game") << trailing << false;
    QByteArray number = indented;
    number.replace(middle, between.size(), "},\n 7,\n        {");
    QTest::newRow("a game that is a number") << number << false;
    QByteArray cut = indented;
    // The name with its two quotes is seven characters long, so the eighth is the colon.
    cut.remove(indented.indexOf("\"lines\":", middle) + 7, 1); // its colon
    QTest::newRow("damaged inside a game") << cut << false;
    QByteArray twice = indented;
    twice.insert(1, "\"games\": [],");
    QTest::newRow("the games named twice") << twice << false;
    QByteArray escaped = indented;
    escaped.replace("\"games\"", "\"g\\u0061mes\"");
    QTest::newRow("a name written with an escape") << escaped << false;

    // A game the writer would not write, in the middle of the list: the JSON reading has it
    // as the whole text's parse would.
    const auto withValue = [&](const QByteArray &name, const QByteArray &value) {
        // Swaps the raw text of the first value of that name after the middle. The name must occur
        // there, and the old value must hold no comma, line break or closing brace, since the
        // first of these is taken as its end.
        QByteArray changed = indented;
        // Four characters go with the name: two quotes, the colon and a blank. For "ab" the value
        // thus starts six characters after the opening quote.
        const qsizetype at = changed.indexOf("\"" + name + "\": ", middle) + name.size() + 4;
        qsizetype end = at;
        while (!QByteArray(",\n}").contains(changed.at(end)))
            ++end;
        return changed.replace(at, end - at, value);
    };
    QTest::newRow("innings written 7.0") << withValue("innings", "7.0") << true;
    QTest::newRow("at bats written 4e0") << withValue("ab", "4e0") << true;
    QTest::newRow("an escaped opponent") << withValue("opponent", "\"\\u0042ears\"") << true;
    QTest::newRow("a player named with an accent") << withValue("name", "\"Mu\xc3\xb1oz\"") << true;
    // Looked up instead of written out, so the row stays one beyond the limit if the limit
    // changes.
    const int mostAtBats = gameColumns()[gameColumnByKey("ab")].maximum;
    QTest::newRow("at bats one beyond a game's")
        << withValue("ab", QByteArray::number(mostAtBats + 1)) << false;
    QTest::newRow("runs one beyond a game's")
        << withValue("runsFor", QByteArray::number(seasonfile::MostRuns + 1)) << false;
    // JSON allows no leading zero in a number.
    QTest::newRow("at bats written 04") << withValue("ab", "04") << false;
    QTest::newRow("a day that is none") << withValue("date", "\"2026-02-30\"") << false;
    QTest::newRow("a blank name") << withValue("name", "\"  \"") << false;
    QTest::newRow("an opponent of two lines") << withValue("opponent", "\"Owls\\nB\"") << false;
    // The zero character is part of the name, which has three characters; handling it as a C
    // string would stop after two.
    QTest::newRow("a name ending a C string") << withValue("name", "\"Al\\u0000\"") << true;
    QTest::newRow("a name of a lone surrogate") << withValue("name", "\"Al\\ud800\"") << true;
    // The byte c3 opens a sequence of two bytes, but the closing quote follows it.
    QTest::newRow("a name of no UTF-8") << withValue("name", "\"Al\xc3\"") << false;
    // The bytes c1 a1 spell the letter a, 0x61, in two bytes where UTF-8 allows only one.
    QTest::newRow("a name of overlong UTF-8") << withValue("name", "\"Al\xc1\xa1\"") << false;
    QTest::newRow("a name of a surrogate in UTF-8")
        << withValue("name", "\"Al\xed\xa0\x80\"") << false;
    QTest::newRow("home written 1") << withValue("home", "1") << false;
    QByteArray unknownSheet = indented;
    // Ten characters are replaced, the name and its quotes; the colon after them stays, so the
    // JSON is still well formed.
    unknownSheet.replace(unknownSheet.indexOf("\"fielding\": ", middle), 10, "\"hitting\"");
    QTest::newRow("a sheet not known") << unknownSheet << false;
}

// A long season's parts, each parsed on its own, read as the whole text would: the same
// season, the same refusal; a text its parts cannot be told in is read as one document.
void SeasonFileTest::readInPartsAsOneDocumentReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    const auto whole = seasonfile::readAsOneDocument(bytes);
    // Compares the whole variant: for a refused file the reason must be the same text, not just a
    // refusal.
    QVERIFY(seasonfile::read(bytes) == whole);
    const std::optional<seasonfile::Season> parts = seasonfile::readInParts(bytes, 50);
    QCOMPARE(parts.has_value(), taken);
    // A row marked as taken must be a season as one document too, since std::get throws on a
    // reason.
    if (taken)
        QVERIFY(std::get<seasonfile::Season>(whole) == *parts);
    // In parts of a game each, as far as the text can be told in them.
    if (const std::optional<seasonfile::Season> games = seasonfile::readInParts(bytes, 1))
        QVERIFY(std::holds_alternative<seasonfile::Season>(whole)
                && std::get<seasonfile::Season>(whole) == *games);
}

void SeasonFileTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Only a piece of the expected reason. "it is damaged (" stops at the bracket, so the wording
    // of the JSON error is left open.
    QTest::addColumn<QString>("reason");

    QByteArray cut = Documented;
    cut.chop(40);
    QTest::newRow("damaged JSON") << cut << "it is damaged (";
    QTest::newRow("not JSON at all") << QByteArray("EOF MARKER\r\n") << "it is damaged (";
    QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << "not a Tallyhand game file";
    QJsonObject other = documentedRoot();
    other["format"] = "tallyhand-recovery";
    QTest::newRow("another file of ours") << bytesOf(other) << "not a Tallyhand game file";
    QJsonObject later = documentedRoot();
    later["version"] = 3;
    QTest::newRow("a later format") << bytesOf(later) << "written in format 3, which";
    QJsonObject noVersion = documentedRoot();
    noVersion.remove("version");
    QTest::newRow("no format number") << bytesOf(noVersion) << "it has no format number";
    QJsonObject digest = documentedRoot();
    // Right length but wrong case; the next row has the right case and two digits too few. Each
    // rule is thus tried alone.
    digest["teamFileSha256"] = QString(64, u'A');
    QTest::newRow("digest in capitals") << bytesOf(digest) << "\"teamFileSha256\" is not the";
    digest["teamFileSha256"] = QString(62, u'a');
    QTest::newRow("digest too short") << bytesOf(digest) << "\"teamFileSha256\" is not the";
    QJsonObject previous = documentedRoot();
    // A team file with none before it is told by null; leaving the name out is refused, and so is
    // false in the row after.
    previous.remove("previousTeamFileSha256");
    QTest::newRow("no digest of the team file before")
        << bytesOf(previous) << "\"previousTeamFileSha256\" is neither null nor";
    previous["previousTeamFileSha256"] = false;
    QTest::newRow("false for the digest before")
        << bytesOf(previous) << "\"previousTeamFileSha256\" is neither null nor";
    QJsonObject details = documentedRoot();
    details["details"] = QJsonArray{};
    QTest::newRow("details a list") << bytesOf(details) << "\"details\" is not an object";
    QJsonObject games = documentedRoot();
    games["games"] = QJsonObject{};
    QTest::newRow("games an object") << bytesOf(games) << "\"games\" is not a list";
    QJsonObject extra = documentedRoot();
    extra["players"] = QJsonArray{};
    QTest::newRow("a name the file does not hold") << bytesOf(extra) << "\"players\" is not known";
    QJsonObject notAGame = documentedRoot();
    notAGame["games"] = QJsonArray{3};
    QTest::newRow("a game that is a number") << bytesOf(notAGame) << "game 1: it is not an object";

    // Each row changes one value of the first game. The limits are tried one step beyond: 256
    // characters against 255, 4001 against 4000, 1000 runs against 999 and 100 innings against 99.
    const struct {
        const char *name;
        QString key;
        QJsonValue value;
        const char *reason;
    } gameValues[] = {
        {"date not a day", "date", "2026-02-30", "game 1: \"date\" is not a date"},
        {"date in another layout", "date", "11/04/2026", "game 1: \"date\" is not a date"},
        {"date missing", "date", QJsonValue::Undefined, "game 1: \"date\" is missing"},
        {"opponent a number", "opponent", 12, "game 1: \"opponent\" is not a text"},
        {"opponent on two lines", "opponent", "Bears\nOwls", "\"opponent\" holds a line break"},
        {"opponent too long", "opponent", QString(256, u'x'), "longer than 255 characters"},
        {"home a text", "home", "yes", "game 1: \"home\" is not true or false"},
        {"home missing", "home", QJsonValue::Undefined, "game 1: \"home\" is missing"},
        {"runs below nothing", "runsFor", -1,
         "\"runsFor\" is -1, outside what a game holds (0 to "
         "999)"},
        {"runs beyond a game", "runsAgainst", 1000, "\"runsAgainst\" is 1000, outside"},
        {"runs in halves", "runsFor", 2.5, "game 1: \"runsFor\" is not a whole number"},
        {"runs as text", "runsFor", "7", "game 1: \"runsFor\" is not a number"},
        {"innings beyond a game", "innings", 100,
         "\"innings\" is 100, outside what a game holds "
         "(0 to 99)"},
        {"note too long", "note", QString(4001, u'n'), "\"note\" is longer than 4000"},
        {"lines an object", "lines", QJsonObject{}, "game 1: \"lines\" is not a list"},
        {"a name a game does not hold", "weather", "fair", "game 1: \"weather\" is not known"},
    };
    for (const auto &row : gameValues)
        QTest::newRow(row.name) << bytesOf(withGameValue(row.key, row.value))
                                << QString::fromUtf8(row.reason);

    // Blanks alone count as no name, and this reason gives just the line's number where others add
    // the player in brackets.
    QJsonObject nameless = firstLine(documentedRoot());
    nameless["name"] = "   ";
    QTest::newRow("a player without a name") << bytesOf(withFirstLine(documentedRoot(), nameless))
                                             << "game 1, line 1: the player has no name";
    QJsonObject unknownSheet = firstLine(documentedRoot());
    unknownSheet["catching"] = QJsonObject{{"pb", 1}};
    QTest::newRow("a sheet there is not") << bytesOf(withFirstLine(documentedRoot(), unknownSheet))
                                          << "game 1, line 1 (Lopez): \"catching\" is not known";
    QJsonObject sheetAList = firstLine(documentedRoot());
    sheetAList["stolen"] = QJsonArray{1, 0};
    QTest::newRow("a sheet's values as a list")
        << bytesOf(withFirstLine(documentedRoot(), sheetAList))
        << "game 1, line 1 (Lopez): \"stolen\" is not an object";

    // Outs are limited to 99 innings of three, 297, so 298 is the first too many. "ab" and "hits"
    // are names the file knows, but under other sheets: a name is good only in its own.
    const struct {
        const char *name;
        const char *sheet;
        const char *key;
        QJsonValue value;
        const char *reason;
    } lineValues[] = {
        {"outs beyond 99 innings", "pitching", "outs", 298,
         "game 1, line 1 (Lopez), pitching: \"outs\" is 298, outside what a game holds (0 to 297)"},
        {"outs as innings", "pitching", "outs", 5.2, "\"outs\" is not a whole number"},
        {"pitches beyond a game", "pitching", "pitches", 1000, "\"pitches\" is 1000, outside"},
        {"at bats beyond a game", "batting", "ab", 100,
         "batting: \"ab\" is 100, outside what a "
         "game holds (0 to 99)"},
        {"errors below nothing", "fielding", "e", -2, "fielding: \"e\" is -2, outside"},
        {"a count as text", "stolen", "sb", "1", "stolen: \"sb\" is not a number"},
        {"a count that is null", "batting", "rbi", QJsonValue::Null, "\"rbi\" is not a number"},
        {"a column of another sheet", "fielding", "ab", 1, "fielding: \"ab\" is not known"},
        {"the hits of a batter", "batting", "hits", 2, "batting: \"hits\" is not known"},
    };
    for (const auto &row : lineValues)
        QTest::newRow(row.name) << bytesOf(withLineValue(row.sheet, row.key, row.value))
                                << QString::fromUtf8(row.reason);
}

// Each thing a game does not hold refuses the whole file, and the reason says what and where.
void SeasonFileTest::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto read = seasonfile::read(bytes);
    // Guards the std::get below, which would throw if the file had been read as a season.
    QVERIFY2(std::holds_alternative<QString>(read), "the file was taken");
    QVERIFY2(std::get<QString>(read).contains(reason), qPrintable(std::get<QString>(read)));
}

// The class has Q_OBJECT inside a .cpp file, so the moc output for it is included at the very end,
// where the class is already defined.
TALLYHAND_TEST(SeasonFileTest)
#include "tst_seasonfile.moc"
