#pragma once

#include <QString>

#include <optional>

// The innings per game, kept in a one-line settings file in the current folder.
namespace inningssetting {

inline constexpr int DefaultInnings = 6;

QString fileName(); // "pennant.ini"

// 6, 7 or 9 as the file holds it; 6 for anything else, and for a missing, empty or
// unreadable file.
int read(const QString &path = fileName());

// Parses the file's text: its first number, blanks ignored.
int parse(const QByteArray &contents);

// The line as the file holds it: a blank, the digits, a blank, CR LF.
QByteArray line(int innings);

// Replaces the file as a whole; the reason when it could not be written.
std::optional<QString> write(int innings, const QString &path = fileName());

} // namespace inningssetting
