/*
 * Builds the team's workbook in memory, worksheet by worksheet, without writing any file format.
 * teamBook takes the sheets' cells and the season report as text, and textCell and numberOrText
 * decide which of those texts become numbers. Names go through textCell directly, so that a player
 * called by a number stays text. Column widths are measured on the finished cells, so they come
 * after the rows.
 */
#include "spreadsheetbook.h"

#include "csvexport.h"
#include "reporttables.h"
#include "sheetprofile.h"

#include <QCoreApplication>

#include <algorithm>

namespace spreadsheet {

namespace {

constexpr qsizetype MaxWorksheetName = 31;
constexpr int WidthMargin = 2;
constexpr int MaxWidth = 60;

// Forbidden characters become blanks before the cut to 31, and the trim comes last because either
// the replacement or the cut can leave a blank at the end.
QString worksheetName(QString name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar &c : name)
        if (forbidden.contains(c))
            c = u' ';
    return name.left(MaxWorksheetName).trimmed();
}

// Each column wide enough for its widest text as shown.
QList<int> widthsOf(const QList<QList<Cell>> &rows)
{
    QList<int> widths;
    for (const QList<Cell> &row : rows)
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Rows may differ in length, so the list grows whenever a row reaches a column not
            // seen before.
            if (widths.size() <= column)
                widths.resize(column + 1, 0);
            // A text of 7 characters asks for a width of 9; one of 70 would ask for 72 and is held
            // at 60.
            const int width = int(row.at(column).text.size()) + WidthMargin;
            widths[column] = std::min(MaxWidth, std::max(widths.at(column), width));
        }
    return widths;
}

QList<Cell> headingRow(const QStringList &headings)
{
    QList<Cell> row;
    for (const QString &heading : headings)
        row << textCell(heading.trimmed());
    return row;
}

Worksheet sheetWorksheet(SheetKind kind, const season::SheetRows &rows)
{
    const SheetProfile &profile = sheetProfile(kind);
    Worksheet sheet{worksheetName(profile.caption), {headingRow(profile.headings)}, {}};
    // Rows and columns of a sheet count from 1, and column 1 is the name. Empty player rows are
    // written too, so worksheet positions match the sheet's.
    for (int row = 1; row <= season::PlayerRows; ++row) {
        QList<Cell> cells{textCell(rows.cell(row, 1))};
        for (int column = 2; column <= profile.lastColumn(); ++column)
            cells << numberOrText(rows.cell(row, column));
        sheet.rows << cells;
    }
    sheet.widths = widthsOf(sheet.rows);
    return sheet;
}

// A table of the report: the first column names (a player, a category), the others numbers
// where they hold one.
QList<Cell> reportRow(const QStringList &texts)
{
    QList<Cell> row;
    for (qsizetype column = 0; column < texts.size(); ++column)
        row << (column == 0 ? textCell(texts.at(column)) : numberOrText(texts.at(column)));
    return row;
}

Worksheet reportWorksheet(const season::ReportTable &table, bool namesInThirdColumn = false)
{
    const QString name =
        QCoreApplication::translate("Spreadsheet", "Report %1", "a worksheet of the report")
            .arg(table.title);
    Worksheet sheet{worksheetName(name), {headingRow(table.headings)}, {}};
    for (const QStringList &texts : table.rows) {
        QList<Cell> row = reportRow(texts);
        // The leaders name players in the third column as well; reportRow may have made a number
        // of such a name, so the original text is put back.
        if (namesInThirdColumn && row.size() > 2)
            row[2] = textCell(texts.at(2));
        sheet.rows << row;
    }
    if (!table.totalRow.isEmpty())
        sheet.rows << reportRow(table.totalRow);
    // The footnote runs on past its column, as a line of text under a table does.
    sheet.widths = widthsOf(sheet.rows);
    if (!table.footnote.isEmpty())
        sheet.rows << QList<Cell>{} << QList<Cell>{textCell(table.footnote)};
    return sheet;
}

} // namespace

Cell textCell(const QString &text)
{
    if (text.isEmpty())
        return {};
    return {Cell::Kind::Text, text, 0, {}};
}

Cell numberOrText(const QString &text)
{
    static const QString percent = QStringLiteral(" %");
    const bool share = text.endsWith(percent);
    const QString digits = share ? text.chopped(percent.size()) : text;
    if (!season::isPlainNumber(digits))
        return textCell(text);
    const qsizetype point = digits.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(digits.size() - point - 1);
    QString format = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QString();
    if (!share)
        return {Cell::Kind::Number, text, digits.toDouble(), format};
    // A spreadsheet shows a percentage without the blank.
    format = (format.isEmpty() ? QStringLiteral("0") : format) + u'%';
    // The fraction as the nearest number to its decimals: 33.3 % is 0.333, not 0.33299...
    const double fraction = QString::number(digits.toDouble() / 100, 'g', 15).toDouble();
    return {Cell::Kind::Number, digits + u'%', fraction, format};
}

Book teamBook(const season::SeasonInput &input, SheetKind front)
{
    Book book;
    for (const SheetKind kind : AllSheetKinds)
        book.worksheets << sheetWorksheet(kind, input.rows(kind));
    // The slot serves as worksheet index, which holds only while the four sheets come first in the
    // book and in slot order; the report's tables must follow them.
    book.active = int(slotOf(front));
    const season::SeasonReport report = season::seasonReport(input);
    for (const season::ReportTable &table : report.sheets)
        book.worksheets << reportWorksheet(table);
    book.worksheets << reportWorksheet(report.leaders, /*namesInThirdColumn=*/true);
    return book;
}

} // namespace spreadsheet
