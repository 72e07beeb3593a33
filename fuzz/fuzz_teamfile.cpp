// Any bytes at all, as a team file. Not crashing is the least of it:
//  - a text the reader accepts must have loaded exactly what it holds: line by line, each value
//    is its line without the blanks at either end and without one pair of enclosing quotes,
//    each record has its sheet's width, each short section is closed by the sentinel, and no
//    value holds a line break;
//  - what it loaded must write back to a file that reads as the same team, and writing that
//    again gives the same bytes;
//  - a text it refuses must name a line of its own where the problem is.
#include "teamfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace teamfile;

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "team file reader: %s %s\n", what, qUtf8Printable(detail));
    std::abort();
}

void check(bool holds, const char *what, const QString &detail = {})
{
    if (!holds)
        fail(what, detail);
}

// The text's lines, split here without the reader's help: a line ends at CR LF, at LF or at
// CR alone, and the last line needs no line end.
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        lines << text.mid(start, end - start);
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size()
            && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QString withoutBlanks(QString line)
{
    while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
        line.remove(0, 1);
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
        line.chop(1);
    return line;
}

QString valueOf(const QString &line)
{
    const QString text = withoutBlanks(line);
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

bool isSentinel(const QString &line)
{
    return withoutBlanks(line) == QLatin1String("EOF MARKER");
}

const char *sectionName(SheetKind kind)
{
    static const char *const names[] = {"batting", "fielding", "pitching", "stolen bases"};
    return names[static_cast<int>(kind)];
}

// Walks the file's lines beside what the reader made of them.
void checkAccepted(const QStringList &lines, const TeamRecords &records)
{
    qsizetype next = 0;
    bool fileEnded = false;
    for (const SheetKind kind : AllSheetKinds) {
        const SectionRecords &section = records[kind];
        const int width = valuesPerRecord(kind);
        check(section.size() <= RecordsPerSection, "more than 25 records in", sectionName(kind));
        if (fileEnded)
            check(section.isEmpty(), "records after the end of the file in", sectionName(kind));
        for (const QStringList &record : section) {
            check(record.size() == width, "a record of the wrong width in", sectionName(kind));
            for (int column = 0; column < width; ++column) {
                check(next < lines.size(), "more values than lines in", sectionName(kind));
                const QString &line = lines.at(next++);
                if (column == 0)
                    check(!isSentinel(line), "a sentinel taken for a name at line",
                          QString::number(next));
                check(record.at(column) == valueOf(line), "a value other than its line at line",
                      QString::number(next));
                check(!record.at(column).contains(u'\r') && !record.at(column).contains(u'\n'),
                      "a line break inside the value at line", QString::number(next));
            }
        }
        if (next < lines.size()) {
            check(isSentinel(lines.at(next)), "a section not closed by the sentinel at line",
                  QString::number(next + 1));
            ++next;
        } else {
            fileEnded = true;
        }
    }
}

void checkWritesBack(const TeamRecords &records)
{
    const QByteArray written = writeTeamText(records);
    check(written.count("\r\n") == 879 && written.count('\n') == 879,
          "a written file that is not 879 CR LF lines");

    TeamRecords full = records;
    for (const SheetKind kind : AllSheetKinds)
        while (full[kind].size() < RecordsPerSection)
            full[kind] << QStringList(valuesPerRecord(kind), QString());

    const ReadResult again = readTeamText(written);
    check(again.ok(),
          "its own written file refused:", again.problem ? again.problem->describe() : QString());
    for (const SheetKind kind : AllSheetKinds)
        for (int row = 0; row < RecordsPerSection; ++row)
            check(again.records[kind].at(row) == full[kind].at(row),
                  "a record changed by writing and reading it, in",
                  QStringLiteral("%1 row %2: \"%3\" became \"%4\"")
                      .arg(QLatin1String(sectionName(kind)))
                      .arg(row + 1)
                      .arg(full[kind].at(row).join(u'|'), again.records[kind].at(row).join(u'|')));
    check(writeTeamText(again.records) == written, "a second write that differs from the first");
}

void checkRefused(const QStringList &lines, const ReadResult &read)
{
    const Problem &problem = *read.problem;
    check(read.records == TeamRecords{}, "records handed on with a refusal");
    check(problem.line >= 1 && problem.line <= lines.size(), "a problem outside the file: line",
          QStringLiteral("%1 of %2").arg(problem.line).arg(lines.size()));
    check(!isSentinel(lines.at(problem.line - 1)), "a problem at a sentinel line",
          QString::number(problem.line));
    check(problem.describe().contains(QStringLiteral("line %1").arg(problem.line)),
          "a message without its line:", problem.describe());
    if (problem.kind == Problem::Kind::EndsInsideRecord)
        check(problem.line + valuesPerRecord(problem.section) - 1 > lines.size(),
              "a record that fits taken for one cut off, at line", QString::number(problem.line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadResult read = readTeamText(bytes);
    const QStringList lines = linesOf(decodeText(bytes));
    if (read.ok()) {
        checkAccepted(lines, read.records);
        checkWritesBack(read.records);
    } else {
        checkRefused(lines, read);
    }
    return 0;
}
