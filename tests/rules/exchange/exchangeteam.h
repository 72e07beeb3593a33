#pragma once

#include "grid.h"
#include "sheetprofile.h"
#include "workbook.h"

#include <QStringList>

// A team whose names a spreadsheet could mistake, on every sheet: accents, a comma and
// quotes, a formula, an apostrophe; a row left empty between players; every count column
// filled and every row recalculated, as the sheets hold a row once it is typed.
namespace exchangeteam {

inline const QStringList &names()
{
    static const QStringList names = {"Jos\u00e9 N\u00fa\u00f1ez", "Lou, \"Iron Horse\"", "",
                                      "=HYPERLINK(\"x\")",         "Zo\u00eb O'Neil",     "-5"};
    return names;
}

// The counts of one player row: hits are the kinds of hit added up, so that no row is told
// that its counts do not add up.
inline QStringList countsOf(SheetKind kind, int row)
{
    switch (kind) {
    case SheetKind::Batting: {
        const int singles = row + 2, doubles = row % 3, triples = row % 2, homeRuns = 1;
        const int hits = singles + doubles + triples + homeRuns;
        return {QString::number(hits * 3 + row),
                QString::number(hits),
                QString::number(singles),
                QString::number(doubles),
                QString::number(triples),
                QString::number(homeRuns),
                QString::number(row + 1),
                QString::number(row),
                QString::number(2 * row),
                QString::number(row + 3),
                QString(),
                QString(),
                QString(),
                QString::number(row)};
    }
    case SheetKind::Fielding: return {QString::number(10 * row), QString::number(row), "1"};
    case SheetKind::Pitching:
        return {QString::number(3 * row + 1),
                QString::number(row + 4),
                "3",
                QString::number(row * 2),
                QString::number(row),
                "1",
                "2",
                "0"};
    case SheetKind::Stolen:
        if (row == 5)
            return {"3", "7"}; // an average of 0.300
        return {QString::number(row + 3), QString::number(row % 2)};
    case SheetKind::Count: break;
    }
    return {};
}

inline void fill(Workbook &book, SheetKind kind)
{
    Grid &grid = book.grid(kind);
    for (int row = 1; row <= names().size(); ++row) {
        if (names().at(row - 1).isEmpty())
            continue;
        const QStringList counts = countsOf(kind, row);
        grid.setText(row, Grid::NameColumn, names().at(row - 1));
        for (int column = 2; column <= grid.lastColumn() && column - 2 < counts.size(); ++column)
            if (!sheetProfile(kind).isLocked(column))
                grid.setText(row, column, counts.at(column - 2));
        sheetProfile(kind).recalc(grid, row, 2, book.inningsPerGame());
    }
}

inline void fillAll(Workbook &book)
{
    for (const SheetKind kind : AllSheetKinds)
        fill(book, kind);
}

inline QList<QStringList> rowsOf(const Workbook &book, SheetKind kind)
{
    QList<QStringList> rows;
    const Grid *grid = book.existingGrid(kind);
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        rows << (grid ? grid->rowTexts(row) : QStringList(sheetProfile(kind).lastColumn()));
    return rows;
}

} // namespace exchangeteam
