#pragma once

#include "headingmatch.h"
#include "importtext.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A file of season statistics read for importing, apart from any workbook: its columns, each
// going to a sheet column or ignored and why, its players with their counts, and the cells no
// sheet would take. Three layouts are read: a sheet as Tallyhand exports it, any table with a
// row of headings, and the season statistics of the phone scorekeeping app most coaches use (a
// row of sections above the headings, "Number", "Last", "First", then blocks of batting,
// pitching and fielding columns whose names repeat from block to block, a "Totals" and a
// "Glossary" row at the end, "-" for nothing). Columns are known by their heading and their
// section, never by their place.
namespace statsfile {

// The largest file read; a season of 25 players with every column a phone app writes takes
// some 40 KB.
inline constexpr qint64 MaxFileSize = 1024 * 1024;

// The most a sheet's cell holds.
inline constexpr int MostInACell = 999;

enum class Layout { TallyhandSheet, PhoneAppSeason, HeadingRow };

struct Column {
    int index = 0; // from 0, in the file's order
    QString heading;
    QString section; // the section it is under; empty in a file without sections
    std::optional<importheadings::PlayerField> player;
    std::optional<importheadings::SheetTarget> target;
    importheadings::Ignored ignored = importheadings::Ignored::NoSuchColumn; // without a target

    QString letter() const;
};

// A column as a spreadsheet names it, from its index: "A", "B" ... "Z", "AA" ...
QString columnLetter(int index);

// A count the file holds for a player; nothing where the file says nothing ("-" or empty).
struct Value {
    int column = 0; // the file column
    importheadings::SheetTarget target;
    std::optional<int> count; // for innings: whole innings, the thirds left out
};

struct Player {
    int line = 0;
    QString name;     // as a new row gets it
    QStringList keys; // the names he may have on a sheet ("First Last", "Last, First")
    int ownRow = 0;   // Tallyhand's own export: the sheet row he came from; else 0
    QList<Value> values;

    // Whether the file holds any count of his for the sheet.
    bool playedOn(SheetKind sheet) const;
};

// A cell no sheet would take, by line and column.
struct RefusedCell {
    enum class Why { NotACount, OverTheMost, NameTooLong, SamePlayerAgain, TotalOverTheMost };
    int line = 0;
    int column = 0;  // the file column
    QString heading; // its heading
    QString value;   // as the file has it; for a total, the total
    QString player;
    Why why = Why::NotACount;

    // "line 4, column H (HR): "x" is not a count".
    QString describe() const;
};

// A row that holds no player.
struct SkippedRow {
    enum class Why { Totals, Glossary, NoName };
    int line = 0;
    Why why = Why::NoName;

    QString describe() const;
};

struct StatsFile {
    Layout layout = Layout::HeadingRow;
    TextEncoding encoding = TextEncoding::Utf8;
    QChar delimiter = u',';
    int headingLine = 0;
    QList<Column> columns;
    QList<Player> players;
    QList<RefusedCell> refused;
    QList<SkippedRow> skipped;

    // The columns that go to a sheet.
    QList<Column> importedColumns() const;
    // "Phone app season statistics, UTF-8, separated by commas".
    QString describe() const;
};

struct ReadResult {
    StatsFile file;
    std::optional<QString> refusal; // why nothing can be imported from it, for a message

    bool ok() const { return !refusal.has_value(); }
};

// Reads a file's bytes; refused when it holds no table, no row of headings with the players'
// names, or no heading that names a column of a sheet, or is damaged.
ReadResult readStatsText(const QByteArray &bytes);

// Reads the file at path: a regular file of at most MaxFileSize bytes.
ReadResult readStatsFile(const QString &path);

} // namespace statsfile
