/*
 * Maps each sheet kind to a function that makes its window, through a table of function pointers
 * indexed by slotOf(kind). One template hands the kind to the plain window; the other makes a
 * class that passes its own kind on.
 */
#include "sheetfactory.h"

#include "batting/battingsheet.h"
#include "pitching/pitchingsheet.h"

#include <array>

namespace {

using SheetMaker = SheetWindow *(*)(SheetHost &host, QWidget *parent);

template<SheetKind Kind>
SheetWindow *plainSheet(SheetHost &host, QWidget *parent)
{
    return new SheetWindow(Kind, host, parent);
}

template<typename Sheet>
SheetWindow *ownSheet(SheetHost &host, QWidget *parent)
{
    return new Sheet(host, parent);
}

// In the order of AllSheetKinds.
constexpr std::array<SheetMaker, SheetKindCount> Makers =
    perSheetKind<SheetMaker>({ownSheet<BattingSheet>, plainSheet<SheetKind::Fielding>,
                              ownSheet<PitchingSheet>, plainSheet<SheetKind::Stolen>});

} // namespace

SheetWindow *createSheet(SheetKind kind, SheetHost &host, QWidget *parent)
{
    return Makers.at(slotOf(kind))(host, parent);
}
