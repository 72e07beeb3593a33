#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A text of comma-, semicolon- or tab-separated values as a spreadsheet writes it: fields
// enclosed in double quotes may hold the delimiter, line breaks and doubled quotes; a record
// ends at CR LF, LF or a CR alone outside quotes.
namespace csv {

struct Record {
    int line = 0; // the line the record starts on, from 1
    QStringList fields;

    // Nothing but empty fields: an empty line, or one of delimiters alone.
    bool isBlank() const;
};

struct Table {
    QChar delimiter = u',';
    QList<Record> records;
};

// Why a text cannot be read: a quoted field that the text never closes.
struct Problem {
    int line = 0; // where the field begins

    QString describe() const;
};

struct ReadResult {
    Table table;
    std::optional<Problem> problem;

    bool ok() const { return !problem.has_value(); }
};

// The delimiter a text uses: of comma, semicolon and tab, the one that splits the most of its
// first records into the same number of fields (more than one), the comma when none does.
QChar findDelimiter(QStringView text);

// Every record of the text with the given delimiter.
ReadResult readTable(QStringView text, QChar delimiter);

// Every record, the delimiter found from the text.
ReadResult readTable(QStringView text);

} // namespace csv
