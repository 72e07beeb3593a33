/*
 * Checks fractions that are kept as whole numbers and rounded only when written as text.
 * ExactRatio::of makes a fraction or no value, sumOf and differenceOf combine two of them, and
 * fixedText and percentText do the rounding. Ordering is tested apart from the text, as two
 * fractions that show the same digits may still differ. Most tables hold numerators and
 * denominators, and ratio() turns these into the optional values the functions take.
 */
#include "exactratio.h"

#include <QTest>

#include <optional>

using season::ExactRatio;
using season::Wide;

// QTest's addColumn and QFETCH need a registered type, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::optional<ExactRatio>)

namespace {

// Keeps the optional result, so a table can pass on a missing value as readily as a fraction.
std::optional<ExactRatio> ratio(long long n, long long d)
{
    return ExactRatio::of(n, d);
}

// 10^exponent as a wide number.
Wide tenTo(int exponent)
{
    // Starts at 1, so an exponent of zero or below gives 1. Multiplying whole numbers keeps every
    // digit, which a power taken in double would not at 10^30.
    Wide value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

} // namespace

// Exact fractions: their rounding to the report's masks and their order.
class ExactRatioTest : public QObject
{
    Q_OBJECT

private slots:
    void noValueWithoutPositiveDenominator();
    void fixedRoundsHalfAwayFromZero_data();
    void fixedRoundsHalfAwayFromZero();
    void percent_data();
    void percent();
    void sumsAndDifferencesStayExact_data();
    void sumsAndDifferencesStayExact();
    void ordersExactly_data();
    void ordersExactly();
    void wholeText_data();
    void wholeText();
};

// A denominator of zero or below gives no value, even for 0/0. A missing value shows as empty text
// and makes a sum or difference missing too, whichever side it is on.
void ExactRatioTest::noValueWithoutPositiveDenominator()
{
    QVERIFY(!ExactRatio::of(3, 0));
    QVERIFY(!ExactRatio::of(3, -4));
    QVERIFY(!ExactRatio::of(0, 0));
    QCOMPARE(season::fixedText(ExactRatio::of(1, 0), 3), QString());
    QCOMPARE(season::percentText(ExactRatio::of(1, 0)), QString());
    QVERIFY(!season::sumOf(ratio(1, 2), std::nullopt));
    QVERIFY(!season::differenceOf(std::nullopt, ratio(1, 2)));
    // A zero numerator is a real value: 0/5 shows "0.000", not the empty text of a missing one.
    QVERIFY(ExactRatio::of(0, 5));
    QCOMPARE(season::fixedText(ExactRatio::of(0, 5), 3), QStringLiteral("0.000"));
}

void ExactRatioTest::fixedRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<qlonglong>("numerator");
    QTest::addColumn<qlonglong>("denominator");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("3/80 is 0.0375") << 3LL << 80LL << 3 << "0.038";
    QTest::newRow("-3/80") << -3LL << 80LL << 3 << "-0.038";
    // 0.0625 lies exactly between 0.062 and 0.063. Rounding halves to the even digit would give
    // 0.062, so this row and 5/16 tell the two rules apart, while 3/80 gives 0.038 under both.
    QTest::newRow("1/16 is 0.0625") << 1LL << 16LL << 3 << "0.063";
    QTest::newRow("5/16 is 0.3125") << 5LL << 16LL << 3 << "0.313";
    QTest::newRow("1/2000 is 0.0005") << 1LL << 2000LL << 3 << "0.001";
    QTest::newRow("-1/2000") << -1LL << 2000LL << 3 << "-0.001";
    // 0.0004999 is less than half of the last place, so it must fall to zero, where 1/2000 just
    // above rises to 0.001.
    QTest::newRow("just below a half") << 4999LL << 10000000LL << 3 << "0.000";
    // -0.0004 rounds to zero, and the sign has to go with the digits. It can be settled only after
    // rounding, since -1/2000 keeps its minus.
    QTest::newRow("small negative is no -0") << -4LL << 10000LL << 3 << "0.000";
    QTest::newRow("2/3") << 2LL << 3LL << 3 << "0.667";
    QTest::newRow("-2/3") << -2LL << 3LL << 3 << "-0.667";
    QTest::newRow("1/3") << 1LL << 3LL << 3 << "0.333";
    QTest::newRow("whole") << 4LL << 1LL << 3 << "4.000";
    QTest::newRow("ERA 9/8 is 1.125") << 9LL << 8LL << 2 << "1.13";
    QTest::newRow("ERA 27/7") << 27LL << 7LL << 2 << "3.86";
    QTest::newRow("ERA 999*9") << 8991LL << 1LL << 2 << "8991.00";
    // The carry runs through every decimal into the whole part: 0.995 becomes 1.00, and in the
    // next row 9.9995 gains a digit and becomes 10.000.
    QTest::newRow("0.995 carries") << 199LL << 200LL << 2 << "1.00";
    QTest::newRow("9.9995 carries") << 19999LL << 2000LL << 3 << "10.000";
    QTest::newRow("no decimals, half") << 5LL << 2LL << 0 << "3";
    QTest::newRow("no decimals, -half") << -5LL << 2LL << 0 << "-3";
    QTest::newRow("one decimal") << 1LL << 8LL << 1 << "0.1";
    QTest::newRow("large counts") << 2147483647LL << 53687091175LL << 3
                                  << "0.040"; // 25 * (2^31 - 1) at bats
}

void ExactRatioTest::fixedRoundsHalfAwayFromZero()
{
    QFETCH(qlonglong, numerator);
    QFETCH(qlonglong, denominator);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(season::fixedText(ratio(numerator, denominator), decimals), text);
}

void ExactRatioTest::percent_data()
{
    QTest::addColumn<qlonglong>("numerator");
    QTest::addColumn<qlonglong>("denominator");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/8 is 12.5") << 1LL << 8LL << "12.5 %";
    QTest::newRow("1/16 is 6.25") << 1LL << 16LL << "6.3 %";
    QTest::newRow("-1/16") << -1LL << 16LL << "-6.3 %";
    QTest::newRow("all") << 7LL << 7LL << "100.0 %";
    QTest::newRow("none") << 0LL << 7LL << "0.0 %";
    QTest::newRow("1/3") << 1LL << 3LL << "33.3 %";
    QTest::newRow("2/3") << 2LL << 3LL << "66.7 %";
    // 1/2001 is about 0.04998 percent and falls to 0.0, while 1/2000 is exactly 0.05 percent and
    // rises to 0.1.
    QTest::newRow("below 0.05 %") << 1LL << 2001LL << "0.0 %";
    QTest::newRow("0.05 %") << 1LL << 2000LL << "0.1 %";
}

void ExactRatioTest::percent()
{
    QFETCH(qlonglong, numerator);
    QFETCH(qlonglong, denominator);
    QFETCH(QString, text);
    QCOMPARE(season::percentText(ratio(numerator, denominator)), text);
}

void ExactRatioTest::sumsAndDifferencesStayExact_data()
{
    QTest::addColumn<std::optional<ExactRatio>>("a");
    QTest::addColumn<std::optional<ExactRatio>>("b");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("difference");

    // Each part rounds up to 0.063, yet the sum is 0.125 exactly and the difference 0.
    QTest::newRow("two sixteenths") << ratio(1, 16) << ratio(1, 16) << "0.125"
                                    << "0.000";
    // 0.4375 + 0.0625: rounding the parts first would give 0.438 + 0.063 = 0.501.
    QTest::newRow("parts round up, sum does not") << ratio(7, 16) << ratio(1, 16) << "0.500"
                                                  << "0.375";
    // Each part is 0.00025 and would show as 0.000, but together they are 1/2000, an exact half
    // that rounds up to 0.001.
    QTest::newRow("sum is an exact half") << ratio(1, 4000) << ratio(1, 4000) << "0.001"
                                          << "0.000";
    QTest::newRow("negative difference half") << ratio(0, 1) << ratio(1, 16) << "0.063"
                                              << "-0.063";
    QTest::newRow("thirds") << ratio(1, 3) << ratio(2, 3) << "1.000"
                            << "-0.333";
    // 5/12 + 4/10 is 49/60, or 0.81666..., and the difference is 1/60, or 0.01666..., so both
    // round up in the third decimal.
    QTest::newRow("OPS 5/12 + 4/10") << ratio(5, 12) << ratio(4, 10) << "0.817"
                                     << "0.017";
}

void ExactRatioTest::sumsAndDifferencesStayExact()
{
    QFETCH(std::optional<ExactRatio>, a);
    QFETCH(std::optional<ExactRatio>, b);
    QFETCH(QString, sum);
    QFETCH(QString, difference);
    QCOMPARE(season::fixedText(season::sumOf(a, b), 3), sum);
    QCOMPARE(season::fixedText(season::differenceOf(a, b), 3), difference);
}

void ExactRatioTest::ordersExactly_data()
{
    QTest::addColumn<std::optional<ExactRatio>>("a");
    QTest::addColumn<std::optional<ExactRatio>>("b");
    QTest::addColumn<int>("order"); // -1, 0, 1

    QTest::newRow("equal, other terms") << ratio(1, 3) << ratio(2, 6) << 0;
    // 0.333 and 1/3 give the same three decimals, so an order taken from the shown text would call
    // them equal.
    QTest::newRow("both show 0.333") << ratio(333, 1000) << ratio(1, 3) << -1;
    QTest::newRow("negative before positive") << ratio(-1, 3) << ratio(1, 1000000) << -1;
    QTest::newRow("negatives") << ratio(-1, 3) << ratio(-1, 4) << -1;
    QTest::newRow("whole parts differ") << ratio(7, 2) << ratio(10, 3) << 1;
    QTest::newRow("zero and zero") << ratio(0, 5) << ratio(0, 9) << 0;
    QTest::newRow("one remainder zero") << ratio(2, 1) << ratio(21, 10) << -1;
    // Differ far past what a double can tell apart.
    const Wide big = tenTo(30);
    // The first is 1 + 1/10^30 and the second 1 + 1/(10^30 + 1), so the first is larger by about
    // 1/10^60. As doubles both are 1.
    QTest::newRow("past double precision")
        << ExactRatio::of(big + 1, big) << ExactRatio::of(big + 2, big + 1) << 1;
    QTest::newRow("past double precision, negative")
        << ExactRatio::of(-(big + 1), big) << ExactRatio::of(-(big + 2), big + 1) << -1;
    // Products of these would not fit in 128 bits.
    const Wide huge = tenTo(37);
    // Less their whole part these are 2/(10^37 - 3) and 2/(10^37 - 4). The second has the smaller
    // denominator and so is the larger.
    QTest::newRow("beyond 128-bit products")
        << ExactRatio::of(huge - 1, huge - 3) << ExactRatio::of(huge - 2, huge - 4) << -1;
}

void ExactRatioTest::ordersExactly()
{
    QFETCH(std::optional<ExactRatio>, a);
    QFETCH(std::optional<ExactRatio>, b);
    QFETCH(int, order);
    // Both must hold a value before they are dereferenced below.
    QVERIFY(a && b);
    const std::strong_ordering expected = order < 0   ? std::strong_ordering::less
                                          : order > 0 ? std::strong_ordering::greater
                                                      : std::strong_ordering::equal;
    QVERIFY((*a <=> *b) == expected);
    // Swapping the sides must turn the answer round. Comparing 0 with an ordering reverses it:
    // less becomes greater and equal stays equal.
    QVERIFY((*b <=> *a) == (0 <=> expected));
    // Equality has to agree with the order, so 1/3 and 2/6 are equal although their terms differ.
    QCOMPARE(*a == *b, order == 0);
}

void ExactRatioTest::wholeText_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0LL << "0";
    QTest::newRow("positive") << 1234LL << "1234";
    QTest::newRow("negative") << -56LL << "-56";
    // The size of this number is one more than the largest positive 64-bit value, so dropping the
    // sign by negating it in 64 bits would overflow.
    QTest::newRow("64-bit low end")
        << std::numeric_limits<qlonglong>::min() << "-9223372036854775808";
}

void ExactRatioTest::wholeText()
{
    QFETCH(qlonglong, value);
    QFETCH(QString, text);
    QCOMPARE(season::wholeText(value), text);
}

QTEST_GUILESS_MAIN(ExactRatioTest)
#include "tst_exactratio.moc"
