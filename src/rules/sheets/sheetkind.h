#pragma once

#include <QMetaType>

#include <array>
#include <cstddef>
#include <utility>

// The four stat sheets of a team workbook, in the order of the team file's sections.
enum class SheetKind {
    Batting,
    Fielding,
    Pitching,
    Stolen,
    // Not a sheet: how many there are. A new kind goes before it, and every table indexed by
    // sheet then fails to build until it has the new kind's entry.
    Count
};

Q_DECLARE_METATYPE(SheetKind)

// A sheet's place in tables indexed by sheet.
inline constexpr std::size_t slotOf(SheetKind kind)
{
    return static_cast<std::size_t>(kind);
}

inline constexpr std::size_t SheetKindCount = slotOf(SheetKind::Count);

// Every sheet kind, in the enum's order.
inline constexpr std::array<SheetKind, SheetKindCount> AllSheetKinds = [] {
    std::array<SheetKind, SheetKindCount> kinds{};
    for (std::size_t slot = 0; slot < SheetKindCount; ++slot)
        kinds[slot] = static_cast<SheetKind>(slot);
    return kinds;
}();

// A table with one entry per sheet kind, in the enum's order, written out as a braced list:
// a list with an entry too few or too many does not build.
template<typename Entry, std::size_t Entries>
constexpr std::array<Entry, SheetKindCount> perSheetKind(Entry (&&entries)[Entries])
{
    static_assert(Entries == SheetKindCount, "a table indexed by sheet needs one entry per kind");
    std::array<Entry, SheetKindCount> table{};
    for (std::size_t slot = 0; slot < SheetKindCount; ++slot)
        table[slot] = std::move(entries[slot]);
    return table;
}
