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

// What a typed key did besides changing the grid.
struct KeyOutcome {
    bool refusedBeep = false;     // the key was refused with a beep and no message
    std::optional<Notice> notice; // a message, after its own beep
    bool recalculate = true;      // the sheet's recalculation runs for the current row
};

// All typing goes through here: a character key pressed in the grid, with its code and the
// text it stands for, acts on the grid's current cell as the sheet's rules say.
KeyOutcome applyKey(Grid &grid, const SheetProfile &profile, int code, const QString &text);

// The messages of the editing rules.
Notice lockedColumnNotice();
Notice countRangeNotice();

// A typed name takes at most this many characters.
inline constexpr int MaxTypedNameLength = 23;
// A typed count takes at most this many characters.
inline constexpr int MaxTypedCountLength = 3;
inline constexpr int MaxCount = 999;
