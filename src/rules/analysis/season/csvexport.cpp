#include "csvexport.h"

#include "sheetprofile.h"

#include <algorithm>

namespace season {

namespace {

constexpr int NameColumn = 1;

bool needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

// What a spreadsheet takes for the start of a formula (Excel's "+", "-" and "@" as well as
// "="), and the tab and carriage return that some of them skip before looking.
bool startsLikeAFormula(QStringView text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text.front());
}

// A formula's start, or apostrophes before one: what gets the guard.
bool needsGuard(QStringView text)
{
    while (text.startsWith(u'\''))
        text = text.sliced(1);
    return startsLikeAFormula(text);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A name is text whatever it holds; another cell is text unless it is a plain number.
QString exportedCell(int column, const QString &text)
{
    const bool number = column != NameColumn && isPlainNumber(text);
    return number ? text : spreadsheetText(text);
}

} // namespace

QString spreadsheetText(const QString &text)
{
    // The apostrophe is the usual guard: a spreadsheet keeps the cell as text and runs
    // nothing, where a name such as "=HYPERLINK(...)" would otherwise become a live formula.
    return needsGuard(text) ? u'\'' + text : text;
}

QString fromSpreadsheetText(const QString &cell)
{
    return cell.startsWith(u'\'') && needsGuard(QStringView(cell).sliced(1)) ? cell.sliced(1)
                                                                             : cell;
}

bool isPlainNumber(const QString &text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text.at(i)))
            ++digits;
        else if (text.at(i) == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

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
    QStringList headingCells;
    for (const QString &heading : headings)
        headingCells.append(spreadsheetText(heading));
    QString text = csvRecord(headingCells);
    for (int row = 1; row <= PlayerRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= headings.size(); ++column)
            cells.append(exportedCell(column, rows.cell(row, column)));
        text += csvRecord(cells);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace season
