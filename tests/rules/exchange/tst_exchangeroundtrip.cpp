/*
 * Takes season sheets out of a workbook through both exports and checks that they come back
 * unchanged. The first test class feeds the CSV export straight back through importInto, once into
 * a new workbook and once into the workbook it came from. The second class writes a single .xlsx
 * in initTestCase, which Qt Test runs before the other tests, and the tests of that file rely on
 * the members filled there. Calc and Python read the file as outside programs, and a test that
 * needs one of them is skipped where it is not installed.
 */
#include "csvexport.h"
#include "exchangeteam.h"
#include "flatspreadsheet.h"
#include "history.h"
#include "importplan.h"
#include "spreadsheetbook.h"
#include "testfiles.h"
#include "testregistry.h"
#include "workbookinput.h"
#include "xlsxfile.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using flatspreadsheet::SheetCell;

namespace {

// Imports a file's bytes into the workbook, as its sheet, replacing the counts.
void importInto(Workbook &book, const QByteArray &bytes, SheetKind kind)
{
    // A failed check returns from this helper, not from the test that called it, so the caller's
    // own comparison still runs afterwards.
    const statsfile::ReadResult read = statsfile::readStatsText(bytes);
    QVERIFY2(read.ok(), qPrintable(read.refusal.value_or(QString())));
    // The plan takes in the one sheet asked for. With the last choice false a refused cell makes
    // canImport() false, so an export the importer cannot take in full fails here and loses no
    // cell quietly.
    const statsimport::ImportPlan plan(read.file, statsimport::sheetsOf(book),
                                       {statsimport::Counts::Replace, kind, false});
    QVERIFY2(plan.canImport(), qPrintable(plan.whyNot()));
    QCOMPARE(statsimport::ImportStats(book, plan), std::nullopt);
}

// Shared by the _data slots of both classes: one data row per sheet kind, tagged with the sheet's
// caption, which the tests fetch as "kind".
void addSheets()
{
    QTest::addColumn<SheetKind>("kind");
    for (const SheetKind kind : AllSheetKinds)
        QTest::newRow(qPrintable(sheetProfile(kind).caption)) << kind;
}

// Gives the path of soffice, or an empty string when it is not found. The skipping is left to the
// callers, because QSKIP returns just from the function it is written in.
QString sofficeOrSkip()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// What Calc shows of a cell of ours.
void compareCell(const spreadsheet::Cell &ours, const SheetCell &calc, const QByteArray &where)
{
    // Holds for all kinds of cell: a text such as "=1+1" has to arrive as text, not as something
    // Calc works out.
    QVERIFY2(calc.formula.isEmpty(), where.constData());
    switch (ours.kind) {
    case spreadsheet::Cell::Kind::Empty: QVERIFY2(calc.type.isEmpty(), where.constData()); break;
    case spreadsheet::Cell::Kind::Text:
        QVERIFY2(calc.type == u"string", where.constData());
        QVERIFY2(calc.text == ours.text, (where + " " + calc.text.toUtf8()).constData());
        break;
    case spreadsheet::Cell::Kind::Number:
        // Calc gives a number with a percent format the type "percentage", so a share cell is as
        // much a number as a rate.
        QVERIFY2(calc.type == u"float" || calc.type == u"percentage", where.constData());
        // Compared with ==, not within a tolerance: the number has to come through the file as the
        // very same double.
        QVERIFY2(calc.value.toDouble() == ours.number,
                 (where + " " + calc.value.toUtf8()).constData());
        // The text depends on the cell's number format as well as its number: 0.3 without "0.000"
        // would not show as 0.300.
        QVERIFY2(calc.text == ours.text, (where + " " + calc.text.toUtf8()).constData());
        break;
    }
}

} // namespace

// Every sheet out and back in: through Tallyhand's own CSV export, and through the
// spreadsheet export as LibreOffice Calc reads it and saves each worksheet as CSV. Each time
// the sheet comes back cell for cell, the empty row between players included.
class ExchangeRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void throughTheCsvExport_data() { addSheets(); }
    void throughTheCsvExport();
    void intoTheSameSheetChangesNothing();
};

void ExchangeRoundTripTest::throughTheCsvExport()
{
    QFETCH(SheetKind, kind);
    Workbook book;
    exchangeteam::fill(book, kind);
    const QByteArray csv = season::sheetCsv(kind, season::seasonInput(book).rows(kind));
    // A new workbook, so whatever the comparison finds in it can have come from the CSV alone.
    Workbook again;
    importInto(again, csv, kind);
    QCOMPARE(exchangeteam::rowsOf(again, kind), exchangeteam::rowsOf(book, kind));
}

void ExchangeRoundTripTest::intoTheSameSheetChangesNothing()
{
    Workbook book;
    exchangeteam::fillAll(book);
    // Counted after the filling, so that steps the filling may have made are not taken for steps
    // of the imports.
    const int steps = book.history().count();
    for (const SheetKind kind : AllSheetKinds) {
        // Taken before the import, since importInto writes into the same workbook the export was
        // made from.
        const QList<QStringList> before = exchangeteam::rowsOf(book, kind);
        importInto(book, season::sheetCsv(kind, season::seasonInput(book).rows(kind)), kind);
        QCOMPARE(exchangeteam::rowsOf(book, kind), before);
    }
    QCOMPARE(book.history().count(), steps); // nothing changed, so no step
}

// The spreadsheet export as a coach's spreadsheet opens it: LibreOffice Calc, headless, reads
// the .xlsx and saves it as a flat OpenDocument file and as one CSV file per worksheet.
class SpreadsheetExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsAsTheSheetsShowThem_data();
    void cellsAsTheSheetsShowThem();
    void calcReadsEveryCellBack();
    void headingsFrozenAndColumnsWideEnough();
    void everySheetComesBackThroughCalc_data() { addSheets(); }
    void everySheetComesBackThroughCalc();

private:
    // QTemporaryDir replaces the X's with characters that make the name unique, and removes the
    // folder with its contents when the test object goes.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/tallyhand-xlsx-XXXXXX")};
    // The source of the export, kept so that everySheetComesBackThroughCalc can compare its rows
    // with what Calc hands back.
    Workbook book_;
    // The cells as they were handed to the .xlsx writer: the expected side when Calc's cells, the
    // panes and the column widths are checked.
    spreadsheet::Book spreadsheet_;
    QString xlsxPath_;
};

// Fills the members the later tests share. If a check fails here, Qt Test runs none of the class's
// test functions, so they need not ask whether the file exists.
void SpreadsheetExportTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    exchangeteam::fillAll(book_);
    book_.setTeamName(QStringLiteral("tigers"));
    spreadsheet_ = spreadsheet::teamBook(season::seasonInput(book_), SheetKind::Pitching);
    const auto bytes = xlsxfile::xlsxBytes(spreadsheet_);
    // xlsxBytes gives either the bytes or a QString with the reason. The pointer looks into the
    // local bytes, which therefore has to outlive it.
    const QByteArray *xlsx = std::get_if<QByteArray>(&bytes);
    if (!xlsx)
        QFAIL(qPrintable(std::get<QString>(bytes)));
    // An .xlsx file is a zip archive, and those begin with the letters PK.
    QVERIFY(xlsx->startsWith("PK"));
    xlsxPath_ = folder_.filePath(QStringLiteral("tigers.xlsx"));
    QVERIFY(testfiles::writeFile(xlsxPath_, *xlsx));
}

void SpreadsheetExportTest::cellsAsTheSheetsShowThem_data()
{
    using Kind = spreadsheet::Cell::Kind;
    // The kind travels as an int, so the test has to fetch an int and convert the cell's kind
    // before comparing.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("format");
    // The format keeps the decimals that the number alone loses: 0.3 under "0.000" shows as 0.300
    // again.
    QTest::newRow("a rate") << "0.300" << int(Kind::Number) << 0.3 << "0.000";
    QTest::newRow("an earned run average") << "13.50" << int(Kind::Number) << 13.5 << "0.00";
    QTest::newRow("a count") << "12" << int(Kind::Number) << 12.0 << "";
    QTest::newRow("a negative count") << "-5" << int(Kind::Number) << -5.0 << "";
    // A percent format shows a number times 100, so 12.5 % has to be stored as 0.125.
    QTest::newRow("a share") << "12.5 %" << int(Kind::Number) << 0.125 << "0.0%";
    // The number comes from the text shown, so 33.3 % is 0.333 and not an exact third.
    QTest::newRow("a share of a third") << "33.3 %" << int(Kind::Number) << 0.333 << "0.0%";
    QTest::newRow("won and lost") << "5\u20133" << int(Kind::Text) << 0.0 << "";
    QTest::newRow("a formula") << "=1+1" << int(Kind::Text) << 0.0 << "";
    QTest::newRow("empty") << "" << int(Kind::Empty) << 0.0 << "";
}

void SpreadsheetExportTest::cellsAsTheSheetsShowThem()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, number);
    QFETCH(QString, format);
    const spreadsheet::Cell cell = spreadsheet::numberOrText(text);
    QCOMPARE(int(cell.kind), kind);
    // QCOMPARE allows doubles a tiny relative difference, unlike the == in compareCell.
    QCOMPARE(cell.number, number);
    QCOMPARE(cell.format, format);
    // textCell does not look for numbers: "12" becomes a number through numberOrText but stays
    // text here. Empty text gives an empty cell either way.
    QCOMPARE(spreadsheet::textCell(text).kind,
             text.isEmpty() ? spreadsheet::Cell::Kind::Empty : spreadsheet::Cell::Kind::Text);
}

void SpreadsheetExportTest::calcReadsEveryCellBack()
{
    const QString soffice = sofficeOrSkip();
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (Debian's libreoffice-calc-nogui; scripts/test.sh "
              "installs it)");
    const QString failure = flatspreadsheet::convertWithCalc(soffice, folder_.path(), xlsxPath_,
                                                             QStringLiteral("fods"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Calc names its output after the input, so tigers.xlsx becomes tigers.fods in the same
    // folder.
    const QList<flatspreadsheet::Table> tables =
        flatspreadsheet::readFlatSpreadsheet(folder_.filePath(QStringLiteral("tigers.fods")));
    // Has to come before the loop, which uses the same index for both lists.
    QCOMPARE(tables.size(), spreadsheet_.worksheets.size());
    for (qsizetype sheet = 0; sheet < tables.size(); ++sheet) {
        const spreadsheet::Worksheet &ours = spreadsheet_.worksheets.at(sheet);
        const flatspreadsheet::Table &calc = tables.at(sheet);
        QCOMPARE(calc.name, ours.name);
        // Headings have to be bold. Cells without a type hold nothing and are passed over.
        for (const SheetCell &heading : calc.rows.value(0))
            if (!heading.type.isEmpty())
                QVERIFY2(heading.bold, qPrintable(ours.name + u' ' + heading.text));
        // The first cell below the headings is plain, which shows that bold does not run on into
        // the players.
        QVERIFY(!calc.rows.value(1).value(0).bold);
        // Goes by the rows we wrote. Where Calc's table is shorter, value() gives a default
        // SheetCell, which passes for an empty cell and fails for one that holds something.
        for (qsizetype row = 0; row < ours.rows.size(); ++row)
            for (qsizetype column = 0; column < ours.rows.at(row).size(); ++column)
                compareCell(ours.rows.at(row).at(column), calc.rows.value(row).value(column),
                            QStringLiteral("%1 row %2 column %3")
                                .arg(ours.name)
                                .arg(row + 1)
                                .arg(column + 1)
                                .toUtf8());
    }
    // The names as typed, and a rate as the number it is, shown as the sheet shows it.
    const QList<QList<SheetCell>> &batting = tables.at(0).rows;
    // Row 0 holds the headings, so the players begin at index 1.
    QCOMPARE(batting.at(1).at(0).text, QStringLiteral("Jos\u00e9 N\u00fa\u00f1ez"));
    QCOMPARE(batting.at(2).at(0).text, QStringLiteral("Lou, \"Iron Horse\""));
    QCOMPARE(batting.at(4).at(0).text, QStringLiteral("=HYPERLINK(\"x\")"));
    QCOMPARE(batting.at(6).at(0).type, QStringLiteral("string"));
    const SheetCell average = tables.at(3).rows.at(5).at(3); // 3 stolen, 7 caught
    QCOMPARE(average.type, QStringLiteral("float"));
    // 3 stolen out of 3 + 7 attempts is 0.3, stored as a number and shown with three decimals.
    QCOMPARE(average.value.toDouble(), 0.3);
    QCOMPARE(average.text, QStringLiteral("0.300"));
}

// Looked at in the file itself, with Python's zipfile: LibreOffice keeps no view settings when
// it converts a file headless.
void SpreadsheetExportTest::headingsFrozenAndColumnsWideEnough()
{
    // The script prints one line per worksheet: its pane tags, a space, then the column widths
    // joined by "|". A width is found as the third quoted value of a col tag, so the writer has to
    // keep width as the third attribute. Python's range leaves out its end, hence the worksheet
    // count plus one: 4 worksheets need range(1,5).
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QProcess run;
    run.start(python, {QStringLiteral("-c"),
                       QStringLiteral("import re,sys,zipfile\n"
                                      "z=zipfile.ZipFile(sys.argv[1])\n"
                                      "for i in range(1,%1):\n"
                                      "  s=z.read('xl/worksheets/sheet%d.xml'%i).decode()\n"
                                      "  print(' '.join(re.findall(r'<pane [^>]*>',s)),"
                                      "'|'.join(c.split('\"')[5] for c in "
                                      "re.findall(r'<col [^>]*>',s)))")
                           .arg(spreadsheet_.worksheets.size() + 1),
                       xlsxPath_});
    QVERIFY(run.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // A script that stops early prints fewer lines, and that shows here.
    QCOMPARE(lines.size(), spreadsheet_.worksheets.size());
    for (qsizetype sheet = 0; sheet < lines.size(); ++sheet) {
        const spreadsheet::Worksheet &ours = spreadsheet_.worksheets.at(sheet);
        const QString &line = lines.at(sheet);
        // One row is split off and frozen, and the part that scrolls begins at A2.
        QVERIFY2(line.startsWith(QStringLiteral(
                     "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
                     "state=\"frozen\"/> ")),
                 qPrintable(line));
        // The pane tag has spaces of its own, so the widths are taken from behind the last one.
        const QStringList widths = line.section(u' ', -1).split(u'|');
        for (qsizetype column = 0; column < widths.size(); ++column) {
            qsizetype widest = 0;
            // A row may be shorter than the headings. A row of one cell under several headings is
            // left out, so its text does not count towards the width of the first column.
            for (const QList<spreadsheet::Cell> &row : ours.rows)
                if (row.size() > column && !(row.size() == 1 && ours.rows.first().size() > 1))
                    widest = std::max(widest, row.at(column).text.size());
            // Strictly wider: a column whose longest text has 23 characters needs a width above
            // 23.
            QVERIFY2(widths.at(column).toDouble() > double(widest),
                     qPrintable(QStringLiteral("%1 column %2: %3 for %4 characters")
                                    .arg(ours.name)
                                    .arg(column + 1)
                                    .arg(widths.at(column))
                                    .arg(widest)));
        }
    }
}

// The last value of the filter options picks the worksheet, counted from 1, so slot 0 asks for
// worksheet 1. The worksheets therefore have to stand in the order of slotOf.
void SpreadsheetExportTest::everySheetComesBackThroughCalc()
{
    QFETCH(SheetKind, kind);
    const QString soffice = sofficeOrSkip();
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (Debian's libreoffice-calc-nogui; scripts/test.sh "
              "installs it)");
    // A folder for each sheet kind, so that the search for *.csv below cannot find the output of
    // another data row.
    const QString csvFolder = folder_.filePath(QStringLiteral("csv-%1").arg(slotOf(kind)));
    QVERIFY(QDir().mkpath(csvFolder));
    // Each worksheet to a file of its own, the cells as shown, UTF-8.
    const QString failure = flatspreadsheet::convertWithCalc(
        soffice, csvFolder, xlsxPath_,
        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,"
                       "false,%1")
            .arg(slotOf(kind) + 1));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The file is looked up, not named here, as Calc chooses the name. The count of 1 also makes
    // first() valid.
    const QStringList written = QDir(csvFolder).entryList({QStringLiteral("*.csv")});
    QCOMPARE(written.size(), 1);
    Workbook again;
    importInto(again, testfiles::readFile(csvFolder + u'/' + written.first()), kind);
    QCOMPARE(exchangeteam::rowsOf(again, kind), exchangeteam::rowsOf(book_, kind));
}

// The Q_OBJECT classes are defined in this .cpp, so the moc output has to be included below them.
TALLYHAND_TEST(ExchangeRoundTripTest)
TALLYHAND_TEST(SpreadsheetExportTest)
#include "tst_exchangeroundtrip.moc"
