#include "batting/battingsheet.h"
#include "batting/bestorderdialog.h"
#include "game.h"
#include "grid.h"
#include "history.h"
#include "shownmainwindow.h"
#include "teamdetails.h"
#include "testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

namespace {

constexpr int BattingOrderColumn = 15;

// A player's batting line: name, ab, hits, 1b, 2b, 3b, hr, bb; the counts add up.
void putPlayer(Grid &grid, int row, const QString &name, int singles, int doubles, int homeRuns,
               int walks, int outs)
{
    const int hits = singles + doubles + homeRuns;
    const QStringList cells{name,
                            QString::number(hits + outs),
                            QString::number(hits),
                            QString::number(singles),
                            QString::number(doubles),
                            QStringLiteral("0"),
                            QString::number(homeRuns),
                            QString::number(walks)};
    for (int column = 1; column <= cells.size(); ++column)
        grid.setText(row, column, cells.at(column - 1));
}

} // namespace

// The best batting order as the coach uses it: picked players, Find, the answer, Apply.
class BestOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nineWithTheMostAppearancesByDefault();
    void numberedPlayersByDefault();
    void needsTwoPlayers();
    void findsAndAppliesTheOrder();
    void changeAfterFindMakesTheAnswerStale_data();
    void changeAfterFindMakesTheAnswerStale();
    void changeDuringTheSearchOutlastsIt();
    void cancelEndsTheSearch();
    void countsWithThousandsSeparators();
    void choosesTheBestOfTheChecked();
    void spotsAndPlayersWhoMustBat();
    void coedRulesNeedGenders();
    void gendersComeFromTheTeamDetails();
    void coedRuleKeptInTheAnswer();
    void worthOverTheGamesLeft();
    void timeLimitGivesTheBound();

private:
    ShownMainWindow shown;
    Grid *batting = nullptr;

    BestOrderDialog &openDialog()
    {
        auto &sheet = static_cast<BattingSheet &>(shown.openSheet(SheetKind::Batting));
        sheet.action(QStringLiteral("bestbattingorder"))->trigger();
        return *sheet.bestOrder();
    }
    // Eleven players: row r has 21 + r plate appearances, so rows 3 to 11 have the most.
    void fillEleven()
    {
        for (int row = 1; row <= 11; ++row)
            putPlayer(*batting, row, QStringLiteral("Player %1").arg(row), 3 + row % 3, 1,
                      row % 5 == 0 ? 1 : 0, 2, 15 + row - row % 3 - (row % 5 == 0 ? 1 : 0));
    }
    // Players of one strength, with a few as given: row r a steady hitter unless listed.
    void fillSteady(int players)
    {
        for (int row = 1; row <= players; ++row)
            putPlayer(*batting, row, QStringLiteral("Player %1").arg(row), 8 + row % 4, 2,
                      row % 3 == 0 ? 1 : 0, 4, 26);
    }
    static QString answerOf(BestOrderDialog &dialog)
    {
        return dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    }
    // A check box or spin box of the dialog, as the coach works it: a click, or the number
    // typed over what it shows and Enter.
    static void click(BestOrderDialog &dialog, const char *name)
    {
        auto *box = dialog.findChild<QCheckBox *>(QLatin1String(name));
        QVERIFY(box && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    static void type(BestOrderDialog &dialog, const char *name, int number)
    {
        auto *spin = dialog.findChild<QSpinBox *>(QLatin1String(name));
        QVERIFY(spin && spin->isEnabled());
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(number));
        QTest::keyClick(spin, Qt::Key_Tab);
    }
    // Toggles a player's Must bat box with the keyboard, from its cell.
    static void toggleMustBat(BestOrderDialog &dialog, int row)
    {
        auto *players = dialog.findChild<QTableWidget *>(QStringLiteral("players"));
        players->setFocus();
        players->setCurrentCell(int(dialog.offeredRows().indexOf(row)), 1);
        QTest::keyClick(players, Qt::Key_Space);
    }
    static void pickSpot(BestOrderDialog &dialog, int row, int spot)
    {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("spot%1").arg(row));
        QVERIFY(combo);
        combo->setFocus();
        for (int step = 0; step < spot; ++step)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString::number(spot));
    }
    static bool waitForAnswer(BestOrderDialog &dialog)
    {
        if (!dialog.isSearching())
            return true;
        QSignalSpy ended(&dialog, &BestOrderDialog::searchEnded);
        return ended.wait(60000);
    }
};

void BestOrderTest::init()
{
    QVERIFY(shown.open());
    batting = &shown.window->workbook().grid(SheetKind::Batting);
}

void BestOrderTest::cleanup()
{
    shown.close();
    batting = nullptr;
}

void BestOrderTest::nineWithTheMostAppearancesByDefault()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.offeredRows(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(dialog.checkedRows(), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(dialog.innings(), 6);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("find"))->isDefault());
}

void BestOrderTest::numberedPlayersByDefault()
{
    fillEleven();
    batting->setText(2, BattingOrderColumn, QStringLiteral("1"));
    batting->setText(7, BattingOrderColumn, QStringLiteral("2"));
    batting->setText(10, BattingOrderColumn, QStringLiteral("3"));
    QCOMPARE(openDialog().checkedRows(), (QList<int>{2, 7, 10}));
}

void BestOrderTest::needsTwoPlayers()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    auto *find = dialog.findChild<QPushButton *>(QStringLiteral("find"));
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, row == 4);
    QVERIFY(!find->isEnabled());
    dialog.setChecked(9, true);
    QVERIFY(find->isEnabled());
}

// A slugger, a walker and three weak hitters: whatever the best order is, Apply numbers the
// checked players 1 to 5 in it and empties every other bo cell.
void BestOrderTest::findsAndAppliesTheOrder()
{
    putPlayer(*batting, 1, QStringLiteral("Weak One"), 5, 0, 0, 1, 34);
    putPlayer(*batting, 2, QStringLiteral("Slugger"), 8, 6, 9, 4, 23);
    putPlayer(*batting, 3, QStringLiteral("Weak Two"), 6, 1, 0, 2, 31);
    putPlayer(*batting, 4, QStringLiteral("Walker"), 9, 2, 0, 20, 20);
    putPlayer(*batting, 5, QStringLiteral("Weak Three"), 4, 1, 0, 0, 35);
    putPlayer(*batting, 6, QStringLiteral("Bench"), 1, 0, 0, 0, 3);
    batting->setText(6, BattingOrderColumn, QStringLiteral("7"));
    for (int row = 1; row <= 5; ++row)
        batting->setText(row, BattingOrderColumn, QString::number(row));

    BestOrderDialog &dialog = openDialog();
    QCOMPARE(dialog.checkedRows(), (QList<int>{1, 2, 3, 4, 5, 6}));
    dialog.setChecked(6, false);
    QTest::keyClick(&dialog, Qt::Key_Return); // Find is the default button
    QVERIFY(waitForAnswer(dialog));

    const QList<int> best = dialog.bestRows();
    QCOMPARE(best.size(), 5);
    QList<int> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 5}));
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    for (const char *part :
         {"Best order", "Your bo order", "Computer Batting Order", "Worst order", "The best five"})
        QVERIFY2(answer.contains(QLatin1String(part)), part);
    // The weak hitters do not lead off an order built to score.
    QVERIFY(best.first() == 2 || best.first() == 4);

    batting->setCurrentCell(8, 3);
    dialog.apply();
    for (int place = 0; place < best.size(); ++place)
        QCOMPARE(batting->text(best.at(place), BattingOrderColumn), QString::number(place + 1));
    QCOMPARE(batting->text(6, BattingOrderColumn), QString());
    QCOMPARE(batting->row(), 8);
    QCOMPARE(batting->column(), 3);
    QVERIFY(!dialog.isStale());
    QVERIFY(shown.desktop->messages.isEmpty());

    // One step: undo puts back every bo number as it was.
    QCOMPARE(shown.window->workbook().history().undoText(),
             QStringLiteral("Apply Best Batting Order"));
    shown.window->workbook().history().undo();
    for (int row = 1; row <= 5; ++row)
        QCOMPARE(batting->text(row, BattingOrderColumn), QString::number(row));
    QCOMPARE(batting->text(6, BattingOrderColumn), QStringLiteral("7"));
}

void BestOrderTest::changeAfterFindMakesTheAnswerStale_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    const QString sheet =
        QStringLiteral("The batting sheet has changed since this was found: press Find again.");
    const QString choice = QStringLiteral("The choice of players or game length has changed since "
                                          "this was found: press Find again.");
    QTest::newRow("a cell of the batting sheet") << QStringLiteral("cell") << sheet;
    QTest::newRow("a check box") << QStringLiteral("check") << choice;
    QTest::newRow("the game length") << QStringLiteral("innings") << choice;
}

void BestOrderTest::changeAfterFindMakesTheAnswerStale()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, row <= 4);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(!dialog.bestRows().isEmpty());
    QVERIFY(!dialog.isStale());
    auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("apply"));
    QVERIFY(apply->isEnabled());

    if (change == QLatin1String("cell"))
        batting->setText(3, 2, QStringLiteral("99"));
    else if (change == QLatin1String("check"))
        dialog.setChecked(9, true);
    else
        dialog.findChild<QComboBox *>(QStringLiteral("innings"))->setCurrentIndex(2);
    QVERIFY(dialog.isStale());
    QVERIFY(dialog.bestRows().isEmpty());
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    QVERIFY2(answer.startsWith(reason), qPrintable(answer));

    // Apply stays on to say why it writes nothing.
    const QStringList before = [this] {
        QStringList numbers;
        for (int row = 1; row <= 11; ++row)
            numbers << batting->text(row, BattingOrderColumn);
        return numbers;
    }();
    QVERIFY(apply->isEnabled());
    apply->click();
    QCOMPARE(shown.desktop->messages.size(), 1);
    QVERIFY(shown.desktop->messages.first().text.contains(reason));
    for (int row = 1; row <= 11; ++row)
        QCOMPARE(batting->text(row, BattingOrderColumn), before.at(row - 1));
}

void BestOrderTest::changeDuringTheSearchOutlastsIt()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true); // eleven: long enough to change the sheet meanwhile
    dialog.find();
    QVERIFY(dialog.isSearching());
    batting->setText(3, 2, QStringLiteral("99"));
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(dialog.isStale());
    const QString answer =
        dialog.findChild<QTextBrowser *>(QStringLiteral("result"))->toPlainText();
    QVERIFY2(
        answer.startsWith(QStringLiteral("The batting sheet has changed since this was found")),
        qPrintable(answer));
    QVERIFY(answer.contains(QStringLiteral("Best order")));
}

void BestOrderTest::cancelEndsTheSearch()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true); // eleven: the search that finds, not proves
    dialog.find();
    dialog.cancelSearch();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(!dialog.isSearching());
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("find"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("speed"))->text(),
             QStringLiteral("cancelled"));
}

// Counts as the coach's locale writes them, with thousands separators; English here.
void BestOrderTest::countsWithThousandsSeparators()
{
    fillEleven();
    BestOrderDialog &dialog = openDialog();
    QCOMPARE(dialog.checkedRows().size(), 9);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY2(answerOf(dialog).startsWith(QStringLiteral("best of all 362,880 orders, proven")),
             qPrintable(answerOf(dialog)));
}

// Twelve checked, nine to bat: the three who never hit sit on the bench, and Apply numbers
// the nine and empties the bo cells of the three, in one step.
void BestOrderTest::choosesTheBestOfTheChecked()
{
    fillSteady(12);
    for (const int row : {2, 7, 11})
        putPlayer(*batting, row, QStringLiteral("Hitless %1").arg(row), 0, 0, 0, 0, 40);
    for (int row = 1; row <= 12; ++row)
        batting->setText(row, BattingOrderColumn, QString::number(row));
    BestOrderDialog &dialog = openDialog();
    QCOMPARE(dialog.checkedRows().size(), 12);
    click(dialog, "choose");
    type(dialog, "chooseNumber", 9);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(waitForAnswer(dialog));

    QList<int> best = dialog.bestRows();
    QCOMPARE(best.size(), 9);
    std::sort(best.begin(), best.end());
    QCOMPARE(best, (QList<int>{1, 3, 4, 5, 6, 8, 9, 10, 12}));
    const QString answer = answerOf(dialog);
    QVERIFY2(answer.startsWith(QStringLiteral("best of all 79,833,600 lineups, proven")),
             qPrintable(answer));
    QVERIFY2(answer.contains(QStringLiteral("On the bench: Hitless 2, Hitless 7, Hitless 11")),
             qPrintable(answer));

    dialog.findChild<QPushButton *>(QStringLiteral("apply"))->click();
    for (int place = 0; place < 9; ++place)
        QCOMPARE(batting->text(dialog.bestRows().at(place), BattingOrderColumn),
                 QString::number(place + 1));
    for (const int row : {2, 7, 11})
        QCOMPARE(batting->text(row, BattingOrderColumn), QString());
    shown.window->workbook().history().undo();
    for (int row = 1; row <= 12; ++row)
        QCOMPARE(batting->text(row, BattingOrderColumn), QString::number(row));
}

// A weak hitter locked to the ninth spot bats ninth, one who must bat bats though the choice
// would bench him; a spot or Must bat checks the player.
void BestOrderTest::spotsAndPlayersWhoMustBat()
{
    fillSteady(11);
    putPlayer(*batting, 4, QStringLiteral("Pitcher"), 1, 0, 0, 0, 30);
    putPlayer(*batting, 6, QStringLiteral("Rookie"), 1, 0, 0, 1, 30);
    putPlayer(*batting, 9, QStringLiteral("Slow"), 2, 0, 0, 0, 35);
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, row != 4 && row != 6);
    pickSpot(dialog, 4, 9);
    toggleMustBat(dialog, 6);
    QVERIFY(dialog.checkedRows().contains(4));
    QVERIFY(dialog.checkedRows().contains(6));
    click(dialog, "choose");
    type(dialog, "chooseNumber", 9);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    const QList<int> best = dialog.bestRows();
    QCOMPARE(best.size(), 9);
    QCOMPARE(best.last(), 4);
    QVERIFY(best.contains(6));
    QVERIFY(!best.contains(9)); // the weakest of the rest sits

    // Two on one spot: the search says so and writes nothing.
    pickSpot(dialog, 6, 9);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QCOMPARE(answerOf(dialog),
             QStringLiteral("Two players are locked to the same spot in the order."));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("apply"))->isEnabled());
}

// Without a gender the coed rules are off and the dialog says why; with genders they can be
// set, and a checked player without one is named as the reason there is no answer.
void BestOrderTest::coedRulesNeedGenders()
{
    fillSteady(10);
    BestOrderDialog &dialog = openDialog();
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("coedNote"));
    for (const char *name : {"inARow", "oneGender"})
        QVERIFY(!dialog.findChild<QCheckBox *>(QLatin1String(name))->isEnabled());
    QCOMPARE(note->text(),
             QStringLiteral("No player's gender is known, so the coed rules are off."));

    PlayerGenders genders;
    for (int row = 1; row <= 9; ++row)
        genders.insert(QStringLiteral("Player %1").arg(row),
                       row % 2 ? lineup::Gender::Female : lineup::Gender::Male);
    dialog.setGenders(genders);
    for (const char *name : {"inARow", "oneGender"})
        QVERIFY(dialog.findChild<QCheckBox *>(QLatin1String(name))->isEnabled());
    QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("players"))->item(0, 3)->text(),
             QStringLiteral("woman"));
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true); // Player 10 has no gender
    click(dialog, "inARow");
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QCOMPARE(answerOf(dialog),
             QStringLiteral("The coed rule needs the gender of every checked player."));
}

// The genders the coach gave in the team's details reach the dialog by the players' names,
// blanks at the ends of a name typed on the sheet left out; a player the details give no
// gender, or who has no details, shows none.
void BestOrderTest::gendersComeFromTheTeamDetails()
{
    fillSteady(4);
    batting->setText(2, Grid::NameColumn, QStringLiteral("  Player 2 "));
    TeamDetails details;
    const auto player = [](const char *name, Gender gender) {
        PlayerDetails one;
        one.name = QLatin1String(name);
        one.number = QStringLiteral("7");
        one.gender = gender;
        return one;
    };
    details.players = {player("Player 1", Gender::Female), player("Player 2", Gender::Male),
                       player("Player 3", Gender::Unknown)};
    shown.window->workbook().setTeamDetails(details.toJson());

    BestOrderDialog &dialog = openDialog();
    const auto *players = dialog.findChild<QTableWidget *>(QStringLiteral("players"));
    QStringList shownGenders;
    for (int line = 0; line < players->rowCount(); ++line)
        shownGenders << players->item(line, 3)->text();
    QCOMPARE(shownGenders, (QStringList{"woman", "man", "", ""}));
    for (const char *name : {"inARow", "oneGender"})
        QVERIFY(dialog.findChild<QCheckBox *>(QLatin1String(name))->isEnabled());
}

// Ten of twelve, five women and seven men, alternating: every order in the answer does, round
// the order, as counted here.
void BestOrderTest::coedRuleKeptInTheAnswer()
{
    fillSteady(12);
    PlayerGenders genders;
    for (int row = 1; row <= 12; ++row)
        genders.insert(QStringLiteral("Player %1").arg(row),
                       row <= 5 ? lineup::Gender::Female : lineup::Gender::Male);
    BestOrderDialog &dialog = openDialog();
    dialog.setGenders(genders);
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true);
    click(dialog, "choose");
    type(dialog, "chooseNumber", 10);
    click(dialog, "inARow");
    type(dialog, "inARowNumber", 1);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    const QList<int> best = dialog.bestRows();
    QCOMPARE(best.size(), 10);
    for (int place = 0; place < 10; ++place) {
        const bool woman = best[place] <= 5;
        const bool nextWoman = best[(place + 1) % 10] <= 5;
        QVERIFY2(woman != nextWoman, qPrintable(QString::number(place)));
    }
    QVERIFY(answerOf(dialog).contains(QStringLiteral("proven")));
}

// The best order against the coach's own a game and over the games left: the season's games
// typed, those in the game log played.
void BestOrderTest::worthOverTheGamesLeft()
{
    fillEleven();
    for (int row = 3; row <= 11; ++row)
        batting->setText(row, BattingOrderColumn, QString::number(12 - row)); // 9 down to 1
    shown.window->workbook().setGames(QList<Game>(3));
    BestOrderDialog &dialog = openDialog();
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("gamesPlayed"))->text(),
             QStringLiteral("3 played"));
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    QVERIFY(answerOf(dialog).contains(
        QStringLiteral("type the games in your season to see it over the games left")));
    type(dialog, "seasonGames", 10);
    const QString answer = answerOf(dialog);
    const auto figure = [&](const QString &pattern) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(answer);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    const double best = figure(QStringLiteral("Best order: ([0-9.]+) runs"));
    const double yours = figure(QStringLiteral("Your bo order: ([0-9.]+) runs"));
    const double gain = figure(QStringLiteral("Worth: ([0-9.]+) runs a game more"));
    const double overSeason = figure(QStringLiteral("about ([0-9.]+) runs over the 7 games left"));
    QVERIFY2(best > 0 && yours > 0 && gain >= 0 && overSeason >= 0, qPrintable(answer));
    QVERIFY(std::abs(gain - (best - yours)) <= 0.0011);
    QVERIFY(std::abs(overSeason - 7 * gain) <= 0.05 + 7 * 0.0006);
    // Games typed as played already: none left.
    type(dialog, "seasonGames", 3);
    QVERIFY(answerOf(dialog).contains(QStringLiteral("no games are left of the season")));
}

// Nine of twenty with a second to look: the best found, not proven, and the most any lineup
// could score, which is at least what the best found scores.
void BestOrderTest::timeLimitGivesTheBound()
{
    fillSteady(20);
    BestOrderDialog &dialog = openDialog();
    for (const int row : dialog.offeredRows())
        dialog.setChecked(row, true);
    click(dialog, "choose");
    type(dialog, "timeLimit", 1);
    dialog.find();
    QVERIFY(waitForAnswer(dialog));
    const QString answer = answerOf(dialog);
    const QRegularExpressionMatch bound =
        QRegularExpression(QStringLiteral("^best found, not proven: no lineup scores more than "
                                          "([0-9.]+) runs a game"))
            .match(answer);
    QVERIFY2(bound.hasMatch(), qPrintable(answer));
    const QRegularExpressionMatch best =
        QRegularExpression(QStringLiteral("Best order: ([0-9.]+) runs")).match(answer);
    QVERIFY(best.hasMatch());
    QVERIFY(bound.captured(1).toDouble() >= best.captured(1).toDouble());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("speed"))->text(),
             QStringLiteral("time limit reached"));
    QCOMPARE(dialog.bestRows().size(), 9);
}

TALLYHAND_TEST(BestOrderTest)
#include "tst_bestorder.moc"
