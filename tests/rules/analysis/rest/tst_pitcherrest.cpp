/*
 * Checks what pitcherRest works out for one pitcher on one date, how pitchersRest orders several
 * pitchers, and how statusText words the result. For the first, each data row writes a season as
 * short strings such as "2028-05-01:40/297" (date, pitches, outs); onADate turns them into games,
 * sums those by date in a PitchingLog and hands the days to pitcherRest with the rules, the date
 * and the catching. Most rows run once under the guideline and once under the league rules, since
 * both must give the same answer there. The expected dates and counts are typed in, not computed,
 * so a change of rule has to be carried into the rows by hand.
 */
#include "pitcherrest.h"
#include "restfixtures.h"
#include "resttext.h"

#include <QTest>

using namespace restfixture;

// Who may pitch on a date and how much, worked out by hand from the guideline's table (most
// pitches a day 50 / 75 / 85 / 95 / 95 / 105 / 120; rest of 0 to 4 days after 1-20, 21-35,
// 36-50, 51-65, 66+ pitches for ages 9 to 14, after 1-30, 31-45, 46-60, 61-75, 76+ for 15 to
// 22; ages 7-8 to 50 pitches with 2 days after 36-50; no third day in a row) and, for the
// league rules, a catcher of 4 innings kept from pitching and the innings of a year.
class PitcherRestTest : public QObject
{
    Q_OBJECT

private slots:
    void onADate_data();
    // Qt Test pairs the two by name: onADate_data fills the table first, then onADate runs once
    // for each row. Renaming one without the other would leave the test without its data.
    void onADate();
    void lastThreeOutingsNewestFirst();
    void availableFirst();
    void statusTexts();
};

void PitcherRestTest::onADate_data()
{
    QTest::addColumn<QString>("ageGroup");
    QTest::addColumn<bool>("league");
    QTest::addColumn<QString>("outings");
    QTest::addColumn<QString>("catching");
    QTest::addColumn<QString>("date");
    // Equal to the date asked about when he may pitch on it, otherwise the first later date on
    // which he may.
    QTest::addColumn<QString>("mayPitchFrom");
    QTest::addColumn<int>("mostPitches"); // -1: no limit
    // The run of pitching days that ends on the date if he pitched on it, or else on the day
    // before. After one outing on May 1 it is 1 on May 1 and May 2, and 0 on May 3.
    QTest::addColumn<int>("daysInARow");

    // The values are streamed in the order of the columns above, which Qt Test matches by position
    // and type. The catching comes last among the parameters, though not in the table, so that
    // rows without any can leave it out.
    const auto row = [](const char *name, const char *ageGroup, bool league, const char *outings,
                        const char *date, const char *mayPitchFrom, int mostPitches, int daysInARow,
                        const char *catching = "") {
        QTest::newRow(name) << QString::fromLatin1(ageGroup) << league
                            << QString::fromLatin1(outings) << QString::fromLatin1(catching)
                            << QString::fromLatin1(date) << QString::fromLatin1(mayPitchFrom)
                            << mostPitches << daysInARow;
    };
    for (const bool league : {false, true}) {
        // The prefix keeps the row names apart between the two passes and shows in a failure which
        // rule set was in force.
        const QByteArray set = league ? "league: " : "guideline: ";
        // Passes the remaining arguments on unchanged, so the default for catching still applies.
        // The joined name is a temporary that lives until row returns, which is long enough
        // because newRow copies it.
        const auto rowOf = [&](const char *name, auto... rest) {
            row((set + name).constData(), rest...);
        };
        // Ages 7-8: no more than 50, and 2 days after 36 to 50.
        rowOf("7-8, 20 pitches ask for no rest", "7-8", league, "2028-05-01:20", "2028-05-02",
              "2028-05-02", 50, 1);
        // 21 is the first count that costs a day: May 2 is the day of rest, so he is free on May
        // 3. Nothing is left to throw on a day of rest, hence 0, while yesterday's outing still
        // makes a run of 1.
        rowOf("7-8, 21 pitches ask for a day", "7-8", league, "2028-05-01:21", "2028-05-02",
              "2028-05-03", 0, 1);
        rowOf("7-8, after the day of rest", "7-8", league, "2028-05-01:21", "2028-05-03",
              "2028-05-03", 50, 0);
        rowOf("7-8, 35 pitches ask for a day", "7-8", league, "2028-05-01:35", "2028-05-02",
              "2028-05-03", 0, 1);
        // 36 pitches take May 2 and May 3, so May 4 is the first free date. The run is 0 because
        // he did not pitch on May 2.
        rowOf("7-8, 36 pitches, the last day of rest", "7-8", league, "2028-05-01:36", "2028-05-03",
              "2028-05-04", 0, 0);
        rowOf("7-8, 50 pitches, rested", "7-8", league, "2028-05-01:50", "2028-05-04", "2028-05-04",
              50, 0);
        // The rest for today's pitches begins tomorrow, so he may go on today with what is left:
        // 50 - 30 = 20.
        rowOf("7-8, 30 pitched today, 20 left", "7-8", league, "2028-05-01:30", "2028-05-01",
              "2028-05-01", 20, 1);
        // With the 50 used up the date itself is closed as well, so the answer skips today and the
        // two days of rest, May 2 and 3.
        rowOf("7-8, 50 pitched today, then 2 days' rest", "7-8", league, "2028-05-01:50",
              "2028-05-01", "2028-05-04", 0, 1);
        // A count above the day's most is still accepted. It stays in the last band of this age
        // group and does not move on to the 3 days that 51 pitches ask for at ages 9 to 14.
        rowOf("7-8, 51 typed, still 2 days' rest", "7-8", league, "2028-05-01:51", "2028-05-03",
              "2028-05-04", 0, 0);
        // Ages 9-10: 75 a day.
        rowOf("9-10, 20 pitches", "9-10", league, "2028-05-01:20", "2028-05-02", "2028-05-02", 75,
              1);
        rowOf("9-10, 21 pitches", "9-10", league, "2028-05-01:21", "2028-05-02", "2028-05-03", 0,
              1);
        rowOf("9-10, 35 pitches, rested", "9-10", league, "2028-05-01:35", "2028-05-03",
              "2028-05-03", 75, 0);
        rowOf("9-10, 36 pitches, the last day of rest", "9-10", league, "2028-05-01:36",
              "2028-05-03", "2028-05-04", 0, 0);
        rowOf("9-10, 50 pitches, rested", "9-10", league, "2028-05-01:50", "2028-05-04",
              "2028-05-04", 75, 0);
        // 51 pitches take three days, May 2 to 4, and one pitch fewer takes two, as the row before
        // shows.
        rowOf("9-10, 51 pitches, the last day of rest", "9-10", league, "2028-05-01:51",
              "2028-05-04", "2028-05-05", 0, 0);
        rowOf("9-10, 65 pitches, rested", "9-10", league, "2028-05-01:65", "2028-05-05",
              "2028-05-05", 75, 0);
        rowOf("9-10, 66 pitches, the last day of rest", "9-10", league, "2028-05-01:66",
              "2028-05-05", "2028-05-06", 0, 0);
        rowOf("9-10, 66 pitches, rested", "9-10", league, "2028-05-01:66", "2028-05-06",
              "2028-05-06", 75, 0);
        // Ages 11-12: 85 a day; month ends and a leap day.
        rowOf("11-12, rest over the end of January", "11-12", league, "2028-01-31:51", "2028-02-01",
              "2028-02-04", 0, 1);
        // Four days of rest after February 27 are February 28 and 29 and March 1 and 2, so March 3
        // is free.
        rowOf("11-12, rest over the leap day", "11-12", league, "2028-02-27:66", "2028-02-28",
              "2028-03-03", 0, 1);
        rowOf("11-12, the leap day is a day of rest", "11-12", league, "2028-02-26:66",
              "2028-02-29", "2028-03-02", 0, 0);
        // The same outing a year earlier gives March 4, since February 29 is missing and the
        // fourth day of rest falls on March 3.
        rowOf("11-12, rest over February without a leap day", "11-12", league, "2027-02-27:66",
              "2027-02-28", "2027-03-04", 0, 1);
        rowOf("11-12, a game on the leap day", "11-12", league, "2028-02-29:40", "2028-02-29",
              "2028-02-29", 45, 1);
        rowOf("11-12, 85 pitched today", "11-12", league, "2028-05-01:85", "2028-05-01",
              "2028-05-06", 0, 1);
        // Ages 13-14: 95 a day; the year's end, days in a row, two games of one date.
        rowOf("13-14, rest over the year's end", "13-14", league, "2027-12-30:66", "2027-12-31",
              "2028-01-04", 0, 1);
        // Ten pitches ask for no rest, so the run of May 1 and 2 is the one thing that closes May
        // 3. The day off then breaks the run, and May 4 is free.
        rowOf("13-14, no third day in a row", "13-14", league, "2028-05-01:10 2028-05-02:10",
              "2028-05-03", "2028-05-04", 0, 2);
        // The second day of a run is still allowed: the 10 pitches already thrown that day leave
        // 95 - 10 = 85.
        rowOf("13-14, two days in a row, pitching the second", "13-14", league,
              "2028-05-01:10 2028-05-02:10", "2028-05-02", "2028-05-02", 85, 2);
        rowOf("13-14, a day off after two in a row", "13-14", league, "2028-05-01:10 2028-05-02:10",
              "2028-05-04", "2028-05-04", 95, 0);
        rowOf("13-14, two days in a row over the month's end", "13-14", league,
              "2028-04-30:10 2028-05-01:10", "2028-05-02", "2028-05-03", 0, 2);
        // 40 + 40 = 80 leaves 15 of the 95. Two games on one date make one day of the run, not
        // two.
        rowOf("13-14, two games of one date add up", "13-14", league, "2028-05-01:40 2028-05-01:40",
              "2028-05-01", "2028-05-01", 15, 1);
        // The rest follows the day's sum: 60 pitches ask for three days, so May 5 is free. Taken
        // game by game, 30 pitches would ask for one day and free him on May 3.
        rowOf("13-14, their rest is the day's", "13-14", league, "2028-05-01:30 2028-05-01:30",
              "2028-05-02", "2028-05-05", 0, 1);
        // The latest outing does not replace an older one: 10 pitches on May 3 ask for nothing,
        // while the 66 of May 1 hold him through May 5.
        rowOf("13-14, the longer rest counts", "13-14", league, "2028-05-01:66 2028-05-03:10",
              "2028-05-04", "2028-05-06", 0, 1);
        // Ages 15-16: 95 a day, the bands of 15 to 22.
        rowOf("15-16, 30 pitches", "15-16", league, "2028-05-01:30", "2028-05-02", "2028-05-02", 95,
              1);
        // The older bands begin later: 30 pitches still cost nothing here, where they cost a day
        // at ages 9 to 14, and 31 is the first count that asks for one.
        rowOf("15-16, 31 pitches", "15-16", league, "2028-05-01:31", "2028-05-02", "2028-05-03", 0,
              1);
        rowOf("15-16, 45 pitches, rested", "15-16", league, "2028-05-01:45", "2028-05-03",
              "2028-05-03", 95, 0);
        rowOf("15-16, 46 pitches, the last day of rest", "15-16", league, "2028-05-01:46",
              "2028-05-03", "2028-05-04", 0, 0);
        rowOf("15-16, 60 pitches, rested", "15-16", league, "2028-05-01:60", "2028-05-04",
              "2028-05-04", 95, 0);
        rowOf("15-16, 61 pitches, the last day of rest", "15-16", league, "2028-05-01:61",
              "2028-05-04", "2028-05-05", 0, 0);
        rowOf("15-16, 75 pitches, rested", "15-16", league, "2028-05-01:75", "2028-05-05",
              "2028-05-05", 95, 0);
        rowOf("15-16, 76 pitches, the last day of rest", "15-16", league, "2028-05-01:76",
              "2028-05-05", "2028-05-06", 0, 0);
        // Ages 17-18: 105 a day; ages 19-22: 120.
        rowOf("17-18, 76 pitches, rested", "17-18", league, "2028-05-01:76", "2028-05-06",
              "2028-05-06", 105, 0);
        rowOf("17-18, 100 pitched today", "17-18", league, "2028-05-01:100", "2028-05-01",
              "2028-05-01", 5, 1);
        rowOf("19-22, 100 pitched today", "19-22", league, "2028-05-01:100", "2028-05-01",
              "2028-05-01", 20, 1);
        // 120 is this group's most a day, so nothing is left today, and the four days of rest run
        // from May 2 to May 5.
        rowOf("19-22, 120 pitched today", "19-22", league, "2028-05-01:120", "2028-05-01",
              "2028-05-06", 0, 1);
        rowOf("19-22, 30 pitches", "19-22", league, "2028-05-01:30", "2028-05-02", "2028-05-02",
              120, 1);
        // No limits: the days in a row are still told.
        rowOf("no limits", "no limits", league, "2028-05-01:150 2028-05-02:150", "2028-05-03",
              "2028-05-03", -1, 2);
        // Without outings he has the full 85 and no run, and the date itself is the first free
        // one.
        rowOf("no outings", "11-12", league, "", "2028-05-03", "2028-05-03", 85, 0);
        // Outings after the date do not hold him back on it.
        rowOf("a later outing", "11-12", league, "2028-05-05:80", "2028-05-03", "2028-05-03", 85,
              0);
    }
    // The league rules alone: a catcher of 4 innings may not pitch that day; 80 innings a year
    // at ages 9-12, 60 at 7-8, 100 at 13-14, none given from 15.
    row("guideline: a catcher of 4 innings may pitch", "13-14", false, "", "2028-05-01",
        "2028-05-01", 95, 0, "2028-05-01:12");
    // Catching is given in outs, so 12 are the 4 innings. They close that date alone, and May 2 is
    // free again.
    row("league: a catcher of 4 innings may not pitch that day", "13-14", true, "", "2028-05-01",
        "2028-05-02", 0, 0, "2028-05-01:12");
    // 3.2 innings are three innings and two outs, 11 in all, one short of the limit.
    row("league: a catcher of 3.2 innings may pitch", "13-14", true, "", "2028-05-01", "2028-05-01",
        95, 0, "2028-05-01:11");
    row("league: 4 innings caught the day before", "13-14", true, "", "2028-05-02", "2028-05-02",
        95, 0, "2028-05-01:12");
    // Twice 120 outs are 240, or 80 innings. The 60 pitches of April 10 ask for three days, long
    // over by April 20, so the yearly innings are the one thing that can differ between this row
    // and the next.
    row("guideline: 80 innings pitched", "11-12", false, "2028-04-01:60/120 2028-04-10:60/120",
        "2028-04-20", "2028-04-20", 85, 0);
    // At 80 innings the year is used up, and the next free date is the first day of the next year,
    // however long he rests before it.
    row("league: 80 innings pitched, none more this year", "11-12", true,
        "2028-04-01:60/120 2028-04-10:60/120", "2028-04-20", "2029-01-01", 0, 0);
    // 239 outs are one short of the 240, and that is enough to leave him his full day's pitches.
    row("league: 79.2 innings pitched", "11-12", true, "2028-04-01:60/120 2028-04-10:60/119",
        "2028-04-20", "2028-04-20", 85, 0);
    row("league: a new year", "11-12", true, "2028-04-01:60/120 2028-04-10:60/120", "2029-01-01",
        "2029-01-01", 85, 0);
    row("league: 60 innings at 7-8", "7-8", true, "2028-04-01:40/180", "2028-04-20", "2029-01-01",
        0, 0);
    row("league: 99 innings at 13-14", "13-14", true, "2028-04-01:40/297", "2028-04-20",
        "2028-04-20", 95, 0);
    // 297 + 3 outs make exactly 100 innings. Reaching the figure closes the year; it need not be
    // passed.
    row("league: 100 innings at 13-14", "13-14", true, "2028-04-01:40/297 2028-04-08:10/3",
        "2028-04-20", "2029-01-01", 0, 0);
    row("league: no yearly innings from 15", "15-16", true, "2028-04-01:40/297 2028-04-08:10/297",
        "2028-04-20", "2028-04-20", 95, 0);
}

void PitcherRestTest::onADate()
{
    QFETCH(QString, ageGroup);
    QFETCH(bool, league);
    QFETCH(QString, outings);
    QFETCH(QString, catching);
    QFETCH(QString, date);
    QFETCH(QString, mayPitchFrom);
    QFETCH(int, mostPitches);
    QFETCH(int, daysInARow);

    // The log is built from the games and asked for Sam by name, so this also covers the summing
    // of several games of one date.
    const PitchingLog log = PitchingLog::of(samsGames(outings));
    const PitcherRest rest =
        pitcherRest(QStringLiteral("Sam"), log.days(QStringLiteral("Sam")),
                    restRules(ageGroup, league), day(date), samsCatching(catching));
    QCOMPARE(rest.mayPitchFrom, day(mayPitchFrom));
    // mayPitch is checked against the typed dates and not against mayPitchFrom, so that the two
    // cannot be wrong together unnoticed.
    QCOMPARE(rest.mayPitch(), mayPitchFrom == date);
    // The table has no column for an optional, so -1 stands for the empty one. A 0 must stay a
    // real 0, since "no pitches left" and "no limit" are opposites.
    QCOMPARE(rest.mostPitches, mostPitches < 0 ? std::nullopt : std::optional<int>(mostPitches));
    QCOMPARE(rest.daysInARow, daysInARow);
}

// Four days of pitching lie on or before May 14, so the oldest, May 1, has to drop out of the
// three.
void PitcherRestTest::lastThreeOutingsNewestFirst()
{
    const PitchingLog log = PitchingLog::of(
        samsGames("2028-05-01:20 2028-05-04:36 2028-05-08:51 2028-05-12:66 2028-05-12:4 "
                  "2028-05-20:10"));
    const PitcherRest rest =
        pitcherRest(QStringLiteral("Sam"), log.days(QStringLiteral("Sam")),
                    restRules(QStringLiteral("9-10"), false), day(QStringLiteral("2028-05-14")));
    // The two games of May 12 are one day of 70 pitches; May 20 is after the date.
    const QList<RestOuting> expected{
        {{day(QStringLiteral("2028-05-12")), 70, 0}, 4, day(QStringLiteral("2028-05-17"))},
        {{day(QStringLiteral("2028-05-08")), 51, 0}, 3, day(QStringLiteral("2028-05-12"))},
        {{day(QStringLiteral("2028-05-04")), 36, 0}, 2, day(QStringLiteral("2028-05-07"))}};
    // Compares whole outings, with their order. Each carries the day's totals, its days of rest
    // and the date after them: 70 pitches on May 12 ask for 4 days, May 13 to 16, and so give May
    // 17.
    QCOMPARE(rest.lastOutings, expected);
    QCOMPARE(rest.mayPitchFrom, day(QStringLiteral("2028-05-17")));
}

void PitcherRestTest::availableFirst()
{
    // Rob and Al are on the pitching sheet; Sam, Ty and Lee pitched in the games.
    QList<Game> games{
        gameOn(day(QStringLiteral("2028-05-01")),
               {{QStringLiteral("Sam"), 70, 9}, {QStringLiteral("Ty"), 10, 3}}),
        gameOn(day(QStringLiteral("2028-05-02")),
               {{QStringLiteral(" Lee "), 40, 6}, {QStringLiteral("Rob"), 30, 3}}),
    };
    // At ages 11-12 Sam's 70 pitches hold him to May 6, Lee's 40 to May 5 and Rob's 30 to May 4,
    // while Ty's 10 ask for nothing and Al has not pitched. Rob is first on the sheet but resting,
    // so he comes after Ty. Lee's name has blanks around it in the game and must come out trimmed.
    const QList<PitcherRest> rests =
        pitchersRest(games, {QStringLiteral("Rob"), QStringLiteral("Al")},
                     restRules(QStringLiteral("11-12"), false), day(QStringLiteral("2028-05-03")));
    QStringList order;
    for (const PitcherRest &rest : rests)
        order << rest.name + QStringLiteral(" ") + rest.mayPitchFrom.toString(Qt::ISODate);
    // Available in the sheet's order, then the games'; resting by the date they may pitch.
    QCOMPARE(order, QStringList({"Al 2028-05-03", "Ty 2028-05-03", "Rob 2028-05-04",
                                 "Lee 2028-05-05", "Sam 2028-05-06"}));
}

// The fields are set by hand, so the wording is tested apart from the rules that would fill them.
void PitcherRestTest::statusTexts()
{
    const QDate today = day(QStringLiteral("2028-05-03"));
    PitcherRest rest;
    rest.name = QStringLiteral("Sam");
    rest.date = today;
    rest.mayPitchFrom = today;
    rest.mostPitches = 85;
    QCOMPARE(rest.statusText(today), QStringLiteral("may pitch today, up to 85 pitches"));
    rest.mostPitches.reset();
    QCOMPARE(rest.statusText(today), QStringLiteral("may pitch today, no pitch limit"));
    rest.mostPitches = 40;
    // Date and mayPitchFrom move together, which keeps him available. The text then gives the date
    // in place of "today", because the date differs from the one passed in.
    rest.date = rest.mayPitchFrom = today.addDays(1);
    QCOMPARE(rest.statusText(today),
             QStringLiteral("may pitch on %1, up to 40 pitches").arg(resttext::date(rest.date)));
    rest.date = today;
    // A later mayPitchFrom alone turns the text to resting. The 40 pitches still set above must
    // not show up in it.
    rest.mayPitchFrom = day(QStringLiteral("2028-05-06"));
    QCOMPARE(rest.statusText(today),
             QStringLiteral("rests until %1").arg(resttext::date(rest.mayPitchFrom)));
}

// Runs without a GUI application. The moc file has to be included below because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(PitcherRestTest)
#include "tst_pitcherrest.moc"
