#pragma once

#include "seasoninput.h"
#include "sheetkind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace season {

// One field after RFC 4180: enclosed in double quotes, its quotes doubled, when it holds a
// comma, a quote, a line break or blanks at either end; otherwise as it is.
QString csvField(const QString &text);

// A text cell as a spreadsheet must show it: one that begins with "=", "+", "-", "@", a tab
// or a carriage return gets a leading apostrophe, so that it is never read as a formula; so
// does one that begins with apostrophes before such a character, so that the apostrophe can
// always be taken off again.
QString spreadsheetText(const QString &text);

// The text a cell of spreadsheetText() came from.
QString fromSpreadsheetText(const QString &cell);

// A plain decimal number ("-5", "+3.5", ".25"), which a spreadsheet reads as a number.
bool isPlainNumber(const QString &text);

// One record: the fields joined by commas and ended by CR LF.
QString csvRecord(const QStringList &fields);

// A sheet as CSV in UTF-8 with a byte-order mark: the sheet's headings, then all 25 player
// rows, empty ones too, each with the sheet's columns and the cells as given. The headings,
// the names and every other cell that is not a plain number are text: spreadsheetText().
QByteArray sheetCsv(SheetKind kind, const SheetRows &rows);

} // namespace season
