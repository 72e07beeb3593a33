#include "cellvalue.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace cellvalue {

double cellValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double rounded(double value)
{
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(value);
    std::fesetround(mode);
    return result == 0.0 ? 0.0 : result; // no "-0"
}

double roundedValue(const QString &text)
{
    return rounded(cellValue(text));
}

bool fitsInt32(double wholeNumber)
{
    return wholeNumber >= std::numeric_limits<qint32>::min()
           && wholeNumber <= std::numeric_limits<qint32>::max();
}

QString plainNumber(double wholeNumber)
{
    return QString::number(rounded(wholeNumber), 'f', 0);
}

QString countMask(double wholeNumber)
{
    const double whole = rounded(wholeNumber);
    return whole == 0.0 ? QString() : plainNumber(whole);
}

namespace {

// The mask from the exact decimal expansion of the binary value, so that only a true half is
// a tie. Slow (it prints some hundred digits), but right for any value.
QString rateMaskFromDigits(double value, int decimals)
{
    const bool negative = std::signbit(value);
    // to_chars, unlike printf, writes a point whatever the user's locale: a Spanish desktop
    // must not turn a mask into "0,250".
    char buffer[512]; // the largest double has 309 digits before the point, here 120 after
    const std::to_chars_result end = std::to_chars(std::begin(buffer), std::end(buffer),
                                                   std::fabs(value), std::chars_format::fixed, 120);
    std::string digits(buffer, end.ptr);
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1);
    const auto places = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction[places] >= '5';
    fraction.resize(places);
    std::string kept = whole + fraction;
    if (roundUp) {
        // The carry runs back over the nines before the last digit kept.
        std::size_t carried = kept.size();
        while (carried > 0 && kept[carried - 1] == '9')
            kept[--carried] = '0';
        if (carried == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[carried - 1];
    }
    whole = kept.substr(0, kept.size() - places);
    fraction = kept.substr(kept.size() - places);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    const std::string text = (negative && !zero ? "-" : "") + whole + "." + fraction;
    return QString::fromStdString(text);
}

// With 64 mantissa bits a double times 1000 (53 + 7 bits) is exact, so the rounding of the
// scaled value is the rounding of the true value, at a fraction of the cost.
std::optional<QString> rateMaskFromScaled(double value, int decimals)
{
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return std::nullopt;
    } else {
        if (decimals < 0 || decimals > 3 || std::fabs(value) >= 1e15)
            return std::nullopt;
        static constexpr long double Scales[] = {1.0L, 10.0L, 100.0L, 1000.0L};
        const long long scaled = std::llroundl(static_cast<long double>(value) * Scales[decimals]);
        QString digits =
            QString::number(scaled < 0 ? -scaled : scaled).rightJustified(decimals + 1, u'0');
        digits.insert(digits.size() - decimals, u'.');
        return scaled < 0 ? u'-' + digits : digits;
    }
}

} // namespace

QString rateMask(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    if (const std::optional<QString> mask = rateMaskFromScaled(value, decimals))
        return *mask;
    return rateMaskFromDigits(value, decimals);
}

QString ratioMask(qint64 numerator, qint64 denominator, int decimals)
{
    if (denominator == 0)
        return QString();
    // 128 bits hold any 64-bit magnitude times 10^9, so nothing is lost before the division.
    __extension__ typedef unsigned __int128 Wide;
    const auto magnitude = [](qint64 n) { return n < 0 ? Wide(-(n + 1)) + 1 : Wide(n); };
    decimals = std::clamp(decimals, 0, 9);
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Wide divisor = magnitude(denominator);
    const Wide scaled = magnitude(numerator) * scale;
    Wide units = scaled / divisor;
    if (2 * (scaled % divisor) >= divisor)
        ++units; // half or more of the last shown decimal: away from zero
    const bool negative = (numerator < 0) != (denominator < 0) && units != 0;
    QString text = QString::number(quint64(units / scale));
    if (decimals > 0)
        text += u'.' + QString::number(quint64(units % scale)).rightJustified(decimals, u'0');
    return negative ? u'-' + text : text;
}

QString countRatioMask(double numerator, double denominator, int decimals)
{
    constexpr double LargestExact = 9007199254740992.0; // 2^53
    const auto isExactWhole = [](double n) {
        return std::fabs(n) <= LargestExact && n == std::trunc(n);
    };
    if (isExactWhole(numerator) && isExactWhole(denominator))
        return ratioMask(qint64(numerator), qint64(denominator), decimals);
    return rateMask(numerator / denominator, decimals);
}

} // namespace cellvalue
