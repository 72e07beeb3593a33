#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Whether a file may be written in place when its folder takes no temporary file beside it (a
// shared folder, say) but the file itself may be written. Written in place, a write cut short
// leaves a cut-off file: only a setting, or a team file whose earlier version was just kept,
// may be.
enum class InPlaceWrite { Never, WhenFolderIsLocked };

// Whether the file's new name is flushed to the disk with its bytes. A file whose loss after a
// power cut costs nothing that another file does not still hold may leave its name to the
// system's next flush, which comes with the next file flushed on that disk. In the background,
// the background flusher flushes the name once the file is in place: the write returns without
// waiting for it, and whoever must know it on the disk waits for the flusher
// (backgroundflusher::waitForAll; the program does before it ends). On a file system held in
// memory it is flushed at once, as with the bytes.
enum class NameFlush { WithTheBytes, InTheBackground, LeftToTheSystem };

// Replaces a file as a whole: the bytes go to a temporary file beside it
// (<name>.tallyhand-XXXXXX.tmp), which takes the file's place only when every byte is on disk.
// A link is followed: the file it names is replaced. A failure leaves the earlier file as it
// was and comes back as the system's reason; a folder, a pipe or a device in the file's place
// is refused without writing anything. Temporary files that earlier writes were killed before
// finishing (any of the program's own in that folder untouched for a minute) are removed
// first. Safe to call from any thread.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes,
                                      InPlaceWrite inPlace = InPlaceWrite::Never,
                                      NameFlush nameFlush = NameFlush::WithTheBytes);

// writeWholeFile in steps, so that several files' bytes reach the disk together: made, it
// writes the bytes to the temporary file beside the file and flushes them, or, told to wait,
// sets them on their way to the disk without waiting; put in place, the temporary file takes
// the file's place, its bytes flushed first if they were not. Files written so and then put in
// place one after the other wait for the disk about once, not once each. Dropped before it is
// put in place, it leaves the file as it was. A failure of the first step comes back from
// putInPlace.
enum class BytesFlush { AtOnce, WhenPutInPlace };
class WholeFileWrite
{
public:
    WholeFileWrite(const QString &path, const QByteArray &bytes,
                   BytesFlush bytesFlush = BytesFlush::AtOnce);
    ~WholeFileWrite();
    WholeFileWrite(const WholeFileWrite &) = delete;
    WholeFileWrite &operator=(const WholeFileWrite &) = delete;

    std::optional<QString> putInPlace(InPlaceWrite inPlace = InPlaceWrite::Never,
                                      NameFlush nameFlush = NameFlush::WithTheBytes);

private:
    struct Written;
    std::unique_ptr<Written> written_;
};

// Whether the folder lies on a file system held in memory (tmpfs, ramfs), where a flush costs
// nothing: there no flush is worth handing to the background flusher to go on beside another.
bool isHeldInMemory(const QString &folder);

// What was read of a file: at most the bytes asked for, or why nothing was.
struct FileBytes {
    QByteArray bytes;
    bool whole = true;              // false when the file holds more than was asked for
    std::optional<QString> failure; // why the file was not read, for a message
};

// Reads at most maxBytes of the regular file at path (a link is followed) without waiting on
// anything: a folder, a named pipe, a device or a socket is refused before it is opened.
FileBytes readRegularFile(const QString &path, qint64 maxBytes);

// Why what lies at path is not a regular file (a link is followed), looked at without opening
// it; nothing when it is one or when nothing lies there.
std::optional<QString> whyNotRegularFile(const QString &path);
