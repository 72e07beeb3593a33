#pragma once

#include "notice.h"
#include "teamchanges.h"
#include "teamfilename.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Workbook;

// One earlier version of a team file, as kept in the user's data folder.
struct TeamVersion {
    QString filePath;
    QDateTime savedAt;      // when the file it was was replaced, local time, to the second
    int players = 0;        // batting rows with a name
    QStringList firstNames; // the names of the first batting rows, at most NamesShown
    // What the next save changed: from this version to the next newer one, or for the newest
    // to the team file as it is now; nothing when that cannot be read.
    std::optional<TeamChanges> changesAfter;

    static constexpr int NamesShown = 3;
};

// Before a save replaces a team file with different bytes, the old file is copied to
// <data folder>/versions/<base name>/<folder name>-<hash>/<base name> <yyyy-MM-ddTHH-mm-ss>.dat:
// the team file's folder by name and by an 8-digit hash of its full path, so that
// 2025/tigers.dat and 2026/tigers.dat keep versions of their own (colons cannot be in every
// file name; a second copy in the same second gets "-2", "-3" ... before ".dat"). The newest
// KeptPerTeam of each team file are kept.
//
// Versions kept before they were told apart by folder lie in <data folder>/versions/<base
// name>/ itself: the first team file of that base name whose versions are asked for, or that a
// save replaces, takes them into its own folder.
namespace teamversions {

inline constexpr int KeptPerTeam = 30;

// The folder of a team file's versions; empty when the system names no data folder.
QString folderOf(const TeamFileName &team);

// The file name of a version kept at that time; sequence 1 is the first of its second.
QString versionFileName(const QString &teamBaseName, const QDateTime &savedAt, int sequence = 1);

// What became of the file a save is about to replace.
enum class OldFile {
    Missing, // nothing to keep
    Same,    // it holds the bytes already: nothing to write either
    Kept,    // a whole copy of it is among the versions
    NotKept, // it could not be copied; see the reason
};
struct Keeping {
    OldFile old = OldFile::Missing;
    QString reason; // why it was not kept

    // The file may be written in place when its folder refuses a temporary file: nothing
    // can be lost that is not kept.
    bool mayWriteInPlace() const { return old == OldFile::Missing || old == OldFile::Kept; }
};

// Keeps the team file's present bytes as a version when the new bytes differ from them. No
// copy is ever left half-written; one the same as the newest readable version is not made
// twice. The new copy is written before the oldest beyond KeptPerTeam goes, so a save cut
// short in between leaves one too many, never one too few. The new bytes are a team text as
// writeTeamText makes it: one that reads back.
Keeping keepEarlierVersion(const TeamFileName &team, const QByteArray &newBytes,
                           const QDateTime &now);

// The kept versions of a team file that can be read as team files, newest first, each with
// what the next save changed; anything else in their folder (a damaged copy, a pipe, a link to
// a device) is passed over.
QList<TeamVersion> versionsOf(const TeamFileName &team);

} // namespace teamversions

// Loads a kept version into the four sheets as Load Team Stats loads a team file: all or
// nothing, and the captions, team name and team file are the team's, not the copy's. What the
// load has to say comes back, whether it loaded (a version cut short) or not.
std::optional<Notice> RestoreTeamVersion(Workbook &workbook, const TeamVersion &version,
                                         const TeamFileName &team);
