/*
 * Looks up cell texts by row and column counted from 1, and finds a sheet's rows by its kind.
 */
#include "seasoninput.h"

#include <array>

namespace season {

QString SheetRows::cell(int row, int column) const
{
    if (row < 1 || row > rows.size())
        return QString();
    const QStringList &cells = rows.at(row - 1);
    return column >= 1 && column <= cells.size() ? cells.at(column - 1) : QString();
}

const SheetRows &SeasonInput::rows(SheetKind kind) const
{
    using Member = SheetRows SeasonInput::*;
    // The order must match slotOf(), which picks the entry; a swapped pair would return another
    // sheet's rows.
    static constexpr std::array<Member, SheetKindCount> Members =
        perSheetKind<Member>({&SeasonInput::batting, &SeasonInput::fielding, &SeasonInput::pitching,
                              &SeasonInput::stolen});
    return this->*Members.at(slotOf(kind));
}

} // namespace season
