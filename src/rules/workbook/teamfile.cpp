#include "teamfile.h"

#include "sheetprofile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringView>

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

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut off
// at the end. Anything else is taken for an old Windows-1252 file.
bool isValidUtf8(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        char32_t code;
        char32_t smallest;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (i + length > size)
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it leaves undefined
// keep their Latin-1 control code, so no byte is lost.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? Windows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// QString::fromUtf8 drops a byte order mark at the start of what it is given. Only the file's
// first three bytes can be its mark; anywhere else, even at the start of a line, U+FEFF is a
// character of the value. Text that does not start with one reads the same either way, so
// only such a line pays for a decoder of its own.
QString fromUtf8(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The file's lines one at a time, each decoded as it is taken, so that reading stops where the
// team ends however much follows. A line ends at CR LF, at LF, or at a CR alone (old Mac
// files); the last line needs no line end. Neither byte occurs inside a UTF-8 sequence, so
// lines can be cut apart before they are decoded.
class LineReader
{
public:
    explicit LineReader(const QByteArray &bytes)
        : rest_(withoutByteOrderMark(bytes))
        , utf8_(isValidUtf8(rest_))
    {}

    bool atEnd() const { return rest_.isEmpty(); }
    int lineNumber() const { return number_; } // of the line taken last

    QString next()
    {
        qsizetype end = 0;
        while (end < rest_.size() && rest_[end] != '\r' && rest_[end] != '\n')
            ++end;
        const QByteArrayView line = rest_.first(end);
        if (end < rest_.size())
            end += rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1;
        rest_ = rest_.sliced(end);
        ++number_;
        return utf8_ ? fromUtf8(line) : fromWindows1252(line);
    }

private:
    QByteArrayView rest_;
    bool utf8_;
    int number_ = 0;
};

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
    }
    return {};
}

QString decodeText(const QByteArray &bytes)
{
    const QByteArrayView body = withoutByteOrderMark(bytes);
    return isValidUtf8(body) ? fromUtf8(body) : fromWindows1252(body);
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

ReadResult readTeamText(const QByteArray &bytes)
{
    LineReader lines(bytes);
    ReadResult result;
    for (const SheetKind kind : AllSheetKinds) {
        SectionRecords &section = result.records[kind];
        const int width = valuesPerRecord(kind);
        // The sentinel ends a section, and so does the end of the file between records.
        while (!lines.atEnd()) {
            const LineValue name = readLine(lines.next());
            const int start = lines.lineNumber();
            if (name.sentinel)
                break;
            if (section.size() == RecordsPerSection)
                return refused(Problem::Kind::TooManyRecords, kind, start);
            QStringList record;
            record.reserve(width);
            record << name.value;
            while (record.size() < width) {
                if (lines.atEnd())
                    return refused(Problem::Kind::EndsInsideRecord, kind, start);
                record << readLine(lines.next()).value;
            }
            section << record;
        }
    }
    // Whatever follows the stolen-base section was never part of the team.
    return result;
}

QByteArray writeTeamText(const TeamRecords &records)
{
    static const QString LineEnd = QStringLiteral("\r\n");
    QString text;
    for (const SheetKind kind : AllSheetKinds) {
        const SectionRecords &section = records[kind];
        const int width = valuesPerRecord(kind);
        for (int row = 0; row < RecordsPerSection; ++row) {
            const QStringList record = row < section.size() ? section.at(row) : QStringList();
            for (int column = 0; column < width; ++column) {
                text += formatValue(record.value(column));
                text += LineEnd;
            }
        }
        text += sentinel();
        text += LineEnd;
    }
    return text.toUtf8();
}

} // namespace teamfile
