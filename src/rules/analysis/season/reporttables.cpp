/*
 * Turns the season's figures and leaders into tables of text. Each sheet has a list of columns
 * that pairs a heading with a function making the cell; table() runs that list over every player
 * and then over the team's line, so headings, rows and total row keep the same length and order.
 * The functions for the single sheets add footnotes where needed, and seasonReport() gathers the
 * tables. Headings are only marked in the column lists and are translated when a table is built.
 */
#include "reporttables.h"

#include "reporttext.h"

#include <algorithm>
#include <functional>

namespace season {

namespace {

constexpr int RateDecimals = 3;
constexpr int PitchingDecimals = 2;

// Every cell function takes the innings per game, though few use it, so that one list can hold all
// the columns of a sheet.
template<class Line>
struct ReportColumn {
    const char *heading;
    std::function<QString(const Line &, int inningsPerGame)> cell;
    // When set, the heading must contain %1, which table() replaces with the innings.
    bool perGame = false; // the heading names the innings: "K/7"
};

template<class Line>
QString nameCell(const Line &line, int)
{
    return playerLabel(line.row, line.name);
}

// The mark goes on the name, and since the total row uses the same columns, the team's label can
// bear it too.
QString battingNameCell(const BattingLine &line, int)
{
    const QString label = playerLabel(line.row, line.name);
    return line.hitsDisagree() ? label + hitsMark() : label;
}

// Makes a cell function from a pointer to a field; whole() below does the same for a figure that a
// method works out.
template<class Line>
auto count(qint64 Line::*member)
{
    return [member](const Line &line, int) { return wholeText(line.*member); };
}

template<class Line>
auto whole(qint64 (Line::*amount)() const)
{
    return [amount](const Line &line, int) { return wholeText((line.*amount)()); };
}

// The value may be missing, and the optional goes to fixedText() as it is; decimals is captured by
// value, so the returned function stands on its own.
template<class Line>
auto rate(std::optional<ExactRatio> (Line::*value)() const, int decimals = RateDecimals)
{
    return
        [value, decimals](const Line &line, int) { return fixedText((line.*value)(), decimals); };
}

template<class Line>
auto percent(std::optional<ExactRatio> (Line::*value)() const)
{
    return [value](const Line &line, int) { return percentText((line.*value)()); };
}

// For figures that depend on the game length: the innings reach the method here, where the other
// helpers ignore them.
auto perGame(std::optional<ExactRatio> (PitchingLine::*value)(int) const)
{
    return [value](const PitchingLine &line, int innings) {
        return fixedText((line.*value)(innings), PitchingDecimals);
    };
}

const QList<ReportColumn<BattingLine>> &battingColumns()
{
    using L = BattingLine;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The headings are stored untranslated, so a later change of language still reaches the next
    // table.
    static const QList<ReportColumn<L>> columns = {
        {QT_TRANSLATE_NOOP("SeasonReport", "Name"), battingNameCell},
        {QT_TRANSLATE_NOOP("SeasonReport", "PA"), whole(&L::plateAppearances)},
        {QT_TRANSLATE_NOOP("SeasonReport", "AB"), count(&L::atBats)},
        {QT_TRANSLATE_NOOP("SeasonReport", "H"), count(&L::hits)},
        {QT_TRANSLATE_NOOP("SeasonReport", "1B"), count(&L::singles)},
        {QT_TRANSLATE_NOOP("SeasonReport", "2B"), count(&L::doubles)},
        {QT_TRANSLATE_NOOP("SeasonReport", "3B"), count(&L::triples)},
        {QT_TRANSLATE_NOOP("SeasonReport", "HR"), count(&L::homeRuns)},
        {QT_TRANSLATE_NOOP("SeasonReport", "TB"), whole(&L::totalBases)},
        {QT_TRANSLATE_NOOP("SeasonReport", "BB"), count(&L::walks)},
        {QT_TRANSLATE_NOOP("SeasonReport", "K"), count(&L::strikeouts)},
        {QT_TRANSLATE_NOOP("SeasonReport", "RBI"), count(&L::runsBattedIn)},
        {QT_TRANSLATE_NOOP("SeasonReport", "R"), count(&L::runs)},
        {QT_TRANSLATE_NOOP("SeasonReport", "AVG"), rate(&L::average)},
        {QT_TRANSLATE_NOOP("SeasonReport", "OBP"), rate(&L::onBase)},
        {QT_TRANSLATE_NOOP("SeasonReport", "SLG"), rate(&L::slugging)},
        {QT_TRANSLATE_NOOP("SeasonReport", "OPS"), rate(&L::onBasePlusSlugging)},
        {QT_TRANSLATE_NOOP("SeasonReport", "ISO"), rate(&L::isolatedPower)},
        {QT_TRANSLATE_NOOP("SeasonReport", "BB%"), percent(&L::walkRate)},
        {QT_TRANSLATE_NOOP("SeasonReport", "K%"), percent(&L::strikeoutRate)},
        {QT_TRANSLATE_NOOP("SeasonReport", "BB/K"), rate(&L::walksPerStrikeout)},
    };
    return columns;
}

const QList<ReportColumn<FieldingLine>> &fieldingColumns()
{
    using L = FieldingLine;
    static const QList<ReportColumn<L>> columns = {
        {QT_TRANSLATE_NOOP("SeasonReport", "Name"), nameCell<L>},
        {QT_TRANSLATE_NOOP("SeasonReport", "PO"), count(&L::putOuts)},
        {QT_TRANSLATE_NOOP("SeasonReport", "A"), count(&L::assists)},
        {QT_TRANSLATE_NOOP("SeasonReport", "E"), count(&L::errors)},
        {QT_TRANSLATE_NOOP("SeasonReport", "TC"), whole(&L::chances)},
        {QT_TRANSLATE_NOOP("SeasonReport", "FPCT"), rate(&L::percentage)},
    };
    return columns;
}

const QList<ReportColumn<PitchingLine>> &pitchingColumns()
{
    using L = PitchingLine;
    // Innings and won-lost have their own lambdas because the line already gives them as text. ERA
    // also depends on the game length, but its heading names no innings, so only the K and BB
    // columns set the perGame flag.
    static const QList<ReportColumn<L>> columns = {
        {QT_TRANSLATE_NOOP("SeasonReport", "Name"), nameCell<L>},
        {QT_TRANSLATE_NOOP("SeasonReport", "IP"),
         [](const L &line, int) { return line.inningsShown(); }},
        {QT_TRANSLATE_NOOP("SeasonReport", "H"), count(&L::hits)},
        {QT_TRANSLATE_NOOP("SeasonReport", "BB"), count(&L::walks)},
        {QT_TRANSLATE_NOOP("SeasonReport", "SO"), count(&L::strikeouts)},
        {QT_TRANSLATE_NOOP("SeasonReport", "ER"), count(&L::earnedRuns)},
        {QT_TRANSLATE_NOOP("SeasonReport", "W\u2013L"),
         [](const L &line, int) { return line.wonLost(); }},
        {QT_TRANSLATE_NOOP("SeasonReport", "Win%"), percent(&L::winPercentage)},
        {QT_TRANSLATE_NOOP("SeasonReport", "SV"), count(&L::saves)},
        {QT_TRANSLATE_NOOP("SeasonReport", "ERA"), perGame(&L::earnedRunAverage)},
        {QT_TRANSLATE_NOOP("SeasonReport", "WHIP"),
         rate(&L::walksAndHitsPerInning, PitchingDecimals)},
        {QT_TRANSLATE_NOOP("SeasonReport", "K/%1"), perGame(&L::strikeoutsPerGame), true},
        {QT_TRANSLATE_NOOP("SeasonReport", "BB/%1"), perGame(&L::walksPerGame), true},
        {QT_TRANSLATE_NOOP("SeasonReport", "K/BB"), rate(&L::strikeoutsPerWalk, PitchingDecimals)},
    };
    return columns;
}

const QList<ReportColumn<StolenLine>> &stolenColumns()
{
    using L = StolenLine;
    static const QList<ReportColumn<L>> columns = {
        {QT_TRANSLATE_NOOP("SeasonReport", "Name"), nameCell<L>},
        {QT_TRANSLATE_NOOP("SeasonReport", "SB"), count(&L::stolen)},
        {QT_TRANSLATE_NOOP("SeasonReport", "CS"), count(&L::caught)},
        {QT_TRANSLATE_NOOP("SeasonReport", "Att"), whole(&L::attempts)},
        {QT_TRANSLATE_NOOP("SeasonReport", "SB%"), percent(&L::success)},
    };
    return columns;
}

template<class Line>
QStringList cells(const QList<ReportColumn<Line>> &columns, const Line &line, int inningsPerGame)
{
    QStringList row;
    for (const ReportColumn<Line> &column : columns)
        row.append(column.cell(line, inningsPerGame));
    return row;
}

// The default of 0 innings is only for sheets whose columns ignore the game length; pitching must
// pass the real one.
template<class Line>
ReportTable table(const char *title, const QList<ReportColumn<Line>> &columns,
                  const SheetStats<Line> &stats, int inningsPerGame = 0)
{
    ReportTable table;
    table.title = ReportText::tr(title);
    for (const ReportColumn<Line> &column : columns) {
        const QString heading = ReportText::tr(column.heading);
        // The number goes in after translation, so a translated heading must keep its %1: "K/%1"
        // with 7 innings becomes "K/7".
        table.headings.append(column.perGame ? heading.arg(inningsPerGame) : heading);
    }
    for (const Line &line : stats.players)
        table.rows.append(cells(columns, line, inningsPerGame));
    // The team's rates come from the team's own line, not from averaging the players' cells.
    table.totalRow = cells(columns, stats.team, inningsPerGame);
    return table;
}

} // namespace

ReportTable battingTable(const SheetStats<BattingLine> &stats)
{
    ReportTable batting =
        table(QT_TRANSLATE_NOOP("SeasonReport", "Batting"), battingColumns(), stats);
    const auto disagree = [](const BattingLine &line) { return line.hitsDisagree(); };
    // Both the team and the players are checked, because errors can cancel out in the sums: one
    // row a hit over and another a hit short leave the team's line in agreement.
    if (disagree(stats.team) || std::any_of(stats.players.begin(), stats.players.end(), disagree))
        batting.footnote =
            hitsMark().trimmed() + u' '
            + ReportText::tr("The hits and the kinds of hit (1B + 2B + 3B + HR) do not add "
                             "up: AVG counts the hits, OBP and SLG the kinds of hit, as the "
                             "batting sheet does, so these figures do not fit together.");
    return batting;
}

ReportTable fieldingTable(const SheetStats<FieldingLine> &stats)
{
    return table(QT_TRANSLATE_NOOP("SeasonReport", "Fielding"), fieldingColumns(), stats);
}

ReportTable pitchingTable(const SheetStats<PitchingLine> &stats, int inningsPerGame)
{
    ReportTable pitching = table(QT_TRANSLATE_NOOP("SeasonReport", "Pitching"), pitchingColumns(),
                                 stats, inningsPerGame);
    // Checking the team's line is enough, since useLoggedOuts() sets its outs as soon as one
    // pitcher's line takes his.
    if (stats.team.loggedOuts)
        pitching.footnote = loggedOutsNote();
    return pitching;
}

ReportTable stolenTable(const SheetStats<StolenLine> &stats)
{
    return table(QT_TRANSLATE_NOOP("SeasonReport", "Stolen Bases"), stolenColumns(), stats);
}

// One row per leader, each repeating its category's title. The place is the position in the board,
// so equal values still get different places, such as 1 and 2. The footnote isn't set here;
// seasonReport() carries it separately.
ReportTable leadersTable(const SeasonLeaders &leaders)
{
    ReportTable table;
    table.title = ReportText::tr("Leaders");
    table.headings = {ReportText::tr("Category"), ReportText::tr("Place"), ReportText::tr("Name"),
                      ReportText::tr("Value")};
    for (const LeaderBoard &board : leaders.boards) {
        // A category nobody leads still shows, with empty places.
        if (board.leaders.isEmpty())
            table.rows.append({board.title, QString(), QString(), QString()});
        for (qsizetype place = 0; place < board.leaders.size(); ++place) {
            const Leader &leader = board.leaders.at(place);
            table.rows.append({board.title, QString::number(place + 1), leader.name, leader.value});
        }
    }
    return table;
}

SeasonReport seasonReport(const SeasonStats &stats, const SeasonLeaders &leaders,
                          const QString &chosen)
{
    SeasonReport report;
    report.teamName = stats.teamName;
    // A team name of nothing but spaces counts as missing and gives the plain title.
    report.title =
        stats.teamName.trimmed().isEmpty()
            ? ReportText::tr("Season Report")
            : ReportText::tr("Season Report for the %1 Team").arg(stats.teamName.toUpper());
    report.sheets = {battingTable(stats.batting), fieldingTable(stats.fielding),
                     pitchingTable(stats.pitching, stats.inningsPerGame),
                     stolenTable(stats.stolen)};
    report.leaders = leadersTable(leaders);
    report.leadersFootnote = leaders.footnote;
    // `chosen` affects only this section; the sheets and leaders cover the whole team either way.
    report.games = gamesSection(stats, chosen);
    return report;
}

SeasonReport seasonReport(const SeasonInput &input)
{
    // Kept in a variable because both the leaders and the report are made from the same stats.
    const SeasonStats stats = seasonStats(input);
    return seasonReport(stats, seasonLeaders(stats));
}

// Numbers line up on the right; a column of names or categories reads from the left.
QList<bool> numericColumns(const season::ReportTable &table)
{
    // Every column starts as numeric and one cell can change that for good, so a column with only
    // empty cells stays numeric. Headings and the total row have no say.
    QList<bool> numeric(table.headings.size(), true);
    for (const QStringList &row : table.rows)
        for (int column = 0; column < row.size() && column < numeric.size(); ++column) {
            // Only the first character decides: "12.5 %", "-2" and ".5" all pass as numbers, while
            // a cell that starts with a letter turns its column into text.
            const QString cell = row.at(column).trimmed();
            if (!cell.isEmpty() && !cell.at(0).isDigit() && cell.at(0) != u'-'
                && cell.at(0) != u'.')
                numeric[column] = false;
        }
    return numeric;
}

} // namespace season
