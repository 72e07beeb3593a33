#include "../games/seasontesting.h"
#include "grid.h"
#include "history.h"
#include "recoverycopy.h"
#include "recoverykeeper.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using workbooktesting::everything;

namespace {

// Long enough for any write the keeper makes on a loaded machine; the tests wait for what
// they look for and never time it.
constexpr int PatienceMs = 20000;

// A workbook with something in every corner a recovery copy must hold: every player cell of
// three sheets (texts a team file would quote among them), a closed sheet, captions, the team,
// its folder and the innings.
void fillHard(Workbook &book)
{
    workbooktesting::fillAll(book, QStringLiteral("kept"));
    Grid &batting = book.grid(SheetKind::Batting);
    batting.setText(1, 1, QStringLiteral("  O'Neil, \"Tip\"  "));
    batting.setText(2, 1, QStringLiteral("EOF MARKER"));
    batting.setText(3, 1, QStringLiteral("Ñandú Núñez"));
    batting.setText(4, 1, QString(255, u'x'));
    batting.setText(5, 2, QString());
    batting.setCurrentCell(7, 4);
    book.discardGrid(SheetKind::Stolen);
    book.setCaption(SheetKind::Batting, QStringLiteral("Batting Stats for the TIGERS Team"));
    book.setTeamName(QStringLiteral("tigers"));
    book.setTeamFile(QStringLiteral("/home/coach/2026/tigers.dat"));
    book.setTeamFolder(QStringLiteral("/home/coach/2026"));
    book.setInningsPerGame(7);
    book.setGames(seasontesting::seasonOf(12));
    book.setTeamDetails(seasontesting::details());
}

void write(Workbook &book, int row, const QString &text)
{
    book.history().step(QStringLiteral("write"), SheetKind::Batting,
                        [&] { book.grid(SheetKind::Batting).setText(row, 1, text); });
}

QByteArray copyWith(const std::function<void(QJsonObject &)> &spoil)
{
    Workbook book;
    fillHard(book);
    QJsonObject root =
        QJsonDocument::fromJson(recoverycopy::write(RecoveredWorkbook::of(book))).object();
    spoil(root);
    return QJsonDocument(root).toJson();
}

QJsonObject &firstSheet(QJsonObject &root, QJsonObject &sheet)
{
    sheet = root.value(QStringLiteral("sheets")).toArray().first().toObject();
    return sheet;
}

void putFirstSheet(QJsonObject &root, const QJsonObject &sheet)
{
    QJsonArray sheets = root.value(QStringLiteral("sheets")).toArray();
    sheets[0] = sheet;
    root[QStringLiteral("sheets")] = sheets;
}

void spoilFirstRow(QJsonObject &root, const std::function<void(QJsonArray &)> &spoil)
{
    QJsonObject sheet;
    firstSheet(root, sheet);
    QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
    QJsonArray row = rows.first().toArray();
    spoil(row);
    rows[0] = row;
    sheet[QStringLiteral("rows")] = rows;
    putFirstSheet(root, sheet);
}

// A lock file as a program that has ended left it: its process number is no one's now.
void leaveLockOfAnEndedProgram(const QString &copyPath)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    const QByteArray lock = QByteArray::number(child) + '\n'
                            + QCoreApplication::applicationName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    QVERIFY(testfiles::writeFile(copyPath + QStringLiteral(".lock"), lock));
}

} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void aCopyBringsBackTheWholeWorkbook()
    {
        Workbook book;
        fillHard(book);
        const QByteArray bytes = recoverycopy::write(RecoveredWorkbook::of(book));

        const std::optional<RecoveredWorkbook> read = recoverycopy::read(bytes);
        QVERIFY(read);
        QCOMPARE(read->teamShownName(), QStringLiteral("TIGERS"));
        Workbook restored;
        restored.grid(SheetKind::Stolen).setText(1, 1, QStringLiteral("gone"));
        recoverycopy::apply(restored, *read);
        QCOMPARE(everything(restored), everything(book));
        QCOMPARE(restored.teamFolder(), book.teamFolder());
        QCOMPARE(restored.games(), book.games());
        QCOMPARE(restored.teamDetails(), book.teamDetails());
    }

    // A copy written before games were logged holds none of them and no details: it reads,
    // and brings the workbook back without any.
    void aCopyWithoutGamesReadsWithNone()
    {
        const QByteArray bytes = copyWith([](QJsonObject &root) {
            root.remove(QStringLiteral("games"));
            root.remove(QStringLiteral("details"));
        });
        const std::optional<RecoveredWorkbook> read = recoverycopy::read(bytes);
        QVERIFY(read);
        Workbook restored;
        restored.setGames(seasontesting::seasonOf(2));
        restored.setTeamDetails(seasontesting::details());
        recoverycopy::apply(restored, *read);
        QVERIFY(restored.games().isEmpty());
        QVERIFY(restored.teamDetails().isEmpty());
        Workbook book;
        fillHard(book);
        QCOMPARE(everything(restored), everything(book));
    }

    void whatIsNoCopyIsNotRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("a team file") << QByteArray("Casey\r\n10\r\nEOF MARKER\r\n");
        QTest::newRow("cut short") << copyWith([](QJsonObject &) {}).chopped(40);
        QTest::newRow("another format") << copyWith([](QJsonObject &root) {
            root[QStringLiteral("format")] = QStringLiteral("something else");
        });
        QTest::newRow("a later version")
            << copyWith([](QJsonObject &root) { root[QStringLiteral("version")] = 2; });
        QTest::newRow("three sheets") << copyWith([](QJsonObject &root) {
            QJsonArray sheets = root.value(QStringLiteral("sheets")).toArray();
            sheets.removeLast();
            root[QStringLiteral("sheets")] = sheets;
        });
        QTest::newRow("innings of 8")
            << copyWith([](QJsonObject &root) { root[QStringLiteral("inningsPerGame")] = 8; });
        QTest::newRow("24 rows") << copyWith([](QJsonObject &root) {
            QJsonObject sheet;
            firstSheet(root, sheet);
            QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
            rows.removeLast();
            sheet[QStringLiteral("rows")] = rows;
            putFirstSheet(root, sheet);
        });
        QTest::newRow("a row a cell short") << copyWith([](QJsonObject &root) {
            spoilFirstRow(root, [](QJsonArray &row) { row.removeLast(); });
        });
        QTest::newRow("a cell of 256") << copyWith([](QJsonObject &root) {
            spoilFirstRow(root, [](QJsonArray &row) { row[0] = QString(256, u'x'); });
        });
        QTest::newRow("a line break") << copyWith([](QJsonObject &root) {
            spoilFirstRow(root, [](QJsonArray &row) { row[0] = QStringLiteral("Ca\nsey"); });
        });
        QTest::newRow("a number for a text") << copyWith(
            [](QJsonObject &root) { spoilFirstRow(root, [](QJsonArray &row) { row[1] = 10; }); });
        QTest::newRow("a game beyond what a game holds") << copyWith([](QJsonObject &root) {
            QJsonArray games = root.value(QStringLiteral("games")).toArray();
            QJsonObject game = games.first().toObject();
            game[QStringLiteral("runsFor")] = 1000;
            games[0] = game;
            root[QStringLiteral("games")] = games;
        });
        QTest::newRow("games that are no list") << copyWith(
            [](QJsonObject &root) { root[QStringLiteral("games")] = QStringLiteral("none"); });
        QTest::newRow("details that are no object")
            << copyWith([](QJsonObject &root) { root[QStringLiteral("details")] = QJsonArray{1}; });
        QTest::newRow("the cursor off the grid") << copyWith([](QJsonObject &root) {
            QJsonObject sheet;
            firstSheet(root, sheet);
            sheet[QStringLiteral("column")] = 16;
            putFirstSheet(root, sheet);
        });
    }

    void whatIsNoCopyIsNotRead()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!recoverycopy::read(bytes));
    }

    // Unsaved changes are written to the copy (from a thread of its own), and it goes once
    // they are saved, and when the keeper ends.
    void theCopyFollowsTheUnsavedChanges()
    {
        QTemporaryDir folder;
        Workbook book;
        std::optional<RecoveryKeeper> keeper(std::in_place, book, folder.path());
        const QString path = keeper->copyPath();
        QVERIFY(!path.isEmpty());
        QVERIFY(!QFile::exists(path));

        write(book, 1, QStringLiteral("Casey"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), PatienceMs);
        const auto copied = [&] {
            const std::optional<RecoveredWorkbook> read =
                recoverycopy::read(testfiles::readFile(path));
            if (!read)
                return QStringList();
            Workbook restored;
            recoverycopy::apply(restored, *read);
            return everything(restored);
        };
        QTRY_COMPARE_WITH_TIMEOUT(copied(), everything(book), PatienceMs);

        write(book, 2, QStringLiteral("Flynn"));
        QTRY_COMPARE_WITH_TIMEOUT(copied(), everything(book), PatienceMs);

        book.history().setClean();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), PatienceMs);
        book.history().undo();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), PatienceMs);
        keeper.reset();
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void aCleanWorkbookHasNoCopy()
    {
        QTemporaryDir folder;
        Workbook book;
        RecoveryKeeper keeper(book, folder.path());
        book.grid(SheetKind::Batting).setCurrentCell(3, 3); // a cursor moved is no change
        keeper.writeNow();
        QVERIFY(!QFile::exists(keeper.copyPath()));
    }

    // Only a copy that no running program holds is offered: the newest that reads.
    void onlyACopyLeftBehindIsFound()
    {
        QTemporaryDir folder;
        Workbook running;
        RecoveryKeeper keeper(running, folder.path());
        write(running, 1, QStringLiteral("running"));
        keeper.writeNow();
        QVERIFY(QFile::exists(keeper.copyPath()));
        QVERIFY(!LeftRecoveryCopy::find(folder.path()));

        // Left behind: one without a lock, a newer one locked by a program that has ended,
        // and a newer one still that is damaged.
        const auto leave = [&](const QString &name, const QString &player) {
            Workbook book;
            write(book, 1, player);
            const QString path = folder.filePath(name);
            QVERIFY(testfiles::writeFile(path, recoverycopy::write(RecoveredWorkbook::of(book))));
        };
        leave(QStringLiteral("20261201-100000-000-11.recovery"), QStringLiteral("older"));
        leave(QStringLiteral("20261202-100000-000-12.recovery"), QStringLiteral("newer"));
        leaveLockOfAnEndedProgram(
            folder.filePath(QStringLiteral("20261202-100000-000-12.recovery")));
        QVERIFY(testfiles::writeFile(
            folder.filePath(QStringLiteral("20261203-100000-000-13.recovery")), "{\"format\":"));

        std::optional<LeftRecoveryCopy> found = LeftRecoveryCopy::find(folder.path());
        QVERIFY(found);
        QCOMPARE(found->workbook().state.sheets[0].cells.at(1 * 16 + 1), QStringLiteral("newer"));
        found->remove();
        found = LeftRecoveryCopy::find(folder.path());
        QVERIFY(found);
        QCOMPARE(found->workbook().state.sheets[0].cells.at(1 * 16 + 1), QStringLiteral("older"));
        found->remove();
        QVERIFY(!LeftRecoveryCopy::find(folder.path()));
        // The damaged one is not thrown away: it may be the coach's last hope.
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("20261203-100000-000-13.recovery"))));
        QVERIFY(QFile::exists(keeper.copyPath()));
    }
};

TALLYHAND_TEST(RecoveryTest)
#include "tst_recovery.moc"
