/*
 * Pins down how cell text becomes a number and how numbers become cell text. Two rounding rules
 * are in play: counts round halves to the even neighbour, while rates and ratios round halves away
 * from zero. Ratios are checked twice, against tables of chosen cases and, over the range of
 * counts that can be typed, against the model in exactratio. The slots ending in _data supply rows
 * to their namesakes, and no state passes from one test to another.
 */
#include "cellvalue.h"
#include "ratemodel.h"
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
    // Qt Test runs the private slots as tests and pairs them with their _data slots by name alone,
    // so a test and its table must be renamed together. A _data slot is not run as a test itself.
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void countMask_data();
    void countMask();
    void rateMask_data();
    void rateMask();
    void ratioMask_data();
    void ratioMask();
    void ratioMaskOverTheTypedRange();
    void countRatioMask_data();
    void countRatioMask();
    void int32Range_data();
    void int32Range();
};

void CellValueTest::readsLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Text without a leading number reads as 0, not as an error, so an empty cell and a name such
    // as "Smith" give the same value.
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
    // At most one sign is taken; the second one ends the reading before any digit, which leaves 0.
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("rate") << "0.417" << 0.417;
    // Digits are needed on only one side of the point: ".5" and "5." are both numbers, but a lone
    // "." is 0.
    QTest::newRow("no digit before point") << ".5" << 0.5;
    QTest::newRow("signed, no digit before point") << "-.25x" << -0.25;
    QTest::newRow("point without decimals") << "5." << 5.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("second point stops") << "3.2.1" << 3.2;
    // The point is the only decimal separator, so "1,5" stops at the comma and gives 1.
    QTest::newRow("comma stops") << "1,5" << 1.0;
    QTest::newRow("exponent is not read") << "1e5" << 1.0;
    // Unicode classes this character as a decimal digit, so a reader built on QChar::isDigit would
    // accept it. Only the ASCII digits count here.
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

    // A half goes to the even neighbour, so 1.5 and 2.5 both become 2 while 3.5 becomes 4. The
    // rows 2.49 and 2.51 show that anything off the half goes to the nearest whole number.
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
    // The comparison above treats -0.0 and 0.0 as equal, so the sign bit needs its own check.
    // Rounding -0.5 with std::nearbyint, for example, would give -0.0.
    QVERIFY2(!std::signbit(result) || whole < 0, "a rounded zero must not carry a minus sign");
    // The same value taken as cell text must round alike. QString::number keeps six significant
    // digits by default, which is enough for these rows to come through unchanged.
    QCOMPARE(roundedValue(QString::number(value)), whole);
}

void CellValueTest::countMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("plain");

    // The masked form leaves a zero cell blank, while the plain form writes "0".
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
    // Whether the cell is blank is decided after rounding: 0.4 is not zero, but it rounds to 0 and
    // so shows nothing.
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
    // The namespace has to be spelled out, because inside the class the bare name finds the test
    // slot countMask(), which takes no arguments. The other mask tests qualify their calls for the
    // same reason.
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
    // 3/16 is 0.1875, where rounding to even would also give 0.188. It is 1/16, or 0.0625, that
    // tells the rules apart: to even it would be 0.062.
    QTest::newRow("exact half, odd neighbour") << 3.0 / 16.0 << 3 << "0.188";
    QTest::newRow("negative exact half") << -1.0 / 16.0 << 3 << "-0.063";
    // 0.1245 is stored a little below the half, so it is no tie.
    QTest::newRow("just below a half") << 0.1245 << 3 << "0.124";
    // Rounding has to carry through the decimals: 0.9996 is 999.6 thousandths, which becomes 1000
    // and shows as "1.000", not "0.1000".
    QTest::newRow("carry into the whole number") << 0.9996 << 3 << "1.000";
    // The sign depends on the rounded result: -0.0001 has no thousandths left, so no minus is
    // shown.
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

void CellValueTest::ratioMask_data()
{
    // Qt Test checks the type of each value against its column, so the rows need the qint64 casts;
    // a plain literal such as 3 is an int and would be rejected.
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("masked");

    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    // Exact halves that lie below the half as binary numbers: the ratio decides, not the
    // double nearest to it.
    QTest::newRow("3/80") << qint64(3) << qint64(80) << 3 << "0.038";
    QTest::newRow("7/80") << qint64(7) << qint64(80) << 3 << "0.088";
    QTest::newRow("9/80") << qint64(9) << qint64(80) << 3 << "0.113";
    QTest::newRow("63/40, two decimals") << qint64(63) << qint64(40) << 2 << "1.58";
    QTest::newRow("1/16") << qint64(1) << qint64(16) << 3 << "0.063";
    QTest::newRow("just below a half") << qint64(1249) << qint64(10000) << 3 << "0.125";
    QTest::newRow("just below a half, down") << qint64(12449) << qint64(100000) << 3 << "0.124";
    QTest::newRow("two thirds") << qint64(2) << qint64(3) << 3 << "0.667";
    QTest::newRow("one") << qint64(80) << qint64(80) << 3 << "1.000";
    QTest::newRow("zero") << qint64(0) << qint64(7) << 3 << "0.000";
    QTest::newRow("era zero") << qint64(0) << qint64(20) << 2 << "0.00";
    // 1999/2000 is 0.9995, an exact half at the third decimal, so it rounds up and carries into
    // the whole number.
    QTest::newRow("carry into the whole number") << qint64(1999) << qint64(2000) << 3 << "1.000";
    QTest::newRow("era carry") << qint64(99995) << qint64(1000) << 2 << "100.00";
    QTest::newRow("no upper limit") << qint64(8991) << qint64(1) << 2 << "8991.00";
    QTest::newRow("negative half") << qint64(-1) << qint64(16) << 3 << "-0.063";
    // The sign comes from both operands together: one negative gives a minus, and two cancel, as
    // in the next row.
    QTest::newRow("negative denominator") << qint64(1) << qint64(-16) << 3 << "-0.063";
    QTest::newRow("both negative") << qint64(-3) << qint64(-80) << 3 << "0.038";
    QTest::newRow("tiny negative shows no minus") << qint64(-1) << qint64(3000) << 3 << "0.000";
    // A ratio over zero has no value and shows as an empty cell.
    QTest::newRow("zero denominator") << qint64(5) << qint64(0) << 3 << "";
    // With no decimals the point is left out as well. The half goes away from zero, so 5/2 shows 3
    // where rounding a count of 2.5 gives 2.
    QTest::newRow("no decimals") << qint64(5) << qint64(2) << 0 << "3";
    // These extremes rule out plain 64-bit arithmetic: Max times 1000 does not fit, and neither
    // does Min with its sign changed, since its magnitude is one more than Max.
    QTest::newRow("largest over one") << Max << qint64(1) << 3 << "9223372036854775807.000";
    QTest::newRow("smallest over one") << Min << qint64(1) << 2 << "-9223372036854775808.00";
    QTest::newRow("smallest over itself") << Min << Min << 3 << "1.000";
    QTest::newRow("largest over smallest") << Max << Min << 3 << "-1.000";
}

void CellValueTest::ratioMask()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(int, decimals);
    QFETCH(QString, masked);
    QCOMPARE(cellvalue::ratioMask(numerator, denominator, decimals), masked);
}

// The numerators and denominators the sheets form from counts the coach can type: up to
// 9990 (slugging) over up to 2997 (chances). Every exact half among them at either number of
// decimals, where the rounding rule shows, and an even spread of the rest, negatives too. The
// sheets' recalculations are held against the same model over every pair of typed counts.
void CellValueTest::ratioMaskOverTheTypedRange()
{
    // The lambda returns a bool because QVERIFY contains a bare return and so cannot be used
    // inside it. The warning names the failing pair, which QVERIFY alone would not show.
    const auto check = [](qint64 numerator, qint64 denominator, int decimals) {
        const QString masked = cellvalue::ratioMask(numerator, denominator, decimals);
        const QString wanted = exactratio::maskOf(numerator, denominator, decimals);
        if (masked == wanted)
            return true;
        qWarning("%lld/%lld with %d decimals: %s instead of %s", numerator, denominator, decimals,
                 qPrintable(masked), qPrintable(wanted));
        return false;
    };
    int halves = 0;
    for (qint64 denominator = 1; denominator <= 2997; ++denominator) {
        for (qint64 numerator = 0; numerator <= 9990; ++numerator) {
            for (const qint64 scale : {100, 1000}) {
                // An exact half: twice the ratio in units of the last decimal is odd.
                const qint64 doubled = 2 * scale * numerator;
                // For 3/80 at scale 1000, doubled is 6000 and 6000 / 80 is 75, which is odd: the
                // ratio is 37.5 thousandths, an exact half. At scale 100, 600 does not divide by
                // 80, so it is no half. A zero numerator gives the even quotient 0 and is skipped.
                if (doubled % denominator != 0 || (doubled / denominator) % 2 == 0)
                    continue;
                const int decimals = scale == 100 ? 2 : 3;
                QVERIFY(check(numerator, denominator, decimals));
                QVERIFY(check(-numerator, denominator, decimals));
                ++halves;
            }
        }
        // The start moves with the denominator, so neighbouring denominators sample different
        // numerators. With a step of 89 that is about 112 numerators for each, checked as
        // positives at three decimals and as negatives at two.
        for (qint64 numerator = denominator % 89; numerator <= 9990; numerator += 89) {
            QVERIFY(check(numerator, denominator, 3));
            QVERIFY(check(-numerator, denominator, 2));
        }
    }
    // Guards against an empty test: if the search for halves stopped finding them, the checks
    // inside it would pass without having run.
    QVERIFY(halves > 1000);
}

void CellValueTest::countRatioMask_data()
{
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("masked");

    QTest::newRow("exact half") << 3.0 << 80.0 << 3 << "0.038";
    QTest::newRow("era") << 63.0 << 40.0 << 2 << "1.58";
    // 2^53 is the limit up to which a double holds every whole number exactly, so the expected
    // digits are the true quotient.
    QTest::newRow("at 2^53") << 9007199254740992.0 << 2.0 << 3 << "4503599627370496.000";
    QTest::newRow("negative at 2^53") << -9007199254740992.0 << 4.0 << 2 << "-2251799813685248.00";
    // Beyond 2^53 the quotient is the binary one: 2^60 / 3 is 384307168202282325.333...,
    // the double nearest to it a whole number.
    QTest::newRow("beyond 2^53") << 1152921504606846976.0 << 3.0 << 3 << "384307168202282304.000";
    // Neither 10^20 nor the quotient 2.5 * 10^19 fits in a qint64, whose maximum is about 9.22 *
    // 10^18, so such values cannot take the route through 64-bit integers.
    QTest::newRow("pasted 10^20 over 4") << 1e20 << 4.0 << 3 << "25000000000000000000.000";
    QTest::newRow("over a huge denominator") << 7.0 << 1e20 << 3 << "0.000";
}

void CellValueTest::countRatioMask()
{
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(int, decimals);
    QFETCH(QString, masked);
    QCOMPARE(cellvalue::countRatioMask(numerator, denominator, decimals), masked);
}

void CellValueTest::int32Range_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");

    // Both ends of the range belong to it. The conversion to double comes before the + 1 and - 1,
    // because in qint32 those sums would overflow; a double holds 2147483648 and -2147483649
    // exactly.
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
