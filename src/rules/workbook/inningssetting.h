#pragma once

#include <QString>

#include <optional>

// The innings per game, kept in a one-line settings file in the current folder.
namespace inningssetting {

inline constexpr int DefaultInnings = 6;

// As much of the file as is read: the setting is one short line, whatever a text editor adds.
inline constexpr qint64 MaxFileBytes = 4096;

QString fileName(); // "pennant.ini"

// 6, 7 or 9 as the file holds it; 6 for anything else, and for a missing, empty or
// unreadable file, and for anything but a regular file (a folder, a named pipe, a device).
int read(const QString &path = fileName());

// Parses the file's text: its first number; blanks, line ends and a UTF-8 byte order mark
// before it are skipped.
int parse(const QByteArray &contents);

// The line as the file holds it: a blank, the digits, a blank, CR LF.
QByteArray line(int innings);

// Replaces the file as a whole, or writes it in place where the folder takes no temporary
// file; the reason when it could not be written.
std::optional<QString> write(int innings, const QString &path = fileName());

} // namespace inningssetting
