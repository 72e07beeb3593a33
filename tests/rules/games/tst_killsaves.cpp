#include "faulttesting.h"
#include "gameops.h"
#include "grid.h"
#include "seasontesting.h"
#include "teamops.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

using namespace faulttesting;

namespace {

// What a save writes: the sheets' player rows, the games, the details.
struct Saved {
    std::array<QList<QStringList>, SheetKindCount> rows;
    QList<Game> games;
    QJsonObject details;

    static Saved of(const Workbook &book)
    {
        Saved saved{{}, book.games(), book.teamDetails()};
        for (const SheetKind kind : AllSheetKinds)
            for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
                saved.rows[slotOf(kind)]
                    << (book.existingGrid(kind)
                            ? book.existingGrid(kind)->rowTexts(row)
                            : QStringList(sheetProfile(kind).lastColumn(), QString()));
        return saved;
    }

    void putInto(Workbook &book) const
    {
        for (const SheetKind kind : AllSheetKinds)
            for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
                book.grid(kind).setRowTexts(row, rows[slotOf(kind)].at(row - 1));
        book.setGames(games);
        book.setTeamDetails(details);
    }

    friend bool operator==(const Saved &, const Saved &) = default;
};

// A season as a coach goes through it, one save after each change: games logged, changed in
// their notes only (the team file stays as it is), removed, the team's details changed, a
// count typed by hand. The first is the empty team.
QList<Saved> seasonOfSaves(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    Workbook book;
    QList<Saved> saves{Saved::of(book)};
    for (int number = 0; saves.size() <= count; ++number) {
        const int what = random.bounded(100);
        const qsizetype games = book.games().size();
        if (what < 55 || games == 0) {
            if (AddGame(book, seasontesting::gameOf(random, number)))
                RemoveGame(book, 0);
        } else if (what < 70) {
            const qsizetype index = random.bounded(int(games));
            Game noted = book.games().at(index);
            noted.note = QStringLiteral("save %1").arg(saves.size());
            ChangeGame(book, index, noted);
        } else if (what < 80) {
            RemoveGame(book, random.bounded(int(games)));
        } else if (what < 92) {
            book.setTeamDetails({{"ageGroup", QStringLiteral("U%1").arg(random.bounded(8, 19))},
                                 {"save", int(saves.size())}});
        } else {
            Grid &fielding = book.grid(SheetKind::Fielding);
            fielding.setText(25, Grid::NameColumn, QStringLiteral("By Hand"));
            fielding.setText(25, 2, QString::number(saves.size()));
        }
        saves << Saved::of(book);
    }
    return saves;
}

// The child's report: the saves it began and finished.
struct Heard {
    int finished = 0;
    int begun = 0;
    QString failure;

    static Heard from(const QByteArray &report)
    {
        Heard heard;
        for (const QByteArray &line : report.split('\n')) {
            if (line.startsWith("saving "))
                heard.begun = line.mid(7).toInt();
            else if (line.startsWith("saved "))
                heard.finished = line.mid(6).toInt();
            else if (line.startsWith("failed:"))
                heard.failure = QString::fromUtf8(line.mid(7));
        }
        return heard;
    }
};

} // namespace

// Killing the program while it saves leaves, beside each other, a team file and a game file
// that go together: those of the save under way, or those of the save before.
class SeasonKillTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledSaveLeavesAPair();
};

void SeasonKillTest::aKilledSaveLeavesAPair()
{
    const int kills = qEnvironmentVariableIntValue("TALLYHAND_KILL_RUNS") > 0
                          ? qEnvironmentVariableIntValue("TALLYHAND_KILL_RUNS")
                          : 200;
    constexpr int Saves = 400;
    const QList<Saved> saves = seasonOfSaves(Saves, 20261221);
    testfiles::TemporaryDataFolder data;
    QTemporaryDir folder;
    QVERIFY(data.isValid() && folder.isValid());
    const TeamFileName file = TeamFileName::fromChosenPath(folder.filePath("tigers.dat"));

    QRandomGenerator random(20261221);
    std::optional<Saved> onDisk; // what the last kill left, once a save has finished
    int newPairs = 0, pairsBefore = 0, cutShort = 0, mostSaves = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Child child = Child::start([&](int report) {
            Workbook book;
            for (int save = 1;; ++save) {
                if (save > Saves) {
                    ::pause(); // nothing more to save: wait for the kill
                    continue;
                }
                tell(report, "saving " + QByteArray::number(save) + '\n');
                saves.at(save).putInto(book);
                if (const std::optional<Notice> notice = SaveTeam(book, file))
                    return tell(report, "failed:" + notice->text.toUtf8() + '\n');
                tell(report, "saved " + QByteArray::number(save) + '\n');
            }
        });
        QVERIFY(child.pid > 0);
        char first;
        QCOMPARE(::read(child.report, &first, 1), ssize_t(1));
        const long pause = long(random.bounded(120000));
        const timespec wait{pause / 1000000, (pause % 1000000) * 1000};
        ::nanosleep(&wait, nullptr);
        ::kill(child.pid, SIGKILL);
        const Heard heard = Heard::from(first + readUntilClosed(child.report));
        const int status = child.wait();
        QVERIFY2(heard.failure.isEmpty(), qPrintable(heard.failure));
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        mostSaves = std::max(mostSaves, heard.finished);

        if (!QFileInfo::exists(file.filePath())) {
            QVERIFY2(!onDisk, qPrintable(QStringLiteral("kill %1 left no team file").arg(kill)));
            continue;
        }
        Workbook loaded;
        const TeamLoad load = tryLoadTeam(loaded, file);
        const QString told = load.notice ? load.notice->text : QString();
        QVERIFY2(load.loaded, qPrintable(told));
        QVERIFY2(!told.contains("was not saved with"),
                 qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(told)));
        const Saved found = Saved::of(loaded);
        // The save under way, if it got far enough; else the one before it (this child's, or
        // what was there when it began).
        const bool isNew = heard.begun > heard.finished && found == saves.at(heard.begun);
        const std::optional<Saved> before =
            heard.finished > 0 ? std::optional<Saved>(saves.at(heard.finished)) : onDisk;
        QVERIFY2(isNew || (before && found == *before),
                 qPrintable(QStringLiteral("kill %1 during save %2 (%3 finished) left a pair of "
                                           "neither save")
                                .arg(kill)
                                .arg(heard.begun)
                                .arg(heard.finished)));
        if (!told.isEmpty()) {
            QVERIFY2(told.contains("The last save of the team file") && before && found == *before,
                     qPrintable(told));
            ++cutShort;
        }
        ++(isNew ? newPairs : pairsBefore);
        onDisk = found;
    }

    // The versions kept through the kills come in pairs once the next save that keeps a
    // version has tidied up: one of a team no save above wrote (a save of what is on the disk
    // already keeps nothing and tidies nothing).
    Workbook last;
    saves.at(1).putInto(last);
    last.grid(SheetKind::Batting)
        .setText(Grid::LastPlayerRow, Grid::NameColumn, QStringLiteral("After The Kills"));
    QCOMPARE(SaveTeam(last, file), std::nullopt);
    const QString versions = teamversions::folderOf(file);
    QDirIterator each(versions, QDir::Files);
    while (each.hasNext()) {
        const QString path = each.next();
        if (path.endsWith(".season"))
            QVERIFY2(QFileInfo::exists(path.chopped(7) + ".dat"), qPrintable(path));
    }
    qInfo("%d kills: the new pair %d times, the pair before %d times (%d of them after a save "
          "cut short between the two files); at most %d saves in one run",
          kills, newPairs, pairsBefore, cutShort, mostSaves);
}

TALLYHAND_TEST(SeasonKillTest)
#include "tst_killsaves.moc"
