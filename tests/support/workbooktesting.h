#pragma once

#include "workbook.h"

#include <QStringList>

// Looking at a workbook as a whole.
namespace workbooktesting {

// Everything a load or save could change, as text: sheets present, captions, the team name,
// every cell and every current cell. Two equal snapshots mean nothing changed.
QStringList snapshot(const Workbook &book);

// Puts a recognisable text in every player cell of every sheet: "<tag> <sheet> r<row>c<col>".
void fillAll(Workbook &book, const QString &tag);

} // namespace workbooktesting
