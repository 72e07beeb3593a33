#pragma once

#include "sheetkind.h"
#include "wholefile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The team file's text, apart from any workbook: four sections (batting, fielding, pitching,
// stolen bases) of up to 25 records, one value per line, each section closed by
// "EOF MARKER". A record is a player row's cells from column 1 to the sheet's last column.
namespace teamfile {

inline constexpr int RecordsPerSection = 25;

// The longest value a cell takes, in characters: a file holding a longer one is refused.
inline constexpr qsizetype MaxValueLength = 255;

// The largest team file read; a full team takes about 6 KB.
inline constexpr qint64 MaxFileSize = 1024 * 1024;

QString sentinel();

// Lines per record in the section of that sheet.
int valuesPerRecord(SheetKind kind);

// One section: record i is player row i + 1, its values from column 1 on.
using SectionRecords = QList<QStringList>;

// The four sections in file order (AllSheetKinds). A section the file did not reach, or
// ended at once, holds no records.
struct TeamRecords {
    std::array<SectionRecords, SheetKindCount> sections;

    SectionRecords &operator[](SheetKind kind) { return sections[slotOf(kind)]; }
    const SectionRecords &operator[](SheetKind kind) const { return sections[slotOf(kind)]; }
    friend bool operator==(const TeamRecords &, const TeamRecords &) = default;
};

// Why a file's text was refused, and where (line numbers count from 1).
struct Problem {
    enum class Kind { EndsInsideRecord, TooManyRecords, ValueTooLong };
    Kind kind;
    SheetKind section;
    int line;

    // For a message, e.g. "the file ends inside the record that starts at line 380
    // (Fielding Stats)".
    QString describe() const;
    friend bool operator==(const Problem &, const Problem &) = default;
};

struct ReadResult {
    TeamRecords records;            // empty when the text was refused
    std::optional<Problem> problem; // set when the text was refused
    // The text ends between records before its last section's "EOF MARKER": what it holds
    // is read, but every file written holds all four, so this one was cut short.
    bool cutShort = false;

    bool ok() const { return !problem.has_value(); }
};

// One line as the reader takes it.
struct LineValue {
    QString value;
    bool sentinel =
        false; // an unquoted "EOF MARKER": it ends the section where a record would start
    friend bool operator==(const LineValue &, const LineValue &) = default;
};

// The file's bytes as text: a UTF-8 byte order mark is skipped; a line that is not valid UTF-8
// was written by an older program and is read as Windows-1252, line by line, so that one old
// name does not garble the others.
QString decodeText(const QByteArray &bytes);

// Reads one line: blanks (spaces and tabs) at either end do not count, and a value enclosed in
// double quotes loses that one pair of quotes. A comma is part of the value.
LineValue readLine(const QString &line);

// The line written for a cell: the text as shown, enclosed in double quotes only when it would
// not read back identically otherwise.
QString formatValue(const QString &cell);

// The first MaxValueLength characters of a text, as a cell keeps it; a character beyond
// U+FFFF counts once and is never cut in two.
QString clippedValue(const QString &text);

// Reads the whole text before anything is handed on: either every section it holds, or the
// first problem.
ReadResult readTeamText(const QByteArray &bytes);

// A team file read from disk, or why it was refused, in words for a message.
struct FileReadResult {
    TeamRecords records;            // empty when the file was refused
    std::optional<QString> refusal; // set when the file was refused
    QByteArray bytes;               // the file as read, when it was not refused
    bool cutShort = false;          // as ReadResult::cutShort

    bool ok() const { return !refusal.has_value(); }
};

// Why a file larger than MaxFileSize is not read, for a message.
QString tooLargeReason();

// Reads and checks the team file at path: only a regular file of at most MaxFileSize bytes
// that holds more than a byte order mark, and then only a text readTeamText accepts.
FileReadResult readTeamFile(const QString &path);

// What readTeamFile makes of a file's bytes once they are read (readRegularFile's, at most
// MaxFileSize).
FileReadResult readTeamBytes(const FileBytes &file);

// The full file: every section written as 25 records of the sheet's width (missing records and
// values written empty), each closed by the sentinel; UTF-8, CR LF after every line. A value
// is written clipped to MaxValueLength characters, as a file holds no longer one.
QByteArray writeTeamText(const TeamRecords &records);

} // namespace teamfile
