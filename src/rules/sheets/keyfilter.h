#pragma once

#include "notice.h"

#include <QString>

#include <optional>

class Grid;
struct SheetProfile;

// Character codes the key filter knows by number.
namespace keycode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
// Shift+Tab has no character of its own; its code lies beyond every character's.
inline constexpr int BackTab = 0x110000 + Tab;
} // namespace keycode

// A cell of a grid, by row and column.
struct GridCell {
    int row;
    int column;
};

// What a typed key did besides changing the grid.
struct KeyOutcome {
    std::optional<GridCell> moveTo; // Enter and Tab: where the cursor goes, before the rest
    bool refusedBeep = false;       // the key was refused with a beep and no message
    std::optional<Notice> notice;   // a message, after its own beep
    bool recalculate = true;        // the sheet's recalculation runs for the cursor's row
};

// All typing goes through here: a character key pressed in the grid's cell under the cursor,
// with its code and the text it stands for, acts on that cell as the sheet's rules say. The
// cursor is the caller's: a key that moves it says where to.
KeyOutcome applyKey(Grid &grid, const SheetProfile &profile, GridCell cursor, int code,
                    const QString &text);

// The messages of the editing rules.
Notice lockedColumnNotice();
Notice countRangeNotice();

// A typed name takes at most this many characters.
inline constexpr int MaxTypedNameLength = 23;
// A typed count takes at most this many characters.
inline constexpr int MaxTypedCountLength = 3;
inline constexpr int MaxCount = 999;
