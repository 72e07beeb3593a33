/*
 * Checks the Game Log window against a workbook holding a team and three logged games. Before each
 * test init writes the team, adds the games and clears the history, so a step found later is the
 * test's own. The tests act on the log through keys, clicks and buttons, with the answers for
 * forms, questions and save dialogs queued beforehand, and then compare the log, the sheets and
 * the list of games. The book keeps the games in the order they were added while the log lists
 * them by date, so a row of the log and an index into games() differ.
 */
#include "gamekeys.h"
#include "gamelinesmodel.h"
#include "gamelinesview.h"
#include "gamelogwindow.h"
#include "gameops.h"
#include "gameteam.h"
#include "gridview.h"
#include "history.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbooktesting.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a game of six innings in which each named player has at bats and no other count;
// values[0] is the at bats. The date must be in ISO form, since fromString gives an invalid date
// for anything else.
Game loggedGame(const char *date, const char *opponent, bool home, int runsFor, int runsAgainst,
                const QList<QPair<QString, int>> &atBats)
{
    Game game;
    game.date = QDate::fromString(QLatin1String(date), Qt::ISODate);
    game.opponent = QLatin1String(opponent);
    game.home = home;
    game.runsFor = runsFor;
    game.runsAgainst = runsAgainst;
    game.innings = 6;
    for (const auto &[name, count] : atBats) {
        GameLine line{name, {}};
        line.values[0] = count;
        game.lines << line;
    }
    return game;
}

// Needs an item in each cell of the row: QTableWidget returns null for a cell that was not filled.
QStringList rowTexts(const QTableWidget &list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.item(row, column)->text();
    return texts;
}

} // namespace

// The Game Log as a coach uses it: the games newest first with the record, a game opened to be
// changed, one removed after the question, the log exported; and each of adding, changing and
// removing taken back whole by one Ctrl+Z on the sheet.
class GameLogWindowTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    gameteam::Sheets team;

    Workbook &book() { return shown.window->workbook(); }

    // The checks stand in a lambda because QVERIFY and the QTRY macros return without a value,
    // which a function returning a reference cannot do. Waiting for the window and its list to
    // take the focus matters because the tests send keys next.
    GameLogWindow &openLog()
    {
        shown.openSheet(SheetKind::Batting).action(QStringLiteral("gamelog"))->trigger();
        GameLogWindow *log = shown.window->gameLog();
        [&] {
            QVERIFY(log);
            QTRY_COMPARE(QApplication::activeWindow(), log);
            QTRY_COMPARE(QApplication::focusWidget(), &log->list());
        }();
        return *log;
    }

    // Three games logged: Ana's at bats 3, 4 and 2; Ben's 1 in the second.
    void logThreeGames()
    {
        const QString ana = QStringLiteral("Ana Garcia");
        // Added out of date order on purpose: the Hawks game gets index 0, the Owls 1 and the
        // Bears 2, while the log shows Bears, Hawks, Owls. AddGame's result tests false when the
        // game was taken.
        for (const Game &game : {loggedGame("2026-04-12", "Hawks", true, 7, 3, {{ana, 3}}),
                                 loggedGame("2026-04-05", "Owls", false, 2, 5,
                                            {{ana, 4}, {QStringLiteral("Ben Torres"), 1}}),
                                 loggedGame("2026-04-19", "Bears", false, 4, 4, {{ana, 2}})})
            QVERIFY(!AddGame(book(), game));
    }

    // The season total on the sheet, the three games included, so tests compare differences and
    // not fixed numbers.
    int anasAtBats() { return book().grid(SheetKind::Batting).text(1, 2).toInt(); }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        team = gameteam::halfSeason();
        gameteam::writeInto(book(), team);
        logThreeGames();
        // Adding the games leaves steps behind; clearing them lets oneStepEach expect a count of
        // exactly 1.
        book().history().clear();
    }
    void cleanup() { shown.close(); }

    void newestFirstWithTheRecord()
    {
        GameLogWindow &log = openLog();
        QCOMPARE(log.windowTitle(), QStringLiteral("Game Log"));
        QCOMPARE(log.list().rowCount(), 3);
        // The last column counts the players with a line in the game: 1 here, and 2 for the Owls
        // game, where Ben batted too.
        QCOMPARE(rowTexts(log.list(), 0),
                 QStringList({"2026-04-19", "Bears", "A", "4-4", "T", "6", "1"}));
        QCOMPARE(rowTexts(log.list(), 1),
                 QStringList({"2026-04-12", "Hawks", "H", "7-3", "W", "6", "1"}));
        QCOMPARE(rowTexts(log.list(), 2),
                 QStringList({"2026-04-05", "Owls", "A", "2-5", "L", "6", "2"}));
        // One win, one loss and one tie; the runs are 4 + 7 + 2 = 13 for and 4 + 3 + 5 = 12
        // against.
        QCOMPARE(log.record().text(),
                 QStringLiteral("Record 1-1-1 (W-L-T), runs 13 for and 12 against"));
        QCOMPARE(log.list().currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), &log.list());
    }

    // Enter on a game, or a double-click, opens it in the form with its lines; what is typed
    // there changes it, the sheets following.
    void openedGameChanges_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double-click") << true;
    }
    void openedGameChanges()
    {
        QFETCH(bool, byDoubleClick);
        GameLogWindow &log = openLog();
        const int before = anasAtBats();
        bool shownAsLogged = false;
        // Queued before the game is opened, as the form comes up during the key or the click. The
        // comparison with games().at(0) has to be made before the keys change the form.
        answerGameForm(*shown.desktop, [&](GameForm &form) {
            shownAsLogged = form.windowTitle() == QLatin1String("Change Game")
                            && form.game() == book().games().at(0)
                            && form.lines().text(0, 1) == QLatin1String("3");
            // Ana's 3 at bats become 5; the game was a loss, 7-8.
            Keys().play(QStringLiteral("Backspace 5 Alt+g 8 Alt+s"));
        });
        log.list().setCurrentCell(1, 0); // the Hawks game
        if (byDoubleClick) {
            // visualItemRect is in the viewport's coordinates, so the clicks are sent to the
            // viewport and not to the list.
            const QRect cell = log.list().visualItemRect(log.list().item(1, 1));
            // A double-click as the mouse makes it: a click, then the second press.
            QTest::mouseClick(log.list().viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(log.list().viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::keyClick(&log.list(), Qt::Key_Return);
        }
        QVERIFY(shownAsLogged);
        // The old 3 comes off and the new 5 goes on, a change of 2; adding the new count on top
        // would give 5.
        QCOMPARE(anasAtBats(), before + 2);
        QCOMPARE(book().games().at(0).runsAgainst, 8);
        // The changed game takes the place of the old one, and the cursor stays on its row when
        // the list is filled again.
        QCOMPARE(book().games().size(), 3);
        QCOMPARE(rowTexts(log.list(), 1),
                 QStringList({"2026-04-12", "Hawks", "H", "7-8", "L", "6", "1"}));
        QCOMPARE(log.list().currentRow(), 1);
    }

    void removedAfterAsking()
    {
        GameLogWindow &log = openLog();
        log.list().setCurrentCell(2, 0); // the Owls game: Ana 4, Ben 1
        const int anaBefore = anasAtBats();
        const int benBefore = book().grid(SheetKind::Batting).text(2, 2).toInt();
        // The answer is the index of the button in the question's list, which is Remove, then
        // Cancel. The first round goes through the Delete key and must leave all three games; the
        // second uses the button.
        shown.desktop->questionAnswers.enqueue(1); // Cancel
        QTest::keyClick(&log.list(), Qt::Key_Delete);
        QCOMPARE(shown.desktop->questions.size(), 1);
        // A reference into the list of questions, so it is read before the second removal adds
        // another question to that list.
        const Question &asked = shown.desktop->questions.constFirst();
        QCOMPARE(asked.text, QStringLiteral("Remove the game of 2026-04-05 against Owls (2-5)? "
                                            "Its counts come off the season sheets."));
        QCOMPARE(asked.buttons, QStringList({"Remove", "Cancel"}));
        QCOMPARE(book().games().size(), 3);

        shown.desktop->questionAnswers.enqueue(0); // Remove
        log.findChild<QPushButton *>(QStringLiteral("removegame"))->click();
        QCOMPARE(book().games().size(), 2);
        QCOMPARE(log.list().rowCount(), 2);
        QCOMPARE(anasAtBats(), anaBefore - 4);
        QCOMPARE(book().grid(SheetKind::Batting).text(2, 2).toInt(), benBefore - 1);
        // Without the 2-5 loss the runs fall from 13 to 11 and from 12 to 7, and the loss leaves
        // the record.
        QCOMPARE(log.record().text(),
                 QStringLiteral("Record 1-0-1 (W-L-T), runs 11 for and 7 against"));
    }

    void exportedAsCsv()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("log.csv"));
        // Sets the name of the Owls game, index 1, straight in the book, to have an opponent that
        // a spreadsheet would read as a formula.
        book().history().step(QStringLiteral("name"), SheetKind::Batting, [&] {
            QList<Game> games = book().games();
            games[1].opponent = QStringLiteral("=cmd|' /C calc'!A0");
            book().setGames(games);
        });
        GameLogWindow &log = openLog();
        shown.desktop->saveAnswers.enqueue(path);
        QTest::keyClick(&log.list(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(shown.desktop->saveRequests.size(), 1);
        QCOMPARE(shown.desktop->saveRequests.constFirst().defaultSuffix, QStringLiteral("csv"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The bytes are compared whole: the UTF-8 byte order mark, CRLF line ends, an empty last
        // field for the missing note, and an apostrophe before the name that starts with =, which
        // makes it plain text.
        QCOMPARE(written.readAll(),
                 QByteArray("\xEF\xBB\xBF"
                            "Date,Opponent,H/A,Runs for,Runs against,W/L/T,Innings,Players,Note\r\n"
                            "2026-04-19,Bears,A,4,4,T,6,1,\r\n"
                            "2026-04-12,Hawks,H,7,3,W,6,1,\r\n"
                            "2026-04-05,'=cmd|' /C calc'!A0,A,2,5,L,6,2,\r\n"));
        QVERIFY(shown.desktop->messages.isEmpty());
    }

    // The log follows the games whatever changes them: here an undo on the sheet.
    void followsUndo()
    {
        GameLogWindow &log = openLog();
        // Removes the game in the book and not through the window, so the open log has to notice
        // the change by itself, both here and after the undo.
        QVERIFY(!RemoveGame(book(), 0));
        QCOMPARE(log.list().rowCount(), 2);
        book().history().undo();
        QCOMPARE(log.list().rowCount(), 3);
    }

    // Adding, changing and removing through the windows are each one step: one Ctrl+Z on the
    // sheet takes the whole game back, one Ctrl+Y does it again.
    void oneStepEach_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("add") << "add";
        QTest::newRow("change") << "change";
        QTest::newRow("remove") << "remove";
    }
    void oneStepEach()
    {
        QFETCH(QString, change);
        SheetWindow &batting = shown.openSheet(SheetKind::Batting);
        const QStringList before = workbooktesting::everything(book());
        const QList<Game> gamesBefore = book().games();
        if (change == QLatin1String("add")) {
            answerGameForm(*shown.desktop, [](GameForm &) {
                // The keys put counts on three sheets: Ana's batting, Ben's batting and put outs,
                // and Cal's batting and innings. That one step takes all of them back is what the
                // test is after.
                Keys().play(QStringLiteral("4 Tab 1 Enter 3 Ctrl+Right 5 Enter 1 i 2 . 1 "
                                           "Ctrl+Enter"));
            });
            QTest::keyClick(&batting.view(), Qt::Key_G, Qt::ControlModifier);
        } else {
            GameLogWindow &log = openLog();
            // Row 0 is the Bears game, where Ana's 2 at bats become 9 in the change case.
            log.list().setCurrentCell(0, 0);
            if (change == QLatin1String("change")) {
                answerGameForm(*shown.desktop,
                               [](GameForm &) { Keys().play(QStringLiteral("9 Ctrl+Enter")); });
                QTest::keyClick(&log.list(), Qt::Key_Return);
            } else {
                shown.desktop->questionAnswers.enqueue(0);
                QTest::keyClick(&log.list(), Qt::Key_Delete);
            }
            // The undo key below is a key for the main window, so the log is closed and the main
            // window must be active again before it is sent.
            log.close();
            shown.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        }
        const QStringList after = workbooktesting::everything(book());
        const QList<Game> gamesAfter = book().games();
        // Without these two checks an operation that did nothing would pass, since undo would have
        // nothing to restore.
        QVERIFY(after != before);
        QVERIFY(gamesAfter != gamesBefore);
        QCOMPARE(book().history().count(), 1);

        QTest::keyClick(&batting.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(workbooktesting::everything(book()), before);
        QCOMPARE(book().games(), gamesBefore);
        QTest::keyClick(&shown.window->sheet(SheetKind::Batting).view(), Qt::Key_Y,
                        Qt::ControlModifier);
        QCOMPARE(workbooktesting::everything(book()), after);
        QCOMPARE(book().games(), gamesAfter);
        QVERIFY2(shown.desktop->quiet(), qPrintable(shown.desktop->messageTexts().join(u'\n')));
    }
};

// The include below brings in the moc output that the Q_OBJECT class above needs.
TALLYHAND_TEST(GameLogWindowTest)
#include "tst_gamelogwindow.moc"
