/*
 * Feeds literal texts to the csv reader and checks what comes back: the delimiter, the fields of
 * each record, the line a record starts on, and the problem reported for a quote left open. Two of
 * the tests take their texts from tables of rows, while the line-number test carries its own.
 * Nothing is shared between the tests, so a new case is normally just one more row.
 */
#include "csvreader.h"
#include "testregistry.h"

#include <QTest>

namespace {

// Drops the line numbers, so that a whole table can be compared with a literal list in one
// QCOMPARE.
QList<QStringList> fieldsOf(const csv::Table &table)
{
    QList<QStringList> fields;
    for (const csv::Record &record : table.records)
        fields << record.fields;
    return fields;
}

} // namespace

// Comma-, semicolon- and tab-separated text as spreadsheets write it: the delimiter found from
// the text, quoted fields holding delimiters, quotes and line breaks, and the line each record
// starts on.
class CsvReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by the _data suffix and runs it once per row; rename both
    // together.
    void readsRecords_data();
    void readsRecords();
    void recordsKeepTheirLines();
    void openQuoteNamesItsLine_data();
    void openQuoteNamesItsLine();
};

void CsvReaderTest::readsRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::newRow("commas") << "Name,AB,H\r\nAnn,3,1\r\n"
                            << "," << QList<QStringList>{{"Name", "AB", "H"}, {"Ann", "3", "1"}};
    QTest::newRow("semicolons with decimal commas")
        << "Name;AB;AVG\nAnn;3;0,333\nBea;4;0,250\n"
        << ";"
        << QList<QStringList>{{"Name", "AB", "AVG"}, {"Ann", "3", "0,333"}, {"Bea", "4", "0,250"}};
    QTest::newRow("tabs with commas in names")
        << "Name\tAB\nRuth, Babe\t40\nLee, Ann\t5"
        << "\t" << QList<QStringList>{{"Name", "AB"}, {"Ruth, Babe", "40"}, {"Lee, Ann", "5"}};
    QTest::newRow("quoted delimiter, doubled quotes, line break")
        << "Name,AB\r\n\"Lou, \"\"Iron Horse\"\"\",35\r\n\"two\nlines\",1\r\n"
        << ","
        << QList<QStringList>{{"Name", "AB"}, {"Lou, \"Iron Horse\"", "35"}, {"two\nlines", "1"}};
    QTest::newRow("a CR alone ends a record")
        << "Name,AB\rAnn,3\r"
        << "," << QList<QStringList>{{"Name", "AB"}, {"Ann", "3"}};
    // Two commas make three empty fields, but an empty line is still a record, holding one empty
    // field.
    QTest::newRow("empty fields and an empty line")
        << "Name,AB,H\n,,\n\nAnn,,1"
        << "," << QList<QStringList>{{"Name", "AB", "H"}, {"", "", ""}, {""}, {"Ann", "", "1"}};
    QTest::newRow("a quote inside a field is a character")
        << "Name,AB\nO\"Neil,2\n"
        << "," << QList<QStringList>{{"Name", "AB"}, {"O\"Neil", "2"}};
    QTest::newRow("one column") << "Name\nAnn\n"
                                << "," << QList<QStringList>{{"Name"}, {"Ann"}};
}

void CsvReaderTest::readsRecords()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QList<QStringList>, records);
    QCOMPARE(csv::findDelimiter(text), delimiter.at(0));
    const csv::ReadResult read = csv::readTable(text);
    QVERIFY(read.ok());
    QCOMPARE(read.table.delimiter, delimiter.at(0));
    QCOMPARE(fieldsOf(read.table), records);
}

void CsvReaderTest::recordsKeepTheirLines()
{
    const csv::ReadResult read =
        csv::readTable(QStringLiteral("Name,Note\r\n\"Ann\",\"a\r\nb\r\nc\"\r\n\r\nBea,x\r\n"));
    QVERIFY(read.ok());
    QList<int> lines;
    for (const csv::Record &record : read.table.records)
        lines << record.line;
    QCOMPARE(lines, (QList<int>{1, 2, 5, 6}));
    QVERIFY(read.table.records.at(2).isBlank());
}

void CsvReaderTest::openQuoteNamesItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("last field") << "Name,AB\nAnn,3\n\"Bea,4\n" << 3;
    QTest::newRow("after a field with a line break") << "Name\n\"a\nb\"\nc\n\"d\n" << 5;
    QTest::newRow("first line") << "\"Name,AB" << 1;
}

void CsvReaderTest::openQuoteNamesItsLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const csv::ReadResult read = csv::readTable(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.problem->line, line);
    // Records read before the open quote, such as Ann's in the first row, must not be handed over
    // as a partial table.
    QVERIFY(read.table.records.isEmpty());
    QVERIFY2(read.problem->describe().contains(QString::number(line)),
             qPrintable(read.problem->describe()));
}

TALLYHAND_TEST(CsvReaderTest)
#include "tst_csvreader.moc"
