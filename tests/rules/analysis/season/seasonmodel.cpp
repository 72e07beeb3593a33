#include "seasonmodel.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace model {

// The generator also makes negative counts, so a denominator can fall below zero as well as be
// zero; both give none.
Value over(long long n, long long d)
{
    if (d <= 0)
        return std::nullopt;
    return Fraction{n, d};
}

Value plus(const Value &a, const Value &b)
{
    if (!a || !b)
        return std::nullopt;
    // The product of the denominators serves as the common one and stays positive: 1/2 + 1/3
    // becomes 5/6, and 1/2 + 1/2 becomes 4/4, unreduced.
    return Fraction{a->n * b->d + b->n * a->d, a->d * b->d};
}

Value minus(const Value &a, const Value &b)
{
    if (!a || !b)
        return std::nullopt;
    return Fraction{a->n * b->d - b->n * a->d, a->d * b->d};
}

bool less(const Fraction &a, const Fraction &b)
{
    // Cross-multiplying keeps the order only because both denominators are positive. The 128-bit
    // products cannot overflow, whatever the two long long factors are.
    return __int128(a.n) * b.d < __int128(b.n) * a.d;
}

bool same(const Fraction &a, const Fraction &b)
{
    return __int128(a.n) * b.d == __int128(b.n) * a.d;
}

double toDouble(const Fraction &value)
{
    return double(value.n) / double(value.d);
}

QString fixed(const Value &value, int decimals)
{
    if (!value)
        return QString();
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // round(|x| * scale) = floor((2 |n| scale + d) / (2 d)); the sign goes back on after.
    const long long magnitude = std::llabs(value->n) * scale;
    // For 1/8 at two decimals the magnitude is 100, and (200 + 8) / 16 gives 13, shown as 0.13:
    // the exact half 12.5 goes up.
    const long long shown = (2 * magnitude + value->d) / (2 * value->d);
    QString digits = QString::number(shown);
    // At least one digit must stand before the point: 5 at three decimals is padded to 0005 and
    // then split into 0.005.
    while (digits.size() < decimals + 1)
        digits.prepend(u'0');
    const QString text =
        decimals == 0 ? digits
                      : digits.left(digits.size() - decimals) + u'.' + digits.right(decimals);
    // The sign depends on the rounded digits too: -1/3000 at three decimals rounds to 0 and is
    // shown as 0.000 without a minus.
    return value->n < 0 && shown != 0 ? u'-' + text : text;
}

QString percent(const Value &value)
{
    if (!value)
        return QString();
    // Multiplying the numerator first keeps the value exact until the single rounding in fixed():
    // 1/3 becomes 100/3 and reads 33.3 %.
    return fixed(Fraction{value->n * 100, value->d}, 1) + QStringLiteral(" %");
}

QString label(int row, const QString &name)
{
    // Trimming only decides whether there is a name; a name with blanks around it is returned with
    // them.
    return name.trimmed().isEmpty() ? QStringLiteral("Row %1").arg(row) : name;
}

bool counted(const testteam::IntendedRow &row)
{
    // A row counts when it has a name or a count other than 0, so a negative count alone is
    // enough, and so is a name with nothing but zeros.
    return !row.name.trimmed().isEmpty()
           || std::any_of(row.counts.begin(), row.counts.end(), [](long long c) { return c != 0; });
}

namespace {

QString n(long long value)
{
    return QString::number(value);
}

using Counts = QList<long long>;
using RowCells = std::function<QStringList(const Counts &)>;

// The sums of a sheet's count columns over all its rows.
Counts sums(const QList<testteam::IntendedRow> &rows)
{
    // The first row sets the width, so the list must not be empty and no row may have fewer counts
    // than the first.
    Counts total(rows.first().counts.size(), 0);
    for (const testteam::IntendedRow &row : rows)
        for (qsizetype i = 0; i < total.size(); ++i)
            total[i] += row.counts.at(i);
    return total;
}

Table table(const QStringList &headings, const QList<testteam::IntendedRow> &rows,
            const RowCells &cells)
{
    Table expected{headings, {}, {}};
    for (int r = 0; r < rows.size(); ++r)
        if (counted(rows.at(r)))
            expected.rows.append(QStringList{label(r + 1, rows.at(r).name)}
                                 + cells(rows.at(r).counts));
    // The team's rates come from the summed counts, not from averaging the players' rates: 1 for 2
    // and 1 for 4 make 2/6, shown as .333 with a leading 0, where the mean of the rates would be
    // 0.375.
    expected.total = QStringList{QStringLiteral("Team")} + cells(sums(rows));
    return expected;
}

// The cells must follow the order of the headings in batting(), less the name, which table() puts
// in front. A rate without a denominator leaves its cell empty, and so do the sums built on it:
// with no at-bats and two walks OBP is 1.000, but AVG, SLG, OPS and ISO are blank.
QStringList battingCells(const Counts &c)
{
    const long long ab = c[0], h = c[1], s = c[2], d = c[3], t = c[4], hr = c[5], bb = c[6],
                    k = c[7], rbi = c[8], r = c[9];
    const long long pa = ab + bb;
    const long long tb = s + 2 * d + 3 * t + 4 * hr;
    // The batting sheet's own rates: obp% counts the kinds of hit, avg the hits.
    const Value avg = over(h, ab), obp = over(s + d + t + hr + bb, pa), slg = over(tb, ab);
    return {n(pa),
            n(ab),
            n(h),
            n(s),
            n(d),
            n(t),
            n(hr),
            n(tb),
            n(bb),
            n(k),
            n(rbi),
            n(r),
            fixed(avg, 3),
            fixed(obp, 3),
            fixed(slg, 3),
            fixed(plus(obp, slg), 3),
            fixed(minus(slg, avg), 3),
            percent(over(bb, pa)),
            percent(over(k, pa)),
            fixed(over(bb, k), 3)};
}

// Hits against 1b + 2b + 3b + hr.
bool hitsDisagree(const Counts &c)
{
    return c[1] != c[2] + c[3] + c[4] + c[5];
}

QStringList fieldingCells(const Counts &c)
{
    const long long po = c[0], a = c[1], e = c[2];
    const Value pct = po + a + e >= 1 ? over(po + a, po + a + e) : std::nullopt;
    return {n(po), n(a), n(e), n(po + a + e), fixed(pct, 3)};
}

// The rates over a whole game multiply by g before dividing, so they stay exact: 2 earned runs in
// 4 innings with g = 7 give 14/4, shown as 3.50. Gives 13 cells; pitching() appends the last two.
QStringList pitchingCells(const Counts &c, long long g)
{
    const long long ip = c[0], h = c[1], bb = c[2], so = c[3], er = c[4], w = c[5], l = c[6],
                    sv = c[7];
    return {n(ip),
            n(h),
            n(bb),
            n(so),
            n(er),
            n(w) + QChar(0x2013) + n(l),
            percent(over(w, w + l)),
            n(sv),
            fixed(over(er * g, ip), 2),
            fixed(over(h + bb, ip), 2),
            fixed(over(so * g, ip), 2),
            fixed(over(bb * g, ip), 2),
            fixed(over(so, bb), 2)};
}

QStringList stolenCells(const Counts &c)
{
    return {n(c[0]), n(c[1]), n(c[0] + c[1]), percent(over(c[0], c[0] + c[1]))};
}

} // namespace

Table batting(const testteam::IntendedTeam &team)
{
    Table expected =
        table({"Name", "PA", "AB",  "H",   "1B",  "2B",  "3B",  "HR",  "TB", "BB",  "K",
               "RBI",  "R",  "AVG", "OBP", "SLG", "OPS", "ISO", "BB%", "K%", "BB/K"},
              team.sheets[0], battingCells);
    // Hits and kinds of hit that disagree put " *" after the name.
    qsizetype shown = 0;
    // The table holds only counted rows, so shown advances only for those; with the sheet's own
    // index the marks would land on the wrong players after the first row left out.
    for (const testteam::IntendedRow &row : team.sheets[0]) {
        if (!counted(row))
            continue;
        if (hitsDisagree(row.counts))
            expected.rows[shown][0] += QStringLiteral(" *");
        ++shown;
    }
    // Judged on the sums, so the total can go unmarked though players are marked: one row a hit
    // over its kinds and another a hit under cancel out.
    if (hitsDisagree(sums(team.sheets[0])))
        expected.total[0] += QStringLiteral(" *");
    return expected;
}

Table fielding(const testteam::IntendedTeam &team)
{
    return table({"Name", "PO", "A", "E", "TC", "FPCT"}, team.sheets[1], fieldingCells);
}

Table pitching(const testteam::IntendedTeam &team)
{
    const int g = team.input.inningsPerGame;
    return table({"Name", "IP", "H", "BB", "SO", "ER", QStringLiteral("W\u2013L"), "Win%", "SV",
                  "ERA", "WHIP", "K/" + n(g), "BB/" + n(g), "K/BB", "Pitches", "P/IP"},
                 team.sheets[2], [g](const Counts &c) {
                     // The generated teams log no games: no pitches to show.
                     return pitchingCells(c, g) + QStringList{QString(), QString()};
                 });
}

Table stolen(const testteam::IntendedTeam &team)
{
    return table({"Name", "SB", "CS", "Att", "SB%"}, team.sheets[3], stolenCells);
}

// Doubling keeps the median whole: 3 and 4 give 7 instead of 3.5, and 2, 5, 9 give 10. Amounts of
// 0 or less are dropped before the middle is found.
std::optional<long long> twiceMedian(QList<long long> amounts)
{
    amounts.removeIf([](long long a) { return a <= 0; });
    if (amounts.isEmpty())
        return std::nullopt;
    std::sort(amounts.begin(), amounts.end());
    const qsizetype size = amounts.size();
    return size % 2 ? 2 * amounts[size / 2] : amounts[size / 2 - 1] + amounts[size / 2];
}

namespace {

// Counted rows of a sheet, with their row numbers.
struct Player {
    int row;
    // Points into the team's own sheets, so a Player must not outlive the team it was made from.
    const testteam::IntendedRow *data;
};

QList<Player> players(const testteam::IntendedTeam &team, int sheet)
{
    QList<Player> list;
    for (int r = 0; r < 25; ++r)
        if (counted(team.sheets[sheet][r]))
            list.append({r + 1, &team.sheets[sheet][r]});
    return list;
}

long long plateAppearances(const Player &p)
{
    return p.data->counts[0] + p.data->counts[6];
}

long long innings(const Player &p)
{
    return p.data->counts[0];
}

struct Ranked {
    int row;
    QString name;
    Fraction value;
};

// Best first, then by the lower row.
QList<Ranked> ranked(const QList<Player> &list, const std::function<Value(const Player &)> &value,
                     bool lowestFirst)
{
    QList<Ranked> out;
    for (const Player &p : list)
        if (const Value v = value(p))
            out.append({p.row, label(p.row, p.data->name), *v});
    // Ties keep the order of the list, which players() builds by rising row; an unstable sort
    // could swap them. Values are compared as fractions, so 1/2 and 2/4 do tie.
    std::stable_sort(out.begin(), out.end(), [lowestFirst](const Ranked &a, const Ranked &b) {
        return lowestFirst ? less(a.value, b.value) : less(b.value, a.value);
    });
    return out;
}

// Both sides are doubled, so a player stays in with at least the median amount: for a doubled
// median of 7, an amount of 4 passes (8) and 3 does not (6). Without a median nobody qualifies.
QList<Player> qualified(const QList<Player> &list, std::optional<long long> twice,
                        long long (*amount)(const Player &))
{
    QList<Player> kept;
    for (const Player &p : list)
        if (twice && 2 * amount(p) >= *twice)
            kept.append(p);
    return kept;
}

// A count below 1 gives none, so ranked() leaves the player out; a rate of 0, by contrast, still
// takes a place.
Value countOf(const Player &p, int index)
{
    return p.data->counts[index] >= 1 ? Value(Fraction{p.data->counts[index], 1}) : std::nullopt;
}

long long c(const Player &p, int index)
{
    return p.data->counts[index];
}

// Batting counts: ab 0, h 1, 1b 2, 2b 3, 3b 4, hr 5, bb 6, ko 7, rbi 8, runs 9.
Value average(const Player &p)
{
    return over(c(p, 1), c(p, 0));
}

Value onBase(const Player &p)
{
    return over(c(p, 2) + c(p, 3) + c(p, 4) + c(p, 5) + c(p, 6), c(p, 0) + c(p, 6));
}

Value onBasePlusSlugging(const Player &p)
{
    // Needs at-bats as well as plate appearances: a batter who has only walked has an on-base rate
    // but no sum, and so is missing from the OPS ranking.
    return plus(onBase(p), over(c(p, 2) + 2 * c(p, 3) + 3 * c(p, 4) + 4 * c(p, 5), c(p, 0)));
}

// Pitching counts: ip 0, h 1, bb 2, so 3, er 4.
Value walksAndHits(const Player &p)
{
    return over(c(p, 1) + c(p, 2), c(p, 0));
}

std::function<Value(const Player &)> earnedRunAverage(long long innings)
{
    return [innings](const Player &p) { return over(c(p, 4) * innings, c(p, 0)); };
}

std::function<Value(const Player &)> count(int index)
{
    return [index](const Player &p) { return countOf(p, index); };
}

// The value is dereferenced unchecked, so value must give one for every row in the ranking, even
// when the ranking was made by another rate.
QList<Point> points(const QList<Ranked> &ranking, const std::function<Value(int row)> &value)
{
    QList<Point> list;
    for (const Ranked &r : ranking)
        list.append({r.name, toDouble(*value(r.row))});
    return list;
}

// Takes every counted pitcher with innings above 0, without the median threshold the leaders table
// applies.
QList<Ranked> pitchersByEra(const testteam::IntendedTeam &team)
{
    return ranked(players(team, 2), earnedRunAverage(team.input.inningsPerGame), true);
}

} // namespace

std::optional<long long> battersTwiceMedian(const testteam::IntendedTeam &team)
{
    QList<long long> amounts;
    for (const Player &p : players(team, 0))
        amounts.append(plateAppearances(p));
    return twiceMedian(amounts);
}

std::optional<long long> pitchersTwiceMedian(const testteam::IntendedTeam &team)
{
    QList<long long> amounts;
    for (const Player &p : players(team, 2))
        amounts.append(innings(p));
    return twiceMedian(amounts);
}

// Rates are ranked among qualified players only, while HR, RBI, K and SB draw on everyone counted
// in their sheet.
QList<QStringList> leaderRows(const testteam::IntendedTeam &team)
{
    const QList<Player> batters =
        qualified(players(team, 0), battersTwiceMedian(team), plateAppearances);
    const QList<Player> pitchers = qualified(players(team, 2), pitchersTwiceMedian(team), innings);
    struct Category {
        QString title;
        QList<Ranked> ranking;
        int decimals;
        bool marked = false; // batting rates mark a batter whose hits and kinds disagree
    };
    const QList<Category> categories = {
        {"AVG", ranked(batters, average, false), 3, true},
        {"OBP", ranked(batters, onBase, false), 3, true},
        {"OPS", ranked(batters, onBasePlusSlugging, false), 3, true},
        {"HR", ranked(players(team, 0), count(5), false), 0},
        {"RBI", ranked(players(team, 0), count(8), false), 0},
        {"ERA", ranked(pitchers, earnedRunAverage(team.input.inningsPerGame), true), 2},
        {"WHIP", ranked(pitchers, walksAndHits, true), 2},
        {"K", ranked(players(team, 2), count(3), false), 0},
        {"SB", ranked(players(team, 3), count(0), false), 0},
    };
    QList<QStringList> rows;
    for (const Category &category : categories) {
        // A category nobody ranks in still gets one row, with place, name and value blank.
        if (category.ranking.isEmpty())
            rows.append({category.title, "", "", ""});
        // Places run on through ties, so equal values get different places, and a tie for third
        // shows only the lower row.
        for (int place = 0; place < std::min<qsizetype>(3, category.ranking.size()); ++place) {
            const Ranked &r = category.ranking[place];
            // The category's flag must be tested first: a pitcher's row number refers to another
            // sheet, and looking it up among the batters would mark by an unrelated player's hits.
            const bool mark = category.marked && hitsDisagree(team.sheets[0][r.row - 1].counts);
            rows.append({category.title, n(place + 1), mark ? r.name + " *" : r.name,
                         fixed(r.value, category.decimals)});
        }
    }
    return rows;
}

QList<Point> opsChart(const testteam::IntendedTeam &team)
{
    QList<Player> batters = players(team, 0);
    batters.removeIf([](const Player &p) { return plateAppearances(p) <= 0; });
    return points(ranked(batters, onBasePlusSlugging, false), [&](int row) {
        return onBasePlusSlugging({row, &team.sheets[0][row - 1]});
    });
}

QList<Point> eraChart(const testteam::IntendedTeam &team)
{
    return points(pitchersByEra(team), [&](int row) {
        return earnedRunAverage(team.input.inningsPerGame)({row, &team.sheets[2][row - 1]});
    });
}

// Ranked by ERA but showing WHIP, so the pitchers come in the same order as in eraChart(). Both
// rates divide by innings pitched, so each pitcher ranked by one has a value for the other.
QList<Point> whipChart(const testteam::IntendedTeam &team)
{
    return points(pitchersByEra(team), [&](int row) {
        return walksAndHits({row, &team.sheets[2][row - 1]});
    });
}

} // namespace model
