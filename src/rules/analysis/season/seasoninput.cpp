#include "seasoninput.h"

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
    switch (kind) {
    case SheetKind::Batting: return batting;
    case SheetKind::Fielding: return fielding;
    case SheetKind::Pitching: return pitching;
    case SheetKind::Stolen: return stolen;
    }
    return batting;
}

} // namespace season
