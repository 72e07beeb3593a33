#include "wholefile.h"

#include "backgroundflusher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WholeFile", text);
}

// Why a file of that type is not read; nothing for a regular file.
std::optional<QString> refusalFor(mode_t mode)
{
    struct Type {
        mode_t bits;
        const char *reason;
    };
    static constexpr Type Refused[] = {
        {S_IFDIR, QT_TRANSLATE_NOOP("WholeFile", "it is a folder")},
        {S_IFIFO, QT_TRANSLATE_NOOP("WholeFile", "it is a named pipe, not a file")},
        {S_IFCHR, QT_TRANSLATE_NOOP("WholeFile", "it is a device, not a file")},
        {S_IFBLK, QT_TRANSLATE_NOOP("WholeFile", "it is a device, not a file")},
        {S_IFSOCK, QT_TRANSLATE_NOOP("WholeFile", "it is a socket, not a file")},
    };
    if (S_ISREG(mode))
        return std::nullopt;
    for (const Type &type : Refused)
        if ((mode & S_IFMT) == type.bits)
            return translated(type.reason);
    return translated(QT_TRANSLATE_NOOP("WholeFile", "it is not a regular file"));
}

FileBytes failed(const QString &reason)
{
    return {{}, true, reason};
}

// The program's own temporary files: <file name>.tallyhand-XXXXXX.tmp beside the file they
// are to replace, six random letters or digits in place of the Xs. Neither a person nor
// another program names a file so; one that nobody has written to for a minute was left by a
// write that was killed, whatever file it was for.
constexpr QByteArrayView TemporaryMark = ".tallyhand-";
constexpr QByteArrayView TemporaryEnd = ".tmp";
constexpr QByteArrayView RandomCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype RandomLength = 6;
constexpr qsizetype TemporaryAddition = TemporaryMark.size() + RandomLength + TemporaryEnd.size();
constexpr time_t LeftoverAge = 60; // seconds

bool isOwnTemporaryName(QByteArrayView name)
{
    const qsizetype random = name.size() - TemporaryEnd.size() - RandomLength;
    const qsizetype mark = random - TemporaryMark.size();
    if (mark < 1 || !name.endsWith(TemporaryEnd)
        || name.sliced(mark).first(TemporaryMark.size()) != TemporaryMark)
        return false;
    const QByteArrayView characters = name.sliced(random, RandomLength);
    return std::all_of(characters.begin(), characters.end(),
                       [](char c) { return RandomCharacters.contains(c); });
}

// Removes the leftovers of killed writes from a folder: regular files of the program's own
// pattern only, never a link, a folder or a file of any other name.
void removeKilledWrites(const QByteArray &folder)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return;
    const time_t stale = ::time(nullptr) - LeftoverAge;
    while (const dirent *entry = ::readdir(dir.get())) {
        struct stat status;
        if (isOwnTemporaryName(entry->d_name)
            && ::fstatat(::dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_mtime < stale)
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
    }
}

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Every byte to the file, a short write tried again for the rest; a write the disk cannot
// take fails with the system's reason (disk full, file too large).
std::optional<QString> writeAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemReason(errno);
        if (written == 0) // nothing taken and no reason given: the disk is full
            return systemReason(ENOSPC);
        bytes = bytes.sliced(written);
    }
    return std::nullopt;
}

// A link is followed to the file it names, even one not there yet: the coach meant that file.
QString linkTarget(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.absoluteFilePath();
}

// An open file, closed when this goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1)
        : descriptor_(descriptor)
    {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    void reset(int descriptor)
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Closes it now, for close's own failure (a write the disk took back).
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

// A new file of the program's own pattern beside the one it is to replace, made with the
// permissions a new file gets (the umask applies). Unless it took that file's place, it goes
// when this does.
class TemporaryFile
{
public:
    TemporaryFile(const QByteArray &folder, const QByteArray &fileName)
    {
        // A file name as long as a name may be leaves room for the pattern.
        const QByteArray prefix =
            folder + '/' + fileName.first(std::min(fileName.size(), NAME_MAX - TemporaryAddition))
            + TemporaryMark.toByteArray();
        do {
            path_ = prefix + randomCharacters() + TemporaryEnd.toByteArray();
            file_.reset(::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            error_ = file_.isOpen() ? 0 : errno;
        } while (error_ == EEXIST && ++attempts_ < 100);
    }
    ~TemporaryFile()
    {
        if (!placed_ && !path_.isEmpty())
            ::unlink(path_.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int descriptor() const { return file_.get(); }
    bool isFlushed() const { return !file_.isOpen(); }
    int error() const { return error_; } // why it could not be made; 0 when it was

    // Sets the bytes on their way to the disk without waiting for them, so that the flush to
    // come, of this file or of another on the same disk, finds them written: two files written
    // so and then flushed one after the other wait for one journal commit, not two. What goes
    // wrong shows in the flush.
    void startWriting() { ::sync_file_range(file_.get(), 0, 0, SYNC_FILE_RANGE_WRITE); }
    // The bytes and the size on the disk, not the file's times, which nothing reads back.
    std::optional<QString> flush()
    {
        if (::fdatasync(file_.get()) != 0 || !file_.close())
            return systemReason(errno);
        return std::nullopt;
    }
    // Once every byte is on disk, the file takes the target's place.
    std::optional<QString> replace(const QByteArray &target)
    {
        if (::rename(path_.constData(), target.constData()) != 0)
            return systemReason(errno);
        placed_ = true;
        return std::nullopt;
    }

private:
    // From the system's own source: a generator's state would be copied into a forked
    // process, and both would try the same names.
    static QByteArray randomCharacters()
    {
        QByteArray random(RandomLength, Qt::Uninitialized);
        quint64 bits = QRandomGenerator::system()->generate64();
        for (char &c : random) {
            c = RandomCharacters[qsizetype(bits % RandomCharacters.size())];
            bits /= RandomCharacters.size();
        }
        return random;
    }

    QByteArray path_;
    Descriptor file_;
    int error_ = 0;
    int attempts_ = 0;
    bool placed_ = false;
};

// Where the folder takes no new file but the file itself may be written. A write cut short
// leaves the file cut off: only what the caller can do without is written so.
std::optional<QString> writeInPlace(const QByteArray &target, QByteArrayView bytes)
{
    Descriptor file(::open(target.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!file.isOpen())
        return systemReason(errno);
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return systemReason(errno);
    if (const std::optional<QString> refusal = refusalFor(status.st_mode))
        return refusal;
    if (::ftruncate(file.get(), 0) != 0)
        return systemReason(errno);
    if (const std::optional<QString> failure = writeAll(file.get(), bytes))
        return failure;
    if (::fdatasync(file.get()) != 0 || !file.close())
        return systemReason(errno);
    return std::nullopt;
}

// The new name on disk too. The file is in place whatever the folder's flush says, so its
// failure is no failure of the write.
void syncFolder(const QByteArray &folder)
{
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isOpen())
        ::fsync(dir.get());
}

bool isNativeHeldInMemory(const QByteArray &folder)
{
    struct statfs system;
    return ::statfs(folder.constData(), &system) == 0
           && (system.f_type == TMPFS_MAGIC || system.f_type == RAMFS_MAGIC);
}

// In memory the flush is made at once: handing it to the flusher's thread would cost more
// than the flush.
void flushName(const QByteArray &folder, NameFlush nameFlush)
{
    if (nameFlush == NameFlush::InTheBackground && isNativeHeldInMemory(folder))
        nameFlush = NameFlush::WithTheBytes;
    if (nameFlush == NameFlush::WithTheBytes)
        syncFolder(folder);
    if (nameFlush == NameFlush::InTheBackground)
        backgroundflusher::start([folder] { syncFolder(folder); });
}

} // namespace

struct WholeFileWrite::Written {
    QByteArray native; // the file replaced, a link followed
    QByteArray folder;
    QByteArray bytes;
    std::optional<QString> failure;
    std::optional<TemporaryFile> temporary;
};

WholeFileWrite::WholeFileWrite(const QString &path, const QByteArray &bytes, BytesFlush bytesFlush)
    : written_(std::make_unique<Written>())
{
    Written &written = *written_;
    const QFileInfo target(linkTarget(path));
    written.native = QFile::encodeName(target.filePath());
    written.bytes = bytes;
    struct stat existing;
    const bool exists = ::stat(written.native.constData(), &existing) == 0;
    if (exists)
        if ((written.failure = refusalFor(existing.st_mode)))
            return;
    // A file the user may not write is not replaced, though its folder would allow it.
    if (exists && ::access(written.native.constData(), W_OK) != 0) {
        written.failure = systemReason(errno);
        return;
    }

    written.folder = QFile::encodeName(target.absolutePath());
    removeKilledWrites(written.folder);
    TemporaryFile &temporary =
        written.temporary.emplace(written.folder, QFile::encodeName(target.fileName()));
    if (temporary.descriptor() < 0)
        return; // whether it may be written in place is for putInPlace to say
    // The file keeps who may read and write it; failing that, it has a new file's rights.
    if (exists)
        ::fchmod(temporary.descriptor(), existing.st_mode & 0777);
    written.failure = writeAll(temporary.descriptor(), bytes);
    if (!written.failure && bytesFlush == BytesFlush::AtOnce)
        written.failure = temporary.flush();
    if (!written.failure && bytesFlush == BytesFlush::WhenPutInPlace)
        temporary.startWriting();
}

WholeFileWrite::~WholeFileWrite() = default;

std::optional<QString> WholeFileWrite::putInPlace(InPlaceWrite inPlace, NameFlush nameFlush)
{
    Written &written = *written_;
    if (written.failure)
        return written.failure;
    TemporaryFile &temporary = *written.temporary;
    if (temporary.error() != 0) { // it could not be made
        const bool folderRefused = temporary.error() == EACCES || temporary.error() == EPERM;
        if (folderRefused && inPlace == InPlaceWrite::WhenFolderIsLocked)
            return writeInPlace(written.native, written.bytes);
        return systemReason(temporary.error());
    }
    if (!temporary.isFlushed())
        if (const std::optional<QString> failure = temporary.flush())
            return failure;
    if (const std::optional<QString> failure = temporary.replace(written.native))
        return failure;
    flushName(written.folder, nameFlush);
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes,
                                      InPlaceWrite inPlace, NameFlush nameFlush)
{
    return WholeFileWrite(path, bytes).putInPlace(inPlace, nameFlush);
}

bool isHeldInMemory(const QString &folder)
{
    return isNativeHeldInMemory(QFile::encodeName(folder));
}

std::optional<QString> whyNotRegularFile(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return refusalFor(status.st_mode);
}

FileBytes readRegularFile(const QString &path, qint64 maxBytes)
{
    // Looked at before it is opened: opening a named pipe waits for a writer, and a device
    // such as /dev/zero never ends. A path that cannot be looked at is left to open() to
    // explain.
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    if (::stat(native.constData(), &status) == 0)
        if (const std::optional<QString> refusal = refusalFor(status.st_mode))
            return failed(*refusal);

    // Should a pipe take the file's place in between, opening it does not wait, and what was
    // opened is looked at again.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failed(qt_error_string(errno));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return failed(file.errorString());
    }
    if (::fstat(descriptor, &status) != 0)
        return failed(qt_error_string(errno));
    if (const std::optional<QString> refusal = refusalFor(status.st_mode))
        return failed(*refusal);

    // One byte more than asked for tells whether the file holds more. Read into room for what
    // the file holds, so that a generous limit costs a small file nothing; should it have grown
    // since, the room grows with it, up to the limit.
    const qint64 wanted = maxBytes + 1;
    QByteArray bytes(qsizetype(qMin(wanted, qint64(status.st_size) + 1)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < wanted) {
        if (got == bytes.size())
            bytes.resize(qsizetype(qMin(wanted, 2 * got)));
        const qint64 read = file.read(bytes.data() + got, bytes.size() - got);
        if (read < 0)
            return failed(file.errorString());
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(qsizetype(qMin(got, maxBytes)));
    return {bytes, got <= maxBytes, std::nullopt};
}
