/*
 * Checks that a team's details survive being read from JSON and written back, that malformed
 * values fall back to set readings, and that field positions convert between text and a bit set.
 * The JSON tests feed fromJson and toJson from everyField(), from literals passed through
 * parsed(), or from an empty object, and compare the resulting teams or look up single keys. A
 * slot whose name ends in _data fills a table, and Qt Test runs its namesake once per row. The
 * tests share no state, so their order does not matter.
 */
#include "teamdetails.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

QJsonObject parsed(const char *json)
{
    // A literal that does not parse, or whose top level is not an object, gives an empty object
    // rather than an error, and fromJson would read that as the defaults. Literals passed here
    // must therefore be well-formed JSON.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A team with every field away from its default, as the dialog would write it.
TeamDetails everyField()
{
    TeamDetails team;
    team.ageGroup = QStringLiteral("11-12");
    team.pitchRules = PitchRules::Table;
    // The line breaks are CRLF, so the round trip also shows that carriage returns come back
    // unchanged from the JSON text.
    team.pitchRulesTable = QStringLiteral("age group,most pitches a day\r\n11-12,80\r\n");
    team.fielders = 10;
    // The two numbers differ, 3 for minInnings and 2 for maxAtOnePosition, so swapping them when
    // reading or writing would show.
    team.playingTime = {3, true, true, 2, true, true, {}};
    // The masks hold one bit per position, lowest first: P, C, 1B, 2B, 3B, SS, LF, CF, RF, OF.
    // Ann's 0b0000000011 is therefore P and C, and Bo's 0b1000000000 is OF alone. Cy covers a
    // player with nothing but a name.
    team.players = {
        {QStringLiteral("Ann Lee"),
         QStringLiteral("07"),
         0b0000000011,
         0b0000000001,
         Gender::Female,
         {}},
        {QStringLiteral("Bo Díaz"),
         QStringLiteral("123"),
         0b1111111100,
         0b1000000000,
         Gender::Male,
         {}},
        {QStringLiteral("Cy"), QString(), 0, 0, Gender::Unknown, {}},
    };
    return team;
}

} // namespace

// The team's details read from the `.season`'s details object and written back to it.
class TeamDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    void missingDetailsAreTheDefaults()
    {
        const TeamDetails team = TeamDetails::fromJson({});
        QCOMPARE(team.ageGroup, QStringLiteral("no limits"));
        QCOMPARE(team.pitchRules, PitchRules::Guideline);
        QCOMPARE(team.fielders, 9);
        QCOMPARE(team.playingTime, PlayingTime{});
        QVERIFY(team.players.isEmpty());
    }

    void everyFieldRoundTrips()
    {
        const TeamDetails team = everyField();
        // Through the file's bytes, as a save and a load take it.
        const QByteArray bytes = QJsonDocument(team.toJson()).toJson();
        // A field that toJson dropped would come back as its default, which differs from what
        // everyField() set, so the comparison can notice the loss.
        QCOMPARE(TeamDetails::fromJson(QJsonDocument::fromJson(bytes).object()), team);
    }

    void writesTheDocumentedKeys()
    {
        // The round trip would still pass if a key were renamed in both reading and writing.
        // Looking the keys up by their literal names pins the format that existing files depend
        // on.
        const QJsonObject json = everyField().toJson();
        QCOMPARE(json.value("ageGroup").toString(), QStringLiteral("11-12"));
        QCOMPARE(json.value("pitchRules").toString(), QStringLiteral("table"));
        QVERIFY(json.value("pitchRulesTable").toString().startsWith("age group"));
        QCOMPARE(json.value("fielders").toInt(), 10);
        const QJsonObject rules = json.value("playingTime").toObject();
        QCOMPARE(rules.value("minInnings").toInt(), 3);
        QCOMPARE(rules.value("maxAtOnePosition").toInt(), 2);
        // A missing key converts to false, so this fails for an absent flag as well as a wrong
        // one. The flag's name is passed as the failure message.
        for (const char *flag :
             {"noSittingTwice", "benchGoesRound", "pitcherLeavesForGood", "pitcherCatcherRules"})
            QVERIFY2(rules.value(flag).toBool(), flag);
        const QJsonArray players = json.value("players").toArray();
        QCOMPARE(players.size(), 3);
        const QJsonObject bo = players.at(1).toObject();
        QCOMPARE(bo.value("name").toString(), QStringLiteral("Bo Díaz"));
        QCOMPARE(bo.value("number").toString(), QStringLiteral("123"));
        // Bo's mask 0b1111111100 lacks the two lowest bits, P and C, which leaves these eight in
        // bit order.
        QCOMPARE(bo.value("positions").toArray(),
                 QJsonArray({"1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"}));
        QCOMPARE(bo.value("prefers").toArray(), QJsonArray({"OF"}));
        QCOMPARE(bo.value("gender").toString(), QStringLiteral("M"));
        QCOMPARE(players.at(0).toObject().value("gender").toString(), QStringLiteral("F"));
        // An unknown gender must not be written as "M" or "F". An absent key and an empty string
        // both pass here, since either converts to an empty string.
        QCOMPARE(players.at(2).toObject().value("gender").toString(), QString());
    }

    void unknownKeysAreKeptAtEveryLevel()
    {
        // One unknown key sits at each level: "plan" at the top, "mercyRule" inside playingTime
        // and "bats" inside a player. Each has to be carried by the object it was read into, or it
        // would be lost on the next save.
        const QJsonObject json = parsed(R"({"ageGroup": "9-10", "plan": {"date": "2026-05-01"},
            "playingTime": {"minInnings": 2, "mercyRule": 10},
            "players": [{"name": "Ann", "bats": "L", "positions": ["C"]}]})");
        TeamDetails team = TeamDetails::fromJson(json);
        team.fielders = 10; // a change the dialog makes keeps them too
        const QJsonObject written = team.toJson();
        QCOMPARE(written.value("plan").toObject(), parsed(R"({"date": "2026-05-01"})"));
        QCOMPARE(written.value("playingTime").toObject().value("mercyRule").toInt(), 10);
        const QJsonObject ann = written.value("players").toArray().at(0).toObject();
        QCOMPARE(ann.value("bats").toString(), QStringLiteral("L"));
        QCOMPARE(ann.value("positions").toArray(), QJsonArray({"C"}));
    }

    void badValuesReadAsDocumented_data()
    {
        // The rows wrap their literals in QByteArray because Qt Test turns a bare string literal
        // into a QString, which would not match the column's type.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expectedJson"); // the same details, well formed

        QTest::newRow("age group not text")
            << QByteArray(R"({"ageGroup": 10})") << QByteArray(R"({"ageGroup": "no limits"})");
        QTest::newRow("age group blanks")
            << QByteArray(R"({"ageGroup": " 13-14 "})") << QByteArray(R"({"ageGroup": "13-14"})");
        QTest::newRow("unknown rules") << QByteArray(R"({"pitchRules": "strict"})")
                                       << QByteArray(R"({"pitchRules": "guideline"})");
        QTest::newRow("table without text") << QByteArray(R"({"pitchRules": "table"})")
                                            << QByteArray(R"({"pitchRules": "guideline"})");
        QTest::newRow("league") << QByteArray(R"({"pitchRules": "league"})")
                                << QByteArray(R"({"pitchRules": "league"})");
        // A count that is not accepted gives the default 9; it is not clamped to 10, which
        // everyField() shows to be accepted.
        QTest::newRow("eleven fielders")
            << QByteArray(R"({"fielders": 11})") << QByteArray(R"({"fielders": 9})");
        QTest::newRow("fielders as text")
            << QByteArray(R"({"fielders": "10"})") << QByteArray(R"({"fielders": 9})");
        // Out-of-range innings become 0 rather than the nearest limit: 13 does not turn into 12,
        // although the next row keeps a 12.
        QTest::newRow("innings out of range")
            << QByteArray(R"({"playingTime": {"minInnings": 13, "maxAtOnePosition": -1}})")
            << QByteArray(R"({"playingTime": {"minInnings": 0, "maxAtOnePosition": 0}})");
        QTest::newRow("innings a fraction")
            << QByteArray(R"({"playingTime": {"minInnings": 2.5, "maxAtOnePosition": 12}})")
            << QByteArray(R"({"playingTime": {"minInnings": 0, "maxAtOnePosition": 12}})");
        // Neither 1 nor "true" is converted to a boolean; both read as if the key were absent.
        QTest::newRow("flag not a boolean")
            << QByteArray(R"({"playingTime": {"noSittingTwice": 1, "benchGoesRound": "true"}})")
            << QByteArray(R"({"playingTime": {}})");
        // Three ways to have no usable name: only blanks, an entry that is not an object, and a
        // missing key. The entry is dropped whole, even when it has a number.
        QTest::newRow("player without a name")
            << QByteArray(R"({"players": [{"name": "  "}, 3, {"number": "4"}]})")
            << QByteArray(R"({"players": []})");
        // Names are trimmed before they are compared, so " Ann " and "Ann" are duplicates. The
        // earlier entry wins and keeps its number "1".
        QTest::newRow("the first of a name")
            << QByteArray(R"({"players": [{"name": " Ann ", "number": "1"}, {"name": "Ann"}]})")
            << QByteArray(R"({"players": [{"name": "Ann", "number": "1"}]})");
        // A bad shirt number costs only the number, not the player. Three digits are still
        // accepted, as Bo's "123" shows.
        QTest::newRow("four digits")
            << QByteArray(R"({"players": [{"name": "A", "number": "1234"}]})")
            << QByteArray(R"({"players": [{"name": "A"}]})");
        QTest::newRow("number not digits")
            << QByteArray(R"({"players": [{"name": "A", "number": "7a"}]})")
            << QByteArray(R"({"players": [{"name": "A"}]})");
        QTest::newRow("number as a number")
            << QByteArray(R"({"players": [{"name": "A", "number": 7}]})")
            << QByteArray(R"({"players": [{"name": "A"}]})");
        // Case is ignored, repeats merge, and entries that are unknown or not text are skipped
        // while the rest are kept. The order in the array is lost: "ss" and "p" set bits 5 and 0,
        // the same mask as ["P", "SS"].
        QTest::newRow("unknown and doubled positions")
            << QByteArray(R"({"players": [{"name": "A", "positions": ["ss", "DH", "SS", 3, "p"],
                                           "prefers": ["X"]}]})")
            << QByteArray(R"({"players": [{"name": "A", "positions": ["P", "SS"]}]})");
        // Unlike positions, gender is case-sensitive: "f" reads the same as no gender at all.
        QTest::newRow("gender other")
            << QByteArray(
                   R"({"players": [{"name": "A", "gender": "f"}, {"name": "B", "gender": "X"}]})")
            << QByteArray(R"({"players": [{"name": "A"}, {"name": "B"}]})");
    }

    void badValuesReadAsDocumented()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expectedJson);
        // Both sides go through fromJson, so the expected JSON need only name the values that
        // matter and the defaults fill in the rest.
        QCOMPARE(TeamDetails::fromJson(parsed(json)), TeamDetails::fromJson(parsed(expectedJson)));
    }

    void findsAPlayerByName()
    {
        const TeamDetails team = everyField();
        QCOMPARE(team.player(QStringLiteral("Bo Díaz"))->number, QStringLiteral("123"));
        // The lookup is case-sensitive, and a name that is not found gives nullptr.
        QCOMPARE(team.player(QStringLiteral("bo díaz")), nullptr);
    }

    void positionsAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown"); // as written back, or the word refused

        // Empty text is valid and means no positions, which is different from the empty optional
        // returned for refused text.
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("blanks and commas") << " ss, p  c" << true << "P C SS";
        QTest::newRow("every one")
            << "OF RF CF LF SS 3B 2B 1B C P" << true << "P C 1B 2B 3B SS LF CF RF OF";
        QTest::newRow("twice") << "c C" << true << "C";
        // One unknown word refuses the whole text and is reported back, whereas reading JSON skips
        // unknown positions and keeps the others.
        QTest::newRow("unknown") << "P DH C" << false << "DH";
        QTest::newRow("run together") << "PC" << false << "PC";
    }

    void positionsAsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        QString bad;
        const std::optional<FieldPositions> positions = positionsFromText(text, &bad);
        // This must come before the next check: QCOMPARE leaves the function on a mismatch, so the
        // optional is dereferenced only when it holds a value.
        QCOMPARE(positions.has_value(), valid);
        QCOMPARE(valid ? positionsText(*positions) : bad, shown);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file
// rather than a header.
TALLYHAND_TEST(TeamDetailsTest)
#include "tst_teamdetails.moc"
