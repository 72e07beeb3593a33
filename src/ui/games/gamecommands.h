#pragma once

#include <QtGlobal>

class Desktop;
class QWidget;
class Workbook;

// The Game menu's commands and the log's, as a sheet or the log runs them.
namespace gamecommands {

// The game form on a new game, modal: while it is open nothing else changes the workbook it
// previews and adds to, and the keyboard stays in it. True when a game was added.
bool enterGame(Workbook &workbook, Desktop &desktop, QWidget *parent);
// The same form on the logged game at `index` of Workbook::games(); true when it changed.
bool changeGame(Workbook &workbook, Desktop &desktop, QWidget *parent, qsizetype index);
// Asks first, then takes the game and its counts out of the season; true when it did.
bool removeGame(Workbook &workbook, Desktop &desktop, QWidget *parent, qsizetype index);
// The log as CSV, into a file the coach chooses (the dialog opens in the team's folder).
void exportGameLog(Desktop &desktop, QWidget *parent, const Workbook &workbook);

} // namespace gamecommands
