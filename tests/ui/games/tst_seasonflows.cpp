/*
 * Runs the File menu actions saveteam, loadteam, newteam, restoreversion, undo and redo against a
 * team file and its game file in a temporary folder. Each test logs generated games straight into
 * the workbook, queues the answer a file or version dialog will give, triggers the action and then
 * compares the games, sheet cells and details with copies taken earlier. The fake desktop records
 * the messages shown, so a test can also check that a problem is told once and with which icon.
 * The order matters throughout: answers are queued before the trigger, and records are cleared
 * before the step whose messages are counted.
 */
#include "../../rules/games/seasontesting.h"
#include "gameops.h"
#include "seasonfile.h"
#include "seasonreportof.h"
#include "shownmainwindow.h"
#include "teamops.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using seasontesting::sheetCells;

// The games through the File menu as a coach goes: saved with the team, loaded with it, brought
// back by Restore Earlier Version, each of New, Load and Restore taken back by one Undo; a pair
// that does not go together and a game file that cannot be read each told once.
class SeasonFlowsTest : public QObject
{
    Q_OBJECT

    ShownMainWindow shown;
    // Both folders are held by pointer because one test object serves all the test functions:
    // init() makes new ones for each, so no file of one test is there for the next.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<testfiles::TemporaryDataFolder> data;

    Workbook &book() { return shown.window->workbook(); }
    QString teamFile() const { return folder->filePath(QStringLiteral("tigers.dat")); }
    QString seasonFile() const { return folder->filePath(QStringLiteral("tigers.season")); }

    void trigger(const QString &item)
    {
        // A missing action is reported by its name. QVERIFY2 leaves only this helper, so the lines
        // after the call in the test still run.
        QAction *action = shown.openSheet(SheetKind::Batting).action(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    void save()
    {
        // The path has to be waiting before the trigger, since it is taken while the action runs.
        shown.desktop->saveAnswers.enqueue(teamFile());
        trigger(QStringLiteral("saveteam"));
    }
    void load()
    {
        shown.desktop->openAnswers.enqueue(teamFile());
        trigger(QStringLiteral("loadteam"));
    }
    void logGames(const QList<Game> &games)
    {
        // AddGame gives std::nullopt when the game went in; anything else fails the comparison.
        for (const Game &game : games)
            QCOMPARE(AddGame(book(), game), std::nullopt);
    }
    // The coverage the report's Games tab shows for the workbook as it is.
    QString coverageShown()
    {
        trigger(QStringLiteral("seasonreport"));
        // The two fallback texts are returned instead of failing here: the callers check how the
        // text starts and print it, so a missing window or label shows up in their failure
        // message.
        SeasonReportWindow *report = seasonReportOf(*shown.window);
        if (!report)
            return QStringLiteral("no report");
        report->refresh();
        const auto *coverage = report->findChild<QLabel *>(QStringLiteral("gamecoverage"));
        // The text is copied before the window closes, so the result does not depend on the label
        // afterwards.
        const QString text = coverage ? coverage->text() : QStringLiteral("no coverage");
        report->close();
        return text;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        data = std::make_unique<testfiles::TemporaryDataFolder>();
        QVERIFY(folder->isValid() && data->isValid());
        QVERIFY(shown.open());
    }
    void cleanup()
    {
        // The reverse of init(): the window closes while its folders still exist, and only then
        // are they removed.
        shown.close();
        data.reset();
        folder.reset();
    }

    void savedLoadedAndRestoredAsOnePair();
    void aPairThatDoesNotGoTogetherIsToldOnce();
    void anUnreadableGameFileIsToldThenMovedAside();
};

void SeasonFlowsTest::savedLoadedAndRestoredAsOnePair()
{
    const QList<Game> season = seasontesting::seasonOf(60);
    // The first save holds 30 games and no team details, the second all 60 games with details. The
    // two differ in games, cells and details, so each comparison below can tell which save it is
    // looking at.
    logGames(season.mid(0, 30));
    save();
    const QStringList firstCells = sheetCells(book());
    logGames(season.mid(30));
    book().setTeamDetails(seasontesting::details());
    save();
    QCOMPARE(shown.desktop->messageTexts(), QStringList());
    const QList<Game> all = book().games();
    const QStringList allCells = sheetCells(book());

    // New empties the games; one Undo brings them back.
    trigger(QStringLiteral("newteam"));
    QVERIFY(book().games().isEmpty());
    QVERIFY(book().teamDetails().isEmpty());
    trigger(QStringLiteral("undo"));
    QCOMPARE(book().games(), all);
    QCOMPARE(book().teamDetails(), seasontesting::details());

    // Load Team Stats brings the pair; one Undo goes back to what was there before it.
    trigger(QStringLiteral("newteam"));
    // The workbook was emptied just before, so the games, details and cells compared next can only
    // have come from the files.
    load();
    QCOMPARE(shown.desktop->messageTexts(), QStringList());
    QCOMPARE(book().games(), all);
    QCOMPARE(book().teamDetails(), seasontesting::details());
    QCOMPARE(sheetCells(book()), allCells);
    trigger(QStringLiteral("undo"));
    QVERIFY(book().games().isEmpty());
    // Redo puts the 60 loaded games back, which the undo after the restore must return to.
    trigger(QStringLiteral("redo"));
    QCOMPARE(book().games(), all);

    // Restore Earlier Version brings back the save before: its sheets, games and details.
    shown.desktop->versionAnswers.enqueue(0);
    // Answer 0 picks the first version offered. With two saves made, that is the one of 30 games,
    // whose details are empty because they were set only after it.
    trigger(QStringLiteral("restoreversion"));
    QCOMPARE(shown.desktop->messageTexts(), QStringList());
    QCOMPARE(book().games(), season.mid(0, 30));
    QVERIFY(book().teamDetails().isEmpty());
    QCOMPARE(sheetCells(book()), firstCells);
    trigger(QStringLiteral("undo"));
    QCOMPARE(book().games(), all);
    QCOMPARE(sheetCells(book()), allCells);
}

void SeasonFlowsTest::aPairThatDoesNotGoTogetherIsToldOnce()
{
    logGames(seasontesting::seasonOf(20));
    save();
    // Read while sheets and games still agree; it is compared at the end with the text for the
    // changed team file.
    const QString matched = coverageShown();
    // The team file changed elsewhere: every count typed again by hand, one at bat more.
    Grid &batting = book().grid(SheetKind::Batting);
    // A count of 3 becomes 4. An empty cell reads as 0 and becomes 1, so the cell differs from the
    // saved one either way.
    batting.setText(1, 2, QString::number(batting.text(1, 2).toInt() + 1));
    Workbook elsewhere;
    // Only the cells of the player rows are copied. The games stay behind, so this workbook has
    // the counts without the games they came from.
    for (const SheetKind kind : AllSheetKinds)
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            elsewhere.grid(kind).setRowTexts(row, book().grid(kind).rowTexts(row));
    // The same file name in a folder of its own, so that saving it leaves the game file beside the
    // first team file as it was.
    const QString other = folder->filePath(QStringLiteral("other/tigers.dat"));
    QVERIFY(QDir().mkpath(QFileInfo(other).path()));
    QCOMPARE(SaveTeam(elsewhere, TeamFileName::fromChosenPath(other)), std::nullopt);
    // QFile::copy does not write over an existing file, so the old team file has to go first.
    QVERIFY(QFile::remove(teamFile()) && QFile::copy(other, teamFile()));

    shown.desktop->clearRecords();
    trigger(QStringLiteral("newteam"));
    load();
    QCOMPARE(shown.desktop->messages.size(), 1);
    const Notice &told = shown.desktop->messages.first();
    QCOMPARE(told.icon, NoticeIcon::Warning);
    // Only the opening up to the colon is fixed, with both paths in the platform's separators; the
    // reason that follows is left open.
    QVERIFY2(
        told.text.startsWith(
            QStringLiteral("The game file %1 was not saved with the team file %2: ")
                .arg(QDir::toNativeSeparators(seasonFile()), QDir::toNativeSeparators(teamFile()))),
        qPrintable(told.text));
    // The warning does not stop the load: all 20 games are in.
    QCOMPARE(book().games().size(), 20);
    QCOMPARE(book().grid(SheetKind::Batting).text(1, 2), batting.text(1, 2));
    // The report's Games tab tells what the sheets hold beyond the games.
    QVERIFY2(matched.startsWith("Every count on the four sheets comes from the logged games"),
             qPrintable(matched));
    const QString mismatched = coverageShown();
    QVERIFY2(mismatched.startsWith("Not from a logged game"), qPrintable(mismatched));
}

void SeasonFlowsTest::anUnreadableGameFileIsToldThenMovedAside()
{
    logGames(seasontesting::seasonOf(5));
    save();
    // Valid JSON with a format number that is refused, so the message can name the number 9 as its
    // reason.
    QVERIFY(
        testfiles::writeFile(seasonFile(), "{\"format\": \"tallyhand-season\", \"version\": 9}"));
    shown.desktop->clearRecords();
    load();
    QCOMPARE(shown.desktop->messages.size(), 1);
    QCOMPARE(shown.desktop->messages.first().icon, NoticeIcon::Warning);
    QVERIFY2(shown.desktop->messages.first().text.contains(
                 "could not be read: it is written in format 9, which this version of Tallyhand "
                 "cannot read. The team has been loaded without its games."),
             qPrintable(shown.desktop->messages.first().text));
    // The five games logged above were still in the workbook before the load; they are gone
    // because the load replaces them even when it finds none to bring.
    QVERIFY(book().games().isEmpty());

    shown.desktop->clearRecords();
    // This save finds the unreadable file where the game file belongs. It is moved aside under an
    // added ending and the coach is told, as information and not as a warning.
    save();
    QCOMPARE(shown.desktop->messages.size(), 1);
    QCOMPARE(shown.desktop->messages.first().icon, NoticeIcon::Information);
    QVERIFY2(shown.desktop->messages.first().text.contains(
                 QDir::toNativeSeparators(seasonFile() + ".unreadable")),
             qPrintable(shown.desktop->messages.first().text));
    // The moved file keeps its bytes, and the game file now in its place reads back as a season.
    QCOMPARE(testfiles::readFile(seasonFile() + ".unreadable"),
             QByteArray("{\"format\": \"tallyhand-season\", \"version\": 9}"));
    QVERIFY(std::holds_alternative<seasonfile::Season>(seasonfile::readFile(seasonFile())));
}

TALLYHAND_TEST(SeasonFlowsTest)
#include "tst_seasonflows.moc"
