#pragma once

#include "notice.h"

#include <QStringList>

#include <optional>

class Grid;

// Checks the batting-order numbers (1 to 25, each at most once) and orders the rows by them;
// players without a number follow in their previous order. A failed check moves nothing and
// comes back as the notice to show.
std::optional<Notice> SortByBattingOrder(Grid &grid);

// The proposed order: the two best on-base percentages lead off, the three best slugging
// percentages of the rest follow, then everybody else by batting average.
void ComputerBattingOrder(Grid &grid);

// The printed lineup: the heading line, the empty line its own line break leaves, then the
// 25 names once per copy.
QStringList battingOrderLines(const Grid &grid, const QString &lineupName, int copies);

namespace battingorder {
inline constexpr int HighestNumber = 25;
Notice tooHighNotice();
Notice duplicateNotice();
Notice negativeNotice();
} // namespace battingorder
