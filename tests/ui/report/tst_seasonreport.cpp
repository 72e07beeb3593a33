/*
 * Drives the season report from typed cells to what its window, its exported files and its print
 * command give back. typeTeam writes a small fixed team into the workbook, trigger fires a sheet's
 * menu action, and tableRow and runTool turn a table row or an outside tool's output into text to
 * compare. init opens the main window afresh and cleanup closes it, while the temporary folder
 * lasts as long as the suite object, so the tests write under different file names. Answers to
 * save and print questions are queued on the fake desktop before the action that asks for them.
 * The report catches up with edits from the event loop, so checks on a visible window wait for it.
 */
#include "fakedesktop.h"
#include "grid.h"
#include "gridview.h"
#include "mainwindow.h"
#include "reportexports.h"
#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two batters and a pitcher, their numbers worked out by hand below.
void typeTeam(Workbook &book)
{
    // The kinds of hit add up to the hits for both batters (8+2+1+1 = 12 and 7+2+0+0 = 9), so the
    // report has nothing to mark until a test changes one of them.
    Grid &batting = book.grid(SheetKind::Batting);
    // name, ab, hits, 1b, 2b, 3b, hr, bb, ko, rbi, runs
    const QStringList ruth{"Babe Ruth", "40", "12", "8", "2", "1", "1", "5", "7", "9", "6"};
    // The comma and the quotes in this name are what the CSV and HTML exports have to escape.
    const QStringList gehrig{
        "Lou, \"Iron Horse\"", "35", "9", "7", "2", "0", "0", "3", "10", "4", "5"};
    // Column 0 holds the row's number, so the texts start at column 1 and list index column - 1.
    // One loop serves both batters, which needs their lists to be equally long.
    for (int column = 1; column <= ruth.size(); ++column) {
        batting.setText(1, column, ruth.at(column - 1));
        batting.setText(2, column, gehrig.at(column - 1));
    }
    Grid &pitching = book.grid(SheetKind::Pitching);
    // name, ip, hits, bb, so, er, won, loss, save
    const QStringList young{"Cy Young", "40", "30", "10", "35", "7", "5", "3", "1"};
    for (int column = 1; column <= young.size(); ++column)
        pitching.setText(1, column, young.at(column - 1));
    book.setTeamName(QStringLiteral("sox"));
}

// A cell without an item gives an empty text, so the list has one entry per column and an index
// into it is the table's column.
QStringList tableRow(const QTableWidget &table, int row)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return cells;
}

// Returns what the tool wrote to standard output. A tool that does not start gives an empty
// string, just as one that prints nothing, so callers judge a run by the text alone.
QString runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted())
        return {};
    tool.write(input);
    // A tool that reads its standard input to the end would wait for more until this channel is
    // closed.
    tool.closeWriteChannel();
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// The season report as a coach reaches it: the Report menu of every sheet, the window that
// follows the workbook, and the exports a spreadsheet, a PDF reader and a browser open.
class SeasonReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and once more for each data
    // row, so no typed team is carried from one test to the next.
    void init();
    void cleanup();
    void reportMenuOnEverySheet_data();
    void reportMenuOnEverySheet();
    void opensOnTheSheetItCameFrom();
    void followsTheWorkbook();
    void hitsThatDisagreeAreMarkedWithAFootnote();
    void burstOfKeysReadOnce();
    void offTheScreenReadsNothing_data();
    void offTheScreenReadsNothing();
    void refillsOnlyWhatChanged();
    void csvExportHoldsTheSheetAsShown();
    void pdfExportCanBeRead();
    void htmlExportIsOneValidPage();
    void failedExportNamesTheFile();
    void printsThroughTheDesktop();

private:
    ShownMainWindow shown;
    QTemporaryDir folder;
    // The macro returns from this helper only, so after a missing action the calling test still
    // runs on to its own checks.
    void trigger(SheetKind kind, const QString &name)
    {
        QAction *action = shown.window->sheet(kind).action(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }
};

void SeasonReportTest::init()
{
    QVERIFY(shown.open());
}

void SeasonReportTest::cleanup()
{
    shown.close();
}

void SeasonReportTest::reportMenuOnEverySheet_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::newRow("batting") << SheetKind::Batting;
    QTest::newRow("fielding") << SheetKind::Fielding;
    QTest::newRow("pitching") << SheetKind::Pitching;
    QTest::newRow("stolen bases") << SheetKind::Stolen;
}

// The Report menu is looked up by its place, fourth from the end, because the number of menus
// before it differs between the sheets.
void SeasonReportTest::reportMenuOnEverySheet()
{
    QFETCH(SheetKind, kind);
    SheetWindow &sheet = shown.openSheet(kind);
    const QList<QMenu *> &menus = sheet.menus();
    // Guards the index below: with fewer than four menus, size - 4 would be negative.
    QCOMPARE(menus.size() >= 4, true);
    QCOMPARE(menus.at(menus.size() - 4)->objectName(), QStringLiteral("report"));
    QCOMPARE(menus.at(menus.size() - 4)->title(), QStringLiteral("&Report"));
    QStringList items;
    // Each item becomes name=text=shortcut, and one without a shortcut ends in "=". Comparing the
    // whole list makes an added, renamed or moved item fail too.
    for (QAction *item : menus.at(menus.size() - 4)->actions())
        items << item->objectName() + u'=' + item->text() + u'=' + item->shortcut().toString();
    QCOMPARE(items,
             (QStringList{
                 "seasonreport=Season &Report=Ctrl+R", "exportcsv=Export Sheet as &CSV...=",
                 "exportxlsx=Export Sheet as &Spreadsheet...=",
                 "exportpdf=Export Report as &PDF...=", "exporthtml=Export Report as &HTML...="}));
}

// Goes through the shortcut on the sheet's view instead of the action, so the key binding is
// covered as well.
void SeasonReportTest::opensOnTheSheetItCameFrom()
{
    shown.openSheet(SheetKind::Pitching);
    QTest::keyClick(&shown.window->sheet(SheetKind::Pitching).view(), Qt::Key_R,
                    Qt::ControlModifier);
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(report);
    QVERIFY(report->isVisible());
    // Tabs count from 0, so 2 is the third one, the pitching sheet's.
    QCOMPARE(report->tabs().currentIndex(), 2);
    QCOMPARE(report->tabs().count(), 6); // the four sheets, the leaders and the games
}

// The numbers are worked out by hand: Ruth 12 hits in 40 at bats, 5 walks, 19 total bases;
// Gehrig 9 in 35, 3 walks, 11 total bases; together 21 in 75, 8 walks, 30 total bases.
void SeasonReportTest::followsTheWorkbook()
{
    // The report is opened before anything is typed, so the rows below can only come from its
    // following the edits.
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(report);
    typeTeam(shown.window->workbook());
    auto *batting = report->findChild<QTableWidget *>(QStringLiteral("batting"));
    QVERIFY(batting);
    // Two batters and the team's row. The table is filled later from the event loop, so a plain
    // compare right after typing would still see the old rows.
    QTRY_COMPARE(batting->rowCount(), 3);
    // The values are searched for anywhere in the row, so the order of the columns is free; only
    // the name has to come first.
    const QStringList ruth = tableRow(*batting, 0);
    QCOMPARE(ruth.at(0), QStringLiteral("Babe Ruth"));
    QVERIFY2(ruth.contains(QStringLiteral("0.300")), qPrintable(ruth.join(u'|'))); // 12/40
    QVERIFY2(ruth.contains(QStringLiteral("0.378")), qPrintable(ruth.join(u'|'))); // 17/45
    QVERIFY2(ruth.contains(QStringLiteral("0.475")), qPrintable(ruth.join(u'|'))); // 19/40
    QVERIFY2(ruth.contains(QStringLiteral("0.853")), qPrintable(ruth.join(u'|'))); // 17/45+19/40
    // The team's row comes after the players, at index 2. Its on-base figure adds up the parts,
    // (21+8)/(75+8) = 29/83, and is no mean of the players' percentages.
    const QStringList team = tableRow(*batting, 2);
    QVERIFY2(team.contains(QStringLiteral("0.280")), qPrintable(team.join(u'|'))); // 21/75
    QVERIFY2(team.contains(QStringLiteral("0.349")), qPrintable(team.join(u'|'))); // 29/83
    QVERIFY2(team.contains(QStringLiteral("0.400")), qPrintable(team.join(u'|'))); // 30/75

    // 7 earned runs in 40 innings at 6 innings a game: 1.05; WHIP 40/40.
    auto *pitching = report->findChild<QTableWidget *>(QStringLiteral("pitching"));
    // No wait is needed here, as the refresh that filled the batting table has read this sheet
    // too. The earned run average is 7*6/40 = 1.05 and WHIP is (30+10)/40 = 1.00.
    const QStringList young = tableRow(*pitching, 0);
    QVERIFY2(young.contains(QStringLiteral("1.05")), qPrintable(young.join(u'|')));
    QVERIFY2(young.contains(QStringLiteral("1.00")), qPrintable(young.join(u'|')));
    QStringList headings;
    for (int column = 0; column < pitching->columnCount(); ++column)
        headings << pitching->horizontalHeaderItem(column)->text();
    // The strikeout heading has to name the same six innings that the earned run average is worked
    // out with.
    QVERIFY2(headings.contains(QStringLiteral("K/6")), qPrintable(headings.join(u'|')));

    // Only the name and the at bats are cleared; the hits and the rest stay in the sheet. The
    // check therefore asks just that the old name leaves the second row, whatever stands there
    // afterwards.
    shown.window->workbook().grid(SheetKind::Batting).setText(2, 1, QString());
    shown.window->workbook().grid(SheetKind::Batting).setText(2, 2, QString());
    QTRY_VERIFY(tableRow(*batting, 1).at(0) != QStringLiteral("Lou, \"Iron Horse\""));
}

// Ruth's 13 hits against 12 kinds of hit: the window and the PDF mark him and say why.
void SeasonReportTest::hitsThatDisagreeAreMarkedWithAFootnote()
{
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(report);
    typeTeam(shown.window->workbook());
    auto *batting = report->findChild<QTableWidget *>(QStringLiteral("batting"));
    auto *footnote = report->findChild<QLabel *>(QStringLiteral("battingfootnote"));
    QVERIFY(batting && footnote);
    QTRY_COMPARE(batting->rowCount(), 3);
    // isHidden tells whether the label itself was hidden. isVisible would also be false when a
    // parent, such as a tab that is not in front, is not showing.
    QVERIFY(footnote->isHidden());

    // Column 3 holds the hits. The team's row is marked along with Ruth, its sums being 22 hits
    // against 21 kinds, while Gehrig's row stays unmarked.
    shown.window->workbook().grid(SheetKind::Batting).setText(1, 3, QStringLiteral("13"));
    QTRY_COMPARE(tableRow(*batting, 0).at(0), QStringLiteral("Babe Ruth *"));
    QCOMPARE(tableRow(*batting, 1).at(0), QStringLiteral("Lou, \"Iron Horse\""));
    QCOMPARE(tableRow(*batting, 2).at(0), QStringLiteral("Team *"));
    QVERIFY(!footnote->isHidden());
    QVERIFY2(footnote->text().startsWith(QLatin1String("* The hits and the kinds of hit")),
             qPrintable(footnote->text()));

    // The queued path answers the export's save question, so it has to be there before the action
    // is triggered.
    const QString path = folder.filePath(QStringLiteral("marked.pdf"));
    shown.desktop->saveAnswers.enqueue(path);
    trigger(SheetKind::Batting, QStringLiteral("exportpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Skipping ends the test here, with the checks on the window already made; only the look into
    // the PDF depends on the tool.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // The "-" makes pdftotext write to standard output, which is what runTool returns.
    const QString text = runTool(pdftotext, {path, QStringLiteral("-")});
    for (const char *wanted : {"Babe Ruth *", "The hits and the kinds of hit"})
        QVERIFY2(text.contains(QLatin1String(wanted)), wanted);
}

// Keys typed before the event loop runs are read together, once, and the report then shows
// what they made: "4" then "0" into Ruth's at bats, 12 hits in 40.
void SeasonReportTest::burstOfKeysReadOnce()
{
    typeTeam(shown.window->workbook());
    Grid &batting = shown.window->workbook().grid(SheetKind::Batting);
    // Clearing the at bats before the report opens keeps 0.300 out of its first fill, so the value
    // can only appear through the keys typed below.
    batting.setText(1, 2, QString());
    SheetWindow &sheet = shown.openSheet(SheetKind::Batting);
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // The spy starts after the window is exposed, so the fill made on opening is not counted.
    QSignalSpy refreshed(report, &SeasonReportWindow::refreshed);
    batting.setCurrentCell(1, 2);
    // keyClick delivers its events directly, without a turn of the event loop in between, so both
    // digits reach the cell before a delayed refresh can run.
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_0})
        QTest::keyClick(&sheet.view(), key);
    QCOMPARE(batting.text(1, 2), QStringLiteral("40"));
    // The cell holds 40 already but the report has not read it. A refresh for each key would have
    // shown 12 hits in 4 at bats on the way.
    QCOMPARE(refreshed.count(), 0);

    auto *table = report->findChild<QTableWidget *>(QStringLiteral("batting"));
    // Waiting runs the event loop and lets the pending refresh happen; the count after it shows
    // that two edits cost one reading.
    QTRY_VERIFY2(tableRow(*table, 0).contains(QStringLiteral("0.300")),
                 qPrintable(tableRow(*table, 0).join(u'|')));
    QCOMPARE(refreshed.count(), 1);
}

void SeasonReportTest::offTheScreenReadsNothing_data()
{
    QTest::addColumn<bool>("minimised"); // or hidden
    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

// Changes made while the report is off the screen cost it nothing; shown again, it shows them.
void SeasonReportTest::offTheScreenReadsNothing()
{
    QFETCH(bool, minimised);
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    auto *table = report->findChild<QTableWidget *>(QStringLiteral("batting"));
    QCOMPARE(table->rowCount(), 1); // the team's row alone
    if (minimised) {
        // Minimising goes through the window system and may take a moment, hence the wait; hide
        // takes effect at once.
        report->showMinimized();
        QTRY_VERIFY(report->isMinimized());
    } else {
        report->hide();
    }
    QSignalSpy refreshed(report, &SeasonReportWindow::refreshed);
    typeTeam(shown.window->workbook());
    // Three times the refresh delay is long enough for a scheduled refresh to have fired, so a
    // count of 0 means that none was made.
    QTest::qWait(SeasonReportWindow::RefreshDelayMs * 3);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(table->rowCount(), 1);

    if (minimised)
        report->showNormal();
    else
        report->show();
    // A plain compare without waiting: the report has to catch up within the call that shows it,
    // in one refresh for all the edits typed meanwhile.
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(tableRow(*table, 0).at(0), QStringLiteral("Babe Ruth"));
}

// A change to the batting sheet fills the batting table again and leaves the others' cells be.
void SeasonReportTest::refillsOnlyWhatChanged()
{
    typeTeam(shown.window->workbook());
    // typeTeam writes to the batting and pitching sheets only, so the fielding sheet gets its
    // player here.
    shown.window->workbook().grid(SheetKind::Fielding).setText(1, 1, QStringLiteral("Babe Ruth"));
    shown.window->workbook().grid(SheetKind::Fielding).setText(1, 2, QStringLiteral("9"));
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // A mark on each table's first cell stays while the table is not filled again.
    const auto firstCell = [report](const char *table) {
        // The item is looked up again on each call, because a refill may replace it and a kept
        // pointer would then dangle.
        return report->findChild<QTableWidget *>(QLatin1String(table))->item(0, 0);
    };
    const auto marked = [&firstCell](const char *table) {
        // An item without the mark gives an invalid QVariant, which toBool turns into false.
        return firstCell(table)->data(Qt::UserRole).toBool();
    };
    for (const char *table : {"batting", "fielding", "pitching"})
        firstCell(table)->setData(Qt::UserRole, true);
    // Created after the opening fill, so the single refresh counted below is the one for the edit
    // from 40 to 41.
    QSignalSpy refreshed(report, &SeasonReportWindow::refreshed);

    shown.window->workbook().grid(SheetKind::Batting).setText(1, 2, QStringLiteral("41"));
    QTRY_COMPARE(refreshed.count(), 1);
    QVERIFY(!marked("batting"));
    QVERIFY(marked("fielding"));
    QVERIFY(marked("pitching"));
}

void SeasonReportTest::csvExportHoldsTheSheetAsShown()
{
    typeTeam(shown.window->workbook());
    const QString path = folder.filePath(QStringLiteral("sox.csv"));
    shown.desktop->saveAnswers.enqueue(path);
    trigger(SheetKind::Batting, QStringLiteral("exportcsv"));
    QCOMPARE(shown.desktop->saveRequests.constLast().defaultSuffix, QStringLiteral("csv"));
    const QByteArray bytes = testfiles::readFile(path);
    // The UTF-8 byte order mark, which the utf-8-sig decoding below strips again so that it does
    // not stick to the first heading.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // Python's own csv module reads the file back, so the quoting is judged by another reader.
    // Printing the rows as JSON makes the field borders visible: a name split at its comma would
    // show up as two strings.
    const QString rows = runTool(python, {QStringLiteral("-c"),
                                          QStringLiteral("import csv,sys,json\n"
                                                         "r=list(csv.reader(open(sys.argv[1],"
                                                         "encoding='utf-8-sig',newline='')))\n"
                                                         "print(json.dumps(r))"),
                                          path});
    QVERIFY2(rows.contains(QStringLiteral("[\"Name\", \"ab\", \"hits\"")), qPrintable(rows));
    QVERIFY2(rows.contains(QStringLiteral("[\"Lou, \\\"Iron Horse\\\"\", \"35\", \"9\"")),
             qPrintable(rows));
    // Counting brackets works because no cell contains one. Rows without a player are exported
    // too, so the count does not depend on the two that were typed.
    QCOMPARE(rows.count(u'['), 1 + 26); // the list, the headings and 25 player rows
}

void SeasonReportTest::pdfExportCanBeRead()
{
    typeTeam(shown.window->workbook());
    const QString path = folder.filePath(QStringLiteral("sox.pdf"));
    shown.desktop->saveAnswers.enqueue(path);
    // Asked for from the fielding sheet and without the report window having been opened, yet the
    // text must hold the batting and pitching figures and the leaders: the export covers the whole
    // report.
    trigger(SheetKind::Fielding, QStringLiteral("exportpdf"));
    QVERIFY(testfiles::readFile(path).startsWith("%PDF"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = runTool(pdftotext, {path, QStringLiteral("-")});
    // The team name was typed as "sox" and has to appear in capitals in the title.
    for (const char *wanted : {"Season Report for the SOX Team", "Babe Ruth", "Cy Young", "0.853",
                               "0.280", "1.05", "Leaders"})
        QVERIFY2(text.contains(QLatin1String(wanted)), wanted);
}

void SeasonReportTest::htmlExportIsOneValidPage()
{
    typeTeam(shown.window->workbook());
    const QString path = folder.filePath(QStringLiteral("sox.html"));
    shown.desktop->saveAnswers.enqueue(path);
    trigger(SheetKind::Batting, QStringLiteral("exporthtml"));
    const QString html = QString::fromUtf8(testfiles::readFile(path));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>"), Qt::CaseInsensitive));
    // The pictures have to be embedded as data, so that the page is complete in one file; the
    // check on src further down rules out images fetched over the web.
    QVERIFY(html.contains(QStringLiteral("data:image/png;base64,")));
    // Quotes may stand escaped or plain in HTML text, so either form is accepted.
    QVERIFY(html.contains(QStringLiteral("Lou, &quot;Iron Horse&quot;"))
            || html.contains(QStringLiteral("Lou, \"Iron Horse\"")));
    QVERIFY(!html.contains(QStringLiteral("src=\"http")));
    QVERIFY(html.contains(QStringLiteral("0.853")));
}

void SeasonReportTest::failedExportNamesTheFile()
{
    // The folder in this path is never created, so the file cannot be opened for writing. One
    // message with the full path is expected, and nothing left on disk.
    const QString path = folder.filePath(QStringLiteral("no such folder/sox.csv"));
    shown.desktop->saveAnswers.enqueue(path);
    trigger(SheetKind::Stolen, QStringLiteral("exportcsv"));
    QCOMPARE(shown.desktop->messages.size(), 1);
    QVERIFY2(shown.desktop->messages.at(0).text.contains(path),
             qPrintable(shown.desktop->messages.at(0).text));
    QVERIFY(!QFile::exists(path));
}

void SeasonReportTest::printsThroughTheDesktop()
{
    typeTeam(shown.window->workbook());
    trigger(SheetKind::Batting, QStringLiteral("seasonreport"));
    SeasonReportWindow *report = seasonReportOf(*shown.window);
    // The answer of 2 has to come back as two documents handed to the desktop, the first of which
    // must be a PDF.
    shown.desktop->printAnswers.enqueue(2);
    // Invoking click by name needs no button type. In the same thread the call runs directly, so
    // the printing is over when the records are compared.
    QMetaObject::invokeMethod(report->findChild<QObject *>(QStringLiteral("print")), "click");
    QCOMPARE(shown.desktop->printTitles, QStringList{"PRINT SEASON REPORT"});
    QCOMPARE(shown.desktop->printedDocuments.size(), 2);
    QVERIFY(shown.desktop->printedDocuments.at(0).startsWith("%PDF"));
}

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class; without
// it the suite's meta-object code would be missing.
TALLYHAND_TEST(SeasonReportTest)
#include "tst_seasonreport.moc"
