#pragma once

#include "randomteam.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An independent model of the season report: plain long long fractions, its own rounding and
// comparison, worked out from what the generator meant the cells to hold.
namespace model {

// n / d with d > 0, not reduced.
struct Fraction {
    long long n;
    long long d;
};
using Value = std::optional<Fraction>;

Value over(long long n, long long d); // none unless d > 0
Value plus(const Value &a, const Value &b);
Value minus(const Value &a, const Value &b);
bool less(const Fraction &a, const Fraction &b); // by cross-multiplication
bool same(const Fraction &a, const Fraction &b);
double toDouble(const Fraction &value);

// Half away from zero, no "-0.000"; empty for none.
QString fixed(const Value &value, int decimals);
QString percent(const Value &value);

struct Table {
    QStringList headings;
    QList<QStringList> rows;
    QStringList total;
};

// The report's four tables as the model expects them, rows in sheet order.
Table batting(const testteam::IntendedTeam &team);
Table fielding(const testteam::IntendedTeam &team);
Table pitching(const testteam::IntendedTeam &team);
Table stolen(const testteam::IntendedTeam &team);

// "Row 7" for a row without a name.
QString label(int row, const QString &name);
bool counted(const testteam::IntendedRow &row);

// Twice the median of the positive amounts, or none.
std::optional<long long> twiceMedian(QList<long long> amounts);
std::optional<long long> battersTwiceMedian(const testteam::IntendedTeam &team);
std::optional<long long> pitchersTwiceMedian(const testteam::IntendedTeam &team);

// The leaders table's rows: category, place, name, value.
QList<QStringList> leaderRows(const testteam::IntendedTeam &team);

struct Point {
    QString name;
    double value;
};
QList<Point> opsChart(const testteam::IntendedTeam &team);
QList<Point> eraChart(const testteam::IntendedTeam &team);
QList<Point> whipChart(const testteam::IntendedTeam &team);

} // namespace model
