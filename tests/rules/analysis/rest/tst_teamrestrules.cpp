/*
 * Checks how teamRestRules turns a TeamDetails into an age group and a rule set. The two are
 * chosen apart: the key picks the group, pitchRules the table. Neither choice fails outright,
 * since an unknown key means no limits and a table that cannot be read means the guideline.
 */
#include "ruletable.h"
#include "teamrestrules.h"

#include <QTest>

#include <variant>

Q_DECLARE_METATYPE(AgeGroup)

// The rest rules a team's details choose.
class TeamRestRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void ageGroupByItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<AgeGroup>("group");
        QTest::newRow("9-10") << "9-10" << AgeGroup::Ages9To10;
        QTest::newRow("19-22") << "19-22" << AgeGroup::Ages19To22;
        QTest::newRow("no limits") << "no limits" << AgeGroup::NoLimits;
        QTest::newRow("unknown") << "23-25" << AgeGroup::NoLimits;
    }

    void ageGroupByItsKey()
    {
        QFETCH(QString, key);
        QFETCH(AgeGroup, group);
        TeamDetails details;
        details.ageGroup = key;
        QCOMPARE(teamAgeGroup(details), group);
        QCOMPARE(teamRestRules(details).ageGroup, group);
    }

    void builtInTables()
    {
        TeamDetails details;
        // Details left at their defaults already choose the guideline.
        QCOMPARE(teamRestRules(details).rules, builtInRules(BuiltInRules::Guideline));
        details.pitchRules = PitchRules::League;
        QCOMPARE(teamRestRules(details).rules, builtInRules(BuiltInRules::GuidelineAndLeague));
    }

    void theLeaguesKeptTable()
    {
        const QByteArray csv = "age group,most pitches a day,rest 0 days,rest 1 day\n"
                               "9-10,60,1-30,31+\n";
        TeamDetails details;
        details.ageGroup = QStringLiteral("9-10");
        details.pitchRules = PitchRules::Table;
        details.pitchRulesTable = QString::fromUtf8(csv);
        const RestRules rest = teamRestRules(details);
        RuleSet read = std::get<RuleSet>(parseRuleTable(csv));
        // The name takes part in the comparison, and the parser cannot know this one, so it is set
        // by hand.
        read.name = QStringLiteral("the team's own rules table");
        QCOMPARE(rest.rules, read);
        // limits() looks up the team's own age group in the chosen set, here the 60 of the 9-10
        // row.
        QCOMPARE(rest.limits()->mostPitchesADay, 60);
    }

    void aDamagedTableIsTheGuideline()
    {
        TeamDetails details;
        details.pitchRules = PitchRules::Table;
        // The rest columns are missing and "lots" is no number; the table is dropped whole, not
        // used in part.
        details.pitchRulesTable = QStringLiteral("age group,most pitches a day\n9-10,lots\n");
        QCOMPARE(teamRestRules(details).rules, builtInRules(BuiltInRules::Guideline));
    }
};

QTEST_GUILESS_MAIN(TeamRestRulesTest)
#include "tst_teamrestrules.moc"
