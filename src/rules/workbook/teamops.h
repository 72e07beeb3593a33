#pragma once

#include "notice.h"
#include "teamfilename.h"

#include <optional>

class Workbook;

// The operations that act on all four sheets at once. They ask nothing; what the user must
// be told comes back as a notice.

// Empties rows 1 to 25 of every sheet (headings and row numbers stay) and makes row 1,
// column 1 current on each. Sheets that do not exist yet are created first. The games logged
// the team's details and the game-day plans go with them: a new team has played none.
void ClearAllSheets(Workbook &workbook);

// Reads the team file into the four sheets and sets their captions, the team name and the
// team file. All or nothing: a file that cannot be read or is damaged changes nothing and
// comes back as a notice naming the file, the problem and the line. A file cut short between
// records loads what it holds, and a notice of information says so.
std::optional<Notice> LoadTeam(Workbook &workbook, const TeamFileName &file);

// What LoadTeam did, for a caller that goes on only when the sheets took the file.
struct TeamLoad {
    bool loaded = false;
    std::optional<Notice> notice; // why it was refused, or what to know about what was loaded
};
TeamLoad tryLoadTeam(Workbook &workbook, const TeamFileName &file);

// Why a save may not replace what lies where the team file goes: something that is not a
// regular file (a folder, a named pipe, a link to a device), or a file too large to be a team
// file, which could not be kept as an earlier version either. A notice naming the file and
// the reason; nothing when the save may go ahead.
std::optional<Notice> saveTargetRefusal(const TeamFileName &file);

// Writes the four sheets to the team file; what saveTargetRefusal refuses is refused first,
// nothing written. A failed save leaves any earlier file as it was
// and comes back as a notice naming the file and the reason. The file replaced is kept among
// the team's earlier versions (teamversions.h); when it cannot be, the save still goes ahead
// and the notice says why it was not kept. A save that wrote the file, or found it holding
// these bytes already, leaves the workbook clean: nothing in it is unsaved.
std::optional<Notice> SaveTeam(Workbook &workbook, const TeamFileName &file);
