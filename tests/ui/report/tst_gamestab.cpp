#include "fakedesktop.h"
#include "gameops.h"
#include "history.h"
#include "mainwindow.h"
#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ann bats in both games, Bo in the second; the numbers are worked out by hand below.
Game game(int day, const QString &opponent, int runsFor, int runsAgainst,
          const QList<std::pair<QString, std::array<int, 5>>> &batters)
{
    Game played;
    played.date = QDate(2026, 5, day);
    played.opponent = opponent;
    played.runsFor = runsFor;
    played.runsAgainst = runsAgainst;
    for (const auto &[name, counts] : batters) {
        GameLine line;
        line.name = name;
        // at bats, singles, doubles, triples, home runs
        for (std::size_t column = 0; column < counts.size(); ++column)
            line.values[column] = counts[column];
        played.lines << line;
    }
    return played;
}

const Game FirstGame = game(2, QStringLiteral("Bears"), 5, 3, {{"Ann", {4, 2, 0, 0, 0}}});
const Game SecondGame =
    game(9, QStringLiteral("Cubs"), 1, 6, {{"Ann", {3, 0, 0, 0, 1}}, {"Bo", {4, 1, 1, 0, 0}}});
const Game ThirdGame = game(5, QStringLiteral("Lions"), 2, 2, {{"Bo", {3, 0, 0, 0, 0}}});

QStringList tableRow(const QTableWidget &table, int row)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return cells;
}

QString pdfText(const QString &path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess tool;
    tool.start(pdftotext, {path, QStringLiteral("-")});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// The season report's Games tab as the coach uses it: it follows the log as the other tabs
// follow the sheets (read once the changes pause, nothing while hidden), a player is chosen
// with the keyboard and the exports carry him, and with no game it says so in words.
class GamesTabTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    QTemporaryDir folder;

    Workbook &book() { return shown.window->workbook(); }
    SeasonReportWindow *openGamesTab()
    {
        shown.window->sheet(SheetKind::Batting).action(QStringLiteral("seasonreport"))->trigger();
        SeasonReportWindow *report = seasonReportOf(*shown.window);
        if (!report || !QTest::qWaitForWindowExposed(report))
            return nullptr;
        report->tabs().setCurrentWidget(report->findChild<QWidget *>(QStringLiteral("games")));
        return report;
    }
    template<class Widget>
    Widget *child(SeasonReportWindow *report, const char *name)
    {
        return report->findChild<Widget *>(QLatin1String(name));
    }

private slots:
    void init() { QVERIFY(shown.open()); }
    void cleanup() { shown.close(); }

    void followsTheLogOnceTheChangesPause()
    {
        SeasonReportWindow *report = openGamesTab();
        QVERIFY(report);
        QSignalSpy refreshed(report, &SeasonReportWindow::refreshed);
        for (const Game &each : {FirstGame, SecondGame, ThirdGame})
            QVERIFY(!AddGame(book(), each));
        QCOMPARE(refreshed.count(), 0);

        auto *log = child<QTableWidget>(report, "gamelog");
        QTRY_COMPARE(log->rowCount(), 4); // three games and the record
        QCOMPARE(refreshed.count(), 1);
        // In the order played: the 2nd, the 5th, the 9th of May.
        QCOMPARE(tableRow(*log, 0), (QStringList{"1", "2026-05-02", "Bears", "H", "5–3", "W"}));
        QCOMPARE(tableRow(*log, 1), (QStringList{"2", "2026-05-05", "Lions", "H", "2–2", "T"}));
        QCOMPARE(tableRow(*log, 2), (QStringList{"3", "2026-05-09", "Cubs", "H", "1–6", "L"}));
        QCOMPARE(tableRow(*log, 3), (QStringList{"", "", "Record", "", "8–11", "1–1–1"}));
        QCOMPARE(child<QLabel>(report, "gamerecord")->text(),
                 QStringLiteral("Record: 1 won, 1 lost, 1 tied. Runs: 8 for, 11 against."));

        // Taking a game back is one step, and the tab follows it.
        book().history().undo();
        QTRY_COMPARE(log->rowCount(), 3);

        // Hidden, the report reads nothing; shown again, it shows the log as it is.
        report->hide();
        const qsizetype before = refreshed.count();
        book().history().redo();
        QTest::qWait(SeasonReportWindow::RefreshDelayMs * 3);
        QCOMPARE(refreshed.count(), before);
        QCOMPARE(log->rowCount(), 3);
        report->show();
        QCOMPARE(log->rowCount(), 4);
    }

    // Alt+Y goes to the player chooser; Down chooses Ann, the first player the log names.
    // Ann: 2 singles in 4 at bats, then a home run in 3: 3 hits in 7, 6 total bases.
    void aPlayerIsChosenWithTheKeys()
    {
        for (const Game &each : {FirstGame, SecondGame})
            QVERIFY(!AddGame(book(), each));
        SeasonReportWindow *report = openGamesTab();
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        auto *chooser = child<QComboBox>(report, "gameplayer");
        QCOMPARE(chooser->currentText(), QStringLiteral("Team"));
        QTest::keyClick(report, Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), chooser);
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentText(), QStringLiteral("Ann"));

        auto *batting = child<QTableWidget>(report, "playerbatting");
        QTRY_COMPARE(child<QLabel>(report, "playerbattingtitle")->text(),
                     QStringLiteral("Ann: batting, the last five games beside the season"));
        QCOMPARE(tableRow(*batting, 1).mid(0, 4), (QStringList{"Logged games", "2", "7", "3"}));
        QCOMPARE(tableRow(*batting, 1).mid(11), (QStringList{"0.429", "0.429", "0.857", "1.286"}));
        QCOMPARE(child<QChartView>(report, "rateschart")->chart()->title(),
                 QStringLiteral("Ann: AVG, OBP and SLG game by game"));
        // Ann never pitched: no table of pitching for her.
        QVERIFY(!child<QTableWidget>(report, "playerpitching")->isVisibleTo(report));

        // The window's exports carry the one chosen; the Report menu's, the team.
        const QString chosen = folder.filePath(QStringLiteral("ann.pdf"));
        shown.desktop->saveAnswers.enqueue(chosen);
        child<QPushButton>(report, "exportpdf")->click();
        const QString team = folder.filePath(QStringLiteral("team.pdf"));
        shown.desktop->saveAnswers.enqueue(team);
        shown.window->sheet(SheetKind::Batting).action(QStringLiteral("exportpdf"))->trigger();
        const QString annText = pdfText(chosen);
        if (annText.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(annText.contains(QLatin1String("Ann: game by game")), qPrintable(annText));
        QVERIFY(pdfText(team).contains(QLatin1String("Team: game by game")));
    }

    void noGameSaysSoInWords()
    {
        SeasonReportWindow *report = openGamesTab();
        QVERIFY(report);
        auto *none = child<QLabel>(report, "gamesnone");
        QTRY_VERIFY(none->isVisible());
        QVERIFY(none->text().startsWith(QLatin1String("No game has been logged yet.")));
        for (const char *chart : {"runschart", "rateschart"})
            QVERIFY2(!child<QChartView>(report, chart)->isVisible(), chart);
        QVERIFY(!child<QTableWidget>(report, "gamelog")->isVisible());

        // The first game logged brings the log up, the sentence goes.
        QVERIFY(!AddGame(book(), FirstGame));
        QTRY_VERIFY(child<QTableWidget>(report, "gamelog")->isVisible());
        QVERIFY(!none->isVisible());
        QVERIFY(child<QChartView>(report, "runschart")->isVisible());
    }
};

TALLYHAND_TEST(GamesTabTest)
#include "tst_gamestab.moc"
