#pragma once

#include <QByteArray>
#include <QString>

// How a file to import was written down as bytes.
enum class TextEncoding {
    Utf8,
    Utf8WithByteOrderMark,
    Utf16LittleEndian,
    Utf16BigEndian,
    Windows1252
};

struct ImportText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// A file's bytes as text. UTF-16 with its byte order mark, as a spreadsheet's "Unicode text"
// writes it, in either byte order; otherwise as the team file's reader decides: a UTF-8 byte
// order mark is skipped, and a line that is not valid UTF-8 is read as Windows-1252.
ImportText decodeImportText(const QByteArray &bytes);

// The encoding's name, for the preview ("UTF-8", "UTF-16", "Windows-1252").
QString encodingName(TextEncoding encoding);
