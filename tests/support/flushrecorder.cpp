#include "flushrecorder.h"

#include <QFile>

#include <climits>
#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex recordingLock;
QStringList *recording = nullptr;

void note(int descriptor)
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    if (!recording)
        return;
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    recording->append(length < 0 ? QStringLiteral("?")
                                 : QFile::decodeName(QByteArray(target, int(length))));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    note(descriptor);
    return int(::syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor)
{
    note(descriptor);
    return int(::syscall(SYS_fdatasync, descriptor));
}

FlushRecorder::FlushRecorder()
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    recording = new QStringList;
}

FlushRecorder::~FlushRecorder()
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    delete recording;
    recording = nullptr;
}

QStringList FlushRecorder::paths() const
{
    const std::lock_guard<std::mutex> locked(recordingLock);
    return *recording;
}
