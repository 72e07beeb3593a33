/*
 * Defines the program's own fsync, fdatasync, sync_file_range and rename, which note each call
 * while a FlushRecorder lives and make it through a direct system call. The recorder's methods and
 * these functions meet in one shared Recording, guarded by one mutex. A flush can also be held
 * back there until another flush, a release or the recorder's end wakes it.
 */
#include "flushrecorder.h"

#include <QFile>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex recordingLock;
struct Recording {
    QStringList paths;
    QStringList events;
    QRegularExpression held;
    QRegularExpression until;
    bool holding = false;
};
// Null while no recorder lives; calls are then passed on without a note. Recorders share this one
// pointer, so only one may live at a time.
Recording *recording = nullptr;
std::condition_variable released;

QString pathOf(int descriptor)
{
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // readlink writes no closing zero, so the length it returns marks the end of the path.
    return length < 0 ? QStringLiteral("?") : QFile::decodeName(QByteArray(target, int(length)));
}

// The flush is passed on, made as slow as the fault asks, and noted once it has returned.
int flushed(int descriptor, long call)
{
    const QString path = pathOf(descriptor);
    {
        std::unique_lock<std::mutex> locked(recordingLock);
        // Waiting gives up the lock, so other threads can still flush, rename or release. The
        // recorder may be gone on waking, hence the test for null first.
        released.wait_for(locked, std::chrono::seconds(10), [&] {
            return !recording || !recording->holding || !recording->held.match(path).hasMatch();
        });
    }
    // Called without the lock, so that a slow flush does not stop other threads. Calling fsync by
    // name here would lead back into this function.
    const int result = int(::syscall(call, descriptor));
    const std::lock_guard<std::mutex> locked(recordingLock);
    if (recording) {
        recording->paths.append(path);
        recording->events.append(QStringLiteral("flushed ") + path);
        // An empty pattern matches every path; without the size test, a hold with no until would
        // end at the first flush noted.
        if (recording->holding && recording->until.pattern().size() > 0
            && recording->until.match(path).hasMatch()) {
            recording->holding = false;
            released.notify_all();
        }
    }
    return result;
}

} // namespace

extern "C" int fsync(int descriptor)
{
    return flushed(descriptor, SYS_fsync);
}

extern "C" int fdatasync(int descriptor)
{
    return flushed(descriptor, SYS_fdatasync);
}

extern "C" int sync_file_range(int descriptor, __off64_t offset, __off64_t count,
                               unsigned int flags)
{
    {
        const std::lock_guard<std::mutex> locked(recordingLock);
        if (recording)
            recording->events.append(QStringLiteral("started ") + pathOf(descriptor));
    }
    return int(::syscall(SYS_sync_file_range, descriptor, offset, count, flags));
}

extern "C" int rename(const char *from, const char *to)
{
    {
        const std::lock_guard<std::mutex> locked(recordingLock);
        if (recording)
            recording->events.append(QStringLiteral("renamed %1 to %2")
                                         .arg(QFile::decodeName(from), QFile::decodeName(to)));
    }
    // AT_FDCWD makes relative paths start at the working directory, as rename does.
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

FlushRecorder::FlushRecorder()
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    recording = new Recording;
}

FlushRecorder::~FlushRecorder()
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    delete recording;
    recording = nullptr;
    // Flushes still held wake up, find no recording and go ahead.
    released.notify_all();
}

QStringList FlushRecorder::paths() const
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    return recording->paths;
}

QStringList FlushRecorder::events() const
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    return recording->events;
}

void FlushRecorder::hold(const QRegularExpression &held, const QRegularExpression &until)
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    recording->held = held;
    recording->until = until;
    // Set under the same lock as both patterns, so a flush never sees a hold with only one of them
    // replaced. The first match of until ends the hold for all later flushes too.
    recording->holding = true;
}

void FlushRecorder::release()
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    recording->holding = false;
    released.notify_all();
}
