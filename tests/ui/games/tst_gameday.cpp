#include "gamedaycard.h"
#include "gamedaywindow.h"
#include "gameform.h"
#include "gamelinesmodel.h"
#include "gameteam.h"
#include "history.h"
#include "rotationsearch.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "wholefile.h"
#include "workbook.h"

#include <QAction>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The team's details in the file's own words: the positions some may play, the playing-time
// rules, ages 9-10 (at most 75 pitches a day; 51 to 65 pitches ask for three days of rest).
QJsonObject teamDetails(int fielders, int minInnings, int maxAtOnePosition)
{
    const auto player = [](const char *name, const char *number, QJsonArray positions,
                           QJsonArray prefers = {}) {
        return QJsonObject{
            {"name", name}, {"number", number}, {"positions", positions}, {"prefers", prefers}};
    };
    return {{"ageGroup", "9-10"},
            {"fielders", fielders},
            {"playingTime", QJsonObject{{"minInnings", minInnings},
                                        {"noSittingTwice", true},
                                        {"maxAtOnePosition", maxAtOnePosition}}},
            {"players", QJsonArray{player("Cal Ruiz", "7", {"P", "1B", "3B"}, {"P"}),
                                   player("Jon Rivera", "21", {"P", "C", "SS"}),
                                   player("Dan Lopez", "9", {"C", "1B", "3B"}, {"C"}),
                                   player("Ana Garcia", "3", {}, {"2B"})}}};
}

// What the test knows of the rules, written out here.
const QMap<QString, QStringList> MayPlay{{"Cal Ruiz", {"P", "1B", "3B"}},
                                         {"Jon Rivera", {"P", "C", "SS"}},
                                         {"Dan Lopez", {"C", "1B", "3B"}}};
const QStringList NinePositions{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The plan as the grid shows it: for each inning, each row's heading and the name in it.
struct ShownPlan {
    QList<QMap<QString, QString>> fielders; // [inning]: position to name
    QList<QStringList> bench;               // [inning]: those who sit
};
ShownPlan shownPlan(const QTableWidget &grid)
{
    ShownPlan plan;
    for (int inning = 0; inning < grid.columnCount(); ++inning) {
        QMap<QString, QString> fielders;
        QStringList bench;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString heading = grid.verticalHeaderItem(row)->text();
            const QString name = grid.item(row, inning)->text();
            if (heading == QLatin1String("Bench")) {
                if (!name.isEmpty())
                    bench << name;
            } else {
                fielders.insert(heading, name);
            }
        }
        plan.fielders << fielders;
        plan.bench << bench;
    }
    return plan;
}

// Every rule the team set, checked on what the grid shows: a line for each one broken.
QStringList brokenRules(const ShownPlan &plan, const QStringList &present, int minInnings,
                        int maxAtOnePosition, const QString &resting)
{
    QStringList broken;
    QMap<QString, int> inField;
    QMap<QString, QMap<QString, int>> atPosition;
    for (int inning = 0; inning < plan.fielders.size(); ++inning) {
        QStringList everyone = plan.bench.at(inning);
        QStringList positions = plan.fielders.at(inning).keys();
        QStringList nine = NinePositions;
        positions.sort();
        nine.sort();
        if (positions != nine || plan.fielders.at(inning).values().contains(QString()))
            broken << QStringLiteral("inning %1: not nine positions played").arg(inning + 1);
        for (auto at = plan.fielders.at(inning).cbegin(); at != plan.fielders.at(inning).cend();
             ++at) {
            everyone << at.value();
            inField[at.value()] += 1;
            atPosition[at.value()][at.key()] += 1;
            if (MayPlay.contains(at.value()) && !MayPlay.value(at.value()).contains(at.key()))
                broken << QStringLiteral("%1 at %2").arg(at.value(), at.key());
            if (at.key() == QLatin1String("P") && at.value() == resting)
                broken << QStringLiteral("%1 pitches while he rests").arg(resting);
        }
        QStringList sortedPresent = present;
        everyone.sort();
        sortedPresent.sort();
        if (everyone != sortedPresent)
            broken << QStringLiteral("inning %1 holds %2").arg(inning + 1).arg(everyone.join(", "));
        if (inning > 0)
            for (const QString &name : plan.bench.at(inning))
                if (plan.bench.at(inning - 1).contains(name))
                    broken << QStringLiteral("%1 sits twice in a row").arg(name);
    }
    int most = 0;
    int fewest = int(plan.fielders.size());
    for (const QString &name : present) {
        most = qMax(most, inField.value(name));
        fewest = qMin(fewest, inField.value(name));
        if (inField.value(name) < minInnings)
            broken << QStringLiteral("%1 plays %2 innings").arg(name).arg(inField.value(name));
        for (const int innings : atPosition.value(name))
            if (innings > maxAtOnePosition)
                broken << QStringLiteral("%1 plays one position %2 times").arg(name).arg(innings);
    }
    // Nine places an inning shared among them: the fairest spread is 0 when they divide
    // evenly, else 1.
    const int places = 9 * int(plan.fielders.size());
    if (most - fewest > (places % int(present.size()) == 0 ? 0 : 1))
        broken << QStringLiteral("a spread of %1").arg(most - fewest);
    return broken;
}

} // namespace

// Game Day from the Game menu, driven with the keys: the checked players planned under the
// team's rules, a swap that breaks one shown in red, the plan kept for its date and Enter
// Game started from its players, the dugout card's text in its PDF, and Cancel.
class GameDayTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    QDate today = QDate::currentDate();

    Workbook &book() { return shown.window->workbook(); }

    GameDayWindow *openFromTheMenu()
    {
        shown.openSheet(SheetKind::Fielding).action(QStringLiteral("gameday"))->trigger();
        GameDayWindow *window = shown.window->gameDay();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    template<typename T>
    static T *child(GameDayWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    // Ten of the eleven, four innings; Cal Ruiz rests today after 60 pitches yesterday.
    GameDayWindow *plannedWindow()
    {
        GameDayWindow *window = openFromTheMenu();
        if (!window)
            return nullptr;
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        auto *players = child<QTableWidget>(*window, "players");
        players->setCurrentCell(int(window->offeredNames().indexOf("Kim Flores")), 0);
        QTest::keyClick(players, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(child<QSpinBox>(*window, "innings"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(child<QSpinBox>(*window, "innings"), "4");
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        QTest::keyClicks(child<QLineEdit>(*window, "opponent"), "Blue Jays");
        QSignalSpy ended(window, &GameDayWindow::searchEnded);
        QTest::keyClick(child<QLineEdit>(*window, "opponent"), Qt::Key_Return);
        if (!ended.wait(20000))
            return nullptr;
        return window;
    }

    // Fifteen players, seven innings and ten fielders under every rule: a search long enough
    // to do something while it runs.
    GameDayWindow *longSearchWindow()
    {
        Grid &batting = book().grid(SheetKind::Batting);
        int row = 12;
        for (const char *name : {"Lee Park", "Mia Diaz", "Ned Cruz", "Oli Soto"})
            batting.setText(row++, Grid::NameColumn, name);
        QJsonObject details = teamDetails(10, 4, 2);
        QJsonObject rules = details["playingTime"].toObject();
        rules["benchGoesRound"] = true;
        rules["pitcherLeavesForGood"] = true;
        details["playingTime"] = rules;
        book().setTeamDetails(details);
        GameDayWindow *window = openFromTheMenu();
        if (!window || window->presentNames().size() != 15)
            return nullptr;
        QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(child<QSpinBox>(*window, "innings"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(child<QSpinBox>(*window, "innings"), "7");
        return window;
    }

    QStringList presentInBattingOrder() const
    {
        // bo 1 Hal Vargas, bo 2 Ana Garcia, then the rest in row order, Kim Flores not there.
        return {"Hal Vargas", "Ana Garcia", "Ben Torres", "Cal Ruiz",   "Dan Lopez",
                "Eve Moreno", "Fay Ortiz",  "Gus Reyes",  "Ivy Castro", "Jon Rivera"};
    }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        gameteam::writeInto(book(), gameteam::halfSeason());
        Grid &batting = book().grid(SheetKind::Batting);
        batting.setText(8, 15, "1"); // Hal Vargas
        batting.setText(1, 15, "2"); // Ana Garcia
        book().setTeamDetails(teamDetails(9, 3, 2));
        GameLine outing;
        outing.name = QStringLiteral("Cal Ruiz");
        outing.values[gameColumnByKey(QStringLiteral("pitches"))] = 60;
        outing.values[gameColumnByKey(QStringLiteral("outs"))] = 9;
        Game yesterday;
        yesterday.date = today.addDays(-1);
        yesterday.lines = {outing};
        book().setGames({yesterday});
        book().history().clear();
    }
    void cleanup() { shown.close(); }

    void plansThePlayersPresentUnderTheRules()
    {
        GameDayWindow *window = plannedWindow();
        QVERIFY(window);
        QVERIFY2(window->answer()->status == rotation::RotationAnswer::Proven,
                 qPrintable(child<QLabel>(*window, "verdict")->text()));
        QCOMPARE(window->presentNames(), presentInBattingOrder());
        auto *players = child<QTableWidget>(*window, "players");
        const int cal = int(window->offeredNames().indexOf("Cal Ruiz"));
        QVERIFY2(players->item(cal, 4)->text().startsWith("rests until"),
                 qPrintable(players->item(cal, 4)->text()));
        QCOMPARE(players->item(cal, 1)->text(), QString("7"));

        const ShownPlan plan = shownPlan(*child<QTableWidget>(*window, "plan"));
        QCOMPARE(plan.fielders.size(), 4);
        const QStringList broken = brokenRules(plan, presentInBattingOrder(), 3, 2, "Cal Ruiz");
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
        QVERIFY(child<QListWidget>(*window, "breaches")->count() == 0);

        // Each player's innings as the table beside it counts them.
        auto *fieldTime = child<QTableWidget>(*window, "fieldtime");
        for (int row = 0; row < fieldTime->rowCount(); ++row) {
            const QString name = fieldTime->verticalHeaderItem(row)->text();
            int innings = 0;
            for (const auto &inning : plan.fielders)
                innings += int(inning.values().count(name));
            QCOMPARE(fieldTime->item(row, 0)->text().toInt(), innings);
        }
    }

    // Open while the coach changes the team: a number in Team Details, a name typed on the
    // batting sheet, a batting order. The window shows each at once; who was not checked stays
    // so, and the new player comes in checked. Planned then, the plan is of the team as it is.
    void followsTheTeamWhileOpen()
    {
        GameDayWindow *window = openFromTheMenu();
        QVERIFY(window);
        window->setPresent(QStringLiteral("Kim Flores"), false);
        auto *players = child<QTableWidget>(*window, "players");
        const auto numberOf = [&](const QString &name) {
            const int row = int(window->offeredNames().indexOf(name));
            return row < 0 ? QStringLiteral("(not offered)") : players->item(row, 1)->text();
        };
        QCOMPARE(numberOf("Cal Ruiz"), QString("7"));

        QJsonObject details = book().teamDetails();
        QJsonArray listed = details["players"].toArray();
        QJsonObject cal = listed[0].toObject();
        cal["number"] = "17";
        listed[0] = cal;
        details["players"] = listed;
        book().setTeamDetails(details);
        QTRY_COMPARE(numberOf("Cal Ruiz"), QString("17"));

        Grid &batting = book().grid(SheetKind::Batting);
        batting.setText(12, Grid::NameColumn, "Lee Park");
        batting.setText(12, 15, "3");
        QTRY_COMPARE(window->offeredNames().value(2), QString("Lee Park"));
        QCOMPARE(window->offeredNames().size(), 12);
        QCOMPARE(window->offeredNames().mid(0, 2), (QStringList{"Hal Vargas", "Ana Garcia"}));
        QVERIFY(window->presentNames().contains("Lee Park"));
        QVERIFY(!window->presentNames().contains("Kim Flores"));
        QCOMPARE(window->presentNames().size(), 11);
        QCOMPARE(numberOf("Cal Ruiz"), QString("17"));

        QSignalSpy ended(window, &GameDayWindow::searchEnded);
        window->plan();
        QVERIFY(ended.wait(20000));
        QStringList planned;
        for (const rotation::RotationPlayer &player : window->problem().players)
            planned << player.name;
        QCOMPARE(planned, window->presentNames());
    }

    // Cal Ruiz must rest today: swapped onto the mound, the cells break the rule and say so.
    void aSwapThatBreaksARuleShowsRed()
    {
        GameDayWindow *window = plannedWindow();
        QVERIFY(window);
        auto *grid = child<QTableWidget>(*window, "plan");
        int calRow = -1;
        for (int row = 0; row < grid->rowCount() && calRow < 0; ++row)
            if (grid->item(row, 0)->text() == QLatin1String("Cal Ruiz"))
                calRow = row;
        QVERIFY(calRow > 0);
        QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Space);
        grid->setCurrentCell(calRow, 0);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(grid->item(0, 0)->text(), QString("Cal Ruiz"));

        const QTableWidgetItem *mound = grid->item(0, 0);
        QCOMPARE(mound->foreground().color(), QColor(190, 0, 0));
        auto *breaches = child<QListWidget>(*window, "breaches");
        QVERIFY(breaches->count() > 0);
        QStringList named;
        for (int line = 0; line < breaches->count(); ++line) {
            named << breaches->item(line)->text();
            QCOMPARE(breaches->item(line)->foreground().color(), QColor(190, 0, 0));
        }
        const auto aboutCal = std::find_if(named.begin(), named.end(), [](const QString &text) {
            return text.startsWith("only the players who may pitch today pitch")
                   && text.contains("Cal Ruiz");
        });
        QVERIFY2(aboutCal != named.end(), qPrintable(named.join('\n')));
        QVERIFY2(mound->toolTip().contains(*aboutCal),
                 qPrintable(mound->toolTip() + " / " + named.join('\n')));
        QVERIFY(child<QLabel>(*window, "verdict")->text().contains("red"));
    }

    // Keep Plan is one undo step; Enter Game of the date starts from the players present, in
    // batting order, and the opponent; the window opened again on the date shows the plan.
    void keptPlanStartsEnterGame()
    {
        GameDayWindow *window = plannedWindow();
        QVERIFY(window);
        const QStringList gridNames = [&] {
            QStringList names;
            auto *grid = child<QTableWidget>(*window, "plan");
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int inning = 0; inning < grid->columnCount(); ++inning)
                    names << grid->item(row, inning)->text();
            return names;
        }();
        // A button's key presses it as a click would, a moment later.
        QTest::keyClick(window, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(book().gameDayPlans().size(), 1);
        QCOMPARE(book().gameDayPlans().first().date, today);
        QCOMPARE(book().gameDayPlans().first().names(), presentInBattingOrder());
        QCOMPARE(book().history().undoText(), QString("Keep Game Day Plan"));

        QStringList formNames;
        QString formOpponent;
        shown.desktop->modalHandler = [&](QDialog &dialog) {
            auto &form = static_cast<GameForm &>(dialog);
            for (const TypedLine &line : form.lines().lines())
                if (!line.name.isEmpty())
                    formNames << line.name;
            formOpponent = form.game().opponent;
            return int(QDialog::Rejected);
        };
        shown.openSheet(SheetKind::Batting).action(QStringLiteral("entergame"))->trigger();
        QCOMPARE(formNames, presentInBattingOrder());
        QCOMPARE(formOpponent, QString("Blue Jays"));

        // Moved to another date before a count is typed, the form lists the whole team; moved
        // back, the players present again.
        QList<QStringList> namesByDate;
        shown.desktop->modalHandler = [&](QDialog &dialog) {
            auto &form = static_cast<GameForm &>(dialog);
            auto *date = form.findChild<QDateEdit *>(QStringLiteral("gamedate"));
            for (const QDate &day : {today.addDays(1), today}) {
                date->setDate(day);
                QStringList names;
                for (const TypedLine &line : form.lines().lines())
                    if (!line.name.isEmpty())
                        names << line.name;
                namesByDate << names;
            }
            return int(QDialog::Rejected);
        };
        shown.openSheet(SheetKind::Batting).action(QStringLiteral("entergame"))->trigger();
        QCOMPARE(namesByDate.size(), 2);
        QCOMPARE(namesByDate.at(0).size(), 11);
        QVERIFY(namesByDate.at(0).contains("Kim Flores"));
        QCOMPARE(namesByDate.at(1), presentInBattingOrder());

        window->close();
        QTRY_VERIFY(!shown.window->gameDay());
        GameDayWindow *again = openFromTheMenu();
        QVERIFY(again);
        QCOMPARE(again->presentNames(), presentInBattingOrder());
        auto *grid = child<QTableWidget>(*again, "plan");
        QStringList shownAgain;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int inning = 0; inning < grid->columnCount(); ++inning)
                shownAgain << grid->item(row, inning)->text();
        QCOMPARE(shownAgain, gridNames);

        book().history().undo();
        QVERIFY(book().gameDayPlans().isEmpty());
    }

    // The card as a PDF: its text read back by poppler's pdftotext holds the team, the
    // opponent, every player present with his number, the positions, and the pitch limits;
    // every name in type of at least 12 points.
    void dugoutCardIsSearchableText()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is not installed");
        GameDayWindow *window = plannedWindow();
        QVERIFY(window);
        QTemporaryDir folder;
        const QString path = folder.filePath("card.pdf");
        shown.desktop->saveAnswers.enqueue(path);
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(path));

        QProcess text;
        text.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &name : presentInBattingOrder())
            QVERIFY2(page.contains(name), qPrintable(name + " not in\n" + page));
        QVERIFY(!page.contains("Kim Flores"));
        for (const char *expected : {"Blue Jays", "#21", "#7", "Batting order", "Bench", " SS ",
                                     " 1B ", " RF ", "Pitch limits today", "up to 75 pitches"})
            QVERIFY2(page.contains(QLatin1String(expected)), qPrintable(page));

        // Each word's box, in points: a name's is at least as tall as 12-point type.
        QProcess boxes;
        boxes.start(pdftotext, {"-bbox", path, "-"});
        QVERIFY(boxes.waitForFinished(30000));
        const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        int namesMeasured = 0;
        const QRegularExpression pageSize(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
        const QRegularExpressionMatch size = pageSize.match(html);
        QVERIFY(size.hasMatch());
        QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), "not landscape");
        for (auto match = word.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (!QStringList{"Garcia", "Torres", "Vargas", "Castro"}.contains(found.captured(5)))
                continue;
            ++namesMeasured;
            const double height = found.captured(4).toDouble() - found.captured(2).toDouble();
            QVERIFY2(
                height >= 12,
                qPrintable(QString("%1 is %2 points tall").arg(found.captured(5)).arg(height)));
        }
        QVERIFY(namesMeasured >= 8);
    }

    // A name too long for its place, even on two lines, is written as a card writes it: the
    // first name and the last name's initial, not cut off.
    void aLongNameIsShortenedAsACardWritesIt()
    {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is not installed");
        const QString longName = QStringLiteral("Casey Stengelberger-Montgomery");
        DugoutCard card;
        card.team = QStringLiteral("TIGERS");
        card.date = today;
        card.innings = 6;
        card.battingOrder = {{QStringLiteral("12"), longName}};
        card.positions = {QStringLiteral("P")};
        card.fielders = {QStringList(6, longName)};
        card.bench = QList<QStringList>(6);
        QTemporaryDir folder;
        const QString path = folder.filePath("card.pdf");
        QVERIFY(writeWholeFile(path, dugoutcard::pdf(card, QStringLiteral("Game Day")))
                == std::nullopt);
        QProcess text;
        text.start(pdftotext, {path, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QCOMPARE(page.count(QStringLiteral("Casey S.")), 7); // the batting order, six innings
        QVERIFY2(!page.contains(QChar(0x2026)), qPrintable(page));
    }

    // Print Dugout Card goes through the print dialog to one page of text, no picture; on an
    // upright page the card is turned a quarter, so that it is landscape still.
    void dugoutCardPrintsTurnedOnAnUprightPage()
    {
        GameDayWindow *window = plannedWindow();
        QVERIFY(window);
        shown.desktop->printAnswers.enqueue(1);
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(shown.desktop->printedPages.size(), 1);
        QCOMPARE(shown.desktop->printTitles, QStringList{"PRINT DUGOUT CARD"});
        const FakeDesktop::PrintedPage &page = shown.desktop->printedPages.first();
        QVERIFY(page.bitmapSizes.isEmpty());
        for (const QString &name : presentInBattingOrder())
            QVERIFY2(page.texts.contains(name), qPrintable(name));
        QRect inked;
        for (int y = 0; y < page.image.height(); ++y)
            for (int x = 0; x < page.image.width(); ++x)
                if (qGray(page.image.pixel(x, y)) < 128)
                    inked |= QRect(x, y, 1, 1);
        QVERIFY2(inked.height() > inked.width() && inked.width() > page.image.width() / 2,
                 qPrintable(QString("ink over %1 by %2").arg(inked.width()).arg(inked.height())));
    }

    void cancelStopsTheSearch_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("the Cancel button") << false;
        QTest::newRow("Esc") << true;
    }

    // Fifteen players, seven innings and ten fielders under every rule is a long search;
    // Cancel, or Esc, stops it at once with what it has, and the window stays.
    void cancelStopsTheSearch()
    {
        QFETCH(bool, byEscape);
        GameDayWindow *window = longSearchWindow();
        QVERIFY(window);
        QSignalSpy ended(window, &GameDayWindow::searchEnded);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(window->isSearching());
        if (byEscape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(*window, "cancel"), Qt::LeftButton);
        QVERIFY(ended.wait(20000));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isSearching());
        const auto status = window->answer()->status;
        QVERIFY2(status == rotation::RotationAnswer::NotProven
                     || status == rotation::RotationAnswer::Undecided,
                 qPrintable(child<QLabel>(*window, "verdict")->text()));
        QVERIFY(child<QPushButton>(*window, "plan")->isEnabled());
    }
    // A search that has had its time stops by itself with the best plan it found.
    void theTimeLimitStopsTheSearch()
    {
        GameDayWindow *window = longSearchWindow();
        QVERIFY(window);
        auto *limit = child<QSpinBox>(*window, "timeLimit");
        QCOMPARE(limit->value(), 10);
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), limit);
        QTest::keyClick(limit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(limit, "1");
        QSignalSpy ended(window, &GameDayWindow::searchEnded);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(window->isSearching());
        QVERIFY(ended.wait(20000));
        QVERIFY(!window->isSearching());
        QCOMPARE(window->answer()->status, rotation::RotationAnswer::NotProven);
        QVERIFY(!window->answer()->plan.isEmpty());
    }

    // Enter in the date field tells of a change to the same date: the search goes on and its
    // plan is shown with the players' names. A real change of date stops the search, and the
    // plan it had is not shown for the other date.
    void theDateDuringTheSearch()
    {
        GameDayWindow *window = longSearchWindow();
        QVERIFY(window);
        auto *plan = child<QTableWidget>(*window, "plan");
        const auto namesInThePlan = [plan] {
            QStringList names;
            for (int row = 0; row < plan->rowCount(); ++row)
                for (int column = 0; column < plan->columnCount(); ++column)
                    if (const QTableWidgetItem *cell = plan->item(row, column);
                        cell && !cell->text().isEmpty())
                        names << cell->text();
            return names;
        };
        QSignalSpy ended(window, &GameDayWindow::searchEnded);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(window->isSearching());
        auto *date = child<QDateEdit>(*window, "date");
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(window->isSearching());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(ended.wait(20000));
        QVERIFY(window->answer().has_value());
        const QStringList planned = namesInThePlan();
        QVERIFY(!planned.isEmpty());
        for (const QString &name : planned)
            QVERIFY2(window->presentNames().contains(name), qPrintable(name));

        ended.clear();
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(window->isSearching());
        date->setDate(date->date().addDays(1));
        QVERIFY(ended.wait(20000));
        QVERIFY(!window->isSearching());
        QVERIFY(!window->answer().has_value());
        QCOMPARE(namesInThePlan(), QStringList());
    }
};

TALLYHAND_TEST(GameDayTest)
#include "tst_gameday.moc"
