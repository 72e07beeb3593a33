// Any bytes at all, as a file of statistics to import. Not crashing is the least of it:
//  - the CSV reader's records, written out again with every field quoted, read back the same,
//    and each starts on a line of the text, in order;
//  - a file the statistics reader accepts has a heading that names a sheet column, players
//    with a name and only counts a sheet takes (0 to 999, names of at most 23 characters),
//    each player and each refused cell below the headings;
//  - a file it refuses says why.
#include "csvreader.h"
#include "importtext.h"
#include "keyfilter.h"
#include "statsfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "statistics reader: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

// The records written with every field quoted, its quotes doubled, CR LF after each.
QString quotedText(const csv::Table &table)
{
    QString text;
    for (const csv::Record &record : table.records) {
        QStringList fields;
        for (QString field : record.fields)
            fields << u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        text += fields.join(table.delimiter) + QStringLiteral("\r\n");
    }
    return text;
}

int lineCount(const QString &text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\n'
            || (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n')))
            ++lines;
    return lines;
}

void checkTable(const QString &text)
{
    const csv::ReadResult read = csv::readTable(text);
    const int lines = lineCount(text);
    if (!read.ok()) {
        check(read.problem->line >= 1 && read.problem->line <= lines,
              "an open quote outside the text, line", QString::number(read.problem->line));
        return;
    }
    int previous = 0;
    for (const csv::Record &record : read.table.records) {
        check(record.line > previous && record.line <= lines, "a record out of order, line",
              QString::number(record.line));
        previous = record.line;
    }
    const csv::ReadResult again = csv::readTable(quotedText(read.table), read.table.delimiter);
    check(again.ok(), "its own quoted text refused");
    check(again.table.records.size() == read.table.records.size(),
          "a different number of records once quoted");
    for (qsizetype i = 0; i < read.table.records.size(); ++i)
        check(again.table.records.at(i).fields == read.table.records.at(i).fields,
              "a record changed by quoting it:", read.table.records.at(i).fields.join(u'|'));
}

void checkStatsFile(const QByteArray &bytes)
{
    const statsfile::ReadResult read = statsfile::readStatsText(bytes);
    if (!read.ok()) {
        check(!read.refusal->isEmpty(), "a refusal without a reason");
        check(read.file.players.isEmpty(), "players handed on with a refusal");
        return;
    }
    const statsfile::StatsFile &file = read.file;
    check(!file.importedColumns().isEmpty(), "accepted without a column for the sheets");
    for (const statsfile::Player &player : file.players) {
        check(player.line > file.headingLine, "a player above the headings, line",
              QString::number(player.line));
        check(!player.keys.isEmpty() && !player.keys.first().isEmpty(), "a player without a name");
        check(player.name.trimmed().size() <= MaxTypedNameLength, "a name too long:", player.name);
        for (const statsfile::Value &value : player.values)
            check(!value.count || (*value.count >= 0 && *value.count <= statsfile::MostInACell),
                  "a count no sheet takes:", QString::number(value.count.value_or(-1)));
    }
    for (const statsfile::RefusedCell &cell : file.refused)
        check(cell.line > file.headingLine && cell.describe().contains(QString::number(cell.line)),
              "a refused cell out of place:", cell.describe());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkTable(decodeImportText(bytes).text);
    checkStatsFile(bytes);
    return 0;
}
