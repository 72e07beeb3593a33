/*
 * Builds the Games tab as text tables that hold no layout, so each way of showing the report can
 * draw the same cells. gamesSection() leads: with no games it returns one sentence, otherwise it
 * fills the record, the log, the tables of the chosen player or team, and a table for each sheet
 * with counts the log does not explain. The player's tables set sums over the logged games beside
 * the sheet's own line and show the difference as a row. Headings and cells are matched by
 * position alone, so a column has to be added to or removed from both.
 */
#include "gamestables.h"

#include "gameseries.h"
#include "logcoverage.h"
#include "reporttext.h"

#include <array>
#include <span>

namespace season {

namespace {

// The row label and table titles below spell out "last five games", so a change here needs those
// texts, and their translations, changed too.
constexpr int RecentGames = 5;
constexpr int RateDecimals = 3;
constexpr int PitchingDecimals = 2;

// Headings marked with QT_TRANSLATE_NOOP("SeasonReport", ...), translated.
QStringList translated(std::span<const char *const> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << ReportText::tr(text);
    return list;
}

// A count the sheets hold beyond the games; nothing shown where they hold just the games'.
QString beyondText(qint64 count)
{
    // Only 0 is blank; a negative count is still written, since it tells that the sheet holds less
    // than the games gave.
    return count == 0 ? QString() : wholeText(count);
}

QString resultText(GameResult result)
{
    switch (result) {
    case GameResult::Win: return ReportText::tr("W", "the game was won");
    case GameResult::Loss: return ReportText::tr("L", "the game was lost");
    case GameResult::Tie: return ReportText::tr("T", "the game was tied");
    }
    // Each of the three results returns above; this return covers only a value outside them and
    // keeps the function well formed.
    return QString();
}

ReportTable logTable(const QList<Game> &games)
{
    ReportTable log;
    log.title = ReportText::tr("Game Log");
    // Six headings, matched by the six cells of each row and of the total row below.
    log.headings = {ReportText::tr("#", "the game's number"),
                    ReportText::tr("Date"),
                    ReportText::tr("Opponent"),
                    ReportText::tr("H/A", "home or away"),
                    ReportText::tr("Score"),
                    ReportText::tr("W/L/T", "won, lost or tied")};
    for (qsizetype index = 0; index < games.size(); ++index) {
        const Game &game = games.at(index);
        log.rows.append(
            {QString::number(index + 1), dateText(game), game.opponent.trimmed(),
             game.home ? ReportText::tr("H", "a home game") : ReportText::tr("A", "an away game"),
             scoreText(game), resultText(game.result())});
    }
    const TeamRecord record = teamRecord(games);
    // The record is laid under the columns it sums up: its label under Opponent, the runs for and
    // against under Score, and won, lost and tied under W/L/T.
    log.totalRow = {QString(), QString(),     ReportText::tr("Record"),
                    QString(), record.runs(), record.wonLostTied()};
    return log;
}

QString recordText(const QList<Game> &games)
{
    const TeamRecord record = teamRecord(games);
    // Each arg() fills the lowest-numbered marker left, so the values must be passed in the order
    // of the numbers, while a translation may place the markers in any order.
    return ReportText::tr("Record: %1 won, %2 lost, %3 tied. Runs: %4 for, %5 against.")
        .arg(record.won)
        .arg(record.lost)
        .arg(record.tied)
        .arg(record.runsFor)
        .arg(record.runsAgainst);
}

// The sheet's line of the player (the first row with his name), or the team's for no key;
// none when he has no row.
template<class Line>
std::optional<Line> sheetLine(const SheetStats<Line> &sheet, const QString &key)
{
    // The sheet keeps its team line apart from its rows, so the team needs no search and always
    // has a value here.
    if (key.isEmpty())
        return sheet.team;
    for (const Line &line : sheet.players)
        if (playerKey(line.name) == key)
            return line;
    return std::nullopt;
}

template<class Line>
Line difference(const Line &season, const Line &logged)
{
    Line beyond;
    // Goes through the line type's own list of count members, so one body serves every sheet. A
    // sheet with 40 at-bats against 32 logged gives 8; 30 against 32 gives -2. Only counts are
    // set: the name and other members of the result keep their defaults.
    for (const CountColumn<Line> &count : Line::countColumns())
        beyond.*count.count = season.*count.count - logged.*count.count;
    return beyond;
}

template<class Line>
bool hasCounts(const Line &line)
{
    const auto columns = Line::countColumns();
    // Tests for not 0 rather than above 0, so a line whose only difference is a lowered count
    // still gets its row.
    return std::any_of(columns.begin(), columns.end(),
                       [&](const CountColumn<Line> &count) { return line.*count.count != 0; });
}

// The small tables of the chosen player, after the column of what each row is.
constexpr std::array<const char *, 14> BattingHeadings = {
    QT_TRANSLATE_NOOP("SeasonReport", "G"),   QT_TRANSLATE_NOOP("SeasonReport", "AB"),
    QT_TRANSLATE_NOOP("SeasonReport", "H"),   QT_TRANSLATE_NOOP("SeasonReport", "2B"),
    QT_TRANSLATE_NOOP("SeasonReport", "3B"),  QT_TRANSLATE_NOOP("SeasonReport", "HR"),
    QT_TRANSLATE_NOOP("SeasonReport", "BB"),  QT_TRANSLATE_NOOP("SeasonReport", "K"),
    QT_TRANSLATE_NOOP("SeasonReport", "RBI"), QT_TRANSLATE_NOOP("SeasonReport", "R"),
    QT_TRANSLATE_NOOP("SeasonReport", "AVG"), QT_TRANSLATE_NOOP("SeasonReport", "OBP"),
    QT_TRANSLATE_NOOP("SeasonReport", "SLG"), QT_TRANSLATE_NOOP("SeasonReport", "OPS")};
// In the order pitchingCells() writes them, after its label: 11 headings and a blank one in front
// for its 12 cells.
constexpr std::array<const char *, 11> PitchingHeadings = {
    QT_TRANSLATE_NOOP("SeasonReport", "G"),   QT_TRANSLATE_NOOP("SeasonReport", "IP"),
    QT_TRANSLATE_NOOP("SeasonReport", "H"),   QT_TRANSLATE_NOOP("SeasonReport", "BB"),
    QT_TRANSLATE_NOOP("SeasonReport", "SO"),  QT_TRANSLATE_NOOP("SeasonReport", "ER"),
    QT_TRANSLATE_NOOP("SeasonReport", "W"),   QT_TRANSLATE_NOOP("SeasonReport", "L"),
    QT_TRANSLATE_NOOP("SeasonReport", "SV"),  QT_TRANSLATE_NOOP("SeasonReport", "ERA"),
    QT_TRANSLATE_NOOP("SeasonReport", "WHIP")};

// A game count: empty for the season and the rest of the sheet, which count no games.
using GamesCell = std::optional<int>;

// After the label the cells follow BattingHeadings one for one, 14 of them. The rates are worked
// out from the line passed in, so the row for counts beyond the log shows the rates of those
// counts alone.
QStringList battingCells(const QString &label, GamesCell games, const BattingLine &line)
{
    return {label,
            games ? QString::number(*games) : QString(),
            wholeText(line.atBats),
            wholeText(line.hits),
            wholeText(line.doubles),
            wholeText(line.triples),
            wholeText(line.homeRuns),
            wholeText(line.walks),
            wholeText(line.strikeouts),
            wholeText(line.runsBattedIn),
            wholeText(line.runs),
            fixedText(line.average(), RateDecimals),
            fixedText(line.onBase(), RateDecimals),
            fixedText(line.slugging(), RateDecimals),
            fixedText(line.onBasePlusSlugging(), RateDecimals)};
}

// Takes the innings of a game as a fourth argument because ERA is scaled by it; playerGames()
// binds that value so that the function fits the three arguments recentAndSeason() passes.
QStringList pitchingCells(const QString &label, GamesCell games, const PitchingLine &line,
                          int inningsPerGame)
{
    return {label,
            games ? QString::number(*games) : QString(),
            line.inningsShown(),
            wholeText(line.hits),
            wholeText(line.walks),
            wholeText(line.strikeouts),
            wholeText(line.earnedRuns),
            wholeText(line.won),
            wholeText(line.lost),
            wholeText(line.saves),
            fixedText(line.earnedRunAverage(inningsPerGame), PitchingDecimals),
            fixedText(line.walksAndHitsPerInning(), PitchingDecimals)};
}

// The last five games, all the logged games, what the sheet holds beyond them, the season.
template<class Line, class Cells>
QList<QStringList> recentAndSeason(const QList<Game> &games, const QString &key,
                                   const SheetStats<Line> &sheet, Cells cells)
{
    // The recent games are cut from the list before anything is summed, so that row's game count
    // and its line cover the same games. With fewer than five games logged, the first two rows
    // agree.
    const QList<Game> recent = lastGames(games, RecentGames);
    const Line logged = lineOver<Line>(games, key);
    // One without a row on this sheet gets an empty line, so the season row can still be written.
    const Line season = sheetLine(sheet, key).value_or(Line());
    QList<QStringList> rows{
        cells(ReportText::tr("Last five games"), gamesPlayed(recent, key, Line::Sheet),
              lineOver<Line>(recent, key)),
        cells(ReportText::tr("Logged games"), gamesPlayed(games, key, Line::Sheet), logged)};
    // Left out when every count matches. With 40 at-bats on the sheet and 32 logged a row with 8
    // appears between the logged games and the season; with 32 on both there are three rows in
    // all.
    const Line beyond = difference(season, logged);
    if (hasCounts(beyond))
        rows << cells(ReportText::tr("Not from a logged game"), std::nullopt, beyond);
    rows << cells(ReportText::tr("Season"), std::nullopt, season);
    return rows;
}

ReportTable byGameTable(const QList<Game> &games, const QString &key, const QString &name)
{
    ReportTable table;
    table.title = ReportText::tr("%1: game by game").arg(name);
    table.headings = {ReportText::tr("#", "the game's number"),
                      ReportText::tr("Date"),
                      ReportText::tr("Opponent"),
                      ReportText::tr("AB"),
                      ReportText::tr("H"),
                      ReportText::tr("BB"),
                      ReportText::tr("TB"),
                      ReportText::tr("AVG"),
                      ReportText::tr("OBP"),
                      ReportText::tr("SLG")};
    // The counts are of the one game but the rates run up to it: after 1 for 4 and then 2 for 4,
    // the second row shows 2 hits in 4 at-bats and an average of 3/8. Games without a batting line
    // for the key have no row, so the numbers may skip.
    for (const GameByGame &step : battingGameByGame(games, key)) {
        // The step's number counts from 1 over this same list, which is why the list must be the
        // one given to battingGameByGame().
        const Game &game = games.at(step.number - 1);
        table.rows.append({QString::number(step.number), dateText(game), game.opponent.trimmed(),
                           wholeText(step.inGame.atBats), wholeText(step.inGame.hits),
                           wholeText(step.inGame.walks), wholeText(step.inGame.totalBases()),
                           fixedText(step.soFar.average(), RateDecimals),
                           fixedText(step.soFar.onBase(), RateDecimals),
                           fixedText(step.soFar.slugging(), RateDecimals)});
    }
    return table;
}

PlayerGames playerGames(const SeasonStats &stats, const QString &key)
{
    PlayerGames chosen;
    chosen.key = key;
    // Stays null for the team, and for a key the log does not name, so it is tested before use
    // below.
    const PlayerTotals *totals = key.isEmpty() ? nullptr : stats.logged.find(key);
    chosen.name = chosenName(stats, key);

    chosen.batting.title =
        ReportText::tr("%1: batting, the last five games beside the season").arg(chosen.name);
    // The blank heading stands over the column of row labels, which the translated lists do not
    // include.
    chosen.batting.headings = QStringList{QString()} + translated(BattingHeadings);
    chosen.batting.rows = recentAndSeason(stats.games, key, stats.batting, battingCells);

    chosen.pitching.title =
        ReportText::tr("%1: pitching, the last five games beside the season").arg(chosen.name);
    chosen.pitching.headings = QStringList{QString()} + translated(PitchingHeadings);
    // The team counts as having pitched when the sheet has a pitching row or a game has a pitching
    // line; a player, when his totals are flagged as played on that sheet or he has a row of his
    // own. A row is enough even if its counts are 0.
    const bool pitched = key.isEmpty()
                             ? !stats.pitching.players.isEmpty()
                                   || gamesPlayed(stats.games, key, SheetKind::Pitching) > 0
                             : (totals && totals->played.at(slotOf(SheetKind::Pitching)))
                                   || sheetLine(stats.pitching, key);
    // Otherwise the table keeps its title and headings but no rows, which is what a reader of it
    // tests before showing it.
    if (pitched)
        chosen.pitching.rows =
            recentAndSeason(stats.games, key, stats.pitching,
                            [innings = stats.inningsPerGame](const QString &label, GamesCell games,
                                                             const PitchingLine &line) {
                                return pitchingCells(label, games, line, innings);
                            });

    chosen.byGame = byGameTable(stats.games, key, chosen.name);
    return chosen;
}

// Each sheet's count headings, in the order of its Line::countColumns().
const std::array<QList<const char *>, SheetKindCount> &countHeadings()
{
    // Built once, on first use, and holding untranslated texts; addNotLogged() translates them
    // each time it builds a table. The inner lists stand in the same order of sheets as
    // SheetTitles, since both are looked up by slotOf().
    static const std::array<QList<const char *>, SheetKindCount> headings =
        perSheetKind<QList<const char *>>({
            {QT_TRANSLATE_NOOP("SeasonReport", "AB"), QT_TRANSLATE_NOOP("SeasonReport", "H"),
             QT_TRANSLATE_NOOP("SeasonReport", "1B"), QT_TRANSLATE_NOOP("SeasonReport", "2B"),
             QT_TRANSLATE_NOOP("SeasonReport", "3B"), QT_TRANSLATE_NOOP("SeasonReport", "HR"),
             QT_TRANSLATE_NOOP("SeasonReport", "BB"), QT_TRANSLATE_NOOP("SeasonReport", "K"),
             QT_TRANSLATE_NOOP("SeasonReport", "RBI"), QT_TRANSLATE_NOOP("SeasonReport", "R")},
            {QT_TRANSLATE_NOOP("SeasonReport", "PO"), QT_TRANSLATE_NOOP("SeasonReport", "A"),
             QT_TRANSLATE_NOOP("SeasonReport", "E")},
            {QT_TRANSLATE_NOOP("SeasonReport", "IP"), QT_TRANSLATE_NOOP("SeasonReport", "H"),
             QT_TRANSLATE_NOOP("SeasonReport", "BB"), QT_TRANSLATE_NOOP("SeasonReport", "SO"),
             QT_TRANSLATE_NOOP("SeasonReport", "ER"), QT_TRANSLATE_NOOP("SeasonReport", "W"),
             QT_TRANSLATE_NOOP("SeasonReport", "L"), QT_TRANSLATE_NOOP("SeasonReport", "SV")},
            {QT_TRANSLATE_NOOP("SeasonReport", "SB"), QT_TRANSLATE_NOOP("SeasonReport", "CS")},
        });
    return headings;
}

// The macro only marks the texts for the translators and leaves them as they are, so they must
// still go through ReportText::tr() where they are used.
const std::array<const char *, SheetKindCount> SheetTitles = perSheetKind<const char *>(
    {QT_TRANSLATE_NOOP("SeasonReport", "Batting"), QT_TRANSLATE_NOOP("SeasonReport", "Fielding"),
     QT_TRANSLATE_NOOP("SeasonReport", "Pitching"),
     QT_TRANSLATE_NOOP("SeasonReport", "Stolen Bases")});

// Appends at most one table, for the sheet that the line type names through Line::Sheet. The same
// slot picks the title and the headings, so they cannot come from different sheets.
template<class Line>
void addNotLogged(QList<ReportTable> &tables, const SheetStats<Line> &sheet,
                  const GameTotals &logged)
{
    ReportTable table;
    table.title = ReportText::tr("Not from a logged game: %1")
                      .arg(ReportText::tr(SheetTitles.at(slotOf(Line::Sheet))));
    table.headings = QStringList{ReportText::tr("Name")};
    for (const char *heading : countHeadings().at(slotOf(Line::Sheet)))
        table.headings << ReportText::tr(heading);
    // A row whose counts all come from the games is skipped. One that is partly covered is kept
    // whole, with blanks for the counts that the games account for.
    for (const CoveredRow &row : coveredRows(sheet, logged)) {
        if (row.fromTheLogAlone())
            continue;
        QStringList cells{row.name};
        // One cell for each count heading, so notLogged() has to give its counts in the order of
        // countHeadings().
        for (const qint64 count : row.notLogged())
            cells << beyondText(count);
        table.rows << cells;
    }
    // A sheet without such rows adds nothing at all; gamesSection() relies on that when it takes
    // an empty list to mean full coverage.
    if (!table.rows.isEmpty())
        tables << table;
}

} // namespace

QString chosenPlayer(const SeasonStats &stats, const QString &chosen)
{
    // The key is checked against the log on each call, so a choice kept from earlier falls back to
    // the team once no logged game names that player.
    return stats.logged.find(chosen) ? chosen : QString();
}

QString chosenName(const SeasonStats &stats, const QString &key)
{
    // The name comes from the log's totals, not from a sheet, so it is found even for a player
    // without a row.
    const PlayerTotals *player = stats.logged.find(key);
    return player ? player->name : ReportText::tr("Team");
}

GamesSection gamesSection(const SeasonStats &stats, const QString &chosen)
{
    GamesSection section;
    section.title = ReportText::tr("Games");
    // Returns with only the title and this sentence set, so whoever shows the section has to test
    // `none` before using the tables.
    if (stats.games.isEmpty()) {
        section.none = ReportText::tr("No game has been logged yet. The games you enter show here, "
                                      "with what they add to the sheets; until then every count on "
                                      "the sheets is one typed on them.");
        return section;
    }
    section.record = recordText(stats.games);
    section.log = logTable(stats.games);
    section.players = loggedPlayers(stats);
    // The key is settled by chosenPlayer() first, so the tables and their titles never speak of a
    // player the log does not have.
    section.chosen = playerGames(stats, chosenPlayer(stats, chosen));
    // The order of these calls is the order of the tables, and all four must run before the
    // coverage text is chosen from whether the list is empty.
    addNotLogged(section.notLogged, stats.batting, stats.logged);
    addNotLogged(section.notLogged, stats.fielding, stats.logged);
    addNotLogged(section.notLogged, stats.pitching, stats.logged);
    addNotLogged(section.notLogged, stats.stolen, stats.logged);
    section.coverage =
        section.notLogged.isEmpty()
            ? ReportText::tr("Every count on the four sheets comes from the logged games.")
            : ReportText::tr(
                "Not from a logged game: what a sheet holds beyond what the logged games added "
                "to it, count by count (typed by hand, or from games before the log began). "
                "A count below 0 was lowered by hand under what the games added.");
    return section;
}

QString loggedOutsNote()
{
    // Gives the wording alone and tests nothing, so the caller decides when it applies. In outs,
    // the 5.2 of the example is 5 * 3 + 2 = 17.
    return ReportText::tr(
        "IP with a point is innings and thirds (5.2 is 5 2/3): every count of that "
        "pitcher on the sheet comes from the logged games, so his ERA, WHIP and the other "
        "figures per inning count the outs he recorded, thirds and all. The others' come "
        "from the sheet's whole innings.");
}

} // namespace season
