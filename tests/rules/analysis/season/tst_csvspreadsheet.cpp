#include "csvexport.h"
#include "flatspreadsheet.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace season;
using flatspreadsheet::SheetCell;

namespace {

// A name and the at bats typed beside it, and what the coach sees of them in Calc. Calc
// keeps the apostrophe of a CSV field in sight (typed into a cell it would hide it), so a
// guarded name shows as typed behind an apostrophe; a carriage return becomes the cell's line
// break. Counts, negative ones too, stay numbers.
struct Row {
    QString name;
    QString shownName;
    QString atBats;
    double shownAtBats;
};

const QList<Row> Rows = {
    {"=HYPERLINK(\"http://x.invalid\",\"Click\")", "'=HYPERLINK(\"http://x.invalid\",\"Click\")",
     "-5", -5},
    {"=1+1", "'=1+1", "+3", 3},
    {"+1+2", "'+1+2", "7", 7},
    {"-3+4", "'-3+4", "0", 0},
    {"-5", "'-5", "12", 12},
    {"@SUM(1,2)", "'@SUM(1,2)", "-1", -1},
    {"\t=1+1", "'\t=1+1", "4", 4},
    {"\r=1+1", "'\n=1+1", "5", 5},
    {"Jos\u00e9 N\u00fa\u00f1ez", "Jos\u00e9 N\u00fa\u00f1ez", "6", 6},
    {"O'Neil", "O'Neil", "8", 8},
};

} // namespace

// A sheet's CSV as a coach's spreadsheet reads it: LibreOffice Calc, run headless, opens the
// file with the UTF-8 CSV filter and saves it as a flat OpenDocument file that is read back.
class CsvSpreadsheetTest : public QObject
{
    Q_OBJECT

private slots:
    void calcShowsNamesAsTextAndCountsAsNumbers();
};

void CsvSpreadsheetTest::calcShowsNamesAsTextAndCountsAsNumbers()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (Debian's libreoffice-calc-nogui; scripts/test.sh "
              "installs it)");
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tallyhand-calc-XXXXXX"));
    QVERIFY(folder.isValid());

    SheetRows rows;
    for (const Row &row : Rows)
        rows.rows.append({row.name, row.atBats});
    const QString csvPath = folder.filePath(QStringLiteral("batting.csv"));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(sheetCsv(SheetKind::Batting, rows));
    csv.close();

    const QString failure = flatspreadsheet::convertWithCalc(
        soffice, folder.path(), csvPath, QStringLiteral("fods"), QStringLiteral("CSV:44,34,76,1"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QList<flatspreadsheet::Table> tables =
        flatspreadsheet::readFlatSpreadsheet(folder.filePath(QStringLiteral("batting.fods")));
    QVERIFY(!tables.isEmpty());
    const QList<QList<SheetCell>> &sheet = tables.first().rows;
    QVERIFY(sheet.size() > Rows.size());
    QCOMPARE(sheet.at(0).value(0).text, QStringLiteral("Name"));
    for (qsizetype i = 0; i < Rows.size(); ++i) {
        const Row &row = Rows.at(i);
        const QByteArray what = row.name.toUtf8();
        const SheetCell name = sheet.at(i + 1).value(0);
        QVERIFY2(name.formula.isEmpty(), what.constData());
        QCOMPARE(name.type, QStringLiteral("string"));
        QCOMPARE(name.text, row.shownName);
        const SheetCell atBats = sheet.at(i + 1).value(1);
        QVERIFY2(atBats.formula.isEmpty(), what.constData());
        QCOMPARE(atBats.type, QStringLiteral("float"));
        QCOMPARE(atBats.value.toDouble(), row.shownAtBats);
    }
}

QTEST_GUILESS_MAIN(CsvSpreadsheetTest)
#include "tst_csvspreadsheet.moc"
