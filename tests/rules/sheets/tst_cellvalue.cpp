#include "cellvalue.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace cellvalue;

// Reading a cell as a number, rounding it and writing numbers back through the masks.
class CellValueTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void countMask_data();
    void countMask();
    void rateMask_data();
    void rateMask();
    void int32Range_data();
    void int32Range();
};

void CellValueTest::readsLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("plain") << "123" << 123.0;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("trailing letter") << "12x" << 12.0;
    QTest::newRow("trailing blank and digits") << "12 34" << 12.0;
    QTest::newRow("name") << "Smith" << 0.0;
    QTest::newRow("name after number") << "12 Smith" << 12.0;
    QTest::newRow("letter first") << "x12" << 0.0;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("sign alone") << "+" << 0.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("rate") << "0.417" << 0.417;
    QTest::newRow("no digit before point") << ".5" << 0.5;
    QTest::newRow("signed, no digit before point") << "-.25x" << -0.25;
    QTest::newRow("point without decimals") << "5." << 5.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("second point stops") << "3.2.1" << 3.2;
    QTest::newRow("comma stops") << "1,5" << 1.0;
    QTest::newRow("exponent is not read") << "1e5" << 1.0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << 0.0;
}

void CellValueTest::readsLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(cellValue(text), value);
}

void CellValueTest::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("whole");

    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("2.49") << 2.49 << 2.0;
    QTest::newRow("2.51") << 2.51 << 3.0;
    QTest::newRow("-0.5 is plain zero") << -0.5 << 0.0;
}

void CellValueTest::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, whole);
    const double result = rounded(value);
    QCOMPARE(result, whole);
    QVERIFY2(!std::signbit(result) || whole < 0, "a rounded zero must not carry a minus sign");
    QCOMPARE(roundedValue(QString::number(value)), whole);
}

void CellValueTest::countMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("plain");

    QTest::newRow("zero is empty") << 0.0 << ""
                                   << "0";
    QTest::newRow("one digit") << 7.0 << "7"
                               << "7";
    QTest::newRow("three digits") << 999.0 << "999"
                                  << "999";
    QTest::newRow("beyond the typed range") << 1003.0 << "1003"
                                            << "1003";
    QTest::newRow("negative") << -3.0 << "-3"
                              << "-3";
    QTest::newRow("half rounds to even, down") << 2.5 << "2"
                                               << "2";
    QTest::newRow("half rounds to even, up") << 3.5 << "4"
                                             << "4";
    QTest::newRow("small fraction is zero") << 0.4 << ""
                                            << "0";
    QTest::newRow("largest 32-bit") << 2147483647.0 << "2147483647"
                                    << "2147483647";
}

void CellValueTest::countMask()
{
    QFETCH(double, value);
    QFETCH(QString, masked);
    QFETCH(QString, plain);
    QCOMPARE(cellvalue::countMask(value), masked);
    QCOMPARE(plainNumber(value), plain);
}

void CellValueTest::rateMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("masked");

    QTest::newRow("quarter") << 0.25 << 3 << "0.250";
    QTest::newRow("one") << 1.0 << 3 << "1.000";
    QTest::newRow("zero") << 0.0 << 3 << "0.000";
    QTest::newRow("two thirds") << 2.0 / 3.0 << 3 << "0.667";
    QTest::newRow("four") << 4.0 << 3 << "4.000";
    // 1/16 is exactly half-way at the third decimal: away from zero.
    QTest::newRow("exact half up") << 1.0 / 16.0 << 3 << "0.063";
    QTest::newRow("exact half, odd neighbour") << 3.0 / 16.0 << 3 << "0.188";
    QTest::newRow("negative exact half") << -1.0 / 16.0 << 3 << "-0.063";
    // 0.1245 is stored a little below the half, so it is no tie.
    QTest::newRow("just below a half") << 0.1245 << 3 << "0.124";
    QTest::newRow("carry into the whole number") << 0.9996 << 3 << "1.000";
    QTest::newRow("tiny negative shows no minus") << -0.0001 << 3 << "0.000";
    QTest::newRow("era") << 27.0 / 7.0 << 2 << "3.86";
    QTest::newRow("era exact half") << 0.125 << 2 << "0.13";
    QTest::newRow("era carry") << 99.99609375 << 2 << "100.00";
    QTest::newRow("era large") << 8991.0 << 2 << "8991.00";
    QTest::newRow("era zero") << 0.0 << 2 << "0.00";
}

void CellValueTest::rateMask()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, masked);
    QCOMPARE(cellvalue::rateMask(value, decimals), masked);
}

void CellValueTest::int32Range_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");

    QTest::newRow("max") << double(std::numeric_limits<qint32>::max()) << true;
    QTest::newRow("max + 1") << double(std::numeric_limits<qint32>::max()) + 1 << false;
    QTest::newRow("min") << double(std::numeric_limits<qint32>::min()) << true;
    QTest::newRow("min - 1") << double(std::numeric_limits<qint32>::min()) - 1 << false;
    QTest::newRow("zero") << 0.0 << true;
}

void CellValueTest::int32Range()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QCOMPARE(fitsInt32(value), fits);
}

TALLYHAND_TEST(CellValueTest)
#include "tst_cellvalue.moc"
