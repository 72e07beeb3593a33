#pragma once

#include "gametotals.h"
#include "seasonstats.h"

#include <QList>
#include <QString>

namespace season {

// A line of counts as the logged games add them to its sheet: the hits the sum of the four
// kinds of hit, the innings the whole innings of the outs, and a pitching line keeps those
// outs, thirds and all.
template<class Line>
Line loggedLine(const PlayerTotals &totals);

// Adds the counts of one line to another; a pitching line's outs too, when either knows them.
template<class Line>
void addCounts(Line &to, const Line &from);

// A sheet row beside what the logged games add to it, count column by count column
// (Line::countColumns()). The games add to the first row that bears a player's name; any
// other row with that name holds nothing of theirs.
struct CoveredRow {
    int row = 0;  // the sheet's row; 0 for a player the games name who has no row on the sheet
    QString name; // as playerLabel() gives it
    QList<qint64> onSheet;
    QList<qint64> logged;

    // What the sheet holds beyond the games, column by column: counts typed by hand, games
    // before the log began; below 0 where a cell was lowered by hand.
    QList<qint64> notLogged() const;
    bool fromTheLogAlone() const { return onSheet == logged; }
};

// The sheet's counted rows in row order, then the players the games give counts on this
// sheet who have no row on it.
template<class Line>
QList<CoveredRow> coveredRows(const SheetStats<Line> &stats, const GameTotals &logged);

// The outs a pitcher recorded in the logged games, thirds and all.
qint64 loggedOuts(const PlayerTotals &totals);

// A pitcher's every inning is logged when each count of his pitching row (ip, hits, bb, so,
// er, won, loss, save) is exactly what his logged games add to it, and he recorded an out in
// them. His line then takes his logged outs (PitchingLine::loggedOuts), so that his ERA and
// WHIP count the thirds; the team's line, the outs of all, when one of them has them.
void useLoggedOuts(SheetStats<PitchingLine> &pitching, const GameTotals &logged);

} // namespace season
