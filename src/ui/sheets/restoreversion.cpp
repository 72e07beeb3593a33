/*
 * Takes the coach from the list of kept versions to a loaded team. The history step begins only
 * after a valid choice, so leaving the dialog records nothing. What the load has to say is kept as
 * a notice and told after the step.
 */
#include "restoreversion.h"

#include "desktop.h"
#include "grid.h"
#include "history.h"
#include "sheethost.h"
#include "stepnames.h"
#include "teamversions.h"
#include "waitcursor.h"
#include "workbook.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("RestoreVersion", text);
}

// An empty base name means that no team is loaded; with "Tigers" the text speaks of Tigers.dat.
Notice noVersions(const QString &teamBaseName)
{
    const QString text =
        teamBaseName.isEmpty()
            ? translated(QT_TRANSLATE_NOOP(
                "RestoreVersion", "No team has been loaded. Load the team whose earlier "
                                  "version you want, then choose Restore Earlier Version again."))
            : translated(
                  QT_TRANSLATE_NOOP("RestoreVersion",
                                    "There are no earlier versions of the team file %1.dat."))
                  .arg(teamBaseName);
    return {text, shortCaption(), NoticeIcon::Information};
}

} // namespace

void restoreEarlierVersion(SheetHost &host, QWidget *sheet, SheetKind kind)
{
    Workbook &workbook = host.workbook();
    const bool loaded = !workbook.teamFile().isEmpty();
    const TeamFileName team = TeamFileName::fromChosenPath(workbook.teamFile());
    const QList<TeamVersion> versions =
        loaded ? teamversions::versionsOf(team) : QList<TeamVersion>();
    if (versions.isEmpty()) {
        tell(host.desktop(), sheet, noVersions(loaded ? team.baseName() : QString()));
        return;
    }
    const std::optional<int> chosen =
        host.desktop().chooseVersion(sheet, team.baseName(), versions);
    // at() below takes only 0 to size - 1: with three versions, 3 is turned away here.
    if (!chosen || *chosen < 0 || *chosen >= versions.size())
        return;
    std::optional<Notice> notice; // why it failed, or what to know about what was loaded
    workbook.history().step(stepname::restoreVersion(), kind, [&] {
        {
            // The inner block ends the wait cursor before the sheet is shown.
            WaitCursor wait;
            notice = RestoreTeamVersion(workbook, versions.at(*chosen), team);
        }
        workbook.grid(kind).setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
        host.showSheet(kind);
    });
    // Told outside the step, so that the history is not held in the middle of it while the message
    // waits for an answer.
    if (notice)
        tell(host.desktop(), sheet, *notice);
}
