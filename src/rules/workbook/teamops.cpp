#include "teamops.h"

#include "grid.h"
#include "history.h"
#include "seasonpair.h"
#include "sheetprofile.h"
#include "teamfile.h"
#include "teamversions.h"
#include "wholefile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

Notice fileNotice(const QString &text)
{
    return Notice{text, shortCaption(), NoticeIcon::Warning, true};
}

QString shownPath(const TeamFileName &file)
{
    return QDir::toNativeSeparators(file.filePath());
}

Notice loadFailed(const TeamFileName &file, const QString &reason)
{
    return fileNotice(
        QCoreApplication::translate("TeamOps", "The team file %1 could not be loaded: %2.")
            .arg(shownPath(file), reason));
}

Notice cutShort(const TeamFileName &file)
{
    return {QCoreApplication::translate("TeamOps",
                                        "The team file %1 was cut short: it ends before the end "
                                        "of its last sheet. What it holds has been loaded; the "
                                        "rows it does not reach are as they were.")
                .arg(shownPath(file)),
            shortCaption(), NoticeIcon::Information};
}

Notice saveFailed(const TeamFileName &file, const QString &reason)
{
    return fileNotice(
        QCoreApplication::translate("TeamOps", "The team file %1 could not be saved: %2.")
            .arg(shownPath(file), reason));
}

Notice versionNotKept(const TeamFileName &file, const QString &reason)
{
    return fileNotice(QCoreApplication::translate("TeamOps",
                                                  "The team file %1 was saved, but its "
                                                  "earlier version could not be kept: %2.")
                          .arg(shownPath(file), reason));
}

} // namespace

void ClearAllSheets(Workbook &workbook)
{
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = workbook.grid(kind);
        grid.clearPlayerRows();
        grid.setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    }
    workbook.setGames({});
    workbook.setTeamDetails({});
    workbook.setGameDayPlans({});
}

std::optional<Notice> LoadTeam(Workbook &workbook, const TeamFileName &file)
{
    return tryLoadTeam(workbook, file).notice;
}

TeamLoad tryLoadTeam(Workbook &workbook, const TeamFileName &file)
{
    // The batting sheet starts again at its first cell whatever the file turns out to be.
    struct BattingHome {
        Workbook &workbook;
        ~BattingHome()
        {
            workbook.grid(SheetKind::Batting)
                .setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
        }
    } battingHome{workbook};

    // Nothing in the workbook changes until the whole file has been read and found sound. Its
    // games come with it, read meanwhile, or none when they cannot be read.
    SeasonReading reading(file);
    const teamfile::FileReadResult read = teamfile::readTeamFile(file.filePath());
    if (!read.ok())
        return {false, loadFailed(file, *read.refusal)};
    SeasonLoad season = reading.take(read.bytes);

    // Every sheet is created and gets the team's caption, whether or not its section held
    // any players.
    for (const SheetKind kind : AllSheetKinds) {
        workbook.grid(kind);
        workbook.setCaption(kind, sheetProfile(kind).teamCaption(file.baseName()));
    }
    workbook.setTeamName(file.baseName());
    workbook.setTeamFile(file.filePath());

    // Derived columns are taken as stored; a sheet's current cell ends on the last cell filled,
    // as reading cell by cell through the cursor leaves it.
    for (const SheetKind kind : AllSheetKinds) {
        const teamfile::SectionRecords &section = read.records[kind];
        if (section.isEmpty())
            continue;
        Grid &grid = workbook.grid(kind);
        for (int index = 0; index < section.size(); ++index)
            grid.setRowTexts(Grid::FirstPlayerRow + index, section.at(index));
        grid.setCurrentCell(Grid::FirstPlayerRow + int(section.size()) - 1, grid.lastColumn());
    }
    workbook.setGames(season.games);
    workbook.setTeamDetails(season.details);
    workbook.setGameDayPlans(season.plans);
    return {true, combined(read.cutShort ? std::optional<Notice>(cutShort(file)) : std::nullopt,
                           season.notice)};
}

std::optional<Notice> saveTargetRefusal(const TeamFileName &file)
{
    if (const std::optional<QString> reason = whyNotRegularFile(file.filePath()))
        return saveFailed(file, *reason);
    if (QFileInfo(file.filePath()).size() > teamfile::MaxFileSize)
        return saveFailed(file,
                          QCoreApplication::translate(
                              "TeamOps", "it is larger than 1 MiB, too large for a team file"));
    return std::nullopt;
}

std::optional<Notice> SaveTeam(Workbook &workbook, const TeamFileName &file)
{
    if (std::optional<Notice> refusal = saveTargetRefusal(file))
        return refusal;
    teamfile::TeamRecords records;
    for (const SheetKind kind : AllSheetKinds) {
        Grid &grid = workbook.grid(kind);
        teamfile::SectionRecords &section = records[kind];
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            section << grid.rowTexts(row);
        // A sheet whose cursor does not stay is left on the last cell written, as a
        // cell-by-cell save leaves it.
        if (!sheetProfile(kind).cursorStaysOnSave)
            grid.setCurrentCell(Grid::LastPlayerRow, grid.lastColumn());
    }
    const QByteArray bytes = teamfile::writeTeamText(records);
    const auto prepared = SeasonSave::prepare(file, workbook.games(), workbook.teamDetails(),
                                              workbook.gameDayPlans(), bytes);
    if (const Notice *refused = std::get_if<Notice>(&prepared))
        return *refused;
    const SeasonSave &season = std::get<SeasonSave>(prepared);

    // The pair about to be replaced is kept among the team's earlier versions first, on the
    // disk before the new files take their places. The copies' bytes and the new team file's
    // are all written before any is flushed, so that the disk takes them together.
    teamversions::EarlierVersionKeeping keeping(file, bytes, QDateTime::currentDateTime(),
                                                season.companion());
    if (keeping.oldIsSame() && !season.writes()) {
        workbook.history().setClean();
        return season.notice();
    }
    std::optional<WholeFileWrite> write;
    if (!keeping.teamFileSame())
        write.emplace(file.filePath(), bytes, BytesFlush::WhenPutInPlace);
    const teamversions::Keeping kept = keeping.finish();

    // Written beside the old files and put in their places only when complete, so a failed
    // save leaves the earlier files as they were; in place only where nothing unkept can be
    // lost. The games go first, their name on the disk before the team file takes its place:
    // a save cut short between the two leaves the team file as it was and its games among the
    // versions, where the next load finds them. The team file's new name reaches the disk in
    // the background: the next save and the program's end wait for it.
    const InPlaceWrite inPlace =
        kept.mayWriteInPlace() ? InPlaceWrite::WhenFolderIsLocked : InPlaceWrite::Never;
    if (std::optional<Notice> failed = season.write(inPlace))
        return combined(season.notice(), failed);
    if (write)
        if (const std::optional<QString> reason =
                write->putInPlace(inPlace, NameFlush::InTheBackground))
            return combined(season.notice(), saveFailed(file, *reason));
    workbook.history().setClean();
    if (kept.old == teamversions::OldFile::NotKept)
        return combined(season.notice(), versionNotKept(file, kept.reason));
    return season.notice();
}
