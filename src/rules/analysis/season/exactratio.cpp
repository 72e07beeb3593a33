#include "exactratio.h"

#include <utility>

namespace season {

namespace {

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

// Euclid's algorithm: 12 and 18 go to 18 and 12, then 12 and 6, then 6 and 0, giving 6. With a
// zero numerator it returns the denominator, so 0/7 is stored as 0/1.
Wide greatestCommonDivisor(Wide a, Wide b)
{
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// Floor of a / b for b > 0 (C++ division truncates towards zero).
Wide floorDivision(Wide a, Wide b)
{
    // For -7 / 2 the quotient is -3 with remainder -1, so the floor is -4.
    const Wide quotient = a / b;
    return a % b < 0 ? quotient - 1 : quotient;
}

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

} // namespace

ExactRatio::ExactRatio(Wide numerator, Wide denominator)
{
    const Wide divisor = greatestCommonDivisor(numerator, denominator);
    m_numerator = divisor > 1 ? numerator / divisor : numerator;
    m_denominator = divisor > 1 ? denominator / divisor : denominator;
}

std::optional<ExactRatio> ExactRatio::of(Wide numerator, Wide denominator)
{
    if (denominator <= 0)
        return std::nullopt;
    return ExactRatio(numerator, denominator);
}

double ExactRatio::toDouble() const
{
    return double(static_cast<long double>(m_numerator) / static_cast<long double>(m_denominator));
}

ExactRatio operator+(const ExactRatio &a, const ExactRatio &b)
{
    // For 1/6 + 1/3 this forms 9/18, which the constructor reduces to 1/2.
    return ExactRatio(a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
                      a.m_denominator * b.m_denominator);
}

ExactRatio operator-(const ExactRatio &a, const ExactRatio &b)
{
    return ExactRatio(a.m_numerator * b.m_denominator - b.m_numerator * a.m_denominator,
                      a.m_denominator * b.m_denominator);
}

// Compares by the continued-fraction expansion: whole parts first, then the reciprocals of
// the remainders, which reverses the order. No product is formed, so nothing can overflow.
std::strong_ordering operator<=>(const ExactRatio &x, const ExactRatio &y)
{
    Wide a = x.m_numerator, b = x.m_denominator, c = y.m_numerator, d = y.m_denominator;
    bool reversed = false;
    for (;;) {
        const Wide p = floorDivision(a, b);
        const Wide q = floorDivision(c, d);
        std::strong_ordering order = p <=> q;
        if (order == 0) {
            a -= p * b;
            c -= q * d;
            // Both remainders are positive here, so the swapped fractions keep positive
            // denominators. For 3/2 and 5/3 the whole parts tie at 1, leaving 1/2 and 2/3; their
            // reciprocals have whole parts 2 and 1, and the reversed order makes 3/2 the smaller.
            if (a != 0 && c != 0) {
                std::swap(a, b);
                std::swap(c, d);
                reversed = !reversed;
                continue;
            }
            order = a <=> c; // one remainder is 0, so it is the smaller unless both are
        }
        return reversed ? 0 <=> order : order;
    }
}

std::optional<ExactRatio> sumOf(const std::optional<ExactRatio> &a,
                                const std::optional<ExactRatio> &b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

std::optional<ExactRatio> differenceOf(const std::optional<ExactRatio> &a,
                                       const std::optional<ExactRatio> &b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

QString wholeText(Wide value)
{
    QString digits;
    Wide rest = magnitude(value);
    // Runs at least once, so that 0 gives "0" and not an empty text.
    do {
        digits.prepend(QChar(u'0' + int(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    return value < 0 ? u'-' + digits : digits;
}

QString fixedText(const std::optional<ExactRatio> &value, int decimals)
{
    if (!value)
        return QString();
    const Wide scaled = value->numerator() * powerOfTen(decimals);
    const Wide denominator = value->denominator();
    Wide shown = magnitude(scaled / denominator);
    // Works on magnitudes, so halves round away from zero on both sides: 1/8 to two decimals is
    // 100 / 8, quotient 12 and remainder 4, shown as 13.
    if (2 * magnitude(scaled % denominator) >= denominator)
        ++shown;
    // Padding guarantees a digit before the point: 5 with three decimals becomes "0005", then
    // "0.005".
    QString text = wholeText(shown).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        text.insert(text.size() - decimals, u'.');
    return scaled < 0 && shown != 0 ? u'-' + text : text;
}

QString percentText(const std::optional<ExactRatio> &value)
{
    if (!value)
        return QString();
    // Scales by 100 before the only rounding: 1/8 becomes 25/2 and shows as 12.5.
    return fixedText(ExactRatio::of(value->numerator() * 100, value->denominator()), 1)
           + QStringLiteral(" %");
}

} // namespace season
