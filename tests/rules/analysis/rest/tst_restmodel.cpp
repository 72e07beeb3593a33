/*
 * Compares the program's rest rules with a second, plainer writing of them over seasons drawn at
 * random. A seed gives a season of games; modelDays sums Sam's pitches, outs and catching by date,
 * and the model then judges each date by walking through those days, slowly but directly. One test
 * asks both sides about every date around the season, the other adds a game and compares the
 * breaches. The model must stay independent: taking a figure or a function from the tested code
 * into it would hide a mistake the two then share.
 */
#include "pitcherrest.h"
#include "restbreaches.h"
#include "restfixtures.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace restfixture;

namespace {

// The rules written out again from the guideline's own words, apart from the program's table.
struct ModelRules {
    // While false, the other figures mean nothing: mostADay stays 0, which heldBack would read as
    // no pitches allowed. Both tests check this flag before they judge by the model.
    bool limited = false;
    int mostADay = 0;
    QList<int> restFrom; // n days of rest from the n-th of these pitch counts on
    // League rules: 0 for none.
    int noCatchFrom = 0;
    // In innings, while catching and pitching are summed in outs, so comparisons multiply by 3.
    int catcherInnings = 0;
    int inningsAYear = 0;
};

// The switch gives each group its yearly innings whatever the rule set; the end then either adds
// the two catching figures or takes the yearly one away. The result is that all three are 0 under
// the guideline.
ModelRules modelRules(AgeGroup group, bool league)
{
    ModelRules rules;
    const QList<int> young{21, 36, 51, 66};
    const QList<int> old{31, 46, 61, 76};
    switch (group) {
    case AgeGroup::Ages7To8: rules = {true, 50, {21, 36}, 0, 0, 60}; break;
    case AgeGroup::Ages9To10: rules = {true, 75, young, 0, 0, 80}; break;
    case AgeGroup::Ages11To12: rules = {true, 85, young, 0, 0, 80}; break;
    case AgeGroup::Ages13To14: rules = {true, 95, young, 0, 0, 100}; break;
    case AgeGroup::Ages15To16: rules = {true, 95, old, 0, 0, 0}; break;
    case AgeGroup::Ages17To18: rules = {true, 105, old, 0, 0, 0}; break;
    case AgeGroup::Ages19To22: rules = {true, 120, old, 0, 0, 0}; break;
    case AgeGroup::NoLimits: break;
    }
    if (league) {
        rules.noCatchFrom = 41;
        rules.catcherInnings = 4;
    } else {
        rules.inningsAYear = 0;
    }
    return rules;
}

// One pitcher's season, day by day.
struct ModelDays {
    QMap<QDate, int> pitches; // every day he pitched, even with no pitch counted
    QMap<QDate, int> outs;
    QMap<QDate, int> caught; // where known

    // Asks for the key and not for a positive count, so a day with outs but no pitches counted is
    // a pitching day and takes its place in a run.
    bool pitched(const QDate &date) const { return pitches.contains(date); }
};

// A line counts when it has pitches or outs; a line with neither means he played without pitching
// and must not create a day. Names are trimmed before they are compared.
ModelDays modelDays(const QList<Game> &games, const QString &name, const QMap<QDate, int> &caught)
{
    static const std::size_t pitchesColumn = gameColumnByKey(QStringLiteral("pitches"));
    static const std::size_t outsColumn = gameColumnByKey(QStringLiteral("outs"));
    ModelDays days;
    days.caught = caught;
    for (const Game &game : games)
        for (const GameLine &line : game.lines)
            if (line.name.trimmed() == name
                && (line.value(pitchesColumn) > 0 || line.value(outsColumn) > 0)) {
                // Adds to the day, so several games of one date become one entry. Each pitching
                // day gets a key in both maps, even where one of its sums is 0.
                days.pitches[game.date] += line.value(pitchesColumn);
                days.outs[game.date] += line.value(outsColumn);
            }
    return days;
}

// The number of thresholds reached is the number of days. With 21, 36, 51 and 66, 40 pitches reach
// two of them and ask for 2 days; 20 reach none.
int restOf(const ModelRules &rules, int pitches)
{
    return int(std::count_if(rules.restFrom.cbegin(), rules.restFrom.cend(),
                             [&](int from) { return pitches >= from; }));
}

// Counts the outs of the date's own calendar year up to and including the date, so the sum starts
// again on January 1 and later games stay out.
int yearOutsTo(const ModelDays &days, const QDate &date)
{
    int outs = 0;
    for (auto day = days.outs.cbegin(); day != days.outs.cend(); ++day)
        if (day.key().year() == date.year() && day.key() <= date)
            outs += day.value();
    return outs;
}

// Whether anything keeps him from pitching on the date, read straight off the rules.
bool heldBack(const ModelRules &rules, const ModelDays &days, const QDate &date)
{
    for (auto day = days.pitches.cbegin(); day != days.pitches.cend(); ++day) {
        // Days from the outing to the date: 0 on the same day and negative for later outings,
        // neither of which holds him back. With 51 pitches at ages 11-12, differences of 1, 2 and
        // 3 do, and 4 does not.
        const qint64 after = day.key().daysTo(date);
        if (after >= 1 && after <= restOf(rules, day.value()))
            return true;
    }
    // Two pitching days right before the date would make it the third in a row.
    if (days.pitched(date.addDays(-1)) && days.pitched(date.addDays(-2)))
        return true;
    // Concerns the date itself: once the day's most is reached, he may not throw another pitch on
    // it.
    if (days.pitches.value(date) >= rules.mostADay)
        return true;
    if (rules.catcherInnings > 0 && days.caught.value(date) >= 3 * rules.catcherInnings)
        return true;
    // At the limit is enough here, while modelBreaches asks for more than the limit. With 240 outs
    // at 80 innings no further pitching is allowed, yet the outing that reached 240 broke nothing.
    return rules.inningsAYear > 0 && yearOutsTo(days, date) >= 3 * rules.inningsAYear;
}

// Walks back from the date until a day without pitching and gives 0 when he did not pitch on the
// date itself.
int runTo(const ModelDays &days, const QDate &date)
{
    int run = 0;
    for (QDate day = date; days.pitched(day); day = day.addDays(-1))
        ++run;
    return run;
}

// Every rule each of his days breaks, written as the test describes breaches.
QStringList modelBreaches(const ModelRules &rules, const ModelDays &days)
{
    QStringList found;
    for (auto day = days.pitches.cbegin(); day != days.pitches.cend(); ++day) {
        const QDate date = day.key();
        const QString on = QStringLiteral(" Sam ") + date.toString(Qt::ISODate) + u' ';
        if (day.value() > rules.mostADay)
            found << QStringLiteral("MostPitchesADay") + on
                         + QStringLiteral("%1/%2").arg(day.value()).arg(rules.mostADay);
        // Among the outings whose rest covers the date, the one whose rest ends last is named as
        // the cause.
        QDate since;
        QDate sinceEnds;
        // Needs no check for the end of the map: the date is itself a key, so the walk in date
        // order stops there at the latest.
        for (auto earlier = days.pitches.cbegin(); earlier.key() < date; ++earlier) {
            const QDate ends = earlier.key().addDays(restOf(rules, earlier.value()));
            // On a tie the later outing wins. At ages 9-14, 66 pitches on May 1 and 36 on May 3
            // both hold him through May 5, so a game on May 4 names May 3.
            if (ends >= date && (!since.isValid() || ends >= sinceEnds)) {
                since = earlier.key();
                sinceEnds = ends;
            }
        }
        if (since.isValid())
            found << QStringLiteral("Rest") + on
                         + QStringLiteral("%1/%2 since %3:%4")
                               .arg(day.value())
                               .arg(restOf(rules, days.pitches.value(since)))
                               .arg(since.toString(Qt::ISODate))
                               .arg(days.pitches.value(since));
        // The run counts the date itself, so its first day lies run - 1 days back: a run of 3 on
        // May 3 began on May 1.
        if (const int run = runTo(days, date); run > 2)
            found << QStringLiteral("DaysInARow") + on
                         + QStringLiteral("%1/2 since %2")
                               .arg(run)
                               .arg(date.addDays(1 - run).toString(Qt::ISODate));
        if (rules.noCatchFrom > 0 && days.caught.value(date) > 0
            && day.value() >= rules.noCatchFrom)
            found << QStringLiteral("CatchingAfterPitching") + on
                         + QStringLiteral("%1/%2").arg(day.value()).arg(rules.noCatchFrom);
        if (rules.catcherInnings > 0 && days.caught.value(date) >= 3 * rules.catcherInnings)
            found << QStringLiteral("PitchingAfterCatching") + on
                         + QStringLiteral("%1/%2")
                               .arg(days.caught.value(date))
                               .arg(rules.catcherInnings);
        // A day without an out adds nothing to the year, so it is not blamed even when the total
        // was already over the limit.
        if (rules.inningsAYear > 0 && days.outs.value(date) > 0
            && yearOutsTo(days, date) > 3 * rules.inningsAYear)
            found << QStringLiteral("InningsInAYear") + on
                         + QStringLiteral("%1/%2")
                               .arg(yearOutsTo(days, date))
                               .arg(rules.inningsAYear);
    }
    return found;
}

// A season that crosses the year's end and the leap day of 2028, with days close together.
struct RandomSeason {
    AgeGroup group;
    bool league;
    QList<Game> games;
    QMap<QDate, int> caught; // Sam's, where known
    QDate first;
};

// The draws must keep their number and order, or the same seed would give another season and an
// earlier failure could not be repeated.
RandomSeason randomSeason(QRandomGenerator &random)
{
    RandomSeason season;
    season.group = AllAgeGroups.at(random.bounded(int(AllAgeGroups.size())));
    season.league = random.bounded(2) == 1;
    // bounded excludes its upper end, so the start lies between December 10, 2027 and February 17,
    // 2028.
    season.first = QDate(2027, 12, 10).addDays(random.bounded(70));
    const int games = random.bounded(14);
    for (int game = 0; game < games; ++game) {
        // Up to 13 games within 30 days make shared dates, runs and overlapping rests likely.
        const QDate date = season.first.addDays(random.bounded(30));
        // One draw in six gives no pitches; the others run from 1 to 130, past the highest daily
        // most of 120.
        const int pitches = random.bounded(6) == 0 ? 0 : 1 + random.bounded(130);
        // About one game in five gets 60 to 259 outs, far more than a real game has, so that the
        // yearly innings are reached within a few games.
        const int outs = random.bounded(5) == 0 ? 60 + random.bounded(200) : random.bounded(19);
        // Ty pitches in the same games: he never counts for Sam.
        season.games.append(gameOn(date, {{QStringLiteral("Sam"), pitches, outs},
                                          {QStringLiteral("Ty"), 1 + random.bounded(100), 3}}));
        // Draws 0 to 21 outs, on both sides of the catcher's limit of 12, and adds them up when a
        // date comes twice.
        if (random.bounded(3) == 0)
            season.caught[date] += random.bounded(22);
    }
    return season;
}

} // namespace

// Random seasons against a model of the rules written apart from the program's: for every
// date of the season and after, whether and how much Sam may pitch, when he may pitch again
// (found by trying day after day) and his days in a row; and what a new game breaks.
// TALLYHAND_RANDOM_SEEDS sets how many seasons (400 by default).
class RestModelTest : public QObject
{
    Q_OBJECT

private slots:
    void seasons_data();
    void restOnEveryDate();
    // Both tests run over the same seeds; Qt Test looks for the data under each test's own name.
    void restOnEveryDate_data() { seasons_data(); }
    void breachesOfANewGame();
    void breachesOfANewGame_data() { seasons_data(); }
};

void RestModelTest::seasons_data()
{
    QTest::addColumn<quint32>("seed");
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("TALLYHAND_RANDOM_SEEDS", &ok);
    // Falls back to 400 when the variable is unset, not a number, zero or negative. Seeds start at
    // 1, and the row name carries the seed, so one failing season can be run by itself.
    for (quint32 seed = 1; seed <= quint32(ok && seeds > 0 ? seeds : 400); ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void RestModelTest::restOnEveryDate()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const RandomSeason season = randomSeason(random);
    const ModelRules model = modelRules(season.group, season.league);
    const ModelDays days = modelDays(season.games, QStringLiteral("Sam"), season.caught);
    CatchingRecord catching;
    for (auto caught = season.caught.cbegin(); caught != season.caught.cend(); ++caught)
        catching.add(caught.key(), QStringLiteral("Sam"), caught.value());
    // Holds the whole season, including outings after the date asked about, so pitcherRest has to
    // sort out by itself what counts.
    const QList<PitchingDay> logged = PitchingLog::of(season.games).days(QStringLiteral("Sam"));
    const RestRules rules = restRules(ageGroupKey(season.group), season.league);

    // Games fall on offsets 0 to 29, so this also covers two dates before the season and ten after
    // its last possible game.
    for (int offset = -2; offset < 40; ++offset) {
        const QDate date = season.first.addDays(offset);
        const PitcherRest rest = pitcherRest(QStringLiteral("Sam"), logged, rules, date, catching);
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        // On a day without pitching the run told is the one that ended the day before.
        const int run = days.pitched(date) ? runTo(days, date) : runTo(days, date.addDays(-1));
        QVERIFY2(rest.daysInARow == run, where);
        // Leaves the model out for this group. With mostADay at 0, heldBack would be true for
        // every date and the search below would not end.
        if (!model.limited) {
            QVERIFY2(rest.mayPitch() && !rest.mostPitches, where);
            continue;
        }
        QDate free = date;
        // Tries one date after the other. An outing later than the date asked about can still
        // close one of the dates tried, if the search gets that far. A used-up year ends at the
        // next January 1.
        while (heldBack(model, days, free))
            free = free.addDays(1);
        QVERIFY2(rest.mayPitchFrom == free, where + " " + rest.mayPitchFrom.toString().toLatin1());
        // When the date is free, heldBack has already ruled out a full day, so the difference is
        // at least 1. On a closed date it must be 0 and not an empty optional.
        const int most = free == date ? model.mostADay - days.pitches.value(date) : 0;
        QVERIFY2(rest.mostPitches == most, where);
        // The rest of each listed outing is checked against the day's total, not against a single
        // game.
        for (const RestOuting &outing : rest.lastOutings)
            QVERIFY2(outing.restDays == restOf(model, days.pitches.value(outing.day.date)), where);
    }
}

void RestModelTest::breachesOfANewGame()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const RandomSeason season = randomSeason(random);
    const ModelRules model = modelRules(season.group, season.league);

    // The new game: Sam pitches in it or not, and catches in it or not.
    const QDate date = season.first.addDays(random.bounded(30));
    // Zero pitches may still come with outs, which counts as pitching; zero of both means that Sam
    // at most catches.
    const int pitches = random.bounded(4) == 0 ? 0 : 1 + random.bounded(110);
    const int outs = random.bounded(19);
    const Game game = gameOn(date, {{QStringLiteral("Sam"), pitches, outs}});
    const int caughtInGame = random.bounded(3) == 0 ? random.bounded(22) : 0;
    QHash<QString, int> caught;
    if (caughtInGame > 0)
        caught.insert(QStringLiteral("Sam"), caughtInGame);
    // Holds the logged catching alone. What he caught in the new game goes to restBreaches
    // separately, so that it is not counted twice.
    CatchingRecord catching;
    for (auto day = season.caught.cbegin(); day != season.caught.cend(); ++day)
        catching.add(day.key(), QStringLiteral("Sam"), day.value());

    QStringList found;
    for (const RestBreach &breach :
         restBreaches(season.games, game, restRules(ageGroupKey(season.group), season.league),
                      catching, caught))
        found << described(breach);

    QStringList expected;
    // The same test modelDays uses for a line, so a game with outs but no pitches counts as
    // pitched here too.
    const bool pitched = pitches > 0 || outs > 0;
    if (model.limited && (pitched || caughtInGame > 0)) {
        // The model judges the season without and with the new game. As breaches are compared as
        // text, one whose figure has changed counts as new: a later yearly total going from 243 to
        // 246 outs is put down to the game.
        const QStringList before =
            modelBreaches(model, modelDays(season.games, QStringLiteral("Sam"), season.caught));
        QMap<QDate, int> caughtAfter = season.caught;
        if (caughtInGame > 0)
            caughtAfter[date] += caughtInGame;
        const QStringList after =
            modelBreaches(model, modelDays(QList<Game>(season.games) << game, QStringLiteral("Sam"),
                                           caughtAfter));
        for (const QString &breach : after) {
            const bool catchingRule = breach.startsWith(QStringLiteral("CatchingAfter"))
                                      || breach.startsWith(QStringLiteral("PitchingAfter"));
            // On the game's date a breach is the game's where Sam pitched in it, or caught
            // in it for the catching rules; on another date, where the game made it.
            const bool onTheDay = breach.section(u' ', 2, 2) == date.toString(Qt::ISODate);
            // On the game's own date a breach counts even if it was there before, because the new
            // game adds to that day. If Sam only caught, just the two catching rules count there;
            // on another date, the text must not have been there before.
            if (onTheDay ? pitched || catchingRule : !before.contains(breach))
                expected << breach;
        }
    }
    // The model lists breaches by date and then by rule, so the order is left out of this
    // comparison; repeated or missing entries still fail it.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(RestModelTest)
#include "tst_restmodel.moc"
