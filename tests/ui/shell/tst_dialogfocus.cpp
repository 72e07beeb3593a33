#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "modalanswers.h"
#include "qtdesktop.h"
#include "seasonreportof.h"
#include "sheetwindow.h"
#include "teamfilename.h"
#include "teamops.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// How a coach answers one dialog, and the dialog he expects (nothing: either of two).
struct Answer {
    enum Kind { Accept, Reject, Yes, FileName, Text } kind;
    const char *dialog;
    const char *typed = ""; // the file name (in the test's folder) or the text
};

// A command of a sheet and the real dialogs it opens, answered in turn, with the cell the
// coach is on before and the cell the command leaves him on.
struct DialogFlow {
    const char *name;
    SheetKind sheet;
    QPoint before; // row, column
    const char *command;
    QList<Answer> answers;
    QPoint after;
    // Files or versions the flow needs, made before it starts.
    void (*prepare)(MainWindow &window, const QString &folder) = nullptr;
};

QString inFolder(const QString &folder, const char *name)
{
    return folder + u'/' + QLatin1String(name);
}

ModalAnswers::Answer modalAnswer(const Answer &answer, const QString &folder)
{
    switch (answer.kind) {
    case Answer::Accept: return ModalAnswers::accept();
    case Answer::Reject: return ModalAnswers::reject();
    case Answer::Yes: return ModalAnswers::press(QMessageBox::Yes);
    case Answer::FileName: return ModalAnswers::typeFileName(inFolder(folder, answer.typed));
    case Answer::Text: return ModalAnswers::typeText(QLatin1String(answer.typed));
    }
    return ModalAnswers::reject();
}

void writeEmptyFile(MainWindow &, const QString &folder)
{
    QVERIFY(testfiles::writeFile(inFolder(folder, "empty.dat"), {}));
}

void writeSeasonFile(MainWindow &, const QString &folder)
{
    QVERIFY(testfiles::writeFile(inFolder(folder, "season.csv"), "Name,AB,H\r\nAnn,3,1\r\n"));
    // Counts for every sheet: the import makes the three sheets not open yet.
    QVERIFY(testfiles::writeFile(inFolder(folder, "everysheet.csv"),
                                 "Name,AB,PO,IP,SB\r\nAnn,3,1,2,1\r\n"));
}

// Two saves of the team with different cells: the first file is kept as an earlier version.
void keepAnEarlierVersion(MainWindow &window, const QString &folder)
{
    Workbook &book = window.workbook();
    const TeamFileName file = TeamFileName::fromChosenPath(inFolder(folder, "tigers.dat"));
    book.setTeamName(file.baseName());
    book.setTeamFile(file.filePath());
    book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Ana"));
    QVERIFY(!SaveTeam(book, file));
    book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Beto"));
    QVERIFY(!SaveTeam(book, file));
}

const std::vector<DialogFlow> &dialogFlows()
{
    using enum Answer::Kind;
    const char *fileDialog = "QFileDialog";
    const char *messageBox = "QMessageBox";
    // clang-format off
    static const std::vector<DialogFlow> flows = {
        {"load", SheetKind::Batting, {5, 3}, "loadteam",
         {{FileName, fileDialog, "tigers.dat"}}, {1, 1}},
        {"load cancelled", SheetKind::Fielding, {4, 2}, "loadd",
         {{Reject, fileDialog}}, {1, 1}},
        {"load of an empty file, its error told", SheetKind::Stolen, {3, 2}, "loadsb",
         {{FileName, fileDialog, "empty.dat"}, {Accept, messageBox}}, {1, 1}, writeEmptyFile},
        {"save over a file, replacing it", SheetKind::Batting, {6, 2}, "saveteam",
         {{FileName, fileDialog, "tigers.dat"}, {Yes, messageBox}}, {6, 2}},
        {"save to another name, its team file replaced", SheetKind::Pitching, {2, 4}, "saveera",
         {{FileName, fileDialog, "tigers.txt"}, {Yes, messageBox}}, {2, 4}},
        {"save cancelled", SheetKind::Fielding, {7, 2}, "saved",
         {{Reject, fileDialog}}, {7, 2}},
        // The print dialog where a printer is installed, else the message that none is.
        {"print", SheetKind::Batting, {5, 2}, "printteam",
         {{Reject, nullptr}}, {5, 2}},
        {"add to field", SheetKind::Batting, {2, 2}, "additem",
         {{Text, "QInputDialog", "5"}}, {2, 2}},
        {"add to field beyond 999, its error told", SheetKind::Fielding, {2, 3}, "ADDITEM",
         {{Text, "QInputDialog", "1000"}, {Accept, messageBox}}, {2, 3}},
        {"restore an earlier version", SheetKind::Batting, {8, 2}, "restoreversion",
         {{Accept, "VersionDialog"}}, {1, 1}, keepAnEarlierVersion},
        {"restore with no earlier version, told so", SheetKind::Stolen, {8, 2}, "restoreversion",
         {{Accept, messageBox}}, {8, 2}},
        {"export the sheet as CSV", SheetKind::Pitching, {4, 5}, "exportcsv",
         {{FileName, fileDialog, "era.csv"}}, {4, 5}},
        {"import stats through the preview", SheetKind::Batting, {4, 3}, "importstats",
         {{FileName, fileDialog, "season.csv"}, {Accept, "ImportStatsDialog"}}, {4, 3},
         writeSeasonFile},
        {"import stats onto sheets not made yet", SheetKind::Batting, {6, 4}, "importstats",
         {{FileName, fileDialog, "everysheet.csv"}, {Accept, "ImportStatsDialog"}}, {6, 4},
         writeSeasonFile},
        {"import stats of a file that cannot be imported, told", SheetKind::Fielding, {2, 2},
         "importstats", {{FileName, fileDialog, "empty.dat"}, {Accept, messageBox}}, {2, 2},
         writeEmptyFile},
        {"export as a spreadsheet", SheetKind::Pitching, {5, 2}, "exportxlsx",
         {{FileName, fileDialog, "team.xlsx"}}, {5, 2}},
        {"export the report as HTML", SheetKind::Stolen, {3, 3}, "exporthtml",
         {{FileName, fileDialog, "season.html"}}, {3, 3}},
        {"about", SheetKind::Fielding, {9, 4}, "about",
         {{Accept, "AboutForm"}}, {9, 4}},
    };
    // clang-format on
    return flows;
}

QPoint cellOf(const Grid &grid)
{
    return {grid.row(), grid.column()};
}

} // namespace

// After every dialog of a command has closed, under the real desktop and its real dialogs, the
// main window is active and the keyboard is in the grid of the sheet the command came from, on
// the cell the command leaves the coach on, so the next key he types lands there. Also where
// the window manager hands the keyboard to another window as each dialog goes.
class DialogFocusTest : public QObject
{
    Q_OBJECT

    QtDesktop desktop;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QWidget> elsewhere;
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init()
    {
        QFile::remove(QStringLiteral("pennant.ini"));
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>(desktop);
        window->resize(1000, 700);
        window->show();
        elsewhere = std::make_unique<QWidget>();
        elsewhere->setWindowTitle(QStringLiteral("another program"));
        elsewhere->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Workbook team; // a whole team file, with no players
        QVERIFY(
            !SaveTeam(team, TeamFileName::fromChosenPath(inFolder(folder->path(), "tigers.dat"))));
    }
    void cleanup()
    {
        elsewhere.reset();
        window.reset();
        folder.reset();
    }

    void sheetCommandEndsInItsGrid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("keyboardElsewhere");
        for (std::size_t index = 0; index < dialogFlows().size(); ++index) {
            QTest::addRow("%s", dialogFlows().at(index).name) << int(index) << false;
            QTest::addRow("%s, the keyboard handed elsewhere", dialogFlows().at(index).name)
                << int(index) << true;
        }
    }
    void sheetCommandEndsInItsGrid()
    {
        QFETCH(int, index);
        QFETCH(bool, keyboardElsewhere);
        const DialogFlow &flow = dialogFlows().at(std::size_t(index));
        if (flow.prepare)
            flow.prepare(*window, folder->path());
        SheetWindow &sheet = window->sheet(flow.sheet);
        window->showSheet(flow.sheet);
        sheet.grid().setCurrentCell(flow.before.x(), flow.before.y());
        QTRY_COMPARE(QApplication::focusWidget(), &sheet.view());
        QList<ModalAnswers::Answer> script;
        for (const Answer &answer : flow.answers)
            script << modalAnswer(answer, folder->path());
        const ModalAnswers answers(script, keyboardElsewhere ? elsewhere.get() : nullptr);

        QAction *command = sheet.action(QLatin1String(flow.command));
        QVERIFY(command);
        command->trigger();

        QCOMPARE(answers.answered(), int(flow.answers.size()));
        for (int shown = 0; shown < flow.answers.size(); ++shown)
            if (const char *dialog = flow.answers.at(shown).dialog)
                QCOMPARE(answers.classNames().at(shown), QLatin1String(dialog));
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QTRY_COMPARE(QApplication::focusWidget(), &sheet.view());
        QCOMPARE(window->mdiArea().activeSubWindow(), &sheet);
        QCOMPARE(cellOf(sheet.grid()), flow.after);
        QCOMPARE(sheet.view().currentIndex(), sheet.grid().index(flow.after.x(), flow.after.y()));

        // The coach's next key lands in that cell.
        const QString typed = sheet.grid().currentText() + u'7';
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(sheet.grid().currentText(), typed);
    }

    void reportExportEndsInTheReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("PDF") << "exportpdf"
                             << "season.pdf";
        QTest::newRow("HTML") << "exporthtml"
                              << "season.html";
    }
    // The report's own exports give the keyboard back to the report, on the button pressed.
    void reportExportEndsInTheReport()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        window->sheet(SheetKind::Batting).action(QStringLiteral("seasonreport"))->trigger();
        SeasonReportWindow *report = seasonReportOf(*window);
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        auto *pressed = report->findChild<QPushButton *>(button);
        QVERIFY(pressed);
        pressed->setFocus();
        const QString path = QDir(folder->path()).filePath(file);
        const ModalAnswers answers({ModalAnswers::typeFileName(path)}, elsewhere.get());

        pressed->click();

        QCOMPARE(answers.answered(), 1);
        QVERIFY(QFile::exists(path));
        QTRY_COMPARE(QApplication::activeWindow(), report);
        QTRY_COMPARE(QApplication::focusWidget(), pressed);
    }
};

TALLYHAND_TEST(DialogFocusTest)
#include "tst_dialogfocus.moc"
