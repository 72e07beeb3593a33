#pragma once

#include "sheetkind.h"

#include <QString>

#include <optional>

// Which sheet column a file's heading stands for. Headings are matched by name, whatever their
// case, blanks and dots, in the spellings coaches and their programs use (AB, H, 1B ... SO or
// K ... IP, ER, W, L, SV, SB, CS), the sheets' own headings and their Spanish ones. Rates are
// never taken: the sheets work out their own.
namespace importheadings {

// Where a column stands in the file: under a section the file names (a row above the headings
// says "Batting", "Pitching", "Fielding"), or, in a file without sections, among any sheet's
// columns — from an "IP" column on among the pitching figures, so that the H, BB and SO after
// it are the pitcher's.
enum class Block { AnySheet, AnySheetFromPitching, Batting, Pitching, Fielding, Other };

// The block a section heading names; Other for a section no sheet keeps.
Block blockNamed(const QString &section);

// The block a column of a file without sections starts: the pitching figures from an innings
// column on, else the block it was in.
Block blockAt(const QString &heading, Block current);

// The columns that say who the player is.
enum class PlayerField { Name, First, Last, Number };
std::optional<PlayerField> playerField(const QString &heading);

// A sheet column a file's column goes into.
struct SheetTarget {
    SheetKind sheet;
    int column;
    bool innings = false; // innings pitched, written with thirds ("5.2")

    friend bool operator==(const SheetTarget &, const SheetTarget &) = default;
};

// Why a file's column is not imported.
enum class Ignored {
    Rate,           // a rate or a share (AVG, ERA, SB%): the sheets work out their own
    WorkedOut,      // a figure the sheet works out from others (chances)
    OtherSection,   // a figure the sheets keep, but not of this section (a pitcher's HR)
    UnknownSection, // under a section no sheet keeps
    NoSuchColumn,   // no sheet has a column of that name
    NoHeading,      // the column has no heading
    PlayerNumber,   // the player's number, which no sheet keeps
    SecondColumn,   // another column of the file already goes there
    OtherSheet,     // its sheet is not being imported
};

struct Match {
    std::optional<SheetTarget> target;
    Ignored ignored = Ignored::NoSuchColumn; // when there is no target
};

Match matchHeading(const QString &heading, Block block);

// Why, in words for the preview: "a rate: the sheet works out its own".
QString describe(Ignored ignored);

} // namespace importheadings
