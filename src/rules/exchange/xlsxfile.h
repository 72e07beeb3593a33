#pragma once

#include "spreadsheetbook.h"

#include <QByteArray>
#include <QString>

#include <variant>

// A spreadsheet book as an Office Open XML workbook (.xlsx), written by libxlsxwriter: the
// one place the program meets that library. Each worksheet's first row is its headings, bold
// and frozen in place; numbers are numbers in their formats, texts are texts (a text that
// begins with "=" is never a formula).
namespace xlsxfile {

// The file's bytes, or why they could not be made.
std::variant<QByteArray, QString> xlsxBytes(const spreadsheet::Book &book);

} // namespace xlsxfile
