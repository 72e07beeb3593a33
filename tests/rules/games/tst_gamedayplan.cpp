/*
 * Builds seasons with plans in memory, puts them through the season writer and reader, and
 * compares what comes back, what the bytes hold and why a changed file is turned down. The cases
 * start from twoPlans; seasonWith sets the plans in a whole season, and rootOf turns written bytes
 * into a JSON object that a case can alter before refusalOf reads it again. The last case works on
 * workbooks instead: one keeps and saves a plan, a second loads it, and a third gets it through
 * the recovery copy. No case leaves state behind for another.
 */
#include "gamedayplan.h"
#include "grid.h"
#include "history.h"
#include "recoverycopy.h"
#include "seasonfile.h"
#include "seasontesting.h"
#include "teamops.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The game-day plans a team keeps: in the .season after the games, in format 2, a file without
// them byte for byte as before; read strictly; one undo step each; saved and loaded with the
// team and held in the recovery copy.
class GameDayPlanFileTest : public QObject
{
    Q_OBJECT

    // Two plans as a coach keeps them: a game of four innings and another of three, the
    // second with a lock and a player who has sat out every inning.
    static QList<GameDayPlan> twoPlans()
    {
        // A player's list holds one position for each inning, so a game of 4 innings needs lists
        // of 4. Positions are numbers from 0, with BenchPosition for an inning out:
        // plansComeBackWhole shows 0 written as "P", 1 as "C" and 2 as "1B".
        GameDayPlan first{QDate(2026, 5, 2),
                          QStringLiteral("Bears"),
                          4,
                          {{QStringLiteral("Ana"), {0, 0, 1, BenchPosition}},
                           {QStringLiteral("Ben"), {1, 1, BenchPosition, 0}},
                           {QStringLiteral("Cal"), {BenchPosition, 2, 0, 1}}},
                          {}};
        // The lock names a position, then its first and last inning counted from 0, so 0 to 2
        // covers the whole game of three. Ana's innings are 9, 8, 7 although she is locked at 9: a
        // plan is read back without the two having to agree. The quotes in the opponent's name
        // need escaping in JSON.
        GameDayPlan second{QDate(2026, 5, 9),
                           QStringLiteral("Owls, the \"B\" team"),
                           3,
                           {{QStringLiteral("Ana"), {9, 8, 7}},
                            {QStringLiteral("Zoe"), {BenchPosition, BenchPosition, BenchPosition}}},
                           {{QStringLiteral("Ana"), 9, 0, 2}}};
        // The order is by date, and the tests lean on it: they pick plans by index and expect
        // withPlan to keep that order.
        return {first, second};
    }

    // Bytes that are no JSON give an empty object here, so a broken file shows up as a failed
    // comparison in the test that called.
    static QJsonObject rootOf(const QByteArray &bytes)
    {
        return QJsonDocument::fromJson(bytes).object();
    }

    // The games come from a fixed seed and the details are constant, so two calls with the same
    // plans give equal seasons, and their bytes can be compared.
    static seasonfile::Season seasonWith(const QList<GameDayPlan> &plans)
    {
        return {seasontesting::seasonOf(3),
                seasontesting::details(),
                seasonfile::digestOf("team"),
                {},
                plans};
    }

    // Gives the reader's reason, or an empty text when the file was accepted. An accepted file
    // therefore fails a row of refused(), as long as that row's reason is not empty.
    static QString refusalOf(const QJsonObject &root)
    {
        const auto read = seasonfile::read(QJsonDocument(root).toJson());
        return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
    }

private slots:
    void plansComeBackWhole()
    {
        const seasonfile::Season season = seasonWith(twoPlans());
        const QByteArray bytes = seasonfile::write(season);
        const QJsonObject root = rootOf(bytes);
        QCOMPARE(root.value("version").toInt(), 2);
        // As the coach writes them: positions by their keys, the bench empty, locks from 1.
        const QJsonObject first = root.value("plans").toArray().at(0).toObject();
        QCOMPARE(first.value("date").toString(), QString("2026-05-02"));
        // Cal's innings in memory are BenchPosition, 2, 0, 1, which become "", "1B", "P", "C".
        QCOMPARE(first.value("players").toArray().at(2).toObject().value("innings").toArray(),
                 (QJsonArray{"", "1B", "P", "C"}));
        const QJsonObject lock = root.value("plans")
                                     .toArray()
                                     .at(1)
                                     .toObject()
                                     .value("locks")
                                     .toArray()
                                     .at(0)
                                     .toObject();
        // The whole object is compared, so an extra key fails as well as a wrong value. In memory
        // this lock is 9, 0, 2; the file has "OF" and the innings 1 to 3.
        QCOMPARE(lock,
                 (QJsonObject{{"name", "Ana"}, {"position", "OF"}, {"first", 1}, {"last", 3}}));

        const auto read = seasonfile::read(bytes);
        // QVERIFY leaves the test when it fails, so std::get below is reached only with a season
        // in hand.
        QVERIFY(std::holds_alternative<seasonfile::Season>(read));
        QCOMPARE(std::get<seasonfile::Season>(read), season);
        // Equal seasons could still be written differently; this holds the bytes themselves steady
        // over a load and a save.
        QCOMPARE(seasonfile::write(std::get<seasonfile::Season>(read)), bytes);
    }

    // A file of the format before plans, as an older program wrote it, reads and is written
    // again byte for byte: no "plans", format 1.
    void aFileWithoutPlansStaysAsItWas()
    {
        // The older file is made from a new one by taking out the plans and setting the version
        // back, so everything else in it is what the writer puts there today.
        QJsonObject root = rootOf(seasonfile::write(seasonWith(twoPlans())));
        root.remove("plans");
        root["version"] = 1;
        // The layout has to be the writer's own, indented, because the comparison below is byte
        // for byte.
        const QByteArray older = QJsonDocument(root).toJson(QJsonDocument::Indented);
        const auto read = seasonfile::read(older);
        QVERIFY(std::holds_alternative<seasonfile::Season>(read));
        QVERIFY(std::get<seasonfile::Season>(read).plans.isEmpty());
        QCOMPARE(seasonfile::write(std::get<seasonfile::Season>(read)), older);
        // The search covers the whole text, so no note, name or detail of the season may contain
        // this word either.
        QVERIFY(!older.contains("plans"));
    }

    // Each row spoils one thing in a good file and gives a part of the message expected for it.
    // "plan 1" in a reason counts the plans from 1.
    void refused_data()
    {
        QTest::addColumn<QJsonObject>("root");
        QTest::addColumn<QString>("reason");
        const QJsonObject good = rootOf(seasonfile::write(seasonWith(twoPlans())));
        // Qt's JSON values are copied out, not referred to, so a changed plan must be put back
        // into its array and the array into the root, or the change is lost. Each call starts from
        // a fresh copy of the good file.
        const auto withFirstPlan = [&](const std::function<void(QJsonObject &)> &change) {
            QJsonObject root = good;
            QJsonArray plans = root["plans"].toArray();
            QJsonObject plan = plans[0].toObject();
            change(plan);
            plans[0] = plan;
            root["plans"] = plans;
            return root;
        };
        QJsonObject inFormat1 = good;
        inFormat1["version"] = 1;
        QTest::newRow("plans in format 1") << inFormat1 << "\"plans\" is not known";
        QJsonObject withoutPlans = good;
        withoutPlans.remove("plans");
        QTest::newRow("format 2 without plans") << withoutPlans << "\"plans\" is missing";
        QTest::newRow("a position no team plays") << withFirstPlan([](QJsonObject &plan) {
            QJsonArray players = plan["players"].toArray();
            QJsonObject player = players[0].toObject();
            // Four entries, as the game has innings, so that the unknown position is the one thing
            // wrong.
            player["innings"] = QJsonArray{"P", "DH", "C", ""};
            players[0] = player;
            plan["players"] = players;
        }) << "plan 1: \"DH\" is not a position";
        QTest::newRow("innings short of the game") << withFirstPlan([](QJsonObject &plan) {
            QJsonArray players = plan["players"].toArray();
            QJsonObject player = players[1].toObject();
            player["innings"] = QJsonArray{"P", "C"};
            players[1] = player;
            plan["players"] = players;
        }) << "plan 1: \"innings\" of Ben holds 2 innings, not 4";
        QTest::newRow("a lock beyond the game") << withFirstPlan([](QJsonObject &plan) {
            // The lowest "last" allowed is the lock's own first inning, here 2, and the highest is
            // the game's 4 innings, so 5 is refused.
            plan["locks"] = QJsonArray{
                QJsonObject{{"name", "Ana"}, {"position", "C"}, {"first", 2}, {"last", 5}}};
        }) << "plan 1: \"last\" is not a whole number from 2 to 4";
        // The number is whole but far beyond a 32-bit int, so the range has to be checked on the
        // double before it becomes an int. The reason stops before the upper limit and so does not
        // tie the test to it.
        QTest::newRow("innings past any int")
            << withFirstPlan([](QJsonObject &plan) { plan["innings"] = 344444444444444444.0; })
            << "plan 1: \"innings\" is not a whole number from 1 to";
        QTest::newRow("innings not whole")
            << withFirstPlan([](QJsonObject &plan) { plan["innings"] = 3.5; })
            << "plan 1: \"innings\" is not a whole number from 1 to";
        QTest::newRow("a lock on the bench") << withFirstPlan([](QJsonObject &plan) {
            // An empty position means the bench among a player's innings, but in a lock it is
            // refused.
            plan["locks"] = QJsonArray{
                QJsonObject{{"name", "Ana"}, {"position", ""}, {"first", 1}, {"last", 1}}};
        }) << "plan 1: \"\" is not a position";
        QTest::newRow("no date") << withFirstPlan([](QJsonObject &plan) {
            plan["date"] = QJsonValue::Null;
        }) << "plan 1: \"date\" is not a date";
        QTest::newRow("a name it does not know")
            << withFirstPlan([](QJsonObject &plan) { plan["weather"] = "rain"; })
            << "plan 1: \"weather\" is not known";
        // The first plan moves onto the second's date. The refusal names plan 2, the one that
        // repeats the date.
        QTest::newRow("two plans of one date")
            << withFirstPlan([](QJsonObject &plan) { plan["date"] = "2026-05-09"; })
            << "plan 2: a second plan of 2026-05-09";
        QJsonObject later = good;
        later["version"] = 3;
        QTest::newRow("a later format") << later << "written in format 3, which";
    }

    void refused()
    {
        QFETCH(QJsonObject, root);
        QFETCH(QString, reason);
        const QString refusal = refusalOf(root);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    }

    // A plan kept takes the place of the plan of its date, the others stay in date order.
    void keptOneADate()
    {
        // The plans are of 2 and 9 May, so one of 5 May has to land at index 1.
        const QList<GameDayPlan> plans = twoPlans();
        GameDayPlan between = plans.at(0);
        between.date = QDate(2026, 5, 5);
        const QList<GameDayPlan> three = withPlan(plans, between);
        QCOMPARE(three.size(), 3);
        QCOMPARE(three.at(1).date, QDate(2026, 5, 5));
        // The date 9 May is already taken, so the count stays 3 and the new opponent stands at
        // index 2.
        GameDayPlan again = plans.at(1);
        again.opponent = QStringLiteral("Hawks");
        const QList<GameDayPlan> replaced = withPlan(three, again);
        QCOMPARE(replaced.size(), 3);
        QCOMPARE(replaced.at(2).opponent, QString("Hawks"));
        QCOMPARE(planOn(replaced, QDate(2026, 5, 9))->opponent, QString("Hawks"));
        QVERIFY(!planOn(replaced, QDate(2026, 5, 10)));
    }

    // Keeping is one undo step; Save Team Stats writes the plan beside the team, Load brings it
    // back; New forgets it; the recovery copy holds it.
    void keptSavedLoadedAndUndone()
    {
        QTemporaryDir folder;
        Workbook book;
        book.grid(SheetKind::Batting).setText(1, Grid::NameColumn, QStringLiteral("Ana"));
        // With the history emptied, the undo below has the keeping of the plan to take back and
        // nothing from the setup.
        book.history().clear();
        const GameDayPlan plan = twoPlans().at(0);
        KeepGameDayPlan(book, plan, QStringLiteral("Keep Game Day Plan"));
        QCOMPARE(book.gameDayPlans(), QList<GameDayPlan>{plan});
        QCOMPARE(book.history().undoText(), QString("Keep Game Day Plan"));
        book.history().undo();
        QVERIFY(book.gameDayPlans().isEmpty());
        book.history().redo();
        QCOMPARE(book.gameDayPlans(), QList<GameDayPlan>{plan});

        // The plans are not looked for under the chosen name: eagles.dat has its season in
        // eagles.season, in the same folder.
        const TeamFileName file =
            TeamFileName::fromChosenPath(folder.filePath(QStringLiteral("eagles.dat")));
        QCOMPARE(SaveTeam(book, file), std::nullopt);
        const QByteArray saved = testfiles::readFile(folder.filePath("eagles.season"));
        QCOMPARE(rootOf(saved).value("version").toInt(), 2);
        // A fresh workbook, so the plan it shows can have come only from the saved files.
        Workbook loaded;
        QCOMPARE(LoadTeam(loaded, file), std::nullopt);
        QCOMPARE(loaded.gameDayPlans(), QList<GameDayPlan>{plan});

        const std::optional<RecoveredWorkbook> recovered =
            recoverycopy::read(recoverycopy::write(RecoveredWorkbook::of(loaded)));
        // Must come before the dereference below, since reading a recovery copy may give nothing.
        QVERIFY(recovered);
        Workbook restored;
        recoverycopy::apply(restored, *recovered);
        QCOMPARE(restored.gameDayPlans(), QList<GameDayPlan>{plan});

        // The plan was there after the load, so an empty list now is the work of the clearing.
        ClearAllSheets(loaded);
        QVERIFY(loaded.gameDayPlans().isEmpty());
    }
};

// The include that follows brings in the meta-object code for Q_OBJECT. It must come after the
// class, which is defined in this .cpp and not in a header.
TALLYHAND_TEST(GameDayPlanFileTest)
#include "tst_gamedayplan.moc"
