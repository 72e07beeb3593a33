#include "wholefile.h"

#include <QSaveFile>

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes, InPlace inPlace)
{
    // Unbuffered, so that a write the disk cannot take fails here: a buffered one would only
    // fail in commit()'s flush, which Qt does not report, and a cut-off file would take the
    // old one's place. A short write is tried again for the rest, which then fails with the
    // system's reason (disk full, file too large).
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == InPlace::WhenFolderRefuses);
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
