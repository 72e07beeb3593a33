/*
 * Maps a sheet kind to a new window, which deletes itself when it is closed.
 */
#include "sheetfactory.h"

#include "batting/battingsheet.h"
#include "fielding/fieldingsheet.h"
#include "pitching/pitchingsheet.h"
#include "stolen/stolensheet.h"

SheetWindow *createSheet(SheetKind kind, SheetHost &host, QWidget *parent)
{
    switch (kind) {
    case SheetKind::Batting: return new BattingSheet(host, parent);
    case SheetKind::Fielding: return new FieldingSheet(host, parent);
    case SheetKind::Pitching: return new PitchingSheet(host, parent);
    case SheetKind::Stolen: return new StolenSheet(host, parent);
    }
    // Reached only when the value matches none of the cases above.
    return nullptr;
}
