#include "csvreader.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace csv {

namespace {

constexpr std::array<QChar, 3> Delimiters = {u',', u';', u'\t'};
// The records looked at to find the delimiter: the headings and a few players.
constexpr qsizetype RecordsSampled = 20;

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Reads records one at a time from the text.
class RecordReader
{
public:
    RecordReader(QStringView text, QChar delimiter)
        : text_(text)
        , delimiter_(delimiter)
    {}

    bool atEnd() const { return position_ >= text_.size(); }

    // The next record, or the line where a quoted field was left open.
    std::optional<Record> next(int &openQuoteLine)
    {
        Record record{line_, {}};
        QString field;
        while (true) {
            if (atEnd() || isLineEnd(text_[position_])) {
                record.fields << field;
                endLine();
                return record;
            }
            const QChar c = text_[position_];
            if (c == delimiter_) {
                record.fields << std::exchange(field, QString());
                ++position_;
            } else if (c == u'"' && field.isEmpty()) {
                const int opened = line_;
                if (!readQuoted(field)) {
                    openQuoteLine = opened;
                    return std::nullopt;
                }
            } else {
                field += c;
                ++position_;
            }
        }
    }

private:
    // A quoted field from its opening quote on: doubled quotes are one, line breaks are kept;
    // what follows the closing quote up to the delimiter belongs to the field too.
    bool readQuoted(QString &field)
    {
        ++position_;
        while (position_ < text_.size()) {
            const QChar c = text_[position_];
            if (c == u'"') {
                if (position_ + 1 < text_.size() && text_[position_ + 1] == u'"') {
                    field += u'"';
                    position_ += 2;
                    continue;
                }
                ++position_;
                return true;
            }
            if (c == u'\n'
                || (c == u'\r' && !(position_ + 1 < text_.size() && text_[position_ + 1] == u'\n')))
                ++line_;
            field += c;
            ++position_;
        }
        return false;
    }

    // Past the line end (CR LF, LF or CR), if any.
    void endLine()
    {
        if (atEnd())
            return;
        if (text_[position_] == u'\r' && position_ + 1 < text_.size()
            && text_[position_ + 1] == u'\n')
            ++position_;
        ++position_;
        ++line_;
    }

    QStringView text_;
    QChar delimiter_;
    qsizetype position_ = 0;
    int line_ = 1;
};

// How many of the first records the delimiter splits into one common number of fields.
qsizetype agreeingRecords(QStringView text, QChar delimiter)
{
    RecordReader reader(text, delimiter);
    QHash<qsizetype, qsizetype> recordsByWidth;
    int openQuote = 0;
    for (qsizetype read = 0; read < RecordsSampled && !reader.atEnd(); ++read) {
        const std::optional<Record> record = reader.next(openQuote);
        if (!record)
            break;
        if (!record->isBlank() && record->fields.size() > 1)
            ++recordsByWidth[record->fields.size()];
    }
    qsizetype most = 0;
    for (const qsizetype count : recordsByWidth)
        most = std::max(most, count);
    return most;
}

} // namespace

bool Record::isBlank() const
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

QString Problem::describe() const
{
    return QCoreApplication::translate("CsvReader",
                                       "the quoted value that begins on line %1 never ends")
        .arg(line);
}

QChar findDelimiter(QStringView text)
{
    QChar best = Delimiters.front();
    qsizetype bestCount = 0;
    for (const QChar delimiter : Delimiters) {
        const qsizetype count = agreeingRecords(text, delimiter);
        if (count > bestCount) {
            best = delimiter;
            bestCount = count;
        }
    }
    return best;
}

ReadResult readTable(QStringView text, QChar delimiter)
{
    ReadResult result;
    result.table.delimiter = delimiter;
    RecordReader reader(text, delimiter);
    while (!reader.atEnd()) {
        int openQuote = 0;
        std::optional<Record> record = reader.next(openQuote);
        if (!record)
            return {{delimiter, {}}, Problem{openQuote}};
        result.table.records << std::move(*record);
    }
    return result;
}

ReadResult readTable(QStringView text)
{
    return readTable(text, findDelimiter(text));
}

} // namespace csv
