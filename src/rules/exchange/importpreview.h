#pragma once

#include "importplan.h"
#include "statsfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the import's preview shows, as text: the players and where each goes, the file's
// columns and where each goes or why it is ignored, the cells no sheet takes and the rows that
// hold no player.
namespace importpreview {

struct Table {
    QStringList headings;
    QList<QStringList> rows;
};

// Player, line, then for each sheet imported "row 3" (his row), "new, row 5" or nothing.
Table players(const statsimport::ImportPlan &plan);

// Column (its letter), heading, section, and "Batting Stats: ab" or "ignored: <why>".
Table columns(const statsfile::StatsFile &file, const statsimport::Choice &choice);

// The refused cells, one line each.
QStringList refused(const statsimport::ImportPlan &plan);

// The rows that hold no player, one line each.
QStringList skipped(const statsfile::StatsFile &file);

} // namespace importpreview
