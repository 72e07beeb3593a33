/*
 * Drives the Enter Game form with key events, then checks the open form and the workbook behind
 * it. Before each test init opens a main window, writes the half-season team to the sheets and
 * clears the history. A test hands enterGame a lambda, which runs while the form is up and ends by
 * rejecting it or adding the game. A failing check inside the lambda leaves just the lambda, so
 * tests also carry flags and values out of it and compare them once the form is gone. The data
 * tables name columns by heading, which columnOf turns into indexes.
 */
#include "gamekeys.h"
#include "gamelinesmodel.h"
#include "gamelinesview.h"
#include "gameteam.h"
#include "gridview.h"
#include "groupedheader.h"
#include "history.h"
#include "seasonpreview.h"
#include "shownmainwindow.h"
#include "testregistry.h"
#include "workbooktesting.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The table's columns by heading, as the coach reads them.
int columnOf(const GameForm &form, const QString &heading, int nth = 1)
{
    // The && reaches --nth only on a matching heading, so nth counts matches and not columns: with
    // nth 2 the first match brings it to 1, the second to 0, and the second is returned.
    for (int column = 0; column < form.lines().columnCount(); ++column)
        if (form.lines().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == heading
            && --nth == 0)
            return column;
    // No current cell can match this together with a row of 0 or more, so a misspelt heading in a
    // data row fails its cursor check instead of passing by accident.
    return -1;
}

// The point holds the row as x and the column as y, so expected values are written QPoint(row,
// column). Without a current cell both are -1, as an invalid index gives.
QPoint cursorOf(const GameForm &form)
{
    return {form.table().currentIndex().row(), form.table().currentIndex().column()};
}

} // namespace

// Enter Game as the keyboard drives it: where it opens, how the cursor moves, what the cells
// and the header take, the season shown before the game is added, and what Add to Season and
// Cancel do to the sheets.
class GameFormTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;

    Workbook &book() { return shown.window->workbook(); }

    // Opens Enter Game from the batting sheet's menu item and drives it.
    void enterGame(std::function<void(GameForm &)> drive)
    {
        // The answer must be in place before the trigger, because the form comes up while the
        // action is being handled. When enterGame returns, drive has run and what it captured can
        // be checked.
        answerGameForm(*shown.desktop, std::move(drive));
        shown.openSheet(SheetKind::Batting).action(QStringLiteral("entergame"))->trigger();
    }

private slots:
    void init()
    {
        // When this fails, Qt Test skips the test function, so the tests can use the window
        // without checking it again.
        QVERIFY(shown.open());
        gameteam::writeInto(book(), gameteam::halfSeason());
        // With the history emptied after the team is written, a step found in it later comes from
        // the test itself; cancelChangesNothing relies on that when it asks canUndo.
        book().history().clear();
    }
    void cleanup() { shown.close(); }

    void opensOnTheFirstPlayersAtBats()
    {
        // Set as the lambda's first act and checked after it. If no form came up, none of the
        // comparisons inside would run, and without this flag the test would pass having checked
        // nothing.
        bool opened = false;
        enterGame([&](GameForm &form) {
            opened = true;
            QCOMPARE(form.windowTitle(), QStringLiteral("Enter Game"));
            QCOMPARE(QApplication::focusWidget(), &form.table());
            QCOMPARE(cursorOf(form), QPoint(0, columnOf(form, QStringLiteral("ab"))));
            QCOMPARE(form.findChild<QDateEdit *>(QStringLiteral("gamedate"))->date(),
                     QDate::currentDate());
            QVERIFY(form.findChild<QDateEdit *>(QStringLiteral("gamedate"))->calendarPopup());
            QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("inningsplayed"))->value(),
                     book().inningsPerGame());
            QVERIFY(form.findChild<QRadioButton *>(QStringLiteral("homegame"))->isChecked());
            auto *add = form.findChild<QPushButton *>(QStringLiteral("addtoseason"));
            QVERIFY(add->isDefault());
            QCOMPARE(add->text(), QStringLiteral("&Add to Season"));
            // The batting names in row order, then the rest of the team; empty rows after.
            QStringList names;
            for (int row = 0; row < form.lines().rowCount(); ++row)
                names << form.lines().text(row, GameLinesModel::NameColumn);
            QStringList expected;
            const gameteam::Sheets team = gameteam::halfSeason();
            for (const gameteam::SheetRow &row : team.of(SheetKind::Batting))
                expected << row.name;
            QCOMPARE(names.mid(0, expected.size()), expected);
            // Comparing the whole tail also fixes the number of rows: with eleven names, 14 empty
            // ones must follow, so a form of 24 or 26 rows fails here.
            QCOMPARE(names.mid(expected.size()), QStringList(25 - expected.size(), QString()));
            // The columns grouped by sheet under a heading of two lines.
            const auto &groups = form.table().groupedHeader().groups();
            // The size is compared first because a failing QCOMPARE leaves the lambda, so at(3)
            // below is not reached on a shorter list.
            QCOMPARE(groups.size(), 4);
            QCOMPARE(groups.at(0).title, QStringLiteral("Batting Stats"));
            QCOMPARE(groups.at(3).title, QStringLiteral("Stolen Bases"));
            QCOMPARE(groups.at(1).first, columnOf(form, QStringLiteral("put outs")));
            QVERIFY(form.table().horizontalHeader()->height()
                    >= 2 * form.table().fontMetrics().height());
            form.reject();
        });
        QVERIFY(opened);
        // The whole list is compared, so a second modal window opened along the way would fail the
        // test as well.
        QCOMPARE(shown.desktop->modalWindows, QStringList{QStringLiteral("GameForm")});
    }

    // From a cell, the keys, and the cell the cursor is on after them (headings by name).
    void cursorMoves_data()
    {
        // The start cell is given as row and from, the expected one as toRow and to. A refused
        // move is a row whose two cells are the same and whose beeps is 1.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Tab") << 0 << "ab"
                             << "Tab" << 0 << "1b" << 0;
        // Tab runs on over the end of a row to the next player's name, and Shift+Tab from a name
        // goes back to the last column of the row above.
        QTest::newRow("Tab from the last column") << 0 << "caught"
                                                  << "Tab" << 1 << "Name" << 0;
        QTest::newRow("Tab from the name") << 2 << "Name"
                                           << "Tab" << 2 << "ab" << 0;
        QTest::newRow("Shift+Tab") << 0 << "1b"
                                   << "BackTab" << 0 << "ab" << 0;
        QTest::newRow("Shift+Tab to the name") << 3 << "ab"
                                               << "BackTab" << 3 << "Name" << 0;
        QTest::newRow("Shift+Tab from the name") << 3 << "Name"
                                                 << "BackTab" << 2 << "caught" << 0;
        // Enter goes to the at bats of the next row whatever column it is pressed in, so a line
        // can be left half way and the next one begun at its first count.
        QTest::newRow("Enter") << 0 << "errors"
                               << "Enter" << 1 << "ab" << 0;
        QTest::newRow("Enter from the name") << 4 << "Name"
                                             << "Enter" << 5 << "ab" << 0;
        QTest::newRow("a heading's letter") << 0 << "ab"
                                            << "k" << 0 << "ko" << 0;
        // The search starts to the right of the cursor. The first r stops at a nearer heading that
        // begins with r, and the second goes on from there to runs.
        QTest::newRow("the letter again") << 0 << "ab"
                                          << "r r" << 0 << "runs" << 0;
        QTest::newRow("capital letter") << 0 << "ab"
                                        << "P" << 0 << "put outs" << 0;
        // The search is not held to the sheet the cursor is in: from the fielding columns, s finds
        // the first heading with that letter among the pitching columns.
        QTest::newRow("next sheet's heading") << 0 << "put outs"
                                              << "s" << 0 << "so" << 0;
        // ko lies to the left, among the batting columns. The search does not wrap round to it, so
        // the cursor stays and the desktop beeps once.
        QTest::newRow("no such heading to the right") << 0 << "so"
                                                      << "k" << 0 << "so" << 1;
        QTest::newRow("Ctrl+Right") << 0 << "1b"
                                    << "Ctrl+Right" << 0 << "put outs" << 0;
        QTest::newRow("Ctrl+Right twice") << 0 << "ab"
                                          << "Ctrl+Right Ctrl+Right" << 0 << "ip" << 0;
        QTest::newRow("Ctrl+Right in the last sheet") << 0 << "stolen"
                                                      << "Ctrl+Right" << 0 << "stolen" << 1;
        // From inside a sheet the first Ctrl+Left goes to that sheet's own first column, here ip.
        // Another press, as in the next row, goes on to the first column of the sheet before it,
        // put outs.
        QTest::newRow("Ctrl+Left") << 0 << "hits"
                                   << "Ctrl+Left" << 0 << "ip" << 0;
        QTest::newRow("Ctrl+Left twice") << 0 << "hits"
                                         << "Ctrl+Left Ctrl+Left" << 0 << "put outs" << 0;
    }
    void cursorMoves()
    {
        QFETCH(int, row);
        QFETCH(QString, from);
        QFETCH(QString, keys);
        QFETCH(int, toRow);
        QFETCH(QString, to);
        QFETCH(int, beeps);
        enterGame([&](GameForm &form) {
            form.table().goTo(row, columnOf(form, from));
            Keys().play(keys);
            QCOMPARE(cursorOf(form), QPoint(toRow, columnOf(form, to)));
            form.reject();
        });
        QCOMPARE(shown.desktop->beeps, beeps);
        // A move that cannot be made is answered with the beep counted above and no message, which
        // this holds for the refused rows too.
        QVERIFY(shown.desktop->messages.isEmpty());
    }

    // The keys into one cell; what it holds after them and the message, if any.
    void cellsTakeWhatTheSheetsTake_data()
    {
        // An empty message means that none may appear. The held text is what the cell shows right
        // after the last key, before the cursor leaves it.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("message");
        QTest::newRow("a count") << "ab"
                                 << "4"
                                 << "4"
                                 << "";
        // Backspace takes off the last digit, 42 to 4, while Delete in the next row empties the
        // whole cell.
        QTest::newRow("Backspace") << "ab"
                                   << "4 2 Backspace"
                                   << "4"
                                   << "";
        QTest::newRow("Delete") << "ab"
                                << "4 2 Del"
                                << ""
                                << "";
        // 1 and 10 are taken as they are typed. The third key would make 100, so that key alone is
        // refused and the cell keeps 10.
        QTest::newRow("above the most") << "ab"
                                        << "1 0 0"
                                        << "10"
                                        << "One game holds at most 99 in the column ab.";
        QTest::newRow("innings with thirds") << "ip"
                                             << "5 . 2"
                                             << "5.2"
                                             << "";
        // The point is taken although nothing follows it yet, so the cell can hold an unfinished
        // "5."; the 3 is refused because three outs would be a whole inning.
        QTest::newRow("three thirds")
            << "ip"
            << "5 . 3"
            << "5."
            << "Write innings as whole innings, a point and the outs of the inning that was not "
               "finished: 5.1 for 5 1/3, 5.2 for 5 2/3.";
        // The limit of 99 belongs to the column and not to the table: a pitch count of three
        // digits is taken without a message.
        QTest::newRow("pitches") << "pitches"
                                 << "1 1 2"
                                 << "112"
                                 << "";
        // Five Backspaces leave "Ana G" of "Ana Garcia", and the typed letters complete it. In the
        // name column letters are text and do not jump to a heading.
        QTest::newRow("a name") << "Name"
                                << "Backspace Backspace Backspace Backspace Backspace "
                                   "'omez'"
                                << "Ana Gomez"
                                << "";
    }
    void cellsTakeWhatTheSheetsTake()
    {
        QFETCH(QString, column);
        QFETCH(QString, keys);
        QFETCH(QString, held);
        QFETCH(QString, message);
        enterGame([&](GameForm &form) {
            form.table().goTo(0, columnOf(form, column));
            Keys().play(keys);
            QCOMPARE(form.lines().text(0, columnOf(form, column)), held);
            form.reject();
        });
        // The list is compared whole, so a refused key must give its message exactly once.
        QCOMPARE(shown.desktop->messageTexts(),
                 message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The accelerators of the header reach their fields, and Ctrl+Enter adds the game from each.
    void headerKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::newRow("date") << "Alt+d"
                              << "gamedate";
        QTest::newRow("opponent") << "Alt+o"
                                  << "opponent";
        QTest::newRow("runs for") << "Alt+f"
                                  << "runsfor";
        QTest::newRow("runs against") << "Alt+g"
                                      << "runsagainst";
        QTest::newRow("innings") << "Alt+i"
                                 << "inningsplayed";
        QTest::newRow("note") << "Alt+n"
                              << "gamenote";
        QTest::newRow("away") << "Alt+w"
                              << "awaygame";
        // A new game starts as a home game, so the row goes to away first; otherwise Alt+h would
        // have nothing to change.
        QTest::newRow("home") << "Alt+w Alt+h"
                              << "homegame";
        QTest::newRow("the table") << ""
                                   << "GameLines";
    }
    void headerKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, field);
        bool closed = false;
        enterGame([&](GameForm &form) {
            Keys().play(keys);
            QCOMPARE(QApplication::focusWidget()->objectName(), field);
            Keys().play(QStringLiteral("Ctrl+Enter"));
            // Read inside the lambda, while the form object is still there to be asked; the check
            // itself waits until the form has been dealt with.
            closed = !form.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(book().games().size(), 1);
        // Just the away row ends with home false. The home row passes through away and must come
        // back to true, and the others leave the default alone.
        QCOMPARE(book().games().constFirst().home, field != QLatin1String("awaygame"));
    }

    // The calendar opens from the keyboard, as a combo box's list does, and picks the date.
    void calendarFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("opens");
        QTest::newRow("Alt+Down") << "Alt+Down";
        QTest::newRow("F4") << "F4";
    }
    void calendarFromTheKeyboard()
    {
        QFETCH(QString, opens);
        bool opened = false;
        enterGame([&](GameForm &form) {
            auto *date = form.findChild<QDateEdit *>(QStringLiteral("gamedate"));
            Keys keys;
            keys.play(QStringLiteral("Alt+d"));
            if (opens == QLatin1String("F4"))
                keys.press(Qt::Key_F4);
            else
                keys.press(Qt::Key_Down, Qt::AltModifier);
            // The popup is shown through the event loop, so this polls until it is visible instead
            // of checking once.
            QTRY_VERIFY(date->calendarWidget()->isVisible());
            // Set after the calendar is up, so the check at the end covers both the form and its
            // popup.
            opened = true;
            // A day on, picked with Enter.
            QTest::keyClick(date->calendarWidget()->focusWidget(), Qt::Key_Right);
            QTest::keyClick(date->calendarWidget()->focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!date->calendarWidget()->isVisible());
            // The field started at today, and one step to the right is the next day. addDays
            // carries over the end of a month or a year, so the test holds on the last day too.
            QCOMPARE(date->date(), QDate::currentDate().addDays(1));
            form.reject();
        });
        QVERIFY(opened);
    }

    // The date typed as the field shows it, with its dashes or without them.
    void dateTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        // The three rows differ in what ends a part of the date: the dash, the full number of
        // digits (four, two, two), or a dash after a single digit, where 4 is read as April.
        QTest::newRow("as shown") << "2026-04-12" << QDate(2026, 4, 12);
        QTest::newRow("digits alone") << "20260412" << QDate(2026, 4, 12);
        QTest::newRow("single digits") << "2025-4-5" << QDate(2025, 4, 5);
    }
    void dateTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QDate held;
        enterGame([&](GameForm &form) {
            // Inside the quotes the text is typed character by character instead of being read as
            // names of keys.
            Keys().play(QStringLiteral("Alt+d '%1'").arg(typed));
            // Read with the cursor still in the field and without Enter or Tab, so the typed date
            // must count at once. If the form did not open, held stays an invalid date and the
            // comparison fails.
            held = form.game().date;
            form.reject();
        });
        QCOMPARE(held, date);
    }

    // What a field takes, typed after its accelerator, as the game holds it.
    void headerTyped()
    {
        // An underscore inside quotes types a space, so the opponent is entered with blanks round
        // it, and the game must hold "Owls" without them.
        enterGame([](GameForm &) {
            // The runs typed over what the field held; the innings over the default.
            Keys().play(QStringLiteral("Alt+o '_Owls_' Alt+f 1 2 Alt+g 4 Alt+i 7 Alt+n 'rain'"));
            // Going back to the runs selects what is there: 1 1 replaces the 12 typed before and
            // does not make it longer. Ctrl+Enter is pressed from the date field, so the date must
            // be taken without leaving it first.
            Keys().play(QStringLiteral("Alt+f 1 1 Alt+d '2026-04-12' Ctrl+Enter"));
        });
        QCOMPARE(book().games().size(), 1);
        const Game &game = book().games().constFirst();
        QCOMPARE(game.date, QDate(2026, 4, 12));
        QCOMPARE(game.opponent, QStringLiteral("Owls"));
        QCOMPARE(game.runsFor, 11);
        QCOMPARE(game.runsAgainst, 4);
        QCOMPARE(game.innings, 7);
        QCOMPARE(game.note, QStringLiteral("rain"));
        QVERIFY(game.lines.isEmpty()); // nobody's line typed: a game with the score alone
    }

    // Under each typed count, the season total it makes; below the table, the season lines of
    // the player under the cursor.
    void seasonShownBeforeTheGameGoesIn()
    {
        enterGame([&](GameForm &form) {
            const int atBats = columnOf(form, QStringLiteral("ab"));
            const int innings = columnOf(form, QStringLiteral("ip"));
            const auto season = [&](int row, int column) {
                return form.lines()
                    .data(form.lines().index(row, column), GameLinesModel::SeasonRole)
                    .toString();
            };
            // With nothing typed yet the role gives the season as it stands, 30. The form opens on
            // this cell, so the 4 goes here and makes 34.
            QCOMPARE(season(0, atBats), QStringLiteral("30"));
            Keys().play(QStringLiteral("4"));
            QCOMPARE(season(0, atBats), QStringLiteral("34"));
            // Cal Ruiz has pitched 20 innings: 4 2/3 make 24, the thirds left to come.
            form.table().goTo(2, innings);
            Keys().play(QStringLiteral("4 . 2"));
            QCOMPARE(season(2, innings), QStringLiteral("24"));
            // Nothing for a sheet he has no row on.
            QCOMPARE(season(0, innings), QString());
            // The preview shows the player under the cursor, so the cursor has to go back from
            // Cal's row to Ana's before its text is read.
            form.table().goTo(0, atBats);
            const QString preview = form.findChild<SeasonPreview *>()->text();
            QVERIFY2(preview.contains(QStringLiteral("Ana Garcia")), qPrintable(preview));
            // 34 at bats and her 10 hits: .294, shown before the game is added.
            QVERIFY2(preview.contains(QStringLiteral("0.294")), qPrintable(preview));
            form.reject();
        });
        QVERIFY(book().games().isEmpty());
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Cancel") << "Alt+o 'Owls' Alt+f 3";
        QTest::newRow("Esc") << "Esc";
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, keys);
        // Taken before the form opens, so that the comparison at the end covers the sheets as a
        // whole and not just the cells typed into.
        const QStringList before = workbooktesting::everything(book());
        bool closed = false;
        enterGame([&](GameForm &form) {
            Keys().play(QStringLiteral("3 Tab 1 Enter 2"));
            Keys().play(keys);
            // Esc has closed the form by now, while the other row has just filled in the header
            // and still needs the button. Both ways must end as Rejected.
            if (form.isVisible())
                form.findChild<QPushButton *>(QStringLiteral("cancel"))->click();
            closed = !form.isVisible() && form.result() == QDialog::Rejected;
        });
        QVERIFY(closed);
        QCOMPARE(workbooktesting::everything(book()), before);
        QVERIFY(book().games().isEmpty());
        QVERIFY(!book().history().canUndo());
    }

    // A player who did not play keeps his rows as they were; one who only batted gets no row
    // on the other sheets.
    void whoDidNotPlayStaysAsHeWas()
    {
        // Eleven Enters lead from row 0 past the team's eleven players to the first empty row, and
        // BackTab goes from its at bats to its name.
        enterGame([](GameForm &) {
            Keys().play(QStringLiteral("Enter Enter Enter Enter Enter Enter Enter Enter Enter "
                                       "Enter Enter BackTab 'Zoe' Tab 2 k 1 Ctrl+Enter"));
        });
        // The expected sheets are built from a fresh model with Zoe's batting counts added, so a
        // row for her on another sheet, or a changed row of someone else, would count as a
        // difference.
        gameteam::Sheets model = gameteam::halfSeason();
        gameteam::add(model, {{QStringLiteral("Zoe"), {{"ab", 2}, {"ko", 1}}}});
        const QStringList differences = gameteam::differences(book(), model);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
        // The rows passed over with Enter hold no counts and must not become lines of the game.
        QCOMPARE(book().games().constFirst().lines.size(), 1);
    }

    // A game the sheets cannot take is told through the desktop, naming the player, the sheet
    // and the column; the form stays open with what was typed, and nothing changed.
    void refusedGameStaysTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        // The sheet is set to 998 at bats before the form opens, and 998 + 4 = 1002 is past the
        // 999 a cell holds.
        QTest::newRow("a season cell past 999")
            << "4"
            << "This would make Ana Garcia's ab on the Batting Stats sheet 1002, and a cell holds "
               "0 to 999. Nothing was changed.";
        // Three Ctrl+Right reach the stolen bases from the at bats, so the count that lacks a name
        // stands in the last sheet's columns. The message counts rows from 1, the model from 0.
        QTest::newRow("counts without a name")
            << "Ctrl+Right Ctrl+Right Ctrl+Right 1 Enter"
            << "Row 1 has counts but no name. Type the player's name, or clear the row's "
               "counts.";
    }
    void refusedGameStaysTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, message);
        // In the grid, row 1 is the first player, column 1 the name and column 2 the at bats. The
        // edits come before the snapshot below, so they are part of the state that must stay
        // unchanged.
        book().grid(SheetKind::Batting).setText(1, 2, QStringLiteral("998"));
        if (message.startsWith(QLatin1String("Row 1")))
            book().grid(SheetKind::Batting).setText(1, 1, QString());
        const QStringList before = workbooktesting::everything(book());
        bool stayed = false;
        QString typed;
        enterGame([&](GameForm &form) {
            if (message.startsWith(QLatin1String("Row 1")))
                form.lines().setText(0, GameLinesModel::NameColumn, QString());
            Keys().play(keys);
            typed = form.lines().text(0, columnOf(form, QStringLiteral("ab")));
            Keys().play(QStringLiteral("Ctrl+Enter"));
            stayed = form.isVisible();
            QCOMPARE(form.lines().text(0, columnOf(form, QStringLiteral("ab"))), typed);
            form.reject();
        });
        QVERIFY(stayed);
        QCOMPARE(shown.desktop->messageTexts(), QStringList{message});
        QCOMPARE(workbooktesting::everything(book()), before);
        QVERIFY(book().games().isEmpty());
    }

    // Ctrl+G on every sheet, and nothing else takes it; the Game menu between Report and
    // Window.
    void gameMenuOnEverySheet()
    {
        for (const SheetKind kind : AllSheetKinds) {
            SheetWindow &sheet = shown.openSheet(kind);
            QStringList menus;
            for (const QMenu *menu : sheet.menus())
                menus << menu->objectName();
            const qsizetype game = menus.indexOf(QStringLiteral("game"));
            // indexOf gives -1 for a missing menu and 0 for the first one, and neither has a menu
            // before it to compare, so both must fail here.
            QVERIFY2(game > 0, qPrintable(menus.join(u',')));
            QCOMPARE(menus.at(game - 1), QStringLiteral("report"));
            QCOMPARE(menus.at(game + 1), QStringLiteral("windowlist"));
            QCOMPARE(sheet.action(QStringLiteral("entergame"))->shortcut(),
                     QKeySequence(Qt::CTRL | Qt::Key_G));
            QVERIFY(sheet.action(QStringLiteral("gamelog")));
            // Qt triggers neither of two actions that share a shortcut in the same window, so a
            // second holder of Ctrl+G would silence the key. shortcuts() includes the alternative
            // keys as well as the first.
            for (const QAction *each : sheet.findChildren<QAction *>())
                if (each->objectName() != QLatin1String("entergame"))
                    QVERIFY2(!each->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_G)),
                             qPrintable(each->objectName()));
            bool opened = false;
            answerGameForm(*shown.desktop, [&](GameForm &form) {
                opened = true;
                form.reject();
            });
            // The key goes to the grid, where the coach's focus is, and has to reach the menu
            // action from there; triggering the action directly would not prove that.
            QTest::keyClick(&sheet.view(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY2(opened, qPrintable(sheet.objectName()));
            // The coach is back on the sheet he came from.
            QCOMPARE(shown.window->mdiArea().activeSubWindow(), &sheet);
        }
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
TALLYHAND_TEST(GameFormTest)
#include "tst_gameform.moc"
