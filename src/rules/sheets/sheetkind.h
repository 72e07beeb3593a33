#pragma once

#include <QMetaType>

#include <array>

// The four stat sheets of a team workbook, in the order of the team file's sections.
enum class SheetKind { Batting, Fielding, Pitching, Stolen };

Q_DECLARE_METATYPE(SheetKind)

inline constexpr std::array<SheetKind, 4> AllSheetKinds = {SheetKind::Batting, SheetKind::Fielding,
                                                           SheetKind::Pitching, SheetKind::Stolen};

// A sheet's place in tables indexed by sheet.
inline constexpr std::size_t slotOf(SheetKind kind)
{
    return static_cast<std::size_t>(kind);
}
