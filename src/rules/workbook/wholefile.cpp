#include "wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSaveFile writes beside the file, to <name>.XXXXXX with six random letters or digits in
// place of the Xs, where the system cannot keep the temporary file nameless. A save that was
// killed leaves it behind; one untouched for a minute belongs to no save still running. A
// name the coach may have given a copy ("tigers.dat.backup", "tigers.dat.before") is never
// taken for one: only a mix of letters and digits is, and an odd leftover may stay.
void removeKilledSaves(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const auto isLeftover = [&](const QString &name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        const QStringView random = QStringView(name).mid(prefix.size());
        const auto isAscii = [](QChar c) { return c.unicode() < 128; };
        return std::all_of(random.begin(), random.end(),
                           [&](QChar c) { return isAscii(c) && c.isLetterOrNumber(); })
               && std::any_of(random.begin(), random.end(), [](QChar c) { return c.isDigit(); })
               && std::any_of(random.begin(), random.end(), [](QChar c) { return c.isLetter(); });
    };
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        entries.next();
        if (isLeftover(entries.fileName()) && entries.fileInfo().lastModified() < stale)
            QFile::remove(entries.filePath());
    }
}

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

} // namespace

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes,
                                      InPlaceWrite inPlace)
{
    removeKilledSaves(path);

    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would only
    // fail in commit()'s flush, which Qt does not report, and a cut-off file would take the
    // old one's place. A short write is tried again for the rest, which then fails with the
    // system's reason (disk full, file too large).
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == InPlaceWrite::WhenFolderIsLocked);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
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

    // One byte more than asked for tells whether the file holds more.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    const bool whole = bytes.size() <= maxBytes;
    bytes.truncate(maxBytes);
    return {bytes, whole, std::nullopt};
}
