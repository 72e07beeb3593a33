#pragma once

#include "columncontent.h"
#include "notice.h"
#include "sheetkind.h"
#include "sortgrid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Grid;

// A sheet's recalculation of one player row after an edit of one of its columns, for games of
// the given number of innings; what it wants the user told comes back as a notice.
using RecalcRow = std::optional<Notice> (*)(Grid &grid, int row, int editedColumn,
                                            int inningsPerGame);

// A Sort menu item that orders all player rows by one column.
struct SortCommand {
    QString name;
    QString caption;
    int column;
    SortDirection direction;
};

// The objectNames of the menus and items whose names differ from sheet to sheet.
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
    QString sortMenu;
    QString windowItem; // the Window menu's item that shows this sheet, on every sheet
};

// A column the recalculation writes, and what it shows there.
struct ComputedColumn {
    int column;
    ColumnContent content;
};

// Everything the four sheets set differently: the one table the workbook, the team file
// and the sheet windows read. Texts are translated when the table is first used.
struct SheetProfile {
    SheetKind kind;
    QString windowName;       // the sheet window's objectName
    QString caption;          // caption when created
    QString teamCaptionStart; // caption after a load: this + team name in capitals + " Team"
    int columns;              // including column 0
    QStringList headings;     // row 0, columns 1 to columns - 1
    int nameExtraTwips;       // column 1 is the standard width plus this
    QList<int> widthsTwips;   // columns 2 on; 0 keeps the standard width
    QList<ComputedColumn> computedColumns; // locked: nothing can be typed into them
    RecalcRow recalc;        // after a key, Add To Field, a double-click add and Delete
    bool recalcReadsInnings; // its computed cells follow the innings per game
    bool cursorStaysOnSave;  // else a save leaves it on the last cell written
    bool carriesTeamName;    // discarding its grid forgets the team's name and file
    QString newItemCaption;
    QString printItemCaption;
    QString printTitle;
    QString loadFilter;
    QString saveFilter;
    QString windowItemCaption;
    SheetMenuNames names;
    QList<SortCommand> sortCommands; // the Sort menu's one-column sorts

    int lastColumn() const { return columns - 1; }
    QString teamCaption(const QString &teamBaseName) const;
    int columnWidthTwips(int column) const;
    bool isLocked(int column) const;
    bool isCountColumn(int column) const;
};

const SheetProfile &sheetProfile(SheetKind kind);

// The grid's standard column width, used by column 0 and as the base of column 1.
inline constexpr int StandardColumnTwips = 960;
