/*
 * Opens the team details dialog through the batting sheet's action, works it with key presses sent
 * to the widget that has the focus, and checks what reached the workbook. openDialog() carries the
 * flow: it sets a handler that shows the dialog, runs the test's own steps on it and hands back
 * its result, so checks after the call see the workbook with the dialog done. Every test starts
 * from the same written sheets with an empty undo history, so canUndo() tells whether the dialog
 * wrote a step. The steps must end by closing the dialog.
 */
#include "gameteam.h"
#include "history.h"
#include "shownmainwindow.h"
#include "teamdetails.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Keys as the coach presses them: to whatever has the keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Looked up at each press, because Alt with a letter moves the focus to another field. Without
    // an active window there is no focus widget and the press fails the test.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void type(const QString &text)
{
    // The focus is asked for again at every character: the first one typed on a table cell can
    // open an editor, which then has to receive the rest.
    for (const QChar character : text) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QString(character));
    }
}

// Types into the table's current cell and ends it with Enter, which the table takes in
// once the events queued by it have run.
void typeIntoCell(const QString &text)
{
    type(text);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The same, and one cell right, as in a spreadsheet.
void typeCell(const QString &text)
{
    typeIntoCell(text);
    press(Qt::Key_Right);
}

template<typename Widget>
Widget &child(QDialog &dialog, const char *name)
{
    // Found by type and object name together. A reference cannot stand for a missing widget, so a
    // wrong name ends the whole run instead of one test.
    Widget *widget = dialog.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return *widget;
}

} // namespace

// Team Details from the Game menu, driven with the keyboard: every field written as one undo
// step, Cancel and a refused cell changing nothing, a league's table read through the file
// dialog or its refusal told.
class TeamDetailsDialogTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    // Kept after it is written into the workbook, so that the list test can work out the expected
    // names from it.
    gameteam::Sheets team;
    QTemporaryDir folder;

    Workbook &book() { return shown.window->workbook(); }
    // Parsed anew from the workbook at each call, so it shows the state after an undo or redo.
    TeamDetails details() { return TeamDetails::fromJson(book().teamDetails()); }

    // Opens the dialog from the batting sheet's Game menu and runs `drive` on it, shown and
    // active; the result is the dialog's own.
    int openDialog(const std::function<void(QDialog &)> &drive)
    {
        // Stays -1 if the handler never ran or the dialog never became active, which is neither
        // Accepted (1) nor Rejected (0).
        int result = -1;
        shown.desktop->modalHandler = [&](QDialog &dialog) {
            dialog.show();
            dialog.activateWindow();
            // The key helpers need a focus widget, and there is none until the dialog's window is
            // active. If that does not happen in time, the test's steps are skipped.
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
                return int(QDialog::Rejected);
            drive(dialog);
            // The steps end with a key that closes the dialog. One still open after a second is
            // only warned of here, then hidden so that the run can go on.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000))
                qWarning("Team Details was left open");
            result = dialog.result();
            dialog.hide();
            return result;
        };
        // The handler runs inside this trigger, so the result is set when it returns and the
        // locals the handler refers to are still there.
        shown.openSheet(SheetKind::Batting).action(QStringLiteral("teamdetails"))->trigger();
        return result;
    }

    QString writeFile(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        // Opened without text mode, so line ends reach the disk as given; the league table test
        // compares them. The file is closed on return, before the dialog reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        return path;
    }

private slots:
    void init()
    {
        QVERIFY(shown.open());
        team = gameteam::halfSeason();
        // One more name, on the pitching sheet and without counts, for the rule that a player of
        // any sheet is listed.
        team.of(SheetKind::Pitching) << gameteam::SheetRow{QStringLiteral("Zoe Navarro"), {}};
        gameteam::writeInto(book(), team);
        // Writing the sheets must not count as a step to undo, or the checks that nothing changed
        // would fail.
        book().history().clear();
    }
    void cleanup() { shown.close(); }

    void listsThePlayersAsTheGameFormDoes()
    {
        // The batting sheet's names in row order, then those only another sheet has.
        QStringList expected;
        // A player on several sheets is taken once, at the first place the name appears.
        for (const SheetKind kind : AllSheetKinds)
            for (const gameteam::SheetRow &row : team.of(kind))
                if (!expected.contains(row.name))
                    expected << row.name;
        QStringList listed;
        openDialog([&](QDialog &dialog) {
            const QTableWidget &players = child<QTableWidget>(dialog, "players");
            for (int row = 0; row < players.rowCount(); ++row)
                listed << players.item(row, 0)->text();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Team Details"));
            // The age group has the focus from the start; the next test relies on this when it
            // presses Home without going to a field first.
            QCOMPARE(QApplication::focusWidget(), &child<QComboBox>(dialog, "ageGroup"));
            press(Qt::Key_Escape);
        });
        QCOMPARE(listed, expected);
        // The fixed count keeps two lists that are both empty or both short from passing as equal.
        QCOMPARE(listed.size(), 12);
    }

    void everyFieldByKeyboardIsOneStep()
    {
        const int result = openDialog([&](QDialog &dialog) {
            press(Qt::Key_Home); // from no limits, the last, to ages 7-8
            press(Qt::Key_Down); // ages 9-10
            press(Qt::Key_P, Qt::AltModifier);
            press(Qt::Key_Down); // the guideline and league rules
            press(Qt::Key_F, Qt::AltModifier);
            press(Qt::Key_Up); // 10 fielders
            press(Qt::Key_L, Qt::AltModifier);
            type(QStringLiteral("4"));
            press(Qt::Key_M, Qt::AltModifier);
            type(QStringLiteral("2"));
            // A box checked by its letter shows the press for a moment before it checks.
            for (const auto &[letter, name] :
                 {std::pair{Qt::Key_R, "noSittingTwice"}, std::pair{Qt::Key_S, "benchGoesRound"},
                  std::pair{Qt::Key_B, "pitcherLeavesForGood"},
                  std::pair{Qt::Key_H, "pitcherCatcherRules"}}) {
                press(letter, Qt::AltModifier);
                QTRY_VERIFY2(child<QCheckBox>(dialog, name).isChecked(), name);
            }
            press(Qt::Key_Y, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), &child<QTableWidget>(dialog, "players"));
            // Ana Garcia's row: number, may play, prefers, gender.
            typeCell(QStringLiteral("7"));
            typeCell(QStringLiteral("ss p c"));
            typeCell(QStringLiteral("SS"));
            typeCell(QStringLiteral("f"));
            // The last cell's editor is already closed, so this Enter goes to the dialog and not
            // to a cell.
            press(Qt::Key_Return); // OK
        });
        QCOMPARE(result, int(QDialog::Accepted));

        const TeamDetails saved = details();
        QCOMPARE(saved.ageGroup, QStringLiteral("9-10"));
        QCOMPARE(saved.pitchRules, PitchRules::League);
        QCOMPARE(saved.fielders, 10);
        const PlayingTime &rules = saved.playingTime;
        QCOMPARE(rules.minInnings, 4);
        QCOMPARE(rules.maxAtOnePosition, 2);
        QVERIFY(rules.noSittingTwice);
        QVERIFY(rules.benchGoesRound);
        QVERIFY(rules.pitcherLeavesForGood);
        QVERIFY(rules.pitcherCatcherRules);
        // Only the player given details is kept.
        QCOMPARE(saved.players.size(), 1);
        const PlayerDetails &ana = saved.players.at(0);
        QCOMPARE(ana.name, QStringLiteral("Ana Garcia"));
        QCOMPARE(ana.number, QStringLiteral("7"));
        // SS is bit 5 and P and C are the two lowest bits: 32 + 2 + 1 = 35. The cell was typed as
        // "ss p c", so neither small letters nor the order matter.
        QCOMPARE(ana.positions, FieldPositions(0b100011)); // P, C and SS
        QCOMPARE(ana.prefers, FieldPositions(0b100000));
        QCOMPARE(ana.gender, Gender::Female);

        // One step: one undo brings back no details at all, one redo all of them.
        book().history().undo();
        QCOMPARE(book().teamDetails(), QJsonObject());
        book().history().redo();
        QCOMPARE(details(), saved);
    }

    void cancelChangesNothing()
    {
        // The number of fielders is changed before Escape, so this shows that a field is not
        // written to the workbook as it changes, only on OK.
        openDialog([&](QDialog &) {
            press(Qt::Key_F, Qt::AltModifier);
            press(Qt::Key_Up);
            press(Qt::Key_Escape);
        });
        QCOMPARE(book().teamDetails(), QJsonObject());
        QVERIFY(!book().history().canUndo());
    }

    void okWithoutChangeIsNoStep()
    {
        // Details that equal those already there are not written: the workbook keeps its empty
        // object instead of one filled with defaults.
        openDialog([&](QDialog &) { press(Qt::Key_Return); });
        QCOMPARE(book().teamDetails(), QJsonObject());
        QVERIFY(!book().history().canUndo());
    }

    void aCellThatCannotBeKeptIsRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        // The columns are number 1, may play 2, prefers 3 and gender 4, after the name in 0. Four
        // digits are one more than a number may have.
        QTest::newRow("number") << 1 << "1234"
                                << "The number of Ana Garcia is up to three "
                                   "digits, not 1234.";
        // P is a good position, so the message must name only DH, the part that is refused.
        QTest::newRow("position") << 2 << "P DH"
                                  << "DH is no position (Ana Garcia): write them as P C 1B 2B 3B "
                                     "SS LF CF RF OF.";
        QTest::newRow("gender") << 4 << "X"
                                << "The gender of Ana Garcia is F, M or nothing.";
    }
    void aCellThatCannotBeKeptIsRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        openDialog([&](QDialog &dialog) {
            press(Qt::Key_Y, Qt::AltModifier);
            // Alt+Y lands on column 1, so column 1 needs no move and column 4 needs three.
            for (int move = 1; move < column; ++move)
                press(Qt::Key_Right);
            typeIntoCell(typed);
            // The Enter inside typeIntoCell() only ended the cell; this second one is the OK that
            // checks it.
            press(Qt::Key_Return); // OK, refused
            QVERIFY(dialog.isVisible());
            QCOMPARE(shown.desktop->messageTexts(), QStringList{told});
            const QTableWidget &players = child<QTableWidget>(dialog, "players");
            // After the refusal the current cell and the keyboard are back at the entry, ready to
            // be corrected.
            QCOMPARE(players.currentColumn(), column);
            QCOMPARE(QApplication::focusWidget(), &players);
            // The refused OK left the dialog open, so Escape has to close it; nothing of the entry
            // may reach the workbook.
            press(Qt::Key_Escape);
        });
        QCOMPARE(book().teamDetails(), QJsonObject());
    }

    void aLeagueTableIsReadAndKept()
    {
        const QByteArray csv = "age group,most pitches a day,rest 0 days,rest 1 day\r\n"
                               "9-10,60,1-30,31+\r\n";
        // The file has to be waiting before the dialog opens, since choosing the last entry of the
        // list asks for it at once.
        shown.desktop->openAnswers.enqueue(writeFile("league.csv", csv));
        openDialog([&](QDialog &dialog) {
            press(Qt::Key_P, Qt::AltModifier);
            press(Qt::Key_End); // a league table...
            QCOMPARE(child<QComboBox>(dialog, "pitchRules").currentIndex(), 2);
            QCOMPARE(child<QLabel>(dialog, "tableName").text(),
                     QStringLiteral("The table of league.csv."));
            press(Qt::Key_Return);
        });
        QCOMPARE(shown.desktop->openRequests.size(), 1);
        QCOMPARE(details().pitchRules, PitchRules::Table);
        // The table is kept as its whole text, down to the line ends, and not just as a path to
        // the file.
        QCOMPARE(details().pitchRulesTable, QString::fromUtf8(csv));
    }

    void aRefusedTableIsToldAndLeavesTheRules()
    {
        // "lots" stands where a number of pitches belongs, which makes the table unreadable.
        shown.desktop->openAnswers.enqueue(
            writeFile("bad.csv", "age group,most pitches a day\n9-10,lots\n"));
        openDialog([&](QDialog &dialog) {
            press(Qt::Key_P, Qt::AltModifier);
            press(Qt::Key_End);
            // The list goes back to the entry it had before, the first, and the message names the
            // file.
            QCOMPARE(child<QComboBox>(dialog, "pitchRules").currentIndex(), 0);
            QCOMPARE(shown.desktop->messages.size(), 1);
            QVERIFY2(shown.desktop->messages.at(0).text.contains(QLatin1String("bad.csv")),
                     qPrintable(shown.desktop->messages.at(0).text));
            // OK after the refusal finds nothing changed, so the rules stay the guideline and no
            // undo step is made.
            press(Qt::Key_Return);
        });
        QCOMPARE(details().pitchRules, PitchRules::Guideline);
        QVERIFY(!book().history().canUndo());
    }
};

TALLYHAND_TEST(TeamDetailsDialogTest)
#include "tst_teamdetailsdialog.moc"
