#pragma once

#include "exactratio.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

namespace season {

enum class RankOrder { HighestFirst, LowestFirst };

// Best first by the exact value `valueOf` gives (it must give one for every entry); equal
// values keep the lower row first.
template<class Entry, class ValueOf>
void rankBy(QList<Entry> &entries, ValueOf valueOf, RankOrder order)
{
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const ExactRatio x = *std::invoke(valueOf, a);
        const ExactRatio y = *std::invoke(valueOf, b);
        if (x != y)
            return order == RankOrder::HighestFirst ? x > y : x < y;
        return a.row < b.row;
    });
}

// A player's value in one category.
struct RankedValue {
    int row;
    QString name;
    std::optional<ExactRatio> value; // always set
};

// The players of a sheet that have a value, in row order.
template<class Line, class ValueOf>
QList<RankedValue> valuesOf(const QList<Line> &players, ValueOf valueOf)
{
    QList<RankedValue> values;
    for (const Line &line : players)
        if (const std::optional<ExactRatio> value = std::invoke(valueOf, line))
            values.append({line.row, line.name, value});
    return values;
}

} // namespace season
