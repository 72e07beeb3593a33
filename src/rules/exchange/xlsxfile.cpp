#include "xlsxfile.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <optional>
#include <utility>

#include <xlsxwriter.h>

namespace xlsxfile {

namespace {

using spreadsheet::Cell;

// The workbook libxlsxwriter builds in memory and writes out when closed; closed here at the
// latest, so that nothing it holds is left behind on an early return.
class XlsxBook
{
public:
    XlsxBook(const QByteArray &path, const QByteArray &temporaryFolder)
        : temporaryFolder_(temporaryFolder)
    {
        lxw_workbook_options options{};
        options.tmpdir = temporaryFolder_.data();
        book_ = workbook_new_opt(path.constData(), &options);
    }
    ~XlsxBook()
    {
        if (book_)
            workbook_close(book_);
    }
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    bool isOpen() const { return book_ != nullptr; }

    lxw_worksheet *addWorksheet(const QString &name)
    {
        return workbook_add_worksheet(book_, name.isEmpty() ? nullptr : name.toUtf8().constData());
    }

    // A heading: bold, over a column of numbers on the right as they are.
    lxw_format *heading(bool overNumbers)
    {
        lxw_format *&made = overNumbers ? numberHeading_ : textHeading_;
        if (!made) {
            made = workbook_add_format(book_);
            format_set_bold(made);
            if (overNumbers)
                format_set_align(made, LXW_ALIGN_RIGHT);
        }
        return made;
    }

    // One format per number format, made when first needed; none for a whole number.
    lxw_format *numberFormat(const QString &format)
    {
        if (format.isEmpty())
            return nullptr;
        lxw_format *&made = numberFormats_[format];
        if (!made) {
            made = workbook_add_format(book_);
            format_set_num_format(made, format.toUtf8().constData());
        }
        return made;
    }

    // Writes the file; nothing when it was written, else the library's reason.
    std::optional<QString> close()
    {
        const lxw_error error = workbook_close(std::exchange(book_, nullptr));
        if (error == LXW_NO_ERROR)
            return std::nullopt;
        return QString::fromUtf8(lxw_strerror(error));
    }

private:
    QByteArray temporaryFolder_;
    lxw_workbook *book_ = nullptr;
    lxw_format *textHeading_ = nullptr;
    lxw_format *numberHeading_ = nullptr;
    QHash<QString, lxw_format *> numberFormats_;
};

// Whether the column's first cell below the headings that holds anything holds a number.
bool holdsNumbers(const spreadsheet::Worksheet &worksheet, qsizetype column)
{
    for (qsizetype row = 1; row < worksheet.rows.size(); ++row) {
        const Cell cell = worksheet.rows.at(row).value(column);
        if (cell.kind != Cell::Kind::Empty)
            return cell.kind == Cell::Kind::Number;
    }
    return false;
}

void writeCell(XlsxBook &book, lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column,
               const Cell &cell, lxw_format *format)
{
    switch (cell.kind) {
    case Cell::Kind::Empty: break;
    case Cell::Kind::Text:
        worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), format);
        break;
    case Cell::Kind::Number:
        worksheet_write_number(sheet, row, column, cell.number, book.numberFormat(cell.format));
        break;
    }
}

void writeWorksheet(XlsxBook &book, const spreadsheet::Worksheet &worksheet, bool active)
{
    lxw_worksheet *sheet = book.addWorksheet(worksheet.name);
    if (!sheet)
        return;
    for (qsizetype row = 0; row < worksheet.rows.size(); ++row) {
        const QList<Cell> &cells = worksheet.rows.at(row);
        for (qsizetype column = 0; column < cells.size(); ++column)
            writeCell(book, sheet, lxw_row_t(row), lxw_col_t(column), cells.at(column),
                      row == 0 ? book.heading(holdsNumbers(worksheet, column)) : nullptr);
    }
    for (qsizetype column = 0; column < worksheet.widths.size(); ++column)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column),
                             double(worksheet.widths.at(column)), nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    if (active)
        worksheet_activate(sheet);
}

} // namespace

std::variant<QByteArray, QString> xlsxBytes(const spreadsheet::Book &book)
{
    // The library writes a file by name: it goes to a folder of its own, and its bytes are
    // handed on, so that the caller writes the real file whole.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    {
        XlsxBook xlsx(QFile::encodeName(path), QFile::encodeName(folder.path()));
        if (!xlsx.isOpen())
            return QStringLiteral("the workbook could not be made");
        for (qsizetype i = 0; i < book.worksheets.size(); ++i)
            writeWorksheet(xlsx, book.worksheets.at(i), i == book.active);
        if (const std::optional<QString> failure = xlsx.close())
            return *failure;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return file.readAll();
}

} // namespace xlsxfile
