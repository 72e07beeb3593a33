#pragma once

#include "sheetkind.h"
#include "teamfile.h"

#include <QList>
#include <QStringList>

// What one save changed in a team, for a coach looking for one version among many: the players
// who came and went, the sheets whose players stand in another order (a sort), and the sheets
// whose rows changed. A player is his name as typed, on any sheet.
struct TeamChanges {
    QStringList added;          // on no sheet before, in the order the sheets name them
    QStringList removed;        // on no sheet after
    QList<SheetKind> reordered; // the players both hold stand in another order
    QList<SheetKind> changed;   // a row came, went or holds other values

    bool isEmpty() const
    {
        return added.isEmpty() && removed.isEmpty() && reordered.isEmpty() && changed.isEmpty();
    }
    friend bool operator==(const TeamChanges &, const TeamChanges &) = default;
};

TeamChanges changesBetween(const teamfile::TeamRecords &before, const teamfile::TeamRecords &after);
