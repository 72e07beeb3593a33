/*
 * Works out what a game's entered values mean: which sheets a player took part on, who won, the
 * order of play, and outs to innings text and back.
 */
#include "game.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

QString playerKey(const QString &name)
{
    return name.trimmed();
}

bool GameLine::playedOn(SheetKind sheet) const
{
    const GameColumnRange range = gameColumnsOf(sheet);
    for (std::size_t column = range.first; column < range.end; ++column)
        if (values.at(column))
            return true;
    return false;
}

bool GameLine::isEmpty() const
{
    return std::none_of(values.cbegin(), values.cend(),
                        [](const std::optional<int> &value) { return value.has_value(); });
}

GameResult Game::result() const
{
    if (runsFor == runsAgainst)
        return GameResult::Tie;
    return runsFor > runsAgainst ? GameResult::Win : GameResult::Loss;
}

QList<int> chronologicalOrder(const QList<Game> &games)
{
    QList<int> order(games.size());
    std::iota(order.begin(), order.end(), 0);
    // The indexes start in the order entered, so the sort must be stable or two games of one date
    // could change places.
    std::stable_sort(order.begin(), order.end(),
                     [&](int one, int other) { return games.at(one).date < games.at(other).date; });
    return order;
}

QString inningsText(int outs)
{
    if (outs % 3 == 0)
        return QString::number(outs / 3);
    return QStringLiteral("%1.%2").arg(outs / 3).arg(outs % 3);
}

std::optional<int> outsFromInningsText(const QString &text)
{
    // The digit after the point counts thirds, so only 0, 1 or 2 passes; "5." reads as 5 innings.
    static const QRegularExpression innings(QStringLiteral("^\\s*(\\d{1,3})(?:\\.([012]?))?\\s*$"));
    const QRegularExpressionMatch match = innings.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Without a third the second capture is empty and counts as 0: "6" gives 18, "6.1" gives 19.
    return match.captured(1).toInt() * 3 + match.captured(2).toInt();
}
