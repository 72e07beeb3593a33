#pragma once

#include "seasoninput.h"

#include <QList>
#include <QString>

#include <array>

// Random teams whose cell texts stand for counts the generator chose, so that the model
// never reads a cell the way the code does.
namespace testteam {

// What one player row was made to hold: the name cell and the counts, in sheet column order
// from column 2 (computed columns and the batting order are left out).
struct IntendedRow {
    QString name;
    QList<long long> counts;
};

struct IntendedTeam {
    season::SeasonInput input;
    // Player rows 1 to 25 of the batting, fielding, pitching and stolen-base sheets.
    std::array<QList<IntendedRow>, 4> sheets;
};

// How many count columns each sheet has, and where they start.
inline constexpr std::array<int, 4> CountColumns = {10, 3, 8, 2};
inline constexpr std::array<int, 4> SheetColumns = {15, 6, 10, 4}; // from column 1

// Names that need care in CSV and HTML: commas, quotes, markup, accents, blanks.
QStringList oddNames();

IntendedTeam randomTeam(quint32 seed);

// A test's data rows "seed 1" to "seed <count>" in a column "seed".
void addSeedRows(quint32 count);

} // namespace testteam
