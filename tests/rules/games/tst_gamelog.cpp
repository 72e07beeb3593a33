#include "battingcalc.h"
#include "gamecolumns.h"
#include "gameops.h"
#include "grid.h"
#include "history.h"
#include "ratemodel.h"
#include "sheetprofile.h"
#include "testregistry.h"
#include "workbook.h"
#include "workbooktesting.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <map>
#include <vector>

namespace {

// The season sheets worked out on paper: each sheet's players in the order they got their rows,
// what was typed by hand on each, and the games; every cell follows from those.
namespace model {

// A count column of a sheet, as the sheets number them.
struct SheetColumn {
    SheetKind sheet;
    int column;
};

// Where each value of a game line goes on the sheets, by the game file's keys. A hit of any
// kind also counts among the hits (batting column 2); outs become whole innings (below).
const std::map<QString, std::vector<SheetColumn>> &destinations()
{
    using enum SheetKind;
    static const std::map<QString, std::vector<SheetColumn>> table{
        {"ab", {{Batting, 2}}},
        {"1b", {{Batting, 4}, {Batting, 3}}},
        {"2b", {{Batting, 5}, {Batting, 3}}},
        {"3b", {{Batting, 6}, {Batting, 3}}},
        {"hr", {{Batting, 7}, {Batting, 3}}},
        {"bb", {{Batting, 8}}},
        {"ko", {{Batting, 9}}},
        {"rbi", {{Batting, 10}}},
        {"runs", {{Batting, 11}}},
        {"po", {{Fielding, 2}}},
        {"a", {{Fielding, 3}}},
        {"e", {{Fielding, 4}}},
        {"hits", {{Pitching, 3}}},
        {"so", {{Pitching, 5}}},
        {"er", {{Pitching, 6}}},
        {"won", {{Pitching, 7}}},
        {"loss", {{Pitching, 8}}},
        {"save", {{Pitching, 9}}},
        {"sb", {{Stolen, 2}}},
        {"cs", {{Stolen, 3}}},
    };
    return table;
}

// The key of each game column, in the form's order (the pitching walks share "bb" in name
// only: they go to the pitching sheet's column 4).
const QStringList Keys{"ab",   "1b",  "2b",   "3b",   "hr",      "bb",   "ko",  "rbi",
                       "runs", "po",  "a",    "e",    "outs",    "hits", "pbb", "so",
                       "er",   "won", "loss", "save", "pitches", "sb",   "cs"};

std::vector<SheetColumn> destinationsOf(const QString &key)
{
    if (key == "pbb")
        return {{SheetKind::Pitching, 4}};
    const auto found = destinations().find(key);
    return found == destinations().end() ? std::vector<SheetColumn>{} : found->second;
}

SheetKind sheetOfKey(const QString &key)
{
    const int index = int(Keys.indexOf(key));
    if (index < 9)
        return SheetKind::Batting;
    if (index < 12)
        return SheetKind::Fielding;
    return index < 21 ? SheetKind::Pitching : SheetKind::Stolen;
}

using Counts = std::map<int, qint64>; // sheet column -> value

struct State {
    std::array<QStringList, SheetKindCount> players;                   // row order, names trimmed
    std::array<QHash<QString, Counts>, SheetKindCount> typed;          // by hand, beyond the games
    std::array<QHash<QString, QString>, SheetKindCount> stolenAverage; // kept when no attempts
    QList<Game> games;
};

bool played(const GameLine &line, SheetKind sheet)
{
    for (int column = 0; column < int(Keys.size()); ++column)
        if (sheetOfKey(Keys.at(column)) == sheet && line.values.at(std::size_t(column)))
            return true;
    return false;
}

// What the games add to the player's sheet: plain sums, the innings the whole ones among all
// his outs.
Counts fromGames(const QList<Game> &games, SheetKind sheet, const QString &player)
{
    Counts counts;
    qint64 outs = 0;
    for (const Game &game : games)
        for (const GameLine &line : game.lines) {
            if (line.name.trimmed() != player)
                continue;
            for (int column = 0; column < int(Keys.size()); ++column) {
                const qint64 value = line.values.at(std::size_t(column)).value_or(0);
                if (Keys.at(column) == "outs")
                    outs += value;
                for (const SheetColumn &to : destinationsOf(Keys.at(column)))
                    if (to.sheet == sheet)
                        counts[to.column] += value;
            }
        }
    if (sheet == SheetKind::Pitching)
        counts[2] = outs / 3;
    return counts;
}

qint64 count(const State &state, SheetKind sheet, const QString &player, int column)
{
    const Counts games = fromGames(state.games, sheet, player);
    const Counts &typed = state.typed.at(slotOf(sheet)).value(player);
    const auto value = [column](const Counts &counts) {
        const auto found = counts.find(column);
        return found == counts.end() ? 0 : found->second;
    };
    return value(games) + value(typed);
}

// The players who take new rows when the log becomes `games`, in the order they first appear in
// it.
void giveRows(State &state, const QList<Game> &games)
{
    for (const Game &game : games)
        for (const GameLine &line : game.lines)
            for (const SheetKind sheet : AllSheetKinds) {
                QStringList &players = state.players[slotOf(sheet)];
                if (played(line, sheet) && !players.contains(line.name.trimmed()))
                    players << line.name.trimmed();
            }
}

// The stolen-base average follows every change of a row with an attempt, and stays otherwise.
void followStolenAverages(State &state)
{
    for (const QString &player : state.players.at(slotOf(SheetKind::Stolen))) {
        const qint64 stolen = count(state, SheetKind::Stolen, player, 2);
        const qint64 caught = count(state, SheetKind::Stolen, player, 3);
        if (stolen + caught >= 1)
            state.stolenAverage[slotOf(SheetKind::Stolen)][player] =
                exactratio::maskOf(stolen, stolen + caught, 3);
    }
}

void replaceGames(State &state, const QList<Game> &games)
{
    giveRows(state, games);
    state.games = games;
    followStolenAverages(state);
}

QString rate(qint64 numerator, qint64 denominator, int decimals = 3)
{
    return denominator > 0 ? exactratio::maskOf(numerator, denominator, decimals) : QString();
}

// The computed cells of a player's row, by column.
std::map<int, QString> computed(const State &state, SheetKind sheet, const QString &player,
                                int innings)
{
    const auto c = [&](int column) { return count(state, sheet, player, column); };
    switch (sheet) {
    case SheetKind::Batting: {
        const qint64 hits = c(4) + c(5) + c(6) + c(7);
        const qint64 bases = c(4) + 2 * c(5) + 3 * c(6) + 4 * c(7);
        return {
            {12, rate(c(3), c(2))}, {13, rate(hits + c(8), c(2) + c(8))}, {14, rate(bases, c(2))}};
    }
    case SheetKind::Fielding: {
        const qint64 chances = c(2) + c(3) + c(4);
        return {{5, chances > 0 ? QString::number(chances) : QString()},
                {6, rate(c(2) + c(3), chances)}};
    }
    case SheetKind::Pitching: return {{10, rate(c(6) * innings, c(2), 2)}};
    case SheetKind::Stolen: return {{4, state.stolenAverage.at(slotOf(sheet)).value(player)}};
    case SheetKind::Count: break;
    }
    return {};
}

} // namespace model

const QStringList Players{"Ann Lee", "Bo Diaz", "Cy Moss", "Di Park", "Ed Ruiz",
                          "Flo Kim", "Gus Nye", "Hal Orr", "Ida Poe", "Jo Quinn",
                          "Kit Roe", "Lu Sato", "Mo Tate", "Ned Ulm"};

// A game line with counts that could happen; some zeros typed, some left empty.
GameLine randomLine(QRandomGenerator &random, const QString &name)
{
    GameLine line;
    line.name = random.bounded(5) == 0 ? QStringLiteral("  %1 ").arg(name) : name;
    const auto put = [&](int column, int value) {
        if (value != 0 || random.bounded(2) == 0)
            line.values[std::size_t(column)] = value;
    };
    if (random.bounded(10) < 9) {
        const int atBats = random.bounded(6);
        int hits = random.bounded(atBats + 1);
        for (int kind = 1; kind <= 4; ++kind) {
            const int these = kind == 4 ? hits : random.bounded(hits + 1);
            put(kind, these);
            hits -= these;
        }
        line.values[0] = atBats; // at bats always typed: he batted
        put(5, random.bounded(3));
        put(6, random.bounded(atBats - line.value(1) - line.value(2) - line.value(3) - line.value(4)
                              + 1));
        put(7, random.bounded(4));
        put(8, random.bounded(3));
    }
    if (random.bounded(10) < 7) {
        put(9, random.bounded(6));
        put(10, random.bounded(5));
        line.values[11] = random.bounded(3);
    }
    if (random.bounded(10) < 2) {
        line.values[12] = random.bounded(22);
        for (int column = 13; column <= 20; ++column)
            put(column, random.bounded(column <= 16 ? 8 : column == 20 ? 110 : 2));
    }
    if (random.bounded(10) < 3) {
        line.values[21] = random.bounded(3);
        put(22, random.bounded(2));
    }
    return line;
}

Game randomGame(QRandomGenerator &random)
{
    Game game;
    game.date = QDate(2026, 4, 1).addDays(random.bounded(150));
    game.opponent = QStringLiteral("Team %1").arg(random.bounded(9));
    game.home = random.bounded(2) == 0;
    game.runsFor = random.bounded(12);
    game.runsAgainst = random.bounded(12);
    game.innings = 7;
    QStringList pool = Players;
    const int playing = 1 + random.bounded(12);
    for (int each = 0; each < playing; ++each) {
        const QString name = pool.takeAt(random.bounded(int(pool.size())));
        GameLine line = randomLine(random, name);
        if (!line.isEmpty())
            game.lines << line;
    }
    return game;
}

// The count columns a coach types into by hand in the random sequences; each only grows, so
// the batting rows keep their hits within their at bats.
const std::array<QList<int>, SheetKindCount> TypedColumns{
    QList<int>{2, 8, 10, 11}, QList<int>{2, 3, 4}, QList<int>{2, 3, 4, 5, 6, 7, 8, 9},
    QList<int>{2, 3}};

} // namespace

// The game log against the sheets: the season is what was typed plus the sum of the games.
class GameLogTest : public QObject
{
    Q_OBJECT

private slots:
    void randomSequencesMatchTheModel_data();
    void randomSequencesMatchTheModel();
    void inningsThirdsCarryFromGameToGame_data();
    void inningsThirdsCarryFromGameToGame();
    void refusedWhole_data();
    void refusedWhole();
    void playersAreTheirNamesAsTyped();
    void addsToTheCountTheCellShows_data();
    void addsToTheCountTheCellShows();
    void inningsTexts_data();
    void inningsTexts();

private:
    static void compare(const Workbook &book, const model::State &state);
};

void GameLogTest::compare(const Workbook &book, const model::State &state)
{
    QCOMPARE(book.games(), state.games);
    for (const SheetKind sheet : AllSheetKinds) {
        const SheetProfile &profile = sheetProfile(sheet);
        const Grid *grid = book.existingGrid(sheet);
        const QStringList &players = state.players.at(slotOf(sheet));
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            const QString where = QStringLiteral("%1 row %2").arg(profile.caption).arg(row);
            if (row > players.size()) {
                for (int column = 1; grid && column <= profile.lastColumn(); ++column)
                    QVERIFY2(grid->text(row, column).isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(grid, qPrintable(where));
            const QString &player = players.at(row - 1);
            QCOMPARE(grid->text(row, Grid::NameColumn).trimmed(), player);
            const auto computed = model::computed(state, sheet, player, book.inningsPerGame());
            for (int column = 2; column <= profile.lastColumn(); ++column) {
                const QString text = grid->text(row, column);
                const QString at = QStringLiteral("%1 column %2").arg(where).arg(column);
                if (const auto found = computed.find(column); found != computed.end())
                    QVERIFY2(text == found->second,
                             qPrintable(at + ": " + text + " against " + found->second));
                else if (sheet != SheetKind::Batting || column != 15)
                    QVERIFY2(text.toLongLong() == model::count(state, sheet, player, column),
                             qPrintable(at + ": " + text));
            }
        }
    }
}

void GameLogTest::randomSequencesMatchTheModel_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 30; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Adding, changing and removing games, undo, redo and typing by hand, in any order: after each,
// every cell of every sheet is what the model works out.
void GameLogTest::randomSequencesMatchTheModel()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Workbook book;
    std::vector<model::State> states{model::State{}};
    std::size_t done = 0;
    const auto changed = [&](model::State next) {
        states.resize(done + 1);
        states.push_back(std::move(next));
        ++done;
    };
    for (int step = 0; step < 60; ++step) {
        const int what = random.bounded(100);
        const QList<Game> &games = states.at(done).games;
        model::State next = states.at(done);
        if (what < 30 || (what < 55 && games.isEmpty())) {
            const Game game = randomGame(random);
            QVERIFY(!AddGame(book, game));
            model::replaceGames(next, games + QList<Game>{game});
            changed(next);
        } else if (what < 45) {
            const qsizetype index = random.bounded(int(games.size()));
            QList<Game> changedGames = games;
            changedGames[index] = randomGame(random);
            QVERIFY(!ChangeGame(book, index, changedGames[index]));
            model::replaceGames(next, changedGames);
            changed(next);
        } else if (what < 55) {
            const qsizetype index = random.bounded(int(games.size()));
            QList<Game> fewer = games;
            fewer.removeAt(index);
            QVERIFY(!RemoveGame(book, index));
            model::replaceGames(next, fewer);
            changed(next);
        } else if (what < 75) {
            // A count typed by hand, no lower than the cell held.
            const SheetKind sheet = AllSheetKinds.at(std::size_t(random.bounded(4)));
            const QString player = Players.at(random.bounded(int(Players.size())));
            const QList<int> &columns = TypedColumns.at(slotOf(sheet));
            const int column = columns.at(random.bounded(int(columns.size())));
            QStringList &players = next.players[slotOf(sheet)];
            if (!players.contains(player))
                players << player;
            const int row = int(players.indexOf(player)) + 1;
            const qint64 now = model::count(next, sheet, player, column);
            const qint64 typed = now + random.bounded(1, 6);
            next.typed[slotOf(sheet)][player][column] += typed - now;
            model::followStolenAverages(next);
            book.history().step(QStringLiteral("Typing"), sheet, [&] {
                Grid &grid = book.grid(sheet);
                grid.setText(row, Grid::NameColumn, player);
                grid.setText(row, column, QString::number(typed));
                sheetProfile(sheet).recalc(grid, row, column, book.inningsPerGame());
            });
            changed(next);
        } else if (what < 90) {
            if (!book.history().canUndo())
                continue;
            book.history().undo();
            --done;
        } else {
            if (!book.history().canRedo())
                continue;
            book.history().redo();
            ++done;
        }
        compare(book, states.at(done));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
    }
}

void GameLogTest::inningsThirdsCarryFromGameToGame_data()
{
    QTest::addColumn<QStringList>("innings"); // each game's, as typed
    QTest::addColumn<int>("removed");         // the game then taken out, or -1
    QTest::addColumn<QStringList>("shown");   // the sheet's ip after each game, then after it

    QTest::newRow("5.2 then 1.1") << QStringList{"5.2", "1.1"} << -1 << QStringList{"5", "7"};
    QTest::newRow("thirds add up")
        << QStringList{"0.1", "0.1", "0.1"} << -1 << QStringList{"", "", "1"};
    QTest::newRow("the first out again")
        << QStringList{"5.2", "1.1"} << 0 << QStringList{"5", "7", "1"};
    QTest::newRow("the second out again")
        << QStringList{"2.2", "2.2"} << 1 << QStringList{"2", "5", "2"};
    QTest::newRow("whole innings") << QStringList{"3", "4.0"} << -1 << QStringList{"3", "7"};
}

void GameLogTest::inningsThirdsCarryFromGameToGame()
{
    QFETCH(QStringList, innings);
    QFETCH(int, removed);
    QFETCH(QStringList, shown);
    Workbook book;
    const std::size_t outs = 12; // the pitching innings, kept as outs
    QStringList seen;
    for (const QString &typed : innings) {
        Game game;
        game.date = QDate(2026, 5, 1);
        GameLine line;
        line.name = "Ann Lee";
        line.values[outs] = outsFromInningsText(typed);
        QVERIFY(line.values[outs]);
        game.lines << line;
        QVERIFY(!AddGame(book, game));
        seen << book.grid(SheetKind::Pitching).text(1, 2);
    }
    if (removed >= 0) {
        QVERIFY(!RemoveGame(book, removed));
        seen << book.grid(SheetKind::Pitching).text(1, 2);
    }
    QCOMPARE(seen, shown);
}

void GameLogTest::refusedWhole_data()
{
    QTest::addColumn<int>("typedAtBats");   // Ann Lee's at bats typed by hand first
    QTest::addColumn<int>("fullRows");      // batting rows filled by other players first
    QTest::addColumn<bool>("removeAfter");  // the game added before the typing, then removed
    QTest::addColumn<QStringList>("named"); // what the message names

    QTest::newRow("past 999") << 996 << 0 << false
                              << QStringList{"Ann Lee", "ab", "Batting Stats", "1000"};
    QTest::newRow("full sheet") << 0 << 25 << false << QStringList{"Bo Diaz", "Batting Stats"};
    QTest::newRow("below 0 when taken out")
        << 2 << 0 << true << QStringList{"Ann Lee", "ab", "Batting Stats", "-2"};
}

// A game the sheets cannot take changes nothing at all, and says who, where and why.
void GameLogTest::refusedWhole()
{
    QFETCH(int, typedAtBats);
    QFETCH(int, fullRows);
    QFETCH(bool, removeAfter);
    QFETCH(QStringList, named);
    Workbook book;
    Grid &batting = book.grid(SheetKind::Batting);
    Game game;
    game.date = QDate(2026, 6, 2);
    GameLine other;
    other.name = "Bo Diaz";
    other.values[0] = 3;
    GameLine ann;
    ann.name = "Ann Lee";
    ann.values[0] = 4;
    game.lines << other << ann;
    if (removeAfter)
        QVERIFY(!AddGame(book, game));
    for (int row = 1; row <= fullRows; ++row)
        batting.setText(row, 1, QStringLiteral("Player %1").arg(row));
    if (typedAtBats > 0) {
        const int row = removeAfter ? 2 : 1;
        batting.setText(row, 1, "Ann Lee");
        batting.setText(row, 2, QString::number(typedAtBats));
    }
    const QStringList before = workbooktesting::everything(book);
    const int steps = book.history().count();

    const std::optional<Notice> notice = removeAfter ? RemoveGame(book, 0) : AddGame(book, game);
    QVERIFY(notice);
    for (const QString &word : named)
        QVERIFY2(notice->text.contains(word), qPrintable(notice->text));
    QCOMPARE(workbooktesting::everything(book), before);
    QCOMPARE(book.games().size(), removeAfter ? 1 : 0);
    QCOMPARE(book.history().count(), steps);
}

// Blanks at the ends of a name do not count; letters do, capitals included.
void GameLogTest::playersAreTheirNamesAsTyped()
{
    Workbook book;
    Grid &batting = book.grid(SheetKind::Batting);
    batting.setText(1, 1, " Ann Lee  ");
    batting.setText(1, 2, "10");
    Game game;
    for (const QString &name : {QStringLiteral("Ann Lee "), QStringLiteral("ann lee")}) {
        GameLine line;
        line.name = name;
        line.values[0] = 3;
        game.lines << line;
    }
    QVERIFY(!AddGame(book, game));
    QCOMPARE(batting.text(1, 1), " Ann Lee  ");
    QCOMPARE(batting.text(1, 2), "13");
    QCOMPARE(batting.text(2, 1), "ann lee");
    QCOMPARE(batting.text(2, 2), "3");

    // One Ctrl+Z takes the whole game back.
    book.history().undo();
    QCOMPARE(batting.text(1, 2), "10");
    QCOMPARE(batting.text(2, 1), "");
    QVERIFY(book.games().isEmpty());
}

void GameLogTest::addsToTheCountTheCellShows_data()
{
    QTest::addColumn<QString>("typed"); // Ann Lee's at bats as typed by hand
    QTest::addColumn<int>("read");      // what the sheet reads in it: its leading number, rounded

    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("leading zeros") << "0012" << 12;
    QTest::newRow("blanks") << " 12 " << 12;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("half, even below") << "4.5" << 4;
    QTest::newRow("half, even above") << "5.5" << 6;
    QTest::newRow("letters after") << "3x" << 3;
    QTest::newRow("wide digits") << "\uFF11\uFF12" << 0;
    QTest::newRow("empty") << "" << 0;
}

// A game adds to the count a cell shows however it was typed, and the row's rates follow.
void GameLogTest::addsToTheCountTheCellShows()
{
    QFETCH(QString, typed);
    QFETCH(int, read);
    Workbook book;
    Grid &batting = book.grid(SheetKind::Batting);
    batting.setText(1, batting::Name, "Ann Lee");
    batting.setText(1, batting::AtBats, typed);
    Game game;
    GameLine ann;
    ann.name = "Ann Lee";
    ann.values[gameColumnByKey("ab")] = 5;
    ann.values[gameColumnByKey("1b")] = 2;
    game.lines << ann;

    QVERIFY(!AddGame(book, game));
    const int atBats = read + 5;
    QCOMPARE(batting.text(1, batting::AtBats), QString::number(atBats));
    QCOMPARE(batting.text(1, batting::Hits), "2");
    QCOMPARE(batting.text(1, batting::Average), QString::asprintf("%.3f", 2.0 / atBats));
    book.history().undo();
    QCOMPARE(batting.text(1, batting::AtBats), typed);
}

void GameLogTest::inningsTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outs"); // -1: not innings

    QTest::newRow("thirds") << "5.2" << 17;
    QTest::newRow("one third") << "0.1" << 1;
    QTest::newRow("whole") << "6" << 18;
    QTest::newRow("point alone") << "6." << 18;
    QTest::newRow("blanks") << " 2.1 " << 7;
    QTest::newRow("no such third") << "5.3" << -1;
    QTest::newRow("two decimals") << "5.10" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("letters") << "x" << -1;
    QTest::newRow("empty") << "" << -1;
}

void GameLogTest::inningsTexts()
{
    QFETCH(QString, typed);
    QFETCH(int, outs);
    const std::optional<int> read = outsFromInningsText(typed);
    QCOMPARE(read.value_or(-1), outs);
    if (read)
        QCOMPARE(outsFromInningsText(inningsText(*read)), read);
}

TALLYHAND_TEST(GameLogTest)
#include "tst_gamelog.moc"
