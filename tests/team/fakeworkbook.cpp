/*
 * Keeps sheets in memory and makes one the first time grid() is asked for it. The caption methods
 * call grid() first, so they create the sheet as well, while snapshot() reads the stored sheets
 * directly and leaves absent ones absent. closeSheet() empties the slot, and the next grid() call
 * builds it anew from its layout.
 */
#include "fakeworkbook.h"

Grid &FakeWorkbook::grid(SheetKind kind)
{
    Sheet &s = sheet(kind);
    if (!s.grid) {
        const SheetLayout &layout = sheetLayout(kind);
        s.grid = std::make_unique<Grid>(layout.columns);
        // Column 0 gets no heading, so the list is shifted by one: column 1 takes headings.at(0).
        // The layout needs at least columns - 1 headings.
        for (int column = 1; column < layout.columns; ++column)
            s.grid->setText(0, column, layout.headings.at(column - 1));
        s.caption = layout.caption;
    }
    return *s.grid;
}

QString FakeWorkbook::sheetCaption(SheetKind kind)
{
    grid(kind);
    return sheet(kind).caption;
}

void FakeWorkbook::setSheetCaption(SheetKind kind, const QString &caption)
{
    // The sheet is made first, because a later first use would put the layout's caption over this
    // one.
    grid(kind);
    sheet(kind).caption = caption;
}

void FakeWorkbook::closeSheet(SheetKind kind)
{
    // The old grid is destroyed here, so references that grid() gave out earlier end with it.
    sheet(kind) = Sheet{};
}

QStringList FakeWorkbook::snapshot() const
{
    QStringList lines{QStringLiteral("label=") + teamLabel_};
    for (const SheetKind kind : AllSheetKinds) {
        const Sheet &s = sheet(kind);
        const QString name = sheetLayout(kind).windowName;
        if (!s.grid) {
            lines << name + QStringLiteral(" absent");
            continue;
        }
        lines << name + QStringLiteral(" caption=") + s.caption;
        lines << name + QStringLiteral(" current=%1,%2").arg(s.grid->row()).arg(s.grid->column());
        for (int row = 0; row < Grid::RowCount; ++row)
            for (int column = 0; column < s.grid->columns(); ++column)
                lines << name + QStringLiteral(" r%1c%2=").arg(row).arg(column)
                             + s.grid->text(row, column);
    }
    return lines;
}

void FakeWorkbook::fillAll(const QString &tag)
{
    for (const SheetKind kind : AllSheetKinds) {
        Grid &g = grid(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column <= g.lastColumn(); ++column)
                g.setText(row, column,
                          QStringLiteral("%1 %2 r%3c%4")
                              .arg(tag, sheetLayout(kind).windowName)
                              .arg(row)
                              .arg(column));
    }
}
