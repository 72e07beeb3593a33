#pragma once

#include "notice.h"
#include "ruleset.h"

#include <QByteArray>
#include <QString>

#include <variant>

// A rules table as a coach keeps it, in a spreadsheet saved as CSV (the program's own table is
// one too): a line of headings, then a line for each age group. Commas or semicolons between
// the values; a line that begins with # is a note, an empty line nothing. The headings, in any
// order, capitals not counting:
//   age group                          7-8, 9-10, 11-12, 13-14, 15-16, 17-18 or 19-22
//   most pitches a day                 1 to 999
//   rest 0 days, rest 1 day, rest 2 days ...   the pitches of a day that ask for that rest:
//                                      "1-20", "21-35" ... the last may be open ("66+"),
//                                      or empty where the table gives no such rest; each range
//                                      begins where the one before ends, the first at 1, and
//                                      they reach the most a day
//   most days in a row                 optional: no pitching on more days in a row
//   no catching after pitches          optional: who threw this many may not catch that day
//   no pitching after innings caught   optional: who caught this many innings may not pitch
//   most innings a year                optional
// A value left empty in an optional column is no such rule for that age group.

// Why a table was refused: the line and column (from 1; 0 for the whole line or file) and
// what is wrong there.
struct RuleTableError {
    int line = 0;
    int column = 0;
    QString what;
};

// The table in the bytes (UTF-8, a byte-order mark allowed), unnamed.
std::variant<RuleSet, RuleTableError> parseRuleTable(const QByteArray &bytes);

// A league's table from the coach's file, read through the bounded reader and named after
// the file; or the message that says why it cannot be used, naming the file, line and column.
std::variant<RuleSet, Notice> readRuleTable(const QString &path);

// The largest table read: some hundred lines are far more than any table needs.
inline constexpr qint64 MostRuleTableBytes = 64 * 1024;
