#include "teamfile.h"

#include "sheetprofile.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

namespace teamfile {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isEnclosedInQuotes(QStringView text)
{
    return text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// One line of the file's bytes and the line end after it: CR LF, LF, a CR alone (old Mac
// files), or nothing for a last line without one. Neither byte occurs inside a UTF-8
// sequence, so lines can be cut apart before they are decoded.
struct RawLine {
    QByteArrayView text;
    QByteArrayView end;
};

RawLine takeLine(QByteArrayView &rest)
{
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n')
        ++end;
    qsizetype next = end;
    if (next < rest.size())
        next += rest[next] == '\r' && next + 1 < rest.size() && rest[next + 1] == '\n' ? 2 : 1;
    const RawLine line{rest.first(end), rest.sliced(end, next - end)};
    rest = rest.sliced(next);
    return line;
}

// Decodes a line as UTF-8 when it is valid UTF-8 (strict: no overlong forms, no surrogates,
// no sequence cut off), and as Windows-1252 otherwise. Only the file's first three bytes can
// be its byte order mark; anywhere else, even at the start of a line, U+FEFF is a character
// of the value.
class LineDecoder
{
public:
    QString decode(QByteArrayView line)
    {
        if (line.isEmpty())
            return QString(); // most lines of a team file: no need to allocate anything
        utf8_.resetState();
        QString text = utf8_.decode(line);
        if (!utf8_.hasError())
            return text;
        // Windows-1252 as Qt's ICU knows it: the five bytes it leaves undefined keep their
        // Latin-1 control code, so no byte is lost. Made only once a line needs it.
        if (!windows1252_)
            windows1252_.emplace("windows-1252", QStringConverter::Flag::Stateless);
        return windows1252_->decode(line);
    }

private:
    QStringDecoder utf8_{QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                     | QStringConverter::Flag::ConvertInitialBom};
    std::optional<QStringDecoder> windows1252_;
};

// The file's lines one at a time, each decoded as it is taken, so that reading stops where the
// team ends however much follows. The last line needs no line end.
class LineReader
{
public:
    explicit LineReader(const QByteArray &bytes)
        : rest_(withoutByteOrderMark(bytes))
    {}

    bool atEnd() const { return rest_.isEmpty(); }
    int lineNumber() const { return number_; } // of the line taken last

    QString next()
    {
        ++number_;
        return decoder_.decode(takeLine(rest_).text);
    }

private:
    QByteArrayView rest_;
    LineDecoder decoder_;
    int number_ = 0;
};

// Where the first `count` characters of a text end; a surrogate pair is one character.
qsizetype endOfCharacters(QStringView text, qsizetype count)
{
    qsizetype end = 0;
    for (qsizetype characters = 0; end < text.size() && characters < count; ++characters)
        end +=
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
    return end;
}

bool isTooLong(QStringView value)
{
    return value.size() > MaxValueLength && endOfCharacters(value, MaxValueLength) < value.size();
}

// Whether formatValue and clippedValue leave a cell as it is, told in one look at it: most
// cells are numbers, names or nothing.
bool isWrittenAsItIs(QStringView cell)
{
    if (cell.isEmpty())
        return true;
    if (cell.size() > MaxValueLength || isBlank(cell.front()) || isBlank(cell.back())
        || cell.front() == QChar(0xFEFF) || cell == sentinel())
        return false;
    return std::none_of(cell.begin(), cell.end(),
                        [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

QString translated(const char *text)
{
    return QCoreApplication::translate("TeamFile", text);
}

FileReadResult refusedFile(const QString &reason)
{
    return {{}, reason, {}};
}

ReadResult refused(Problem::Kind kind, SheetKind section, int line)
{
    return {{}, Problem{kind, section, line}};
}

} // namespace

QString sentinel()
{
    return QStringLiteral("EOF MARKER");
}

int valuesPerRecord(SheetKind kind)
{
    return sheetProfile(kind).lastColumn();
}

QString Problem::describe() const
{
    const QString sheet = sheetProfile(section).caption;
    switch (kind) {
    case Kind::EndsInsideRecord:
        return QCoreApplication::translate(
                   "TeamFile", "the file ends inside the record that starts at line %1 (%2)")
            .arg(line)
            .arg(sheet);
    case Kind::TooManyRecords:
        return QCoreApplication::translate("TeamFile",
                                           "the %1 section holds more than %2 players (line %3)")
            .arg(sheet)
            .arg(RecordsPerSection)
            .arg(line);
    case Kind::ValueTooLong:
        return translated(QT_TRANSLATE_NOOP("TeamFile",
                                            "line %1 holds a value longer than %2 characters (%3)"))
            .arg(line)
            .arg(MaxValueLength)
            .arg(sheet);
    }
    return {};
}

QString decodeText(const QByteArray &bytes)
{
    QByteArrayView rest = withoutByteOrderMark(bytes);
    LineDecoder decoder;
    QString text;
    while (!rest.isEmpty()) {
        const RawLine line = takeLine(rest);
        text += decoder.decode(line.text);
        text += QLatin1String(line.end.data(), line.end.size());
    }
    return text;
}

LineValue readLine(const QString &line)
{
    QStringView text(line);
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    if (isEnclosedInQuotes(text))
        return {text.sliced(1, text.size() - 2).toString(), false};
    // A line with nothing to take off is the value as it is, without a copy.
    return {text.size() == line.size() ? line : text.toString(), text == sentinel()};
}

QString formatValue(const QString &cell)
{
    // A cell never holds a line break (pasting keeps only the first line). Should one ever get
    // in, it is written as a blank so that every later line of the file stays in its place.
    QString value = cell;
    value.replace(u'\r', u' ').replace(u'\n', u' ');

    // A value starting with U+FEFF is quoted too: as the file's first line its first character
    // would be taken for the file's byte order mark.
    const bool needsQuotes = (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())))
                             || isEnclosedInQuotes(value) || value.contains(u',')
                             || value == sentinel() || value.startsWith(QChar(0xFEFF));
    return needsQuotes ? u'"' + value + u'"' : value;
}

QString clippedValue(const QString &text)
{
    return text.left(endOfCharacters(text, MaxValueLength));
}

ReadResult readTeamText(const QByteArray &bytes)
{
    LineReader lines(bytes);
    ReadResult result;
    bool closed = false; // the section read last ended with its sentinel
    for (const SheetKind kind : AllSheetKinds) {
        SectionRecords &section = result.records[kind];
        const int width = valuesPerRecord(kind);
        closed = false;
        // The sentinel ends a section, and so does the end of the file between records.
        while (!lines.atEnd()) {
            const LineValue name = readLine(lines.next());
            const int start = lines.lineNumber();
            closed = name.sentinel;
            if (closed)
                break;
            if (section.size() == RecordsPerSection)
                return refused(Problem::Kind::TooManyRecords, kind, start);
            QStringList record;
            record.reserve(width);
            for (LineValue value = name;;) {
                if (isTooLong(value.value))
                    return refused(Problem::Kind::ValueTooLong, kind, lines.lineNumber());
                record << value.value;
                if (record.size() == width)
                    break;
                if (lines.atEnd())
                    return refused(Problem::Kind::EndsInsideRecord, kind, start);
                value = readLine(lines.next());
            }
            section << record;
        }
    }
    // Whatever follows the stolen-base section was never part of the team.
    result.cutShort = !closed;
    return result;
}

QString tooLargeReason()
{
    return translated(QT_TRANSLATE_NOOP("TeamFile", "the file is larger than 1 MiB"));
}

FileReadResult readTeamFile(const QString &path)
{
    return readTeamBytes(readRegularFile(path, MaxFileSize));
}

FileReadResult readTeamBytes(const FileBytes &file)
{
    if (file.failure)
        return refusedFile(*file.failure);
    if (!file.whole)
        return refusedFile(tooLargeReason());
    if (withoutByteOrderMark(file.bytes).isEmpty())
        return refusedFile(translated(QT_TRANSLATE_NOOP("TeamFile", "the file is empty")));
    ReadResult read = readTeamText(file.bytes);
    if (!read.ok())
        return refusedFile(read.problem->describe());
    return {std::move(read.records), std::nullopt, file.bytes, read.cutShort};
}

QByteArray writeTeamText(const TeamRecords &records)
{
    static const QString LineEnd = QStringLiteral("\r\n");
    static const QString Empty;
    QString text;
    text.reserve(8 * 1024); // a full team takes about 6 KB
    for (const SheetKind kind : AllSheetKinds) {
        const SectionRecords &section = records[kind];
        const int width = valuesPerRecord(kind);
        for (int row = 0; row < RecordsPerSection; ++row) {
            static const QStringList NoRecord;
            const QStringList &record = row < section.size() ? section.at(row) : NoRecord;
            for (int column = 0; column < width; ++column) {
                const QString &cell = column < record.size() ? record.at(column) : Empty;
                // No value longer than a file may hold is written, so that every file written
                // loads again: only a recalculation of a huge pasted number could make one.
                if (isWrittenAsItIs(cell))
                    text += cell;
                else
                    text += formatValue(clippedValue(cell));
                text += LineEnd;
            }
        }
        text += sentinel();
        text += LineEnd;
    }
    return text.toUtf8();
}

} // namespace teamfile
