#pragma once

#include "workbook.h"

#include <QStringList>

// Looking at a workbook as a whole.
namespace workbooktesting {

// Everything a load or save could change, as text: sheets present, captions, the team name,
// every cell and every current cell. Two equal snapshots mean nothing changed.
QStringList snapshot(const Workbook &book);

// The snapshot, the innings per game and the team file: all that an undo puts back.
QStringList everything(const Workbook &book);

// What the coach's work consists of, whatever windows are open: each sheet's caption and the
// player cells that hold a text (a closed sheet and an empty one read alike), the team name
// and the innings; no current cells.
QStringList work(const Workbook &book);

// Puts a recognisable text in every player cell of every sheet: "<tag> <sheet> r<row>c<col>".
void fillAll(Workbook &book, const QString &tag);

// A team file as the program writes it, of the given batting names (3 at bats each), every
// other section empty.
QByteArray teamOf(const QStringList &names);

} // namespace workbooktesting
