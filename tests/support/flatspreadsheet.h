#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What LibreOffice Calc made of a file: the tests have it convert a file headless and read the
// flat OpenDocument spreadsheet (.fods) it saved.
namespace flatspreadsheet {

// One cell as LibreOffice saved it.
struct SheetCell {
    QString type;    // office:value-type: "string", "float" ...; empty for an empty cell
    QString value;   // office:value of a number
    QString formula; // table:formula; empty when the cell holds no formula
    QString text;    // what the cell shows
    bool bold = false;
};

// One table (worksheet), row by row; repeated cells are written out, repeated rows (the empty
// ones at the end) are not.
struct Table {
    QString name;
    QList<QList<SheetCell>> rows;
};

QList<Table> readFlatSpreadsheet(const QString &path);

// Runs LibreOffice headless on a file, in a profile of its own inside `folder` so that it
// neither meets a running LibreOffice nor leaves one: `--convert-to <to>` into `folder`, with
// the input filter given where one is. The program's output on failure; empty when it worked.
QString convertWithCalc(const QString &soffice, const QString &folder, const QString &file,
                        const QString &to, const QString &inputFilter = {});

} // namespace flatspreadsheet
