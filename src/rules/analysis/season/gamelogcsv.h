#pragma once

#include "game.h"

#include <QByteArray>
#include <QList>

namespace season {

// The game log as CSV, written as a sheet's CSV is (UTF-8 with a byte-order mark, CR LF, a
// text cell that a spreadsheet would take for a formula guarded by an apostrophe): a heading
// row, then a row a game, newest first, with the log's columns, the score as two numbers (a
// spreadsheet would read "7-3" as a date) and the game's note.
QByteArray gameLogCsv(const QList<Game> &games);

} // namespace season
