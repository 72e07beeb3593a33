/*
 * Opens Pitchers' Rest through a sheet's menu action and checks which rules and age group the
 * window takes from the workbook's team details. Each test sets the details first and then
 * triggers the action; the main window hands out the open window, or null once it has closed. The
 * messages recorded by the fake desktop show whether the coach was told of a table that could not
 * be used.
 */
#include "fakedesktop.h"
#include "pitchersrest.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbook.h"

#include <QAction>
#include <QJsonObject>
#include <QTest>

// Game > Pitchers' Rest from a sheet: the window under the rules of the team's details,
// following them when they change; a team table that does not read is told once.
class PitchersRestMenuTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

    Workbook &book() { return shown.window->workbook(); }
    PitchersRestWindow *openFromTheMenu()
    {
        shown.openSheet(SheetKind::Fielding).action(QStringLiteral("pitchersrest"))->trigger();
        return shown.window->pitchersRest();
    }

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void opensUnderTheTeamsRules()
    {
        book().setTeamDetails({{QStringLiteral("ageGroup"), QStringLiteral("9-10")},
                               {QStringLiteral("pitchRules"), QStringLiteral("league")}});
        PitchersRestWindow *window = openFromTheMenu();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->rules().ageGroup, AgeGroup::Ages9To10);
        QCOMPARE(window->rules().rules, builtInRules(BuiltInRules::GuidelineAndLeague));
        // Opened again, the same window comes to the front.
        QCOMPARE(openFromTheMenu(), window);

        // These details replace the earlier ones and name no pitchRules, so the league's rules are
        // gone and the guideline alone applies. The window must show this when it is next asked
        // for.
        book().setTeamDetails({{QStringLiteral("ageGroup"), QStringLiteral("15-16")}});
        PitchersRestWindow *changed = openFromTheMenu();
        QVERIFY(changed && changed->isVisible());
        QCOMPARE(changed->rules().ageGroup, AgeGroup::Ages15To16);
        QCOMPARE(changed->rules().rules, builtInRules(BuiltInRules::Guideline));
        QVERIFY(shown.desktop->messageTexts().isEmpty());
    }

    void unreadableTableToldOnce()
    {
        // The table holds a line of heading and no rows, so it gives no rules. The window opens
        // all the same, under the guideline, and the one message says so.
        book().setTeamDetails({{QStringLiteral("ageGroup"), QStringLiteral("11-12")},
                               {QStringLiteral("pitchRules"), QStringLiteral("table")},
                               {QStringLiteral("pitchRulesTable"), QStringLiteral("age group\n")}});
        PitchersRestWindow *window = openFromTheMenu();
        QVERIFY(window);
        QCOMPARE(window->rules().rules, builtInRules(BuiltInRules::Guideline));
        QCOMPARE(shown.desktop->messageTexts().size(), 1);
        QVERIFY2(shown.desktop->messageTexts().constFirst().contains(QLatin1String("guideline")),
                 qPrintable(shown.desktop->messageTexts().constFirst()));
        window->close();
        // Waits until the closed window is gone, so that the next opening builds a new one. The
        // message count must still be 1 after it.
        QTRY_VERIFY(!shown.window->pitchersRest());
        QVERIFY(openFromTheMenu());
        QCOMPARE(shown.desktop->messageTexts().size(), 1);
    }
};

TALLYHAND_TEST(PitchersRestMenuTest)
#include "tst_pitchersrestmenu.moc"
