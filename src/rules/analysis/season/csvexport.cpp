#include "csvexport.h"

#include "sheetprofile.h"

#include <algorithm>

namespace season {

namespace {

bool needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

} // namespace

QString csvField(const QString &text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvRecord(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(csvField(field));
    return written.join(u',') + QStringLiteral("\r\n");
}

QByteArray sheetCsv(SheetKind kind, const SheetRows &rows)
{
    const QStringList &headings = sheetProfile(kind).headings;
    QString text = csvRecord(headings);
    for (int row = 1; row <= PlayerRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= headings.size(); ++column)
            cells.append(rows.cell(row, column));
        text += csvRecord(cells);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace season
