/*
 * Drives a MainWindow over a FakeDesktop, which plays back queued answers to questions and file
 * choices and records in order what was shown. The offer to restore comes during start-up, so a
 * test puts any recovery copy or question handler in place before it calls start(). The exit tests
 * bring the workbook into a saved or unsaved state, leave the program and compare the recorded
 * events. The recovery tests look at the files in the keeper's default folder, which the tests
 * share and init() clears.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "history.h"
#include "iconbar.h"
#include "mainwindow.h"
#include "recoverycopy.h"
#include "recoverykeeper.h"
#include "sheetwindow.h"
#include "teamops.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using workbooktesting::everything;

namespace {

enum class ExitBy { Menu, Icon, Keys, Frame };
// Each value is the index of its button in ExitButtons, so Cancel is 2 in both, and the two lists
// have to keep the same order. Being unscoped, the values pass as plain int answers.
enum ExitAnswer { Save, DontSave, Cancel };

const QStringList ExitButtons{"Save", "Don't Save", "Cancel"};

QString copiesFolder()
{
    return RecoveryKeeper::defaultFolder();
}

QStringList copiesLeft()
{
    return QDir(copiesFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

} // namespace

Q_DECLARE_METATYPE(ExitBy)

// Nothing typed is lost: the question before exit, and the recovery copy offered back at the
// next start.
class UnsavedWorkTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDesktop> desktop;
    // Made from *desktop, so it is declared after it and therefore destroyed before it.
    std::unique_ptr<MainWindow> window;
    QTemporaryDir folder;

    // The main window as the OK button of the opening window makes it.
    void start()
    {
        window = std::make_unique<MainWindow>(*desktop);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    SheetWindow &batting() { return window->sheet(SheetKind::Batting); }

    // The text goes in as key presses on the view rather than through Grid::setText(), so it
    // reaches the grid the way a coach's typing does.
    void typeIntoBatting(const QString &keys)
    {
        batting().grid().setCurrentCell(1, 1);
        QTest::keyClicks(&batting().view(), keys);
    }

    // Runs the exit the way the coach chose; true when the program is ending.
    bool exitBy(ExitBy how, QSignalSpy &confirmed)
    {
        // The first three routes end in the exitConfirmed signal, so success is read from the spy,
        // which must be attached before the call. The frame route gives its result through
        // close(), which returns false when the window refuses to close.
        switch (how) {
        case ExitBy::Menu: batting().action(QStringLiteral("exitmenu"))->trigger(); break;
        case ExitBy::Icon: emit window->iconBar().activated(IconAction::Exit); break;
        case ExitBy::Keys:
            QTest::keyClick(&batting().view(), Qt::Key_X, Qt::ControlModifier);
            break;
        case ExitBy::Frame: return window->close();
        }
        return confirmed.count() == 1;
    }

private slots:
    void init()
    {
        // A copy left by an earlier test would make start() ask about it, and questions.first()
        // would then be the wrong question.
        QDir(copiesFolder()).removeRecursively();
        desktop = std::make_unique<FakeDesktop>();
        // The exit window is confirmed whenever it is shown.
        desktop->modalHandler = [](QDialog &dialog) {
            dialog.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        };
    }
    void cleanup()
    {
        window.reset();
        desktop.reset();
    }

    void exitWithUnsavedChangesAsksFirst_data()
    {
        QTest::addColumn<ExitBy>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooseAFile");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("ends");
        const QString ask = QStringLiteral("ask:Save the changes to this team before you exit?");
        const QString save = QStringLiteral("save:Save Team Stats");
        const QString sure = QStringLiteral("modal:RUSureForm");
        const struct {
            const char *name;
            ExitBy how;
        } ways[] = {{"menu", ExitBy::Menu}, {"icon", ExitBy::Icon}, {"Ctrl+X", ExitBy::Keys}};
        // Four rows for each way give twelve, and the three for the frame make fifteen. The
        // expected events stop at the step that ended the exit: Cancel leaves only the question, a
        // cancelled file choice leaves the question and the file window.
        for (const auto &way : ways) {
            const QByteArray name = way.name;
            QTest::newRow(name + ", save")
                << way.how << int(Save) << true << QStringList{ask, save, sure} << true;
            QTest::newRow(name + ", save cancelled")
                << way.how << int(Save) << false << QStringList{ask, save} << false;
            QTest::newRow(name + ", don't save")
                << way.how << int(DontSave) << false << QStringList{ask, sure} << true;
            QTest::newRow(name + ", cancel")
                << way.how << int(Cancel) << false << QStringList{ask} << false;
        }
        // Closing the main window has no exit window of its own.
        QTest::newRow("frame, save")
            << ExitBy::Frame << int(Save) << true << QStringList{ask, save} << true;
        QTest::newRow("frame, don't save")
            << ExitBy::Frame << int(DontSave) << false << QStringList{ask} << true;
        QTest::newRow("frame, cancel")
            << ExitBy::Frame << int(Cancel) << false << QStringList{ask} << false;
    }
    void exitWithUnsavedChangesAsksFirst()
    {
        QFETCH(ExitBy, how);
        QFETCH(int, answer);
        QFETCH(bool, chooseAFile);
        QFETCH(QStringList, shown);
        QFETCH(bool, ends);
        start();
        typeIntoBatting(QStringLiteral("Casey"));
        const QStringList typed = workbooktesting::work(window->workbook());
        const QString file = folder.filePath(QStringLiteral("mudville.dat"));
        // The folder lasts as long as the test object, so a file saved by an earlier row would
        // still be there and break the exists() check below.
        QFile::remove(file);
        // With nothing queued the file window counts as cancelled, which the rows for a cancelled
        // save rely on.
        if (chooseAFile)
            desktop->saveAnswers.enqueue(file);
        desktop->questionAnswers.enqueue(answer);
        // Drops what start-up and typing recorded, so that the events compared below belong to the
        // exit alone.
        desktop->clearRecords();
        QSignalSpy confirmed(window.get(), &MainWindow::exitConfirmed);

        QCOMPARE(exitBy(how, confirmed), ends);
        QCOMPARE(desktop->events, shown);
        const Question asked = desktop->questions.first();
        QCOMPARE(asked.buttons, ExitButtons);
        QCOMPARE(asked.defaultButton, int(Save));
        QCOMPARE(asked.escapeButton, int(Cancel));
        // chooseAFile also tells whether a save took place: only in those rows is there a file and
        // a clean history. Don't Save ends the program with the changes still marked unsaved.
        QCOMPARE(QFile::exists(file), chooseAFile);
        if (chooseAFile)
            QVERIFY(testfiles::readFile(file).startsWith("Casey\r\n"));
        QCOMPARE(workbooktesting::work(window->workbook()), typed); // nothing else changes
        QCOMPARE(window->workbook().history().isClean(), chooseAFile);
    }

    void exitWithNothingUnsavedIsAsBefore_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing typed") << QString();
        QTest::newRow("saved") << QStringLiteral("save");
        QTest::newRow("typed and undone") << QStringLiteral("undo");
        QTest::newRow("an empty sheet closed") << QStringLiteral("close");
    }
    void exitWithNothingUnsavedIsAsBefore()
    {
        QFETCH(QString, before);
        start();
        if (before == u"save" || before == u"undo")
            typeIntoBatting(QStringLiteral("Casey"));
        if (before == u"save") {
            desktop->saveAnswers.enqueue(folder.filePath(QStringLiteral("mudville.dat")));
            batting().saveTeam();
        }
        // A single undo has to take back all five typed letters and return the history to its
        // clean point, or the exit would ask about saving.
        if (before == u"undo")
            window->workbook().history().undo();
        if (before == u"close")
            window->sheet(SheetKind::Fielding).close();
        desktop->clearRecords();
        QSignalSpy confirmed(window.get(), &MainWindow::exitConfirmed);
        batting().action(QStringLiteral("exitmenu"))->trigger();
        QCOMPARE(desktop->events, QStringList{"modal:RUSureForm"});
        QCOMPARE(confirmed.count(), 1);
    }

    void theQuestionNamesTheTeam()
    {
        start();
        Workbook team;
        team.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Flynn"));
        // SaveTeam() returns a value that tests false on success, hence the negation.
        QVERIFY(!SaveTeam(team, TeamFileName::fromChosenPath(folder.filePath("tigers.dat"))));
        batting().loadTeamFile(folder.filePath(QStringLiteral("tigers.dat")));
        QVERIFY(window->workbook().history().isClean());
        typeIntoBatting(QStringLiteral("Casey"));
        QVERIFY(!window->workbook().history().isClean());
        batting().action(QStringLiteral("exitmenu"))->trigger();
        // The loaded tigers.dat is asked about as TIGERS. A workbook without a team name gets the
        // wording "this team" instead, as in the exit rows above.
        QCOMPARE(desktop->questions.first().text,
                 QStringLiteral("Save the changes to the TIGERS team before you exit?"));
    }

    // A copy left by a program that was killed is offered before any sheet shows, and comes
    // back cell for cell, unsaved; the copy left behind goes either way.
    void aCopyLeftBehindIsOfferedAtTheStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restore") << 0;
        QTest::newRow("discard") << 1;
    }
    void aCopyLeftBehindIsOfferedAtTheStart()
    {
        QFETCH(int, answer);
        Workbook killed;
        workbooktesting::fillAll(killed, QStringLiteral("typed"));
        // Leaving one sheet out makes the restore reproduce a workbook that lacks a sheet, not a
        // full one.
        killed.discardGrid(SheetKind::Fielding);
        killed.setTeamName(QStringLiteral("tigers"));
        killed.setCaption(SheetKind::Batting, QStringLiteral("Batting Stats for the TIGERS Team"));
        QVERIFY(QDir().mkpath(copiesFolder()));
        const QString left =
            QDir(copiesFolder()).filePath(QStringLiteral("20261220-100000-000-1.recovery"));
        QVERIFY(testfiles::writeFile(left, recoverycopy::write(RecoveredWorkbook::of(killed))));

        QStringList sheetsShownWhenAsked;
        // The question comes inside start(), so the handler must be set first. It notes which
        // sheets are visible at that moment; once start() has returned it would be too late to
        // tell.
        desktop->questionHandler = [&](const Question &) {
            for (QWidget *widget : QApplication::allWidgets())
                if (qobject_cast<SheetWindow *>(widget) && widget->isVisible())
                    sheetsShownWhenAsked << widget->objectName();
            return answer;
        };
        start();
        QCOMPARE(desktop->questions.size(), 1);
        const Question asked = desktop->questions.first();
        QCOMPARE(asked.text, QStringLiteral("Tallyhand was closed before the changes to the "
                                            "TIGERS team were saved. Restore them?"));
        QCOMPARE(asked.buttons, (QStringList{"Restore", "Discard"}));
        QCOMPARE(asked.defaultButton, 0);
        QCOMPARE(sheetsShownWhenAsked, QStringList());
        QVERIFY(!QFile::exists(left));

        Workbook &book = window->workbook();
        if (answer == 0) {
            QVERIFY(window->restoredUnsavedWork());
            QCOMPARE(workbooktesting::work(book), workbooktesting::work(killed));
            // Restored work is unsaved and yet cannot be undone: the history has no earlier step
            // to go back to, but it must not report itself clean.
            QVERIFY(!book.history().isClean());
            QVERIFY(!book.history().canUndo());
            // Kept as this program's own copy until it is saved.
            QCOMPARE(copiesLeft().size(), 1);
        } else {
            QVERIFY(!window->restoredUnsavedWork());
            QCOMPARE(workbooktesting::work(book), workbooktesting::work(Workbook()));
            QVERIFY(book.history().isClean());
            QCOMPARE(copiesLeft(), QStringList());
        }
    }

    void aCopyOfAnotherRunningProgramIsNotOffered()
    {
        Workbook running;
        // Plays the other program. Unlike the bare file in the test above, this copy has a living
        // keeper, which is why it must be passed over; the keeper therefore has to outlive
        // start().
        RecoveryKeeper keeper(running);
        running.history().step(QStringLiteral("write"), SheetKind::Batting, [&] {
            running.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Casey"));
        });
        keeper.writeNow();
        start();
        QCOMPARE(desktop->questions.size(), 0);
        QVERIFY(QFile::exists(keeper.copyPath()));
    }

    // The program's own copy is written while changes are unsaved and goes when it ends.
    void theCopyGoesWhenTheProgramEnds()
    {
        start();
        typeIntoBatting(QStringLiteral("Casey"));
        window->unsavedWork().keeper().writeNow();
        QCOMPARE(copiesLeft().size(), 1);
        desktop->questionAnswers.enqueue(DontSave);
        batting().action(QStringLiteral("exitmenu"))->trigger();
        // Destroying the window plays the end of the program. The copy is counted only after this,
        // because triggering the exit leaves the window object alive.
        window.reset();
        QCOMPARE(copiesLeft(), QStringList());
    }
};

TALLYHAND_TEST(UnsavedWorkTest)
#include "tst_unsavedwork.moc"
