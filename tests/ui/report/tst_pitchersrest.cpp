/*
 * Runs the Pitchers' Rest window on a small log with a fixed today and checks the table it shows,
 * the page it prints and the PDF it exports. Before each test, init fills a new workbook; the test
 * then calls open, which builds the window on that workbook and the fake desktop. Sheet rows
 * beyond the usual ones have to be typed before open, while a game logged after it shows that the
 * window follows the workbook. Answers to the print and save questions are queued on the desktop
 * before the button is clicked, and what came out is read back from its records.
 */
#include "fakedesktop.h"
#include "gameops.h"
#include "grid.h"
#include "pitchersrest.h"
#include "resttext.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"

#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QDate day(int month, int dayOfMonth)
{
    // One fixed year, so that the weekdays the tests speak of hold: 11 May 2028 is a Thursday and
    // the 12th a Friday.
    return QDate(2028, month, dayOfMonth);
}

// A game of the date in which each pitcher threw his pitches over three innings.
Game gameOn(const QDate &date, const QList<std::pair<QString, int>> &pitchers)
{
    Game game;
    game.date = date;
    game.opponent = QStringLiteral("Bears");
    game.innings = 6;
    for (const auto &[name, pitches] : pitchers) {
        GameLine line;
        line.name = name;
        // Nine outs are the three innings. The columns are looked up by key, so the helper does
        // not depend on their order.
        line.values.at(gameColumnByKey(QStringLiteral("outs"))) = 9;
        line.values.at(gameColumnByKey(QStringLiteral("pitches"))) = pitches;
        game.lines.append(line);
    }
    return game;
}

// Each cell must have an item, blank ones too: item() gives null for a cell that was never set,
// and the text is read without a check.
QStringList tableRow(const QTableWidget &table, int row)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.item(row, column)->text();
    return cells;
}

QList<QStringList> tableRows(const QTableWidget &table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << tableRow(table, row);
    return rows;
}

// The wording of one entry in the table's last column. The date goes through resttext::date, so
// the expected rows follow the date format instead of spelling it out.
QString outing(const QDate &date, int pitches)
{
    return QStringLiteral("%1: %2").arg(resttext::date(date)).arg(pitches);
}

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Waits up to a minute. A tool that does not start or prints nothing gives an empty string, on
    // which the caller's search for text then fails.
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// Pitchers' Rest as a coach uses it before a game: three games over five days logged, who may
// pitch today and how much, who rests and until when, a later date chosen with the keys, the
// window following the log, and the page printed and exported.
class PitchersRestTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbook> workbook;
    FakeDesktop desktop;
    // Becomes null by itself when the window is deleted. escapeCloses waits for that, and cleanup
    // may then delete the null pointer without harm.
    QPointer<PitchersRestWindow> window;
    // Handed to the window as its today, so the expected rows do not depend on the day the tests
    // are run.
    const QDate thursday = day(5, 11);

    QTableWidget &table() const { return *window->findChild<QTableWidget *>("pitchers"); }
    void open(AgeGroup ageGroup = AgeGroup::Ages11To12)
    {
        window = new PitchersRestWindow(*workbook, desktop, builtInRules(BuiltInRules::Guideline),
                                        ageGroup, nullptr, thursday);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void init()
    {
        workbook = std::make_unique<Workbook>();
        workbook->setTeamName(QStringLiteral("Hawks"));
        // Al is on the pitching sheet and has pitched in no logged game.
        workbook->grid(SheetKind::Pitching).setText(1, Grid::NameColumn, QStringLiteral("Al"));
        // AddGame answers with nullopt when the game went into the log. The three games are on the
        // 6th, 8th and 10th, so the 11th has a day just before it and free days between.
        QCOMPARE(AddGame(*workbook, gameOn(day(5, 6), {{"Sam", 70}, {"Ty", 25}})), std::nullopt);
        QCOMPARE(AddGame(*workbook, gameOn(day(5, 8), {{"Ty", 40}, {"Lee", 15}})), std::nullopt);
        QCOMPARE(AddGame(*workbook, gameOn(day(5, 10), {{"Lee", 20}, {"Max", 50}})), std::nullopt);
        // Starts the records afresh, as the tests compare whole lists of messages and printed
        // pages.
        desktop.clearRecords();
    }
    void cleanup()
    {
        // The window goes first: it was built on a reference to the workbook and follows its
        // changes.
        delete window;
        workbook.reset();
    }

    // Ages 11-12: 85 pitches a day; 70 pitches rest 4 days, 40 and 50 rest 2, 15 and 20 none.
    void whoMayPitchToday()
    {
        open();
        QCOMPARE(window->date(), thursday);
        QCOMPARE(window->windowTitle(), QStringLiteral("Pitchers' Rest: Hawks"));
        QCOMPARE(window->findChild<QLabel *>("rules")->text(),
                 QStringLiteral("Rules: Pitch Smart guideline, ages 11-12."));
        const QString today = QStringLiteral("may pitch today, up to 85 pitches");
        // Al comes first, then the others in the order the games name them, each with his outings
        // newest first. Sam's 70 on the 6th rest the 7th to the 10th, so he is free on the 11th.
        // Max's 50 on the 10th rest the 11th and 12th, so he is free on the 13th, the date the row
        // names. The third column counts days in a row up to the day before: 1 for Lee and Max, 0
        // for Ty, who last threw on the 8th.
        const QList<QStringList> expected{
            {"Al", today, "0", ""},
            {"Sam", today, "0", outing(day(5, 6), 70)},
            {"Ty", today, "0", outing(day(5, 8), 40) + "; " + outing(day(5, 6), 25)},
            {"Lee", today, "1", outing(day(5, 10), 20) + "; " + outing(day(5, 8), 15)},
            {"Max", QStringLiteral("rests until ") + resttext::date(day(5, 13)), "1",
             outing(day(5, 10), 50)}};
        QCOMPARE(tableRows(table()), expected);
    }

    // The day section stepped up with the arrow key: Friday, Max still rests, Lee's day in a
    // row is over.
    void aLaterDateByTheKeys()
    {
        open();
        auto *date = window->findChild<QDateEdit *>("date");
        date->setFocus();
        // The arrow key steps the current section, so the day has to be chosen first for Up to
        // mean one day later, from the 11th to the 12th.
        date->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(date, Qt::Key_Up);
        QCOMPARE(window->date(), day(5, 12));
        const QString friday =
            QStringLiteral("may pitch on %1, up to 85 pitches").arg(resttext::date(day(5, 12)));
        // Lee last threw on the 10th. Seen from the 12th the 11th lies between, and his count
        // falls from 1 to 0.
        QCOMPARE(tableRow(table(), 3).mid(0, 3), QStringList({"Lee", friday, "0"}));
        QCOMPARE(tableRow(table(), 4).mid(0, 3),
                 QStringList({"Max", "rests until " + resttext::date(day(5, 13)), "0"}));
        // A second step reaches the 13th, the first day Max is free, and his row changes from
        // resting to pitching.
        QTest::keyClick(date, Qt::Key_Up);
        QCOMPARE(tableRow(table(), 4).at(0), QStringLiteral("Max"));
        QCOMPARE(
            tableRow(table(), 4).at(1),
            QStringLiteral("may pitch on %1, up to 85 pitches").arg(resttext::date(day(5, 13))));
    }

    // A game of today logged while the window is open: Sam has 55 pitches left today.
    void followsTheLog()
    {
        open();
        // 85 a day less the 30 just thrown leaves 55. The row is compared without waiting, so the
        // window has to be up to date by the time AddGame returns.
        QCOMPARE(AddGame(*workbook, gameOn(thursday, {{"Sam", 30}})), std::nullopt);
        QCOMPARE(tableRow(table(), 1),
                 QStringList({"Sam", "may pitch today, up to 55 pitches", "1",
                              outing(thursday, 30) + "; " + outing(day(5, 6), 70)}));
    }

    void noLimits()
    {
        open(AgeGroup::NoLimits);
        // Max is the telling row: under the guideline the same 50 pitches keep him out until the
        // 13th.
        QCOMPARE(tableRow(table(), 4).mid(0, 2),
                 QStringList({"Max", "may pitch today, no pitch limit"}));
    }

    // Every pitcher of a full sheet on the one page, with the date, the rules and the note.
    void printsOnOnePage()
    {
        // Fills the sheet before the window opens and keeps the names already there, so Max is
        // still among the 25 rows looked for on the page.
        Grid &pitching = workbook->grid(SheetKind::Pitching);
        for (int row = 2; row <= Grid::LastPlayerRow; ++row)
            if (pitching.text(row, Grid::NameColumn).isEmpty())
                pitching.setText(row, Grid::NameColumn, QStringLiteral("Reliever %1").arg(row));
        open();
        QCOMPARE(table().rowCount(), 25);
        // Answers the print question with two copies.
        desktop.printAnswers.enqueue(2);
        QTest::mouseClick(window->findChild<QPushButton *>("print"), Qt::LeftButton);
        QCOMPARE(desktop.printTitles, QStringList{"PRINT PITCHERS' REST"});
        QCOMPARE(desktop.printedPages.size(), 2); // a job a copy, each one page
        const QString texts = desktop.printedPages.at(0).texts.join(u' ');
        for (const QString &shown : {QStringLiteral("Pitchers' Rest: Hawks"),
                                     QStringLiteral("Rules: Pitch Smart guideline, ages 11-12."),
                                     QStringLiteral("Reliever 25"), QStringLiteral("Max"),
                                     resttext::date(day(5, 13)), QStringLiteral("plate")})
            QVERIFY2(texts.contains(shown), qPrintable(shown));
        // Drawn within the page, nothing cut off at its foot.
        const QImage &page = desktop.printedPages.at(0).image;
        // Finds the lowest line with ink on it, looking at every third pixel of a line to save
        // time. It must lie in the lower half, as a full table reaches that far, and above the
        // last pixel line, which stays white if nothing runs off the page.
        int lowest = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); x += 3)
                if (page.pixel(x, y) != qRgb(255, 255, 255))
                    lowest = y;
        QVERIFY(lowest > page.height() / 2);
        QVERIFY(lowest < page.height() - 1);
    }

    void noPrinterSaysSo()
    {
        open();
        desktop.printerInstalled = false;
        QTest::mouseClick(window->findChild<QPushButton *>("print"), Qt::LeftButton);
        QCOMPARE(desktop.messageTexts(),
                 QStringList{"No printer is installed. Install a printer, then print again."});
        // The message takes the place of the job: no page may reach the desktop.
        QVERIFY(desktop.printedPages.isEmpty());
    }

    void exportsAOnePagePdf()
    {
        open();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("rest.pdf"));
        desktop.saveAnswers.enqueue(path);
        QTest::mouseClick(window->findChild<QPushButton *>("exportpdf"), Qt::LeftButton);
        QCOMPARE(desktop.saveRequests.size(), 1);
        QVERIFY(testfiles::readFile(path).startsWith("%PDF"));
        QVERIFY(desktop.messages.isEmpty());
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The file's signature and the absence of messages are checked by now; just the page count
        // and the text need the tools.
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        QVERIFY(runTool(pdfinfo, {path}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // simplified() turns line breaks and runs of spaces into single spaces, so a name and the
        // words of the next cell can be found as one phrase.
        const QString text = runTool(pdftotext, {path, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(QStringLiteral("Max rests until ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("may pitch today, up to 85 pitches")));
    }

    void escapeCloses()
    {
        open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The key goes to the table, not to the window, so Escape has to work from where the focus
        // may be. The window is deleted on closing, perhaps only later in the event loop, hence
        // the waiting check.
        QTest::keyClick(&table(), Qt::Key_Escape);
        QTRY_VERIFY(!window);
    }
};

TALLYHAND_TEST(PitchersRestTest)
#include "tst_pitchersrest.moc"
