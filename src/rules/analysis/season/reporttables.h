#pragma once

#include "gamestables.h"
#include "leaders.h"
#include "reporttable.h"
#include "seasoninput.h"
#include "seasonstats.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace season {

struct SeasonReport {
    QString title; // "Season Report for the TIGERS Team"
    QString teamName;
    QList<ReportTable> sheets; // batting, fielding, pitching, stolen bases
    ReportTable leaders;       // category, place, name, value
    QString leadersFootnote;
    GamesSection games;
};

// Rates "0.000", percentages "12.5 %", ERA and the other pitching figures "0.00", counts
// as whole numbers; a rate without a value is an empty cell.
ReportTable battingTable(const SheetStats<BattingLine> &stats);
ReportTable fieldingTable(const SheetStats<FieldingLine> &stats);
ReportTable pitchingTable(const SheetStats<PitchingLine> &stats, int inningsPerGame);
ReportTable stolenTable(const SheetStats<StolenLine> &stats);
ReportTable leadersTable(const SeasonLeaders &leaders);

// The Games tab shows the logged games of the player `chosen` names (playerKey()), or the
// team's.
SeasonReport seasonReport(const SeasonStats &stats, const SeasonLeaders &leaders,
                          const QString &chosen = QString());
SeasonReport seasonReport(const SeasonInput &input);

// For each column, whether it holds numbers (shown on the right) rather than names or
// categories (shown on the left).
QList<bool> numericColumns(const ReportTable &table);

} // namespace season
