#include "faulttesting.h"
#include "gameops.h"
#include "grid.h"
#include "history.h"
#include "seasonfile.h"
#include "seasonpair.h"
#include "seasontesting.h"
#include "sheetprofile.h"
#include "teamops.h"
#include "teamversions.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using testfiles::readFile;
using testfiles::writeFile;

namespace {

using seasontesting::sheetCells;

// Logs the games one by one, as the coach would.
bool logGames(Workbook &book, const QList<Game> &games)
{
    for (const Game &game : games)
        if (const std::optional<Notice> refused = AddGame(book, game)) {
            qWarning("%s", qPrintable(refused->text));
            return false;
        }
    return true;
}

// Counts typed by hand beside the games: the sheets hold more than the log.
void typeByHand(Workbook &book)
{
    Grid &batting = book.grid(SheetKind::Batting);
    batting.setText(20, Grid::NameColumn, QStringLiteral("Zoe Hand"));
    batting.setText(20, 2, QStringLiteral("12"));
    Grid &pitching = book.grid(SheetKind::Pitching);
    pitching.setText(1, 2, QStringLiteral("40"));
}

// What kind of thing lies at a path, a link not followed.
QString kindAt(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file of %1 bytes").arg(status.st_size);
}

QStringList filesUnder(const QString &folder, const QString &suffix)
{
    QStringList files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext())
        if (const QString path = each.next(); path.endsWith(suffix))
            files << path;
    files.sort();
    return files;
}

enum class Unreadable { Damaged, LaterFormat, BeyondAGame, Pipe, Folder, DeviceLink, TooLarge };

} // namespace

Q_DECLARE_METATYPE(Unreadable)

// The game file beside the team file: saved with it, loaded with it, restored with it, and
// told when the two no longer go together.
class SeasonPairTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testfiles::TemporaryDataFolder> data_;
    std::unique_ptr<QTemporaryDir> teams_;

    TeamFileName team(const QString &base = QStringLiteral("tigers")) const
    {
        return TeamFileName::fromChosenPath(teams_->filePath(base + QStringLiteral(".dat")));
    }
    QString seasonPath(const QString &base = QStringLiteral("tigers")) const
    {
        return teams_->filePath(base + QStringLiteral(".season"));
    }

private slots:
    void init();
    void cleanup();

    void aSeasonOfSixtyGamesComesBack();
    void aTeamThatLogsNoGameKeepsOneFile();
    void restoreBringsBackThePair();
    void versionsAreKeptInPairs();
    void aPairThatDoesNotMatchIsToldOnce_data();
    void aPairThatDoesNotMatchIsToldOnce();
    void aSaveCutShortLoadsThePairBefore();
    void anUnreadableFileIsRefusedAndKept_data();
    void anUnreadableFileIsRefusedAndKept();
    void loadAndNewAreOneStepEach();
};

void SeasonPairTest::init()
{
    data_ = std::make_unique<testfiles::TemporaryDataFolder>();
    teams_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid() && teams_->isValid());
}

void SeasonPairTest::cleanup()
{
    teams_.reset();
    data_.reset();
}

// Sixty games with every field, counts typed by hand beside them and the team's details:
// saved and loaded, everything comes back, and the team file is the one the same sheets make
// without any game logged.
void SeasonPairTest::aSeasonOfSixtyGamesComesBack()
{
    Workbook book;
    typeByHand(book);
    QVERIFY(logGames(book, seasontesting::seasonOf(60)));
    book.setTeamDetails(seasontesting::details());
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QVERIFY(QFileInfo(seasonPath()).isFile());

    Workbook loaded;
    QCOMPARE(LoadTeam(loaded, team()), std::nullopt);
    QCOMPARE(loaded.games(), book.games());
    QCOMPARE(loaded.teamDetails(), seasontesting::details());
    QCOMPARE(sheetCells(loaded), sheetCells(book));

    // The thirds of the first game's 5.2 innings are still there.
    QCOMPARE(inningsText(loaded.games().first().lines.first().value(12)), QString("5.2"));

    // The team file is the sheets', byte for byte as before games were kept.
    Workbook byHand;
    for (const SheetKind kind : AllSheetKinds)
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            byHand.grid(kind).setRowTexts(row, book.grid(kind).rowTexts(row));
    QCOMPARE(SaveTeam(byHand, team("byhand")), std::nullopt);
    QCOMPARE(readFile(team().filePath()), readFile(team("byhand").filePath()));
    QVERIFY(!QFileInfo::exists(seasonPath("byhand")));
}

// A coach who never logs a game keeps the one team file he always had; once games were
// logged, the game file follows the team file even when the last game goes.
void SeasonPairTest::aTeamThatLogsNoGameKeepsOneFile()
{
    Workbook book;
    typeByHand(book);
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QCOMPARE(QDir(teams_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"tigers.dat"});
    Workbook loaded;
    QCOMPARE(LoadTeam(loaded, team()), std::nullopt);
    QVERIFY(loaded.games().isEmpty());

    QVERIFY(logGames(book, seasontesting::seasonOf(1)));
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QVERIFY(QFileInfo(seasonPath()).isFile());
    QCOMPARE(RemoveGame(book, 0), std::nullopt);
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QCOMPARE(LoadTeam(loaded, team()), std::nullopt);
    QVERIFY(loaded.games().isEmpty());
    QCOMPARE(sheetCells(loaded), sheetCells(book));
}

// Each save keeps the pair it replaces; restoring a version brings back its sheets, its games
// and its details together, also when only the games had changed.
void SeasonPairTest::restoreBringsBackThePair()
{
    const QList<Game> season = seasontesting::seasonOf(60);
    Workbook book;
    QVERIFY(logGames(book, season.mid(0, 30)));
    book.setTeamDetails({{"ageGroup", "U10"}});
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    const QStringList firstCells = sheetCells(book);
    const QList<Game> firstGames = book.games();

    QVERIFY(logGames(book, season.mid(30)));
    book.setTeamDetails(seasontesting::details());
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    const QStringList secondCells = sheetCells(book);

    // Only a note changes: the team file stays as it is, and the pair before is kept all the
    // same.
    Game noted = book.games().at(5);
    noted.note = QStringLiteral("makeup game");
    QCOMPARE(ChangeGame(book, 5, noted), std::nullopt);
    QCOMPARE(sheetCells(book), secondCells);
    const QByteArray teamBytes = readFile(team().filePath());
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QCOMPARE(readFile(team().filePath()), teamBytes);

    const QList<TeamVersion> versions = teamversions::versionsOf(team());
    QCOMPARE(versions.size(), 2);
    Workbook restored;
    QCOMPARE(RestoreTeamVersion(restored, versions.at(0), team()), std::nullopt);
    QCOMPARE(sheetCells(restored), secondCells);
    QCOMPARE(restored.games().size(), 60);
    QCOMPARE(restored.games().at(5).note, season.at(5).note);
    QCOMPARE(restored.teamDetails(), seasontesting::details());

    QCOMPARE(RestoreTeamVersion(restored, versions.at(1), team()), std::nullopt);
    QCOMPARE(sheetCells(restored), firstCells);
    QCOMPARE(restored.games(), firstGames);
    QCOMPARE(restored.teamDetails(), (QJsonObject{{"ageGroup", "U10"}}));
    QCOMPARE(restored.teamFile(), team().filePath());
}

// However many saves, each version's game file lies beside it and goes with it: none is left
// without its team file, and each pair still goes together.
void SeasonPairTest::versionsAreKeptInPairs()
{
    const QList<Game> season = seasontesting::seasonOf(teamversions::KeptPerTeam + 6);
    Workbook book;
    for (const Game &game : season) {
        QVERIFY(logGames(book, {game}));
        QCOMPARE(SaveTeam(book, team()), std::nullopt);
    }
    const QString folder = teamversions::folderOf(team());
    const QStringList versions = filesUnder(folder, ".dat");
    const QStringList seasons = filesUnder(folder, ".season");
    QCOMPARE(versions.size(), teamversions::KeptPerTeam);
    QCOMPARE(seasons.size(), teamversions::KeptPerTeam);
    for (const QString &path : versions) {
        QVERIFY2(seasons.contains(path.chopped(4) + ".season"), qPrintable(path));
        Workbook version;
        QCOMPARE(LoadTeam(version, TeamFileName::fromChosenPath(path)), std::nullopt);
        QVERIFY(!version.games().isEmpty());
    }
}

void SeasonPairTest::aPairThatDoesNotMatchIsToldOnce_data()
{
    QTest::addColumn<bool>("teamFileChanged");
    QTest::newRow("the team file changed elsewhere") << true;
    QTest::newRow("a game file copied in alone") << false;
}

// The sheets are the truth: the team file's cells load, the games load beside them, and the
// notice says once that the two were not saved together and where the difference shows.
void SeasonPairTest::aPairThatDoesNotMatchIsToldOnce()
{
    QFETCH(bool, teamFileChanged);
    const QList<Game> season = seasontesting::seasonOf(60);
    Workbook book;
    QVERIFY(logGames(book, season));
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    Workbook other;
    QVERIFY(logGames(other, season.mid(0, 3)));
    QCOMPARE(SaveTeam(other, team("lions")), std::nullopt);

    QList<Game> expectedGames = season;
    if (teamFileChanged) {
        QVERIFY(writeFile(team().filePath(), workbooktesting::teamOf({"Zed"})));
    } else {
        QVERIFY(QFile::remove(seasonPath()));
        QVERIFY(QFile::copy(seasonPath("lions"), seasonPath()));
        expectedGames = season.mid(0, 3);
    }
    Workbook loaded;
    const TeamLoad load = tryLoadTeam(loaded, team());
    QVERIFY(load.loaded);
    QVERIFY(load.notice);
    const QString text = load.notice->text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(seasonPath())), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(team().filePath())), qPrintable(text));
    QVERIFY2(text.contains("was not saved with the team file"), qPrintable(text));
    QVERIFY2(text.contains("the Games tab of the season report"), qPrintable(text));
    QCOMPARE(text.count("was not saved with"), 1);
    QCOMPARE(loaded.games(), expectedGames);
    if (teamFileChanged)
        QCOMPARE(loaded.grid(SheetKind::Batting).text(1, Grid::NameColumn), QString("Zed"));
    else
        QCOMPARE(sheetCells(loaded), sheetCells(book));
}

// A save killed after its game file and before its team file leaves the team file of the save
// before beside the new games. The save kept that pair as its newest version: the load takes
// the pair as it was, and says the save was cut short.
void SeasonPairTest::aSaveCutShortLoadsThePairBefore()
{
    const QList<Game> season = seasontesting::seasonOf(60);
    Workbook book;
    QVERIFY(logGames(book, season.mid(0, 40)));
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    const QByteArray before = readFile(team().filePath());
    const QStringList cellsBefore = sheetCells(book);
    QVERIFY(logGames(book, season.mid(40)));
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    // What the kill left: the new game file, the old team file.
    QVERIFY(writeFile(team().filePath(), before));

    Workbook loaded;
    const std::optional<Notice> notice = LoadTeam(loaded, team());
    QVERIFY(notice);
    QCOMPARE(notice->icon, NoticeIcon::Information);
    QVERIFY2(notice->text.contains("was cut short"), qPrintable(notice->text));
    QVERIFY2(!notice->text.contains("was not saved with"), qPrintable(notice->text));
    QCOMPARE(sheetCells(loaded), cellsBefore);
    QCOMPARE(loaded.games(), season.mid(0, 40));
}

void SeasonPairTest::anUnreadableFileIsRefusedAndKept_data()
{
    QTest::addColumn<Unreadable>("unreadable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << Unreadable::Damaged << "it is damaged (";
    QTest::newRow("a later format") << Unreadable::LaterFormat << "written in format 7";
    QTest::newRow("more than a game holds")
        << Unreadable::BeyondAGame << "game 2, line 1 (Ann Lee), batting: \"ab\" is 400";
    QTest::newRow("a named pipe") << Unreadable::Pipe << "";
    QTest::newRow("a folder") << Unreadable::Folder << "";
    QTest::newRow("a link to a device") << Unreadable::DeviceLink << "";
    QTest::newRow("over 16 MiB") << Unreadable::TooLarge << "larger than 16 MiB";
}

// A game file that cannot be read is refused with a message naming it and why; the team loads
// without games. The load leaves the file where it is; the next save moves it aside under a
// name nothing has, and writes a new one.
void SeasonPairTest::anUnreadableFileIsRefusedAndKept()
{
    QFETCH(Unreadable, unreadable);
    QFETCH(QString, reason);
    const QList<Game> season = seasontesting::seasonOf(3);
    Workbook book;
    QVERIFY(logGames(book, season));
    QCOMPARE(SaveTeam(book, team()), std::nullopt);
    QJsonObject root = QJsonDocument::fromJson(readFile(seasonPath())).object();
    QVERIFY(QFile::remove(seasonPath()));

    const QString path = seasonPath();
    std::optional<faulttesting::PipeWatch> pipe;
    switch (unreadable) {
    case Unreadable::Damaged: {
        QByteArray bytes = QJsonDocument(root).toJson();
        bytes.chop(10);
        QVERIFY(writeFile(path, bytes));
        break;
    }
    case Unreadable::LaterFormat:
        root["version"] = 7;
        QVERIFY(writeFile(path, QJsonDocument(root).toJson()));
        break;
    case Unreadable::BeyondAGame: {
        QJsonArray games = root["games"].toArray();
        QJsonObject game = games[1].toObject();
        QJsonArray lines = game["lines"].toArray();
        QJsonObject line = lines[0].toObject();
        line["batting"] = QJsonObject{{"ab", 400}};
        lines[0] = line;
        game["lines"] = lines;
        games[1] = game;
        root["games"] = games;
        QVERIFY(writeFile(path, QJsonDocument(root).toJson()));
        break;
    }
    case Unreadable::Pipe:
        pipe.emplace(path, QByteArray("{}"));
        QVERIFY(pipe->made());
        break;
    case Unreadable::Folder: QVERIFY(QDir().mkdir(path)); break;
    case Unreadable::DeviceLink: QVERIFY(QFile::link("/dev/zero", path)); break;
    case Unreadable::TooLarge: {
        QFile large(path);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.write(QJsonDocument(root).toJson()) > 0);
        QVERIFY(large.resize(seasonfile::MaxFileSize + 1));
        break;
    }
    }
    const QString what = kindAt(path);

    Workbook loaded;
    const TeamLoad load = tryLoadTeam(loaded, team());
    QVERIFY(load.loaded);
    QVERIFY(load.notice);
    const QString text = load.notice->text;
    QVERIFY2(
        text.startsWith("The game file " + QDir::toNativeSeparators(path) + " could not be read: "),
        qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(text.contains("loaded without its games"), qPrintable(text));
    QVERIFY(loaded.games().isEmpty());
    QCOMPARE(sheetCells(loaded), sheetCells(book));
    QCOMPARE(kindAt(path), what);

    // Two files of that name are there already: the third name is taken, and nothing is
    // written over.
    QVERIFY(writeFile(path + ".unreadable", "the first"));
    QVERIFY(writeFile(path + ".unreadable.2", "the second"));
    QVERIFY(logGames(loaded, season.mid(0, 1)));
    const std::optional<Notice> saved = SaveTeam(loaded, team());
    QVERIFY(saved);
    QCOMPARE(saved->icon, NoticeIcon::Information);
    QVERIFY2(saved->text.contains(QDir::toNativeSeparators(path + ".unreadable.3")),
             qPrintable(saved->text));
    QCOMPARE(readFile(path + ".unreadable"), QByteArray("the first"));
    QCOMPARE(readFile(path + ".unreadable.2"), QByteArray("the second"));
    QCOMPARE(kindAt(path + ".unreadable.3"), what);

    Workbook again;
    QCOMPARE(LoadTeam(again, team()), std::nullopt);
    QCOMPARE(again.games(), season.mid(0, 1));
}

// Load and New are one undo step each, the games and the details inside them.
void SeasonPairTest::loadAndNewAreOneStepEach()
{
    const QList<Game> season = seasontesting::seasonOf(10);
    Workbook saved;
    QVERIFY(logGames(saved, season.mid(5)));
    saved.setTeamDetails(seasontesting::details());
    QCOMPARE(SaveTeam(saved, team()), std::nullopt);

    Workbook book;
    QVERIFY(logGames(book, season.mid(0, 5)));
    book.history().step(QStringLiteral("details"), SheetKind::Batting, [&] {
        book.setTeamDetails({{"ageGroup", "U8"}});
    });
    const QStringList cells = sheetCells(book);
    book.history().step(QStringLiteral("Load Team Stats"), SheetKind::Batting,
                        [&] { QCOMPARE(LoadTeam(book, team()), std::nullopt); });
    QCOMPARE(book.games(), season.mid(5));
    QCOMPARE(book.teamDetails(), seasontesting::details());
    book.history().undo();
    QCOMPARE(book.games(), season.mid(0, 5));
    QCOMPARE(book.teamDetails(), (QJsonObject{{"ageGroup", "U8"}}));
    QCOMPARE(sheetCells(book), cells);
    book.history().redo();
    QCOMPARE(book.games(), season.mid(5));

    book.history().step(QStringLiteral("New"), SheetKind::Batting, [&] { ClearAllSheets(book); });
    QVERIFY(book.games().isEmpty());
    QVERIFY(book.teamDetails().isEmpty());
    book.history().undo();
    QCOMPARE(book.games(), season.mid(5));
    QCOMPARE(book.teamDetails(), seasontesting::details());
    book.history().undo();
    QCOMPARE(book.games(), season.mid(0, 5));
}

TALLYHAND_TEST(SeasonPairTest)
#include "tst_seasonpair.moc"
