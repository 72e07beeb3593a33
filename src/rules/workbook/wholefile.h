#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces a file as a whole: the bytes go to a temporary file beside it, which takes the
// file's place only when every byte is on disk. A failure leaves the earlier file as it was
// and comes back as the system's reason.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);
