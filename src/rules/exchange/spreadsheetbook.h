#pragma once

#include "seasoninput.h"
#include "sheetkind.h"

#include <QList>
#include <QString>

// The team as a spreadsheet shows it, apart from any file format: one worksheet per sheet,
// then one per table of the season report. A number is a number, shown with the decimals the
// sheet shows ("0.300" is 0.3 shown with three decimals); a name is text, whatever it looks
// like.
namespace spreadsheet {

struct Cell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;      // for text; for a number, as a spreadsheet shows it
    double number = 0; // for a number
    // For a number: how it is shown, in a spreadsheet's own words ("0.000", "0.0%"); empty
    // for a whole number, shown as it is.
    QString format;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// A cell's text as a spreadsheet holds it: a plain decimal number as that number, with as
// many decimals shown as it has; a share ("12.5 %") as the fraction, shown as a percentage;
// anything else as text. A name is always text.
Cell numberOrText(const QString &text);
Cell textCell(const QString &text);

struct Worksheet {
    QString name;            // at most 31 characters, none of []:*?/\ (what a spreadsheet allows)
    QList<QList<Cell>> rows; // the first row holds the headings
    QList<int> widths;       // each column's width, in characters of the standard font
};

struct Book {
    QList<Worksheet> worksheets;
    int active = 0; // the worksheet in front when the book is opened
};

// The four sheets (their headings and 25 player rows), then the report's tables: batting,
// fielding, pitching, stolen bases, each with the team's row, and the leaders. The sheet
// `front` is the worksheet in front.
Book teamBook(const season::SeasonInput &input, SheetKind front);

} // namespace spreadsheet
