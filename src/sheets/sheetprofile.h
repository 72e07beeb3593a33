#pragma once

#include "grid.h"
#include "notice.h"
#include "sheetkind.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A sheet's recalculation of its current player row after an edit; what it wants the user
// told comes back as a notice.
using RecalcRow = std::function<std::optional<Notice>(Grid &grid)>;

// The objectNames of the menu items whose names differ from sheet to sheet.
struct SheetMenuNames {
    QString fileMenu;
    QString newItem;
    QString load;
    QString save;
    QString print;
    QString exit;
    QString addItem;
    QString cascade;
    QString tile;
    QString helpMenu;
    QString helpItem;
};

// Everything the four sheet windows set differently.
struct SheetProfile {
    SheetKind kind;
    QList<int> lockedColumns;
    RecalcRow recalc; // after a key, Add To Field, a double-click add and Delete
    QString newItemCaption;
    QString printItemCaption;
    QString printTitle;
    QString loadFilter;
    QString saveFilter;
    SheetMenuNames names;
    bool doubleClickAdds = false;

    const SheetLayout &layout() const { return sheetLayout(kind); }
    int lastColumn() const { return layout().lastColumn(); }
    bool isLocked(int column) const { return lockedColumns.contains(column); }
    bool isCountColumn(int column) const
    {
        return column > Grid::NameColumn && column <= lastColumn() && !isLocked(column);
    }
};
