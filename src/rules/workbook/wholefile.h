#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whether a file whose folder allows no temporary file beside it (a shared folder, say) may be
// written in place, when the file itself may be written.
enum class InPlace { Never, WhenFolderRefuses };

// Replaces a file as a whole: the bytes go to a temporary file beside it, which takes the
// file's place only when every byte is on disk. A failure leaves the earlier file as it was
// and comes back as the system's reason; a file written in place may be left cut off.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes,
                                      InPlace inPlace = InPlace::Never);
