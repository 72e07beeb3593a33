/*
 * Runs team details kept as JSON through teamRestRulesOf, which gives the rest rules and, when the
 * kept table cannot be read, a notice in unreadTable. Each data row holds the details and what
 * should come of them, and one slot checks them all. It also holds restRulesOf, which gives the
 * rules without the notice, to the same result.
 */
#include "teamrestrules.h"

#include <QJsonDocument>
#include <QTest>

Q_DECLARE_METATYPE(AgeGroup)

namespace {

// A league's own table: 9-10 may throw 60 a day, and 11-12 is left out.
const char LeagueTable[] = "age group,most pitches a day,rest 0 days,rest 1 day\n"
                           "9-10,60,1-30,31-60\n";

// JSON that does not parse gives an empty object, so a slip in a row's text would act like details
// with nothing kept.
QJsonObject detailsOf(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// The rules a team's details choose: the age group, which table, and the guideline where the
// team's own table does not read.
class TeamRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rulesOfTheDetails_data()
    {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<AgeGroup>("ageGroup");
        // The most a day the chosen table gives the age group; 0 for nothing limited.
        QTest::addColumn<int>("mostADay");
        QTest::addColumn<bool>("leagueRules");
        // Whether a notice is expected because the team's table could not be read.
        QTest::addColumn<bool>("told");

        QTest::newRow("nothing kept") << QJsonObject() << AgeGroup::NoLimits << 0 << false << false;
        QTest::newRow("an age group, the guideline by default")
            << detailsOf(R"({"ageGroup": "9-10"})") << AgeGroup::Ages9To10 << 75 << false << false;
        QTest::newRow("the guideline named")
            << detailsOf(R"({"ageGroup": "13-14", "pitchRules": "guideline"})")
            << AgeGroup::Ages13To14 << 95 << false << false;
        QTest::newRow("the league rules")
            << detailsOf(R"({"ageGroup": "7-8", "pitchRules": "league"})") << AgeGroup::Ages7To8
            << 50 << true << false;
        // The league set has no entry for this group, so its added limits do not show either.
        QTest::newRow("no limits with the league rules")
            << detailsOf(R"({"ageGroup": "no limits", "pitchRules": "league"})")
            << AgeGroup::NoLimits << 0 << false << false;
        QTest::newRow("an age group that is none")
            << detailsOf(R"({"ageGroup": "10-11"})") << AgeGroup::NoLimits << 0 << false << false;
        QTest::newRow("rules that are none: the guideline")
            << detailsOf(R"({"ageGroup": "19-22", "pitchRules": "strict"})") << AgeGroup::Ages19To22
            << 120 << false << false;
        // One object is changed from row to row. Each row stores its own copy, so later changes
        // leave earlier rows alone, but the order of these steps matters.
        QJsonObject table = detailsOf(R"({"ageGroup": "9-10", "pitchRules": "table"})");
        table.insert(QStringLiteral("pitchRulesTable"), QString::fromLatin1(LeagueTable));
        QTest::newRow("the team's table") << table << AgeGroup::Ages9To10 << 60 << false << false;
        table.insert(QStringLiteral("ageGroup"), QStringLiteral("11-12"));
        // The table reads well, so a group it lacks is simply not limited; the guideline's 85 does
        // not step in.
        QTest::newRow("an age group the team's table leaves out")
            << table << AgeGroup::Ages11To12 << 0 << false << false;
        // "pitches" is not a known heading, so the table is refused and 11-12 gets the guideline's
        // 85.
        table.insert(QStringLiteral("pitchRulesTable"), QStringLiteral("age group,pitches\n"));
        QTest::newRow("a table that does not read: the guideline, told")
            << table << AgeGroup::Ages11To12 << 85 << false << true;
        // pitchRules still says "table" here; only the table itself is gone, and that calls for no
        // notice.
        table.remove(QStringLiteral("pitchRulesTable"));
        // The details read a table chosen without one as the guideline itself.
        QTest::newRow("no table at all: the guideline")
            << table << AgeGroup::Ages11To12 << 85 << false << false;
    }
    void rulesOfTheDetails()
    {
        QFETCH(QJsonObject, details);
        QFETCH(AgeGroup, ageGroup);
        QFETCH(int, mostADay);
        QFETCH(bool, leagueRules);
        QFETCH(bool, told);

        const TeamRestRules team = teamRestRulesOf(details);
        QCOMPARE(team.rules.ageGroup, ageGroup);
        const AgeLimits *limits = team.rules.limits();
        // The pointer is null when nothing limits the group, which the rows write as 0.
        QCOMPARE(limits ? limits->mostPitchesADay : 0, mostADay);
        // The catching limit tells the two built-in sets apart: the league set has it and the
        // plain guideline does not.
        QCOMPARE(limits && limits->noCatchingAfterPitches.has_value(), leagueRules);
        QCOMPARE(team.unreadTable.has_value(), told);
        // The comparison above has returned if the notice and the row disagree, so unreadTable
        // holds a value here.
        if (told) {
            QVERIFY2(team.unreadTable->text.contains(QLatin1String("guideline")),
                     qPrintable(team.unreadTable->text));
            QCOMPARE(team.unreadTable->icon, NoticeIcon::Warning);
        }
        QCOMPARE(restRulesOf(details).ageGroup, ageGroup);
        QCOMPARE(restRulesOf(details).rules, team.rules.rules);
    }
};

QTEST_GUILESS_MAIN(TeamRulesTest)
#include "tst_teamrules.moc"
