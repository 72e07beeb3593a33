#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

// The sheets' rate masks worked out as on paper, for the tests to hold the program against:
// the ratio of two whole numbers by long division, one decimal digit past the last shown one.
// That digit alone decides: 5 or more means at least half of the last shown decimal, and the
// written digits are then rounded up, away from zero. Denominators below 10^18.
namespace exactratio {

inline QString maskOf(qint64 numerator, qint64 denominator, int decimals)
{
    if (denominator == 0)
        return {};
    const bool negative = (numerator < 0) != (denominator < 0);
    const quint64 n = quint64(numerator < 0 ? -numerator : numerator);
    const quint64 d = quint64(denominator < 0 ? -denominator : denominator);

    std::string digits = std::to_string(n / d);
    quint64 rest = n % d;
    char next = '0';
    for (int place = 0; place <= decimals; ++place) {
        rest *= 10;
        const char digit = char('0' + rest / d);
        rest %= d;
        if (place < decimals)
            digits += digit;
        else
            next = digit;
    }
    std::size_t carryUpTo = digits.size();
    if (next >= '5') {
        while (carryUpTo > 0 && digits[carryUpTo - 1] == '9')
            digits[--carryUpTo] = '0';
        if (carryUpTo == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[carryUpTo - 1];
    }
    const std::size_t point = digits.size() - std::size_t(decimals);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = digits.substr(0, point);
    if (decimals > 0)
        text += '.' + digits.substr(point);
    return QString::fromStdString((negative && !zero ? "-" : "") + text);
}

} // namespace exactratio
