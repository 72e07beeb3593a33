#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The four stat sheets of a team workbook, in the order of the team file's sections.
enum class SheetKind { Batting, Fielding, Pitching, Stolen };

inline constexpr std::array<SheetKind, 4> AllSheetKinds = {SheetKind::Batting, SheetKind::Fielding,
                                                           SheetKind::Pitching, SheetKind::Stolen};

// What every part of the program knows about a sheet's grid and window.
struct SheetLayout {
    SheetKind kind;
    QString windowName;       // the sheet window's objectName
    QString caption;          // caption when created
    QString teamCaptionStart; // caption after a load: this + team name in capitals + " Team"
    int columns;              // including column 0
    QStringList headings;     // row 0, columns 1 to columns - 1
    int nameExtraTwips;       // column 1 is the standard width plus this
    QVector<int> widthsTwips; // columns 2 on; 0 keeps the standard width

    int lastColumn() const { return columns - 1; }
    QString teamCaption(const QString &teamBaseName) const;
};

const SheetLayout &sheetLayout(SheetKind kind);

// The grid's standard column width, used by column 0 and as the base of column 1.
inline constexpr int StandardColumnTwips = 960;

// Width of a column in twips, after the sheet's table.
int columnWidthTwips(SheetKind kind, int column);
