/*
 * Checks which rest rules a new game breaks when it is added to the games already logged, and how
 * the breaches are worded for the user. Each data row gives the logged games, one new game and
 * what Sam caught; restBreaches compares them under the rules of an age group, and every breach
 * found is turned into a short line of text for comparison. The later tests cover several players
 * in one game, the full sentences of each breach and the warning that joins them. Figures of
 * catching and of yearly innings are counted in outs, while their limits are in innings.
 */
#include "restbreaches.h"
#include "restfixtures.h"
#include "resttext.h"

#include <QTest>

using namespace restfixture;

namespace {

// One line for each breach, in the order found, so a failed comparison shows readable text. The
// call inside is qualified because this function's own name hides the fixture's within this
// namespace.
QStringList described(const QList<RestBreach> &breaches)
{
    QStringList texts;
    for (const RestBreach &breach : breaches)
        texts << restfixture::described(breach);
    return texts;
}

} // namespace

// The rules a new game breaks against the logged ones, worked out by hand: Sam's logged games
// and the new game's line for him, with what he caught where the test knows it.
class RestBreachesTest : public QObject
{
    Q_OBJECT

private slots:
    void newGame_data();
    void newGame();
    void eachPlayerOfTheGame();
    void textsNameThePlayerTheRuleAndTheFigures();
    void warningListsThemAndAsks();
};

// Fills the table for newGame. The rows come in pairs around a limit where possible, one at the
// last allowed value and one just past it.
void RestBreachesTest::newGame_data()
{
    QTest::addColumn<QString>("ageGroup");
    QTest::addColumn<bool>("league");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("game"); // one game: "date:pitches[/outs]"
    QTest::addColumn<QString>("loggedCatching");
    QTest::addColumn<int>("caughtInGame"); // outs Sam caught in the new game
    // Each text reads rule, player, date, figure/limit and, where it applies, the cause. "Rest Sam
    // 2028-05-03 10/2 since 2028-05-01:40" says that he threw 10 pitches on May 3 although his 40
    // of May 1 asked for 2 days.
    QTest::addColumn<QStringList>("breaches");

    // The two catching arguments stand last so that they can be left out, although the table has
    // the breaches in its last column; the streaming below follows the columns.
    const auto row = [](const char *name, const char *ageGroup, bool league, const char *logged,
                        const char *game, const QStringList &breaches,
                        const char *loggedCatching = "", int caughtInGame = 0) {
        QTest::newRow(name) << QString::fromLatin1(ageGroup) << league
                            << QString::fromLatin1(logged) << QString::fromLatin1(game)
                            << QString::fromLatin1(loggedCatching) << caughtInGame << breaches;
    };
    for (const bool league : {false, true}) {
        const QByteArray set = league ? "league: " : "guideline: ";
        const auto rowOf = [&](const char *name, auto... rest) {
            row((set + name).constData(), rest...);
        };
        rowOf("rested", "9-10", league, "2028-05-01:40", "2028-05-04:10", QStringList());
        // 40 pitches ask for May 2 and May 3, so May 3 still breaks the rest, while May 4 in the
        // row above does not.
        rowOf("on the last day of rest", "9-10", league, "2028-05-01:40", "2028-05-03:10",
              QStringList{"Rest Sam 2028-05-03 10/2 since 2028-05-01:40"});
        rowOf("the day after 21", "9-10", league, "2028-05-01:21", "2028-05-02:10",
              QStringList{"Rest Sam 2028-05-02 10/1 since 2028-05-01:21"});
        rowOf("the day after 20", "9-10", league, "2028-05-01:20", "2028-05-02:10", QStringList());
        rowOf("over the most a day", "9-10", league, "", "2028-05-01:80",
              QStringList{"MostPitchesADay Sam 2028-05-01 80/75"});
        // Exactly the most is allowed; a breach needs at least one pitch more.
        rowOf("the most a day", "9-10", league, "", "2028-05-01:75", QStringList());
        rowOf("over the most a day at 7-8", "7-8", league, "", "2028-05-01:51",
              QStringList{"MostPitchesADay Sam 2028-05-01 51/50"});
        // The logged game and the new one share a date and are judged as one day: 50 + 50 = 100
        // against 95. Pitching twice on one date is no breach of rest.
        rowOf("two games of a date over the most", "13-14", league, "2028-05-01:50",
              "2028-05-01:50", QStringList{"MostPitchesADay Sam 2028-05-01 100/95"});
        // The figure is the length of the run, and since is its first day. Ten pitches a day ask
        // for no rest, so no second breach comes with it.
        rowOf("a third day in a row", "11-12", league, "2028-05-01:10 2028-05-02:10",
              "2028-05-03:10", QStringList{"DaysInARow Sam 2028-05-03 3/2 since 2028-05-01"});
        rowOf("a third day in a row over the year's end", "11-12", league,
              "2027-12-30:10 2027-12-31:10", "2028-01-01:10",
              QStringList{"DaysInARow Sam 2028-01-01 3/2 since 2027-12-30"});
        // 76 pitches ask for four days, here February 28 and 29 and March 1 and 2. March 2 is the
        // last of them, and the next row's March 3 is free.
        rowOf("resting over the leap day", "15-16", league, "2028-02-27:76", "2028-03-02:10",
              QStringList{"Rest Sam 2028-03-02 10/4 since 2028-02-27:76"});
        rowOf("rested after the leap day", "15-16", league, "2028-02-27:76", "2028-03-03:10",
              QStringList());
        // Entered after a later game: the later game now breaks the rest.
        rowOf("a game entered late", "9-10", league, "2028-05-03:10", "2028-05-01:40",
              QStringList{"Rest Sam 2028-05-03 10/2 since 2028-05-01:40"});
        // The new game on May 2 is just the second day of a run, yet it joins May 1 to May 3. The
        // breach therefore carries the later date, not that of the game entered.
        rowOf("a game entered late between two days", "9-10", league, "2028-05-01:10 2028-05-03:10",
              "2028-05-02:10", QStringList{"DaysInARow Sam 2028-05-03 3/2 since 2028-05-01"});
        // Sam plays in the game without pitching: his rest is not the game's doing.
        row((set + "played without pitching").constData(), "9-10", league, "2028-05-01:40",
            "2028-05-02:0", QStringList());
        rowOf("no limits", "no limits", league, "2028-05-01:140", "2028-05-02:140", QStringList());
    }
    // The league rules, where the catching is known.
    row("guideline: caught after 45 pitches", "11-12", false, "", "2028-05-01:45", {}, "", 3);
    // The figure is the day's pitches, and the limit 41 is the first count after which he may not
    // catch, not the last one allowed.
    row("league: caught after 45 pitches", "11-12", true, "", "2028-05-01:45",
        {"CatchingAfterPitching Sam 2028-05-01 45/41"}, "", 3);
    row("league: caught after 40 pitches", "11-12", true, "", "2028-05-01:40", {}, "", 3);
    // The new game has no pitches for Sam, only catching, and the 41 pitches come from a logged
    // game of the same date. The rule looks at the day as a whole, so the new game still breaks
    // it.
    row("league: caught in the game after 41 in another", "11-12", true, "2028-05-01:41",
        "2028-05-01:0", {"CatchingAfterPitching Sam 2028-05-01 41/41"}, "", 3);
    // With no catching passed in, nothing is reported for these 45 pitches, although the same
    // count is a breach two rows up from the last.
    row("league: catching not known", "11-12", true, "", "2028-05-01:45", {});
    // 12/4 mixes units: 12 outs caught against a limit of 4 innings, which is 12 outs. Reaching
    // the limit is enough here.
    row("league: pitched after catching 4 innings", "11-12", true, "", "2028-05-01:10",
        {"PitchingAfterCatching Sam 2028-05-01 12/4"}, "2028-05-01:12");
    row("league: pitched after catching 3.2 innings", "11-12", true, "", "2028-05-01:10", {},
        "2028-05-01:11");
    row("league: caught 4 innings the day before", "11-12", true, "", "2028-05-02:10", {},
        "2028-05-01:12");
    row("guideline: pitched after catching 4 innings", "11-12", false, "", "2028-05-01:10", {},
        "2028-05-01:12");
    // 237 + 6 outs are 243, or 81 innings, over the 80.
    row("league: over 80 innings in the year", "11-12", true, "2028-04-01:20/237",
        "2028-04-10:20/6", {"InningsInAYear Sam 2028-04-10 243/80"});
    // 237 + 3 outs are exactly 80 innings. A game may fill the year up to the limit; going past it
    // is the breach.
    row("league: 80 innings in the year", "11-12", true, "2028-04-01:20/237", "2028-04-10:20/3",
        {});
    row("league: innings of last year", "11-12", true, "2027-04-01:20/237", "2028-04-10:20/6", {});
    row("guideline: over 80 innings", "11-12", false, "2028-04-01:20/237", "2028-04-10:20/6", {});
}

void RestBreachesTest::newGame()
{
    QFETCH(QString, ageGroup);
    QFETCH(bool, league);
    QFETCH(QString, logged);
    QFETCH(QString, game);
    QFETCH(QString, loggedCatching);
    QFETCH(int, caughtInGame);
    QFETCH(QStringList, breaches);

    // The game column must hold one game, as the first of the list is taken without a check.
    Game newGame = samsGames(game).at(0);
    QHash<QString, int> caught;
    // An entry is made just for a positive count, so a row with 0 passes an empty hash, as if no
    // catching had been noted.
    if (caughtInGame > 0)
        caught.insert(QStringLiteral("Sam"), caughtInGame);
    const QList<RestBreach> found =
        restBreaches(samsGames(logged), newGame, restRules(ageGroup, league),
                     samsCatching(loggedCatching), caught);
    // Compares the order too, and the empty list for rows that break nothing.
    QCOMPARE(described(found), breaches);
}

// Each player of the game on his own, in the game's order, each once.
void RestBreachesTest::eachPlayerOfTheGame()
{
    const QList<Game> logged{gameOn(day(QStringLiteral("2028-05-01")),
                                    {{QStringLiteral("Sam"), 40}, {QStringLiteral("Ty"), 40}})};
    // Ty breaks two rules: 90 pitches are over the 75, and his 40 of the day before ask for two
    // days. Al has no earlier outing. The last line is Ty again, with blanks around his name and
    // no pitches, and must not report him a second time.
    const Game game = gameOn(day(QStringLiteral("2028-05-02")), {{QStringLiteral("Ty"), 90},
                                                                 {QStringLiteral("Al"), 10},
                                                                 {QStringLiteral("Sam"), 5},
                                                                 {QStringLiteral(" Ty "), 0}});
    // Ty comes before Sam because the new game lists him first, although Sam is first in the
    // logged one.
    QCOMPARE(described(restBreaches(logged, game, restRules(QStringLiteral("9-10"), false))),
             QStringList({"MostPitchesADay Ty 2028-05-02 90/75",
                          "Rest Ty 2028-05-02 90/2 since 2028-05-01:40",
                          "Rest Sam 2028-05-02 5/2 since 2028-05-01:40"}));
}

void RestBreachesTest::textsNameThePlayerTheRuleAndTheFigures()
{
    const QList<Game> logged = samsGames(QStringLiteral("2028-05-01:40"));
    const QList<RestBreach> found =
        restBreaches(logged, samsGames(QStringLiteral("2028-05-02:80")).at(0),
                     restRules(QStringLiteral("9-10"), false));
    // Ends the test here if the count is wrong, before at(1) could reach past the end of the list.
    QCOMPARE(found.size(), 2);
    const QString may2 = resttext::date(day(QStringLiteral("2028-05-02")));
    QCOMPARE(found.at(0).text(),
             QStringLiteral("Sam threw 80 pitches on %1, over the most a day for ages 9-10 (75).")
                 .arg(may2));
    // The sentence names the outing that asks for the rest and the first free date: 40 pitches on
    // May 1 take May 2 and 3, which leaves May 4.
    QCOMPARE(found.at(1).text(),
             QStringLiteral("Sam pitched on %1 while he had to rest: his 40 pitches on %2 ask "
                            "for 2 days of rest, so he could pitch again on %3.")
                 .arg(may2, resttext::date(day(QStringLiteral("2028-05-01"))),
                      resttext::date(day(QStringLiteral("2028-05-04")))));
    // A copy of a real breach keeps the player, the date of May 2 and the age group. Only the
    // fields that each further sentence needs are overwritten, so one step builds on the step
    // before.
    RestBreach row = found.at(0);
    row.rule = RestRule::DaysInARow;
    row.figure = 3;
    row.limit = 2;
    row.since = day(QStringLiteral("2028-04-30"));
    QCOMPARE(row.text(), QStringLiteral("Sam pitched 3 days in a row, %1 to %2: the most is 2 "
                                        "days in a row.")
                             .arg(resttext::date(row.since), may2));
    // 13 outs must be written as 4.1 innings, four innings and one out. The limit stays in
    // innings.
    row.rule = RestRule::PitchingAfterCatching;
    row.figure = 13;
    row.limit = 4;
    QVERIFY2(row.text().startsWith(QStringLiteral("Sam caught 4.1 innings on ") + may2),
             qPrintable(row.text()));
    // 242 outs are 80 innings and two outs, so 80.2. The year in the sentence has to come from the
    // breach's date.
    row.rule = RestRule::InningsInAYear;
    row.figure = 242;
    row.limit = 80;
    QCOMPARE(row.text(), QStringLiteral("Sam has pitched 80.2 innings in 2028 by %1, over the "
                                        "most a year for ages 9-10 (80 innings).")
                             .arg(may2));
}

// The warning lists each breach on a line of its own; over the most a day, it says that a
// batter's plate appearance may be finished.
void RestBreachesTest::warningListsThemAndAsks()
{
    const QList<RestBreach> found = restBreaches(samsGames(QStringLiteral("2028-05-01:40")),
                                                 samsGames(QStringLiteral("2028-05-02:80")).at(0),
                                                 restRules(QStringLiteral("9-10"), false));
    const QString warning = restWarningText(found);
    // Looks for the two sentences as one piece, which pins both their order and the single line
    // break between them.
    QVERIFY(warning.contains(found.at(0).text() + u'\n' + found.at(1).text()));
    QVERIFY(warning.contains(QStringLiteral("plate appearance")));
    QVERIFY(warning.endsWith(QStringLiteral("Add it to the season anyway?")));
    // With the breach of rest alone, the sentence about finishing a batter must be left out, as it
    // belongs to the day's most pitches.
    const QString restOnly = restWarningText({found.at(1)});
    QVERIFY(!restOnly.contains(QStringLiteral("plate appearance")));
}

QTEST_GUILESS_MAIN(RestBreachesTest)
#include "tst_restbreaches.moc"
