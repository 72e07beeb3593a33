#pragma once

#include "statechange.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Workbook;

// The whole workbook as a recovery copy holds it: what must come back after a crash, a kill
// or a power cut before the coach saved. QtCore only, and safe to write from any thread.
struct RecoveredWorkbook {
    // The grids (player cells from column 1 on), captions, team, innings, the games logged and
    // the team's details.
    WorkbookState state;
    QString teamFolder;

    // Everything a recovery copy needs of the workbook now; cheap, as the cells are shared.
    static RecoveredWorkbook of(const Workbook &workbook);

    // The name the copy's team goes by in messages: its file's base name in capitals, or
    // nothing for a team never loaded.
    QString teamShownName() const;
};

namespace recoverycopy {

// The copy's file: JSON naming its format, so that nothing else is ever taken for one.
QByteArray write(const RecoveredWorkbook &workbook);
// Nothing when the bytes are no recovery copy, or one that does not fit the sheets or holds
// games a game file would refuse. A copy written before games were kept holds none.
std::optional<RecoveredWorkbook> read(const QByteArray &bytes);

// Puts the workbook back as the copy holds it: each sheet open or not as it was, its cells,
// current cell and caption, the team name, file and folder, the innings per game, the games
// and the team's details.
void apply(Workbook &workbook, const RecoveredWorkbook &copy);

} // namespace recoverycopy
