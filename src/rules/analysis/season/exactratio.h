#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace season {

// Wide enough for any product the report forms from 32-bit counts summed over 25 rows.
__extension__ typedef __int128 Wide;

// A rational number held exactly, the denominator always positive and the fraction in lowest
// terms, so that rates round from their true value and compare without rounding.
class ExactRatio
{
public:
    // No value when the denominator is 0 or less, as the sheets leave such a rate empty.
    static std::optional<ExactRatio> of(Wide numerator, Wide denominator);
    static ExactRatio whole(Wide value) { return ExactRatio(value, 1); }

    Wide numerator() const { return m_numerator; }
    Wide denominator() const { return m_denominator; }
    double toDouble() const;

    friend ExactRatio operator+(const ExactRatio &a, const ExactRatio &b);
    friend ExactRatio operator-(const ExactRatio &a, const ExactRatio &b);
    friend std::strong_ordering operator<=>(const ExactRatio &a, const ExactRatio &b);
    friend bool operator==(const ExactRatio &a, const ExactRatio &b) = default;

private:
    ExactRatio(Wide numerator, Wide denominator);

    Wide m_numerator;
    Wide m_denominator;
};

// Either value missing leaves the result missing.
std::optional<ExactRatio> sumOf(const std::optional<ExactRatio> &a,
                                const std::optional<ExactRatio> &b);
std::optional<ExactRatio> differenceOf(const std::optional<ExactRatio> &a,
                                       const std::optional<ExactRatio> &b);

// The value with `decimals` digits after the point and at least one before it, an exact half
// rounding away from zero; never "-0.000". Empty for no value.
QString fixedText(const std::optional<ExactRatio> &value, int decimals);

// The value as a percentage with one decimal, "12.5 %". Empty for no value.
QString percentText(const std::optional<ExactRatio> &value);

// A whole number in decimal digits, "-" for negatives.
QString wholeText(Wide value);

} // namespace season
