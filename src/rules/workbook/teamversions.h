#pragma once

#include "notice.h"
#include "teamchanges.h"
#include "teamfilename.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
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
// A file that travels with the team file, such as its games, is kept beside each version
// under the version's name with an extension of its own ("tigers 2026-12-20T14-03-07.season"),
// so that the two come back together; a version and its companion are one pair.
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

// The companion of the team file as a save finds it and leaves it.
struct Companion {
    QString extension;                 // ".season"
    qint64 maxBytes = 0;               // the largest the program reads
    std::optional<QByteArray> present; // its bytes beside the team file now, if it is there
    std::optional<QByteArray> next;    // what the save writes in its place, if anything

    // The save replaces it with other bytes.
    bool changes() const { return present && next != present; }
};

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
    // The team file already holds the new bytes; a version was kept for its companion.
    bool teamFileSame = false;

    // The file may be written in place when its folder refuses a temporary file: nothing
    // can be lost that is not kept.
    bool mayWriteInPlace() const { return old == OldFile::Missing || old == OldFile::Kept; }
};

// Keeps the team file's present bytes as a version, with its companion's beside it, when the
// new bytes differ from them or the companion changes. No copy is ever left half-written; a
// pair the same as the newest readable version and its companion is not made twice. The
// companion's copy takes its name before the team file's, so that no version is listed without
// it; the new pair is written before the oldest beyond KeptPerTeam goes, so a save cut short
// in between leaves one too many, never one too few. A companion left without its version
// goes with the pruning. The new bytes are a team text as writeTeamText makes it: one that
// reads back.
Keeping keepEarlierVersion(const TeamFileName &team, const QByteArray &newBytes,
                           const QDateTime &now, const Companion &companion = {});

// keepEarlierVersion in two steps, so that the save writes the new file's bytes before the
// copy's are flushed and the disk takes both together: made, it reads and compares the old file
// and writes the copy's bytes without waiting for the disk; finished, it flushes and names the
// copy, after every job the background flusher was given before. Dropped unfinished, it keeps
// nothing.
class EarlierVersionKeeping
{
public:
    EarlierVersionKeeping(const TeamFileName &team, const QByteArray &newBytes,
                          const QDateTime &now, const Companion &companion = {});
    ~EarlierVersionKeeping();
    EarlierVersionKeeping(const EarlierVersionKeeping &) = delete;
    EarlierVersionKeeping &operator=(const EarlierVersionKeeping &) = delete;

    // The file holds the new bytes already, and its companion too: nothing is kept and nothing
    // need be written.
    bool oldIsSame() const { return known_ && known_->old == OldFile::Same; }
    // The team file holds the new bytes already, whatever its companion holds.
    bool teamFileSame() const { return teamFileSame_; }
    // Once the copy is on the disk, and every job given to the flusher before has run: what
    // became of the old file.
    Keeping finish();

private:
    std::optional<Keeping> known_;     // decided without a copy
    std::function<Keeping()> copying_; // the copy's flush and name, until finish
    bool teamFileSame_ = false;
};

// The versions kept of a team file that are regular files, whatever they hold, newest first;
// each one's companion lies beside it.
QStringList keptVersions(const TeamFileName &team);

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
