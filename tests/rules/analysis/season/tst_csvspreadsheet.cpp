#include "csvexport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace season;

namespace {

// One cell of a spreadsheet as LibreOffice saved it.
struct SheetCell {
    QString type;    // office:value-type: "string", "float" ...; empty for an empty cell
    QString value;   // office:value of a number
    QString formula; // table:formula; empty when the cell holds no formula
    QString text;    // what the cell shows
};

// The shown text of a <text:p>, its blanks, tabs and line breaks included.
QString paragraphText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"p") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"s")
            text += QString(qMax(1, xml.attributes().value(QLatin1String("text:c")).toInt()), u' ');
        else if (xml.isStartElement() && xml.name() == u"tab")
            text += u'\t';
        else if (xml.isStartElement() && xml.name() == u"line-break")
            text += u'\n';
        if (xml.atEnd())
            break;
    }
    return text;
}

// The first sheet of a flat OpenDocument spreadsheet (.fods), row by row; repeated cells are
// written out, repeated rows (the empty ones at the end) are not.
QList<QList<SheetCell>> readFlatSpreadsheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<QList<SheetCell>> rows;
    int repeated = 1;
    SheetCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"table")
            break;
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;
        const auto name = xml.name();
        if (xml.isStartElement() && name == u"table-row") {
            rows.append(QList<SheetCell>());
        } else if (xml.isStartElement() && name == u"table-cell") {
            const QXmlStreamAttributes attributes = xml.attributes();
            cell = SheetCell{attributes.value(QLatin1String("office:value-type")).toString(),
                             attributes.value(QLatin1String("office:value")).toString(),
                             attributes.value(QLatin1String("table:formula")).toString(),
                             {}};
            repeated =
                qMax(1, attributes.value(QLatin1String("table:number-columns-repeated")).toInt());
        } else if (xml.isStartElement() && name == u"p") {
            if (!cell.text.isEmpty())
                cell.text += u'\n';
            cell.text += paragraphText(xml);
        } else if (xml.isEndElement() && name == u"table-cell" && !rows.isEmpty()) {
            for (int i = 0; i < repeated && rows.last().size() < 64; ++i)
                rows.last().append(cell);
        }
    }
    return rows;
}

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

    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own, so that it neither meets a running LibreOffice nor leaves one.
    calc.start(soffice,
               {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("-env:UserInstallation=")
                    + QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
                QStringLiteral("fods"), QStringLiteral("--outdir"), folder.path(), csvPath});
    QVERIFY2(calc.waitForFinished(240000), "LibreOffice did not finish within four minutes");
    const QByteArray output = calc.readAll();
    QVERIFY2(calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0, output.constData());

    const QList<QList<SheetCell>> sheet =
        readFlatSpreadsheet(folder.filePath(QStringLiteral("batting.fods")));
    QVERIFY2(sheet.size() > Rows.size(), output.constData());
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
