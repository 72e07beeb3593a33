/*
 * Holds the built-in rule sets to figures written out by hand, then reads CSV bytes through
 * parseRuleTable and whole files through readRuleTable. Both readers return a variant: the parser
 * gives a RuleSet or a RuleTableError with line, column and text, the file reader a RuleSet or a
 * Notice whose text wraps the parser's. The refusals are rows of data, and the slot that runs them
 * compares the place exactly but the message only in part. The slots share nothing but constants,
 * so they do not depend on each other's order.
 */
#include "ruletable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

Q_DECLARE_METATYPE(AgeGroup)

namespace {

const QByteArray Headings = "age group,most pitches a day,rest 0 days,rest 1 day,rest 2 days\n";

// Opened without QIODevice::Text, so line ends reach the disk as given. The file closes when it
// leaves scope, before a test reads it back.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The guideline as its table gives it: the most a day, the first pitch count of each rest
// after none, and the innings of a year (0 for none).
struct Guideline {
    AgeGroup group;
    int mostADay;
    QList<int> restFrom; // 1 day of rest from the first, 2 from the second ...
    int inningsAYear;
};

// Each threshold reached adds a day: at 9-10, 40 pitches reach 21 and 36 but not 51, so two days
// of rest.
const Guideline TheGuideline[] = {
    {AgeGroup::Ages7To8, 50, {21, 36}, 60},
    {AgeGroup::Ages9To10, 75, {21, 36, 51, 66}, 80},
    {AgeGroup::Ages11To12, 85, {21, 36, 51, 66}, 80},
    {AgeGroup::Ages13To14, 95, {21, 36, 51, 66}, 100},
    {AgeGroup::Ages15To16, 95, {31, 46, 61, 76}, 0},
    {AgeGroup::Ages17To18, 105, {31, 46, 61, 76}, 0},
    {AgeGroup::Ages19To22, 120, {31, 46, 61, 76}, 0},
};

} // namespace

// The rules tables: the program's own against the guideline's figures, and a coach's CSV read
// or refused with the line and column that are wrong.
class RuleTableTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInTablesAreTheGuideline();
    void builtInKeys();
    void aCoachsTable();
    // Qt Test finds this by the _data suffix and runs refusals() once for each row it makes.
    void refusals_data();
    void refusals();
    void fileRefusalsNameTheFile();
};

void RuleTableTest::builtInTablesAreTheGuideline()
{
    const RuleSet guideline = builtInRules(BuiltInRules::Guideline);
    const RuleSet league = builtInRules(BuiltInRules::GuidelineAndLeague);
    QVERIFY(!guideline.name.isEmpty());
    QVERIFY(guideline.name != league.name);
    QVERIFY(!guideline.limitsFor(AgeGroup::NoLimits));
    for (const Guideline &expected : TheGuideline) {
        // The league set must keep the guideline's daily most and rest days; it differs only in
        // the added limits compared further down.
        for (const RuleSet *rules : {&guideline, &league}) {
            const AgeLimits *limits = rules->limitsFor(expected.group);
            // A failed QVERIFY returns from the slot, so the pointer is not null in the lines
            // after it.
            QVERIFY(limits);
            QCOMPARE(limits->mostPitchesADay, expected.mostADay);
            QCOMPARE(limits->mostDaysInARow, 2);
            // Every pitch count from 1 to beyond the most a day: the rest is the number of
            // thresholds it has reached.
            for (int pitches = 1; pitches <= 150; ++pitches) {
                const auto reached =
                    std::count_if(expected.restFrom.cbegin(), expected.restFrom.cend(),
                                  [&](int from) { return pitches >= from; });
                QCOMPARE(limits->restDaysAfter(pitches), int(reached));
            }
            QCOMPARE(limits->restDaysAfter(0), 0);
        }
        // Dereferenced without a test because the loop above has already found this group in both
        // sets.
        const AgeLimits &plain = *guideline.limitsFor(expected.group);
        QVERIFY(!plain.noCatchingAfterPitches && !plain.noPitchingAfterInningsCaught
                && !plain.mostInningsInAYear);
        const AgeLimits &withLeague = *league.limitsFor(expected.group);
        QCOMPARE(withLeague.noCatchingAfterPitches, 41);
        QCOMPARE(withLeague.noPitchingAfterInningsCaught, 4);
        // A 0 in the expected table matches a limit that is not set, as for ages 15 and up.
        QCOMPARE(withLeague.mostInningsInAYear.value_or(0), expected.inningsAYear);
    }
}

void RuleTableTest::builtInKeys()
{
    for (const BuiltInRules which : AllBuiltInRules)
        QCOMPARE(builtInRulesFromKey(builtInRulesKey(which)), which);
    QCOMPARE(builtInRulesFromKey(QStringLiteral("pony")), std::nullopt);
    // The key is upper-cased and padded with blanks, so the lookup has to ignore both case and
    // surrounding space.
    for (const AgeGroup group : AllAgeGroups)
        QCOMPARE(ageGroupFromKey(QStringLiteral(" %1 ").arg(ageGroupKey(group).toUpper())), group);
    // A range that straddles two groups is not matched to the nearest one.
    QCOMPARE(ageGroupFromKey(QStringLiteral("10-12")), std::nullopt);
    QCOMPARE(ageGroupName(AgeGroup::Ages9To10), QStringLiteral("ages 9-10"));
}

// As a spreadsheet in Spanish saves it: a byte-order mark, semicolons, quotes, CR LF, a note,
// the columns in an order of its own, three days of rest at most and no days-in-a-row rule.
void RuleTableTest::aCoachsTable()
{
    // A hex escape runs on while hex digits follow. The # ends the one before it; a note beginning
    // with a digit or a letter from a to f would be swallowed into it. The blank line and the line
    // of bare semicolons must be passed over, and the ranges come with spaces, with an en dash and
    // with an open end.
    const QByteArray bytes = "\xEF\xBB\xBF# Our league, 2028\r\n"
                             "\"Rest 0 days\";REST 1 DAY;rest 2 days;rest 3 days;Age Group;"
                             "most pitches a day;most innings a year\r\n"
                             "\r\n"
                             ";;;;;;\r\n"
                             "\"1-25\";26 - 40;41\u2013"
                             "55;56+;\"11-12\";80;\r\n"
                             "1-30;31-45;46-60;61+;15-16;90;70\r\n";
    const std::variant<RuleSet, RuleTableError> read = parseRuleTable(bytes);
    // QFAIL returns from the slot, so std::get below is reached only with a RuleSet and cannot
    // throw.
    if (const auto *error = std::get_if<RuleTableError>(&read))
        QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(error->line).arg(error->what)));
    const RuleSet &rules = std::get<RuleSet>(read);
    // The whole struct is compared, so fields not set here must keep their defaults in the parsed
    // row too: the empty innings cell sets no limit.
    AgeLimits elevens;
    elevens.mostPitchesADay = 80;
    // Each entry is the last pitch count of its band, and its index is the days of rest: "26 - 40"
    // is the second range, so 40 stands at index 1.
    elevens.restBandEnds = {25, 40, 55, AgeLimits::NoEnd};
    QCOMPARE(*rules.limitsFor(AgeGroup::Ages11To12), elevens);
    AgeLimits fifteens;
    fifteens.mostPitchesADay = 90;
    fifteens.restBandEnds = {30, 45, 60, AgeLimits::NoEnd};
    fifteens.mostInningsInAYear = 70;
    QCOMPARE(*rules.limitsFor(AgeGroup::Ages15To16), fifteens);
    QVERIFY(!rules.limitsFor(AgeGroup::Ages9To10));
}

// Lines and columns count from 1, and 0 means the refusal points at none. The text is a part of
// the message, not the whole.
void RuleTableTest::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("what");

    QTest::newRow("empty") << QByteArray() << 0 << 0 << "holds nothing";
    QTest::newRow("notes only") << QByteArray("# nothing\n\n") << 0 << 0 << "holds nothing";
    QTest::newRow("headings only") << Headings << 0 << 0 << "gives no age group";
    QTest::newRow("unknown heading")
        << QByteArray("age group,most pitches a day,rest 0 days,pitch count\n") << 1 << 4
        << "\"pitch count\" is not a column";
    QTest::newRow("heading twice")
        << QByteArray("age group,rest 0 days,most pitches a day,Age group\n") << 1 << 4
        << "\"Age group\" is there twice";
    QTest::newRow("most a day missing") << QByteArray("age group,rest 0 days\n9-10,1+\n") << 1 << 0
                                        << "\"most pitches a day\" is missing";
    QTest::newRow("no rest") << QByteArray("age group,most pitches a day\n9-10,75\n") << 1 << 0
                             << "\"rest 0 days\" is missing";
    QTest::newRow("a day of rest skipped")
        << QByteArray("age group,most pitches a day,rest 0 days,rest 2 days\n") << 1 << 0
        << "\"rest 1 day\" is missing";
    QTest::newRow("too many values") << Headings + "9-10,75,1-20,21-35,36+,7\n"
                                     << 2 << 0 << "holds 6 values, and the headings name 5";
    // The blank line and the note are skipped but still counted: headings 1, first row 2, blank 3,
    // note 4, wrong row 5.
    QTest::newRow("unknown age group")
        << Headings + "9-10,75,1-20,21-35,36+\n\n# next\n10-12,75,1-20,21-35,36+\n"
        << 5 << 1 << "\"10-12\" is not an age group";
    QTest::newRow("no limits is no row") << Headings + "no limits,75,1-20,21-35,36+\n"
                                         << 2 << 1 << "\"no limits\" is not an age group";
    // The second row is the one refused, and its message points back to the first.
    QTest::newRow("age group twice")
        << Headings + "9-10,75,1-20,21-35,36+\n9-10,70,1-20,21-35,36+\n"
        << 3 << 1 << "9-10 is given on line 2 already";
    QTest::newRow("most a day not a number")
        << Headings + "9-10,lots,1-20,21-35,36+\n"
        << 2 << 2 << "\"lots\" is not a whole number from 1 to 999";
    QTest::newRow("most a day empty") << Headings + "9-10,,1-20,21-35,36+\n"
                                      << 2 << 2 << "\"\" is not a whole number";
    QTest::newRow("most a day 0") << Headings + "9-10,0,1-20,21-35,36+\n"
                                  << 2 << 2 << "\"0\" is not a whole number";
    QTest::newRow("most a day 1000") << Headings + "9-10,1000,1-20,21-35,36+\n"
                                     << 2 << 2 << "\"1000\" is not a whole number";
    QTest::newRow("most a day with decimals") << Headings + "9-10,75.5,1-20,21-35,36+\n"
                                              << 2 << 2 << "\"75.5\" is not a whole number";
    // These headings are its own because the shared ones have no days-in-a-row column. The single
    // range "1+" covers all pitch counts, which leaves the 0 as the only fault.
    QTest::newRow("days in a row 0")
        << QByteArray("age group,most pitches a day,rest 0 days,most days in a row\n"
                      "9-10,75,1+,0\n")
        << 2 << 4 << "\"0\" is not a whole number from 1 to 30";
    QTest::newRow("not a range") << Headings + "9-10,75,1-20,21 to 35,36+\n"
                                 << 2 << 4 << "\"21 to 35\" is not a range of pitches";
    QTest::newRow("range upside down") << Headings + "9-10,75,1-20,35-21,36+\n"
                                       << 2 << 4 << "\"35-21\" is not a range";
    // The full stop belongs to the text sought: without it, "begin at 10" would match as well.
    QTest::newRow("first range not from 1") << Headings + "9-10,75,0-20,21-35,36+\n"
                                            << 2 << 3 << "should begin at 1.";
    // The range before ends at 20, so the next must begin at 21; from 22, a count of 21 would have
    // no rest days.
    QTest::newRow("a gap") << Headings + "9-10,75,1-20,22-35,36+\n"
                           << 2 << 4 << "should begin at 21, one past";
    // Here 20 would fall in two ranges. The start asked for is again 20 + 1.
    QTest::newRow("an overlap") << Headings + "9-10,75,1-20,20-35,36+\n"
                                << 2 << 4 << "should begin at 21, one past";
    // The open range itself is accepted; the refusal points at the range after it, column 5.
    QTest::newRow("after an open range") << Headings + "9-10,75,1-20,21+,36+\n"
                                         << 2 << 5 << "No range may follow";
    // An empty cell ends the ranges, so the fault lies with the next filled one, not with the gap
    // in column 4.
    QTest::newRow("after an empty range") << Headings + "9-10,75,1-20,,36+\n"
                                          << 2 << 5 << "No range may follow";
    QTest::newRow("no rest at all") << Headings + "9-10,75,,,\n" << 2 << 3 << "\"\" is not a range";
    // Counts from 71 to 75 are allowed in a day but would have no rest days. A last range that
    // ends at the daily most or beyond, or is open, avoids this.
    QTest::newRow("short of the most a day")
        << Headings + "9-10,75,1-20,21-35,36-70\n"
        << 2 << 5 << "end at 70 pitches, and the most a day is 75";
}

void RuleTableTest::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, what);
    const std::variant<RuleSet, RuleTableError> read = parseRuleTable(bytes);
    // Checked first because std::get throws when the variant holds the other type.
    QVERIFY(std::holds_alternative<RuleTableError>(read));
    const RuleTableError &error = std::get<RuleTableError>(read);
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    QVERIFY2(error.what.contains(what), qPrintable(error.what));
}

void RuleTableTest::fileRefusalsNameTheFile()
{
    // The folder and the files in it are removed when this leaves scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("Valley League.csv"));
    QVERIFY(writeFile(good, Headings + "13-14,90,1-25,26-40,41+\n"));
    const std::variant<RuleSet, Notice> read = readRuleTable(good);
    QVERIFY(std::holds_alternative<RuleSet>(read));
    // The CSV carries no name, so the set takes that of the file without its suffix.
    QCOMPARE(std::get<RuleSet>(read).name, QStringLiteral("Valley League"));

    // Gives an empty text when the file is read after all, which fails the comparisons below.
    const auto refusal = [](const QString &path) {
        const std::variant<RuleSet, Notice> refused = readRuleTable(path);
        return std::holds_alternative<Notice>(refused) ? std::get<Notice>(refused).text : QString();
    };
    // The percent sign must come through the message unchanged. The first range ends at 25, so the
    // one in column 4 should begin at 26, not 27.
    const QString bad = folder.filePath(QStringLiteral("100% bad.csv"));
    QVERIFY(writeFile(bad, Headings + "13-14,90,1-25,27-40,41+\n"));
    QCOMPARE(refusal(bad), QStringLiteral("The rules table %1 cannot be used. Line 2, column 4: "
                                          "This range should begin at 26, one past where the "
                                          "one before it ends.")
                               .arg(QDir::toNativeSeparators(bad)));
    const QString missing = folder.filePath(QStringLiteral("missing.csv"));
    // Only the beginning is compared; the reason that follows the colon is left open.
    QVERIFY(refusal(missing).startsWith(
        QStringLiteral("The rules table %1 could not be read: ").arg(missing)));
    QVERIFY(refusal(folder.path())
                .startsWith(
                    QStringLiteral("The rules table %1 could not be read: ").arg(folder.path())));
    const QString large = folder.filePath(QStringLiteral("large.csv"));
    // The filler alone is as long as the limit, so the headings take the file past it. It is one
    // long note, so parsing it would give a different refusal: no age group.
    QVERIFY(writeFile(large, Headings + QByteArray(MostRuleTableBytes, '#')));
    QCOMPARE(refusal(large),
             QStringLiteral("The rules table %1 is larger than 64 KB: it is no rules table.")
                 .arg(large));
}

QTEST_GUILESS_MAIN(RuleTableTest)
#include "tst_ruletable.moc"
