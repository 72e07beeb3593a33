#include "chartseries.h"
#include "gameops.h"
#include "gamestables.h"
#include "grid.h"
#include "randomteam.h"
#include "reporttables.h"
#include "seasonmodel.h"
#include "workbook.h"
#include "workbookinput.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace season;

namespace {

// The game form's columns as a score sheet has them, in the order of the form.
enum Column {
    Ab,
    Single,
    Double,
    Triple,
    Homer,
    Walk,
    Strikeout,
    Rbi,
    Run,
    PutOut,
    Assist,
    Error,
    Outs,
    HitsAllowed,
    WalksAllowed,
    StruckOut,
    EarnedRun,
    Won,
    Lost,
    Saved,
    Pitches,
    Stole,
    Caught,
    Columns
};
using Counts = std::array<long long, Columns>;

constexpr int Batting = 0, Fielding = 1, Pitching = 2, Stolen = 3;
// Each sheet's columns of the form, for "played on the sheet".
constexpr std::array<std::pair<int, int>, 4> FormColumnsOf = {
    {{Ab, PutOut}, {PutOut, Outs}, {Outs, Stole}, {Stole, Columns}}};
// The sheets' count columns, from column 2: how many.
constexpr std::array<int, 4> SheetCounts = {10, 3, 8, 2};

// What a player's form columns add to his sheet's count columns: hits are the four kinds,
// innings the whole innings of the outs.
QList<long long> sheetCounts(int sheet, const Counts &c)
{
    switch (sheet) {
    case Batting:
        return {c[Ab],     c[Single] + c[Double] + c[Triple] + c[Homer],
                c[Single], c[Double],
                c[Triple], c[Homer],
                c[Walk],   c[Strikeout],
                c[Rbi],    c[Run]};
    case Fielding: return {c[PutOut], c[Assist], c[Error]};
    case Pitching:
        return {c[Outs] / 3,  c[HitsAllowed], c[WalksAllowed], c[StruckOut],
                c[EarnedRun], c[Won],         c[Lost],         c[Saved]};
    default: return {c[Stole], c[Caught]};
    }
}

QList<long long> plus(const QList<long long> &a, const QList<long long> &b)
{
    QList<long long> sum = a;
    for (qsizetype i = 0; i < sum.size(); ++i)
        sum[i] += b.value(i);
    return sum;
}

QList<long long> minus(const QList<long long> &a, const QList<long long> &b)
{
    QList<long long> difference = a;
    for (qsizetype i = 0; i < difference.size(); ++i)
        difference[i] -= b.value(i);
    return difference;
}

bool allZero(const QList<long long> &counts)
{
    return std::all_of(counts.begin(), counts.end(), [](long long c) { return c == 0; });
}

QString n(long long value)
{
    return QString::number(value);
}

QString dash(long long a, long long b)
{
    return n(a) + QChar(0x2013) + n(b);
}

QString thirds(long long outs)
{
    return outs % 3 == 0 ? n(outs / 3) : QStringLiteral("%1.%2").arg(outs / 3).arg(outs % 3);
}

QString rate(const model::Value &value)
{
    return model::fixed(value, 3);
}

// One player's line in one game as the model holds it: what was typed, by form column.
struct ModelLine {
    QString name; // as typed, blanks and all
    Counts counts{};
    std::array<bool, 4> played{};
};

struct ModelGame {
    QDate date;
    QString opponent;
    bool home;
    int runsFor;
    int runsAgainst;
    QList<ModelLine> lines;
};

// A season of logged games in a workbook, with counts typed by hand on the sheets beside
// them, and what the generator meant every sheet row to hold beyond the games.
struct Season {
    std::unique_ptr<Workbook> book = std::make_unique<Workbook>();
    QList<ModelGame> entered;
    // Beyond the games: per sheet, by the player's name, for the first row with it...
    std::array<QHash<QString, QList<long long>>, 4> extras;
    // ... and by row for rows whose counts are all typed (a second row of a name).
    std::array<QHash<int, QList<long long>>, 4> handRows;
    // ... and players whose row was cleared by hand: the sheet holds none of their games.
    std::array<QStringList, 4> cleared;
    bool refused = false; // the sheets refused a game: the season is not what was meant
};

Game gameOf(const ModelGame &model)
{
    Game game;
    game.date = model.date;
    game.opponent = model.opponent;
    game.home = model.home;
    game.runsFor = model.runsFor;
    game.runsAgainst = model.runsAgainst;
    game.innings = 7;
    for (const ModelLine &line : model.lines) {
        GameLine typed;
        typed.name = line.name;
        for (int sheet = 0; sheet < 4; ++sheet)
            if (line.played[sheet])
                for (int c = FormColumnsOf[sheet].first; c < FormColumnsOf[sheet].second; ++c)
                    typed.values[std::size_t(c)] = int(line.counts[c]);
        game.lines << typed;
    }
    return game;
}

QString key(const QString &name)
{
    return name.trimmed();
}

Grid &sheetGrid(Workbook &book, int sheet)
{
    return book.grid(std::array{SheetKind::Batting, SheetKind::Fielding, SheetKind::Pitching,
                                SheetKind::Stolen}[std::size_t(sheet)]);
}

int rowNamed(Grid &grid, const QString &name)
{
    for (int row = 1; row <= 25; ++row)
        if (grid.text(row, 1).trimmed() == name)
            return row;
    return 0;
}

// Adds `counts` to the row's count cells as a coach types the new totals.
void typeOnto(Grid &grid, int row, const QList<long long> &counts)
{
    for (int i = 0; i < counts.size(); ++i)
        if (counts.at(i) != 0)
            grid.setText(row, i + 2, n(grid.text(row, i + 2).toLongLong() + counts.at(i)));
}

long long small(QRandomGenerator &random, int highest)
{
    return random.bounded(highest + 1);
}

// Counts typed onto some players' rows, one of them lowered, as a coach mends a sheet.
template<class RandomCounts>
void typeByHand(Season &season, const QStringList &roster, QRandomGenerator &random,
                RandomCounts randomCounts)
{
    for (int sheet = 0; sheet < 4; ++sheet) {
        Grid &grid = sheetGrid(*season.book, sheet);
        for (const QString &name : roster) {
            const int row = rowNamed(grid, name);
            if (row == 0 || random.bounded(4) != 0)
                continue;
            QList<long long> counts = randomCounts(sheet);
            const qsizetype lowered = random.bounded(int(counts.size()));
            counts[lowered] = -qMin(2LL, grid.text(row, int(lowered) + 2).toLongLong());
            typeOnto(grid, row, counts);
            season.extras[sheet][name] = plus(
                season.extras[sheet].value(name, QList<long long>(SheetCounts[sheet], 0)), counts);
        }
    }
}

Season randomSeason(quint32 seed)
{
    QRandomGenerator random(seed);
    Season season;
    Workbook &book = *season.book;
    book.setInningsPerGame(std::array{6, 7, 9}[random.bounded(3)]);
    QStringList roster;
    const int players = 6 + int(random.bounded(9));
    for (int p = 0; p < players; ++p)
        roster << QStringLiteral("Player %1").arg(QChar(u'A' + p));
    roster[0] = QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez");
    const auto randomCounts = [&](int sheet) {
        QList<long long> counts;
        for (int i = 0; i < SheetCounts[sheet]; ++i)
            counts << (random.bounded(3) == 0 ? small(random, 6) : 0);
        return counts;
    };

    // Before the log began: some players' rows typed with earlier games, one row of a player
    // no game will name.
    for (int sheet = 0; sheet < 4; ++sheet) {
        Grid &grid = sheetGrid(book, sheet);
        int row = 1 + int(random.bounded(3));
        for (const QString &name : roster) {
            if (random.bounded(4) != 0)
                continue;
            const QList<long long> counts = randomCounts(sheet);
            grid.setText(row, 1, name);
            typeOnto(grid, row, counts);
            season.extras[sheet][name] = counts;
            row += 1 + int(random.bounded(2));
        }
        if (random.bounded(2) == 0) {
            QList<long long> counts = randomCounts(sheet);
            counts[0] += 1;
            grid.setText(row, 1, QStringLiteral("Typed Only"));
            typeOnto(grid, row, counts);
            season.extras[sheet][QStringLiteral("Typed Only")] = counts;
        }
    }

    const int games = 1 + int(random.bounded(14));
    const QStringList opponents{"Bears", "Cubs", "  Lions ", "", "Hawks"};
    for (int g = 0; g < games; ++g) {
        ModelGame game{QDate(2026, 4, 1).addDays(int(random.bounded(20))),
                       opponents.at(random.bounded(int(opponents.size()))),
                       random.bounded(2) == 0,
                       int(random.bounded(10)),
                       int(random.bounded(10)),
                       {}};
        for (const QString &name : roster) {
            if (random.bounded(5) == 0)
                continue;
            ModelLine line;
            // Blanks at the ends of a name typed in the form do not make another player.
            line.name = random.bounded(6) == 0 ? u' ' + name + u' ' : name;
            line.played = {random.bounded(8) != 0, random.bounded(2) == 0, random.bounded(3) == 0,
                           random.bounded(3) == 0};
            if (line.played[Batting]) {
                line.counts[Ab] = small(random, 5);
                for (const Column kind : {Single, Double, Triple, Homer, Walk, Strikeout, Rbi, Run})
                    line.counts[kind] = random.bounded(3) == 0 ? small(random, 2) : 0;
            }
            for (int c = PutOut; c <= Error; ++c)
                line.counts[c] = line.played[Fielding] ? small(random, 4) : 0;
            if (line.played[Pitching]) {
                line.counts[Outs] = small(random, 14); // thirds carry from game to game
                for (int c = HitsAllowed; c <= Saved; ++c)
                    line.counts[c] = small(random, c >= Won ? 1 : 4);
                line.counts[Pitches] = small(random, 90);
            }
            for (int c = Stole; c <= Caught; ++c)
                line.counts[c] = line.played[Stolen] ? small(random, 2) : 0;
            game.lines << line;
        }
        season.entered << game;
        season.refused = season.refused || AddGame(book, gameOf(game)).has_value();
        // The coach types between the games too.
        if (g == games / 2)
            typeByHand(season, roster, random, randomCounts);
    }
    typeByHand(season, roster, random, randomCounts);
    // A row cleared by hand.
    for (int sheet = 0; sheet < 4; ++sheet) {
        Grid &grid = sheetGrid(book, sheet);
        const QString &name = roster.at(1 + random.bounded(int(roster.size()) - 1));
        const int row = rowNamed(grid, name);
        if (random.bounded(3) != 0 || row == 0)
            continue;
        for (int column = 1; column <= grid.lastColumn(); ++column)
            grid.setText(row, column, QString());
        season.cleared[sheet] << name;
    }
    // A second row of a name, at the bottom of a sheet: its counts are all typed.
    for (int sheet = 0; sheet < 4; ++sheet) {
        Grid &grid = sheetGrid(book, sheet);
        if (random.bounded(3) != 0 || rowNamed(grid, roster.first()) == 0)
            continue;
        const QList<long long> counts = randomCounts(sheet);
        grid.setText(25, 1, roster.first());
        typeOnto(grid, 25, counts);
        season.handRows[sheet][25] = counts;
    }
    return season;
}

// The model's own view of the season: the games in the order played, each player's sums.
struct Expected {
    const Season &season;
    QList<ModelGame> played;
    int inningsPerGame;

    explicit Expected(const Season &of)
        : season(of)
        , played(of.entered)
        , inningsPerGame(of.book->inningsPerGame())
    {
        // By date; games of one date in the order entered (insertion keeps them so).
        for (qsizetype i = 1; i < played.size(); ++i)
            for (qsizetype j = i; j > 0 && played.at(j).date < played.at(j - 1).date; --j)
                played.swapItemsAt(j, j - 1);
    }

    // A player's (or for an empty name, everybody's) form sums over the games, each player's
    // innings made whole on their own, as each sheet row holds them.
    QList<long long> logged(int sheet, const QList<ModelGame> &games, const QString &name) const
    {
        QHash<QString, Counts> sums;
        for (const ModelGame &game : games)
            for (const ModelLine &line : game.lines)
                if (name.isEmpty() || key(line.name) == name)
                    for (int c = 0; c < Columns; ++c)
                        sums[key(line.name)][c] += line.counts[c];
        QList<long long> total(SheetCounts[sheet], 0);
        for (const Counts &player : sums)
            total = plus(total, sheetCounts(sheet, player));
        return total;
    }
    long long loggedOuts(const QList<ModelGame> &games, const QString &name) const
    {
        long long outs = 0;
        for (const ModelGame &game : games)
            for (const ModelLine &line : game.lines)
                if (name.isEmpty() || key(line.name) == name)
                    outs += line.counts[Outs];
        return outs;
    }
    int gamesPlayed(const QList<ModelGame> &games, const QString &name, int sheet) const
    {
        return int(std::count_if(games.begin(), games.end(), [&](const ModelGame &game) {
            return std::any_of(game.lines.begin(), game.lines.end(), [&](const ModelLine &line) {
                return (name.isEmpty() || key(line.name) == name) && line.played[sheet];
            });
        }));
    }
    bool inLog(const QString &name) const
    {
        return std::any_of(played.begin(), played.end(), [&](const ModelGame &game) {
            return std::any_of(game.lines.begin(), game.lines.end(),
                               [&](const ModelLine &line) { return key(line.name) == name; });
        });
    }
    QList<ModelGame> lastFive() const { return played.mid(qMax(0, int(played.size()) - 5)); }

    // What the first row of the name holds beyond the games; all of them missing for one
    // whose row was cleared.
    QList<long long> beyond(int sheet, const QString &name) const
    {
        const QList<long long> none(SheetCounts[sheet], 0);
        if (season.cleared[sheet].contains(name))
            return minus(none, logged(sheet, played, name));
        return season.extras[sheet].value(name, none);
    }
    // The sheet's counts of the player (his first row), or of the whole sheet for no name.
    QList<long long> onSheet(int sheet, const QString &name) const
    {
        if (!name.isEmpty())
            return plus(logged(sheet, played, name), beyond(sheet, name));
        QList<long long> total = logged(sheet, played, QString());
        QStringList named = season.extras[sheet].keys();
        for (const QString &gone : season.cleared[sheet])
            if (!named.contains(gone))
                named << gone;
        for (const QString &player : named)
            total = plus(total, beyond(sheet, player));
        for (const QList<long long> &row : season.handRows[sheet])
            total = plus(total, row);
        return total;
    }
    // The players the games name in the order they first played.
    QStringList byFirstGame() const
    {
        QStringList names;
        for (const ModelGame &game : played)
            for (const ModelLine &line : game.lines)
                if (!names.contains(key(line.name)))
                    names << key(line.name);
        return names;
    }
    // He has a pitching row, every count of it from the games, and an out among them.
    bool everyInningLogged(const QString &name) const
    {
        return inLog(name) && !season.cleared[Pitching].contains(name)
               && allZero(beyond(Pitching, name)) && loggedOuts(played, name) > 0;
    }
};

QStringList battingRow(const QString &label, const QString &games, const QList<long long> &c)
{
    const long long ab = c[0], h = c[1], kinds = c[2] + c[3] + c[4] + c[5], bb = c[6];
    const long long tb = c[2] + 2 * c[3] + 3 * c[4] + 4 * c[5];
    const model::Value obp = model::over(kinds + bb, ab + bb);
    const model::Value slg = model::over(tb, ab);
    return {label,     games,     n(ab),
            n(h),      n(c[3]),   n(c[4]),
            n(c[5]),   n(bb),     n(c[7]),
            n(c[8]),   n(c[9]),   rate(model::over(h, ab)),
            rate(obp), rate(slg), rate(model::plus(obp, slg))};
}

// For a line whose outs are not known: its innings are the sheet's whole ones.
constexpr long long Whole = -1;

// Innings as outs where they are known to the third, else the sheet's whole innings.
QStringList pitchingRow(const QString &label, const QString &games, const QList<long long> &c,
                        long long outs, int inningsPerGame)
{
    const long long thirdsPitched = outs == Whole ? 3 * c[0] : outs;
    return {label,
            games,
            outs == Whole ? n(c[0]) : thirds(outs),
            n(c[1]),
            n(c[2]),
            n(c[3]),
            n(c[4]),
            n(c[5]),
            n(c[6]),
            n(c[7]),
            model::fixed(model::over(3 * c[4] * inningsPerGame, thirdsPitched), 2),
            model::fixed(model::over(3 * (c[1] + c[2]), thirdsPitched), 2)};
}

QStringList cellsOf(const ReportTable &table, const QStringList &row, const QStringList &headings)
{
    QStringList cells;
    for (const QString &heading : headings)
        cells << row.value(table.headings.indexOf(heading));
    return cells;
}

} // namespace

// The Games tab's numbers (the log, the record, a player's last five games beside his season,
// his rates game by game, what the sheets hold beyond the games, ERA and WHIP to the third)
// against a model that knows what every game and every hand-typed count was meant to be.
class GamesReportTest : public QObject
{
    Q_OBJECT

private slots:
    void randomSeasonsMatchTheModel_data() { testteam::addSeedRows(60); }
    void randomSeasonsMatchTheModel();
    void everyInningLoggedCountsTheThirds_data();
    void everyInningLoggedCountsTheThirds();
    void playersOfferedInTheSheetsOrder();
    void noGameSaysSo();
};

void GamesReportTest::randomSeasonsMatchTheModel()
{
    QFETCH(quint32, seed);
    const Season season = randomSeason(seed);
    QVERIFY2(!season.refused, "the sheets refused a game");
    const Expected expected(season);
    const SeasonInput input = seasonInput(*season.book);
    const SeasonStats stats = seasonStats(input);
    const SeasonReport report = seasonReport(stats, seasonLeaders(stats));
    const GamesSection &games = report.games;

    // The log in the order played, and the record under it.
    QList<QStringList> log;
    long long won = 0, lost = 0, tied = 0, runsFor = 0, runsAgainst = 0;
    for (int g = 0; g < expected.played.size(); ++g) {
        const ModelGame &game = expected.played.at(g);
        const QString result = game.runsFor > game.runsAgainst   ? QStringLiteral("W")
                               : game.runsFor < game.runsAgainst ? QStringLiteral("L")
                                                                 : QStringLiteral("T");
        won += result == u"W";
        lost += result == u"L";
        tied += result == u"T";
        runsFor += game.runsFor;
        runsAgainst += game.runsAgainst;
        log << QStringList{n(g + 1),
                           QStringLiteral("%1-%2-%3")
                               .arg(game.date.year())
                               .arg(game.date.month(), 2, 10, QChar(u'0'))
                               .arg(game.date.day(), 2, 10, QChar(u'0')),
                           game.opponent.trimmed(),
                           game.home ? QStringLiteral("H") : QStringLiteral("A"),
                           dash(game.runsFor, game.runsAgainst),
                           result};
    }
    QCOMPARE(games.log.rows, log);
    QCOMPARE(games.log.totalRow, (QStringList{"", "", "Record", "", dash(runsFor, runsAgainst),
                                              dash(won, lost) + QChar(0x2013) + n(tied)}));
    QCOMPARE(games.record, QStringLiteral("Record: %1 won, %2 lost, %3 tied. Runs: %4 for, %5 "
                                          "against.")
                               .arg(won)
                               .arg(lost)
                               .arg(tied)
                               .arg(runsFor)
                               .arg(runsAgainst));

    // Not from a logged game: each row whose counts are not just the games', in sheet order.
    const QStringList sheetTitles{"Batting", "Fielding", "Pitching", "Stolen Bases"};
    QList<ReportTable> notLogged = games.notLogged;
    for (int sheet = 0; sheet < 4; ++sheet) {
        Grid &grid = sheetGrid(*season.book, sheet);
        QList<QStringList> rows;
        QStringList seen;
        for (int row = 1; row <= 25; ++row) {
            const QString name = grid.text(row, 1).trimmed();
            if (name.isEmpty())
                continue;
            const QList<long long> beyond = seen.contains(name) ? season.handRows[sheet].value(row)
                                                                : expected.beyond(sheet, name);
            seen << name;
            if (allZero(beyond))
                continue;
            QStringList cells{grid.text(row, 1)};
            for (const long long count : beyond)
                cells << (count == 0 ? QString() : n(count));
            rows << cells;
        }
        // Then those with games on the sheet and no row left on it.
        for (const QString &name : expected.byFirstGame()) {
            if (!season.cleared[sheet].contains(name) || allZero(expected.beyond(sheet, name)))
                continue;
            QStringList cells{name};
            for (const long long count : expected.beyond(sheet, name))
                cells << (count == 0 ? QString() : n(count));
            rows << cells;
        }
        if (rows.isEmpty())
            continue;
        QVERIFY2(!notLogged.isEmpty(), qPrintable(sheetTitles.at(sheet)));
        const ReportTable table = notLogged.takeFirst();
        QCOMPARE(table.title, QStringLiteral("Not from a logged game: ") + sheetTitles.at(sheet));
        QCOMPARE(table.rows, rows);
    }
    QCOMPARE(notLogged.size(), 0);

    // The pitching tab: ERA and WHIP to the third where every inning is logged.
    const ReportTable &pitching = report.sheets.at(Pitching);
    Grid &pitchingGrid = sheetGrid(*season.book, Pitching);
    const QStringList figures{"IP", "ERA", "WHIP"};
    int row = 0;
    for (const QStringList &cells : pitching.rows) {
        while (pitchingGrid.text(++row, 1).trimmed().isEmpty()) {
        }
        const QString name = pitchingGrid.text(row, 1).trimmed();
        const bool first = rowNamed(pitchingGrid, name) == row;
        const QList<long long> counts =
            first ? expected.onSheet(Pitching, name) : season.handRows[Pitching].value(row);
        const long long outs = first && expected.everyInningLogged(name)
                                   ? expected.loggedOuts(expected.played, name)
                                   : Whole;
        const QStringList wanted = pitchingRow(name, {}, counts, outs, expected.inningsPerGame);
        QCOMPARE(cellsOf(pitching, cells, figures),
                 (QStringList{wanted[2], wanted[10], wanted[11]}));
    }

    // The chosen player's tables, for the team and for every player the games name.
    QStringList choices{QString()};
    choices << games.players;
    for (const QString &name : choices) {
        const PlayerGames chosen = gamesSection(stats, name).chosen;
        QCOMPARE(chosen.key, name);
        const QString label = name.isEmpty() ? QStringLiteral("Team") : name;
        const auto battingLines = [&] {
            const QList<long long> logged = expected.logged(Batting, expected.played, name);
            const QList<long long> sheet = expected.onSheet(Batting, name);
            QList<QStringList> rows{
                battingRow("Last five games",
                           n(expected.gamesPlayed(expected.lastFive(), name, Batting)),
                           expected.logged(Batting, expected.lastFive(), name)),
                battingRow("Logged games", n(expected.gamesPlayed(expected.played, name, Batting)),
                           logged)};
            if (!allZero(minus(sheet, logged)))
                rows << battingRow("Not from a logged game", {}, minus(sheet, logged));
            rows << battingRow("Season", {}, sheet);
            return rows;
        };
        QCOMPARE(chosen.batting.rows, battingLines());

        // The team's season line divides by every pitcher's outs once one of them has his.
        bool anyLogged = false;
        bool anyPitcher = false;
        long long teamOuts = 0;
        for (int r = 1; r <= 25; ++r) {
            const QString pitcher = pitchingGrid.text(r, 1).trimmed();
            if (pitcher.isEmpty())
                continue;
            anyPitcher = true;
            if (rowNamed(pitchingGrid, pitcher) != r) {
                teamOuts += 3 * season.handRows[Pitching].value(r).value(0);
            } else if (expected.everyInningLogged(pitcher)) {
                anyLogged = true;
                teamOuts += expected.loggedOuts(expected.played, pitcher);
            } else {
                teamOuts += 3 * expected.onSheet(Pitching, pitcher).at(0);
            }
        }
        const bool logsAll = name.isEmpty() ? anyLogged : expected.everyInningLogged(name);
        const long long seasonOuts = !logsAll         ? Whole
                                     : name.isEmpty() ? teamOuts
                                                      : expected.loggedOuts(expected.played, name);
        const bool hasPitching =
            expected.gamesPlayed(expected.played, name, Pitching) > 0
            || (name.isEmpty() ? anyPitcher : rowNamed(pitchingGrid, name) > 0);
        if (hasPitching) {
            const QList<long long> logged = expected.logged(Pitching, expected.played, name);
            const QList<long long> sheet = expected.onSheet(Pitching, name);
            QList<QStringList> rows{
                pitchingRow(
                    "Last five games", n(expected.gamesPlayed(expected.lastFive(), name, Pitching)),
                    expected.logged(Pitching, expected.lastFive(), name),
                    expected.loggedOuts(expected.lastFive(), name), expected.inningsPerGame),
                pitchingRow("Logged games",
                            n(expected.gamesPlayed(expected.played, name, Pitching)), logged,
                            expected.loggedOuts(expected.played, name), expected.inningsPerGame)};
            if (!allZero(minus(sheet, logged)))
                rows << pitchingRow("Not from a logged game", {}, minus(sheet, logged), Whole,
                                    expected.inningsPerGame);
            rows << pitchingRow("Season", {}, sheet, seasonOuts, expected.inningsPerGame);
            QCOMPARE(chosen.pitching.rows, rows);
        } else {
            QCOMPARE(chosen.pitching.rows, QList<QStringList>());
        }

        // Game by game: his line in each game he batted in, and his rates up to it.
        const SeasonCharts charts = seasonCharts(stats, name);
        QCOMPARE(charts.ratesOf, label);
        QList<QStringList> byGame;
        QList<RatePoint> points;
        QList<long long> soFar(SheetCounts[Batting], 0);
        for (int g = 0; g < expected.played.size(); ++g) {
            const ModelGame &game = expected.played.at(g);
            if (expected.gamesPlayed({game}, name, Batting) == 0)
                continue;
            const QList<long long> in = expected.logged(Batting, {game}, name);
            soFar = plus(soFar, in);
            const QStringList cumulative = battingRow({}, {}, soFar);
            byGame << QStringList{n(g + 1),
                                  log.at(g).at(1),
                                  game.opponent.trimmed(),
                                  n(in[0]),
                                  n(in[1]),
                                  n(in[6]),
                                  n(in[2] + 2 * in[3] + 3 * in[4] + 4 * in[5]),
                                  cumulative[11],
                                  cumulative[12],
                                  cumulative[13]};
            const auto plotted = [](const model::Value &value) {
                return value ? std::optional<double>(model::toDouble(*value)) : std::nullopt;
            };
            const long long kinds = soFar[2] + soFar[3] + soFar[4] + soFar[5];
            points << RatePoint{
                g + 1, plotted(model::over(soFar[1], soFar[0])),
                plotted(model::over(kinds + soFar[6], soFar[0] + soFar[6])),
                plotted(
                    model::over(soFar[2] + 2 * soFar[3] + 3 * soFar[4] + 4 * soFar[5], soFar[0]))};
        }
        QCOMPARE(chosen.byGame.rows, byGame);
        QCOMPARE(charts.ratesByGame, points);
    }

    // The runs of each game, in the order played.
    const SeasonCharts charts = seasonCharts(stats);
    QCOMPARE(charts.runsForByGame.size(), expected.played.size());
    for (int g = 0; g < expected.played.size(); ++g) {
        const ModelGame &game = expected.played.at(g);
        const QString opponent = game.opponent.trimmed();
        const QString label =
            n(g + 1) + QStringLiteral(". ") + (opponent.isEmpty() ? log.at(g).at(1) : opponent);
        QCOMPARE(charts.runsForByGame.at(g), (ChartPoint{label, double(game.runsFor)}));
        QCOMPARE(charts.runsAgainstByGame.at(g), (ChartPoint{label, double(game.runsAgainst)}));
    }
}

void GamesReportTest::everyInningLoggedCountsTheThirds_data()
{
    QTest::addColumn<QString>("typed"); // what is typed onto his row after the games, "" none
    QTest::addColumn<int>("typedColumn");
    QTest::addColumn<QString>("innings");
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("whip");
    // 5.2 and then 1.2 innings: 22 outs, the sheet's 5 and then 2 innings; 3 earned runs,
    // 4 hits and 2 walks, at 9 innings a game: ERA 3 * 9 * 3 / 22, WHIP 6 * 3 / 22.
    QTest::newRow("every inning logged") << "" << 0 << "7.1"
                                         << "3.68"
                                         << "0.82";
    // 17 outs alone: the sheet's 5 innings; ERA 2 * 9 * 3 / 17, WHIP 4 * 3 / 17.
    QTest::newRow("thirds left over") << "thirds" << 0 << "5.2"
                                      << "3.18"
                                      << "0.71";
    // Anything typed by hand on his row: the sheet's whole innings, 7 or 8.
    QTest::newRow("an inning typed by hand") << "1" << 2 << "8"
                                             << "3.38"
                                             << "0.75";
    QTest::newRow("an earned run typed by hand") << "1" << 6 << "7"
                                                 << "5.14"
                                                 << "0.86";
    QTest::newRow("a save typed by hand") << "1" << 9 << "7"
                                          << "3.86"
                                          << "0.86";
}

// Two games of one pitcher: the ERA and WHIP divide by his outs only while nothing of his
// pitching row is typed by hand.
void GamesReportTest::everyInningLoggedCountsTheThirds()
{
    QFETCH(QString, typed);
    QFETCH(int, typedColumn);
    QFETCH(QString, innings);
    QFETCH(QString, era);
    QFETCH(QString, whip);
    Workbook book;
    book.setInningsPerGame(9);
    const auto pitched = [](int day, int outs, int er, int hits, int walks) {
        Game game;
        game.date = QDate(2026, 5, day);
        game.innings = 9;
        GameLine line;
        line.name = QStringLiteral("Cy Young");
        for (std::size_t c = 12; c <= 20; ++c)
            line.values[c] = 0;
        line.values[12] = outs;
        line.values[13] = hits;
        line.values[14] = walks;
        line.values[16] = er;
        game.lines << line;
        return game;
    };
    QVERIFY(!AddGame(book, pitched(1, 17, 2, 3, 1)));
    if (typed != u"thirds")
        QVERIFY(!AddGame(book, pitched(2, 5, 1, 1, 1)));
    Grid &grid = book.grid(SheetKind::Pitching);
    if (typedColumn > 0)
        grid.setText(1, typedColumn, QString::number(grid.text(1, typedColumn).toInt() + 1));

    const SeasonReport report = seasonReport(seasonInput(book));
    const ReportTable &table = report.sheets.at(Pitching);
    QCOMPARE(table.rows.size(), 1);
    QCOMPARE(cellsOf(table, table.rows.first(), {"IP", "ERA", "WHIP"}),
             (QStringList{innings, era, whip}));
    QCOMPARE(cellsOf(table, table.totalRow, {"IP", "ERA", "WHIP"}),
             (QStringList{innings, era, whip}));
    // The note under the table tells the thirds apart while a pitcher has them.
    QCOMPARE(table.footnote.isEmpty(), typedColumn > 0);
}

// The batting sheet's players in its order, then the other sheets', then the log's own.
void GamesReportTest::playersOfferedInTheSheetsOrder()
{
    Workbook book;
    book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Zed"));
    book.grid(SheetKind::Batting).setText(2, 1, QStringLiteral("Amy"));
    book.grid(SheetKind::Pitching).setText(1, 1, QStringLiteral("Typed Only"));
    Game game;
    game.date = QDate(2026, 6, 1);
    for (const char *name : {"Gone", " Cy", "Amy", "Zed "}) {
        GameLine line;
        line.name = QLatin1String(name);
        line.values[name[1] == 'C' ? 12 : 0] = 3; // Cy pitched, the others batted
        game.lines << line;
    }
    QVERIFY(!AddGame(book, game));
    // Gone's row cleared by hand: the log still names him.
    Grid &batting = book.grid(SheetKind::Batting);
    for (int column = 1; column <= batting.lastColumn(); ++column)
        batting.setText(3, column, QString());
    const SeasonStats stats = seasonStats(seasonInput(book));
    QCOMPARE(gamesSection(stats).players, (QStringList{"Zed", "Amy", "Cy", "Gone"}));
    QCOMPARE(gamesSection(stats, QStringLiteral("Cy")).chosen.name, QStringLiteral("Cy"));
    // A name the log does not hold shows the team.
    QCOMPARE(gamesSection(stats, QStringLiteral("Typed Only")).chosen.key, QString());
    QCOMPARE(gamesSection(stats, QStringLiteral("Typed Only")).chosen.name, QStringLiteral("Team"));
}

void GamesReportTest::noGameSaysSo()
{
    Workbook book;
    book.grid(SheetKind::Batting).setText(1, 1, QStringLiteral("Amy"));
    book.grid(SheetKind::Batting).setText(1, 2, QStringLiteral("4"));
    const GamesSection games = seasonReport(seasonInput(book)).games;
    QVERIFY(!games.none.isEmpty());
    QVERIFY(games.log.rows.isEmpty());
    QVERIFY(games.notLogged.isEmpty());
    QVERIFY(games.players.isEmpty());
    const SeasonCharts charts = seasonCharts(seasonStats(seasonInput(book)));
    QVERIFY(charts.runsForByGame.isEmpty());
    QVERIFY(charts.ratesByGame.isEmpty());
}

QTEST_GUILESS_MAIN(GamesReportTest)
#include "tst_gamesreport.moc"
