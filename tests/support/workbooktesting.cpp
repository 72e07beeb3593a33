/*
 * Turns a workbook into lines of text that tests compare before and after a change, and makes
 * filled sheets and team files for them to work on. The readers take a const workbook and go
 * through existingGrid, where null means the sheet is absent. everything() extends snapshot(),
 * while work() leaves out headings, blank cells and current cells.
 */
#include "workbooktesting.h"

#include "grid.h"
#include "sheetprofile.h"
#include "teamfile.h"

namespace workbooktesting {

QStringList snapshot(const Workbook &book)
{
    QStringList lines{QStringLiteral("label=") + book.teamName()};
    for (const SheetKind kind : AllSheetKinds) {
        const Grid *grid = book.existingGrid(kind);
        const QString name = sheetProfile(kind).windowName;
        if (!grid) {
            lines << name + QStringLiteral(" absent");
            continue;
        }
        lines << name + QStringLiteral(" caption=") + book.caption(kind);
        lines << name + QStringLiteral(" current=%1,%2").arg(grid->row()).arg(grid->column());
        // Row 0 and column 0 are read too, so a changed heading or row number shows up.
        for (int row = 0; row < Grid::RowCount; ++row)
            for (int column = 0; column < grid->columns(); ++column)
                lines << name + QStringLiteral(" r%1c%2=").arg(row).arg(column)
                             + grid->text(row, column);
    }
    return lines;
}

QStringList everything(const Workbook &book)
{
    return snapshot(book) << QStringLiteral("innings=%1").arg(book.inningsPerGame())
                          << QStringLiteral("team file=") + book.teamFile();
}

QStringList work(const Workbook &book)
{
    QStringList lines{QStringLiteral("label=") + book.teamName(),
                      QStringLiteral("innings=%1").arg(book.inningsPerGame())};
    for (const SheetKind kind : AllSheetKinds) {
        const QString name = sheetProfile(kind).windowName;
        // Written before the null check, so an absent sheet still gives its caption line.
        lines << name + QStringLiteral(" caption=") + book.caption(kind);
        const Grid *grid = book.existingGrid(kind);
        if (!grid)
            continue;
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column < grid->columns(); ++column)
                if (!grid->text(row, column).isEmpty())
                    lines << name + QStringLiteral(" r%1c%2=").arg(row).arg(column)
                                 + grid->text(row, column);
    }
    return lines;
}

void fillAll(Workbook &book, const QString &tag)
{
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = book.grid(kind);
        // The two-string arg fills %1 and %2 in one pass, then row and column take %3 and %4: row
        // 2, column 3 ends in "r2c3". The tag must hold no place marker of its own, or the later
        // numbers would land in it.
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column)
                grid.setText(row, column,
                             QStringLiteral("%1 %2 r%3c%4")
                                 .arg(tag, sheetProfile(kind).windowName)
                                 .arg(row)
                                 .arg(column));
    }
}

QByteArray teamOf(const QStringList &names)
{
    // Only the batting section gets records, one for each name in the order given; a repeated name
    // gives a repeated record.
    teamfile::TeamRecords records;
    for (const QString &name : names)
        records[SheetKind::Batting] << QStringList{name, QStringLiteral("3")};
    return teamfile::writeTeamText(records);
}

} // namespace workbooktesting
