#pragma once

#include <QString>
#include <QtGlobal>

// How the sheets read a cell as a number and how they write numbers back.
namespace cellvalue {

// The cell's leading number: blanks skipped, an optional sign, digits and an optional
// decimal part; reading stops at the first other character. No number reads as 0.
double cellValue(const QString &text);

// Rounded to a whole number, an exact half going to the even neighbour.
double rounded(double value);

// The cell value rounded, as most counts are read.
double roundedValue(const QString &text);

// True when a whole number fits a 32-bit signed integer.
bool fitsInt32(double wholeNumber);

// A whole number as plain digits ("-" for negatives), as the program writes sums.
QString plainNumber(double wholeNumber);

// The mask "####": the whole number without leading zeros, and empty for 0.
QString countMask(double wholeNumber);

// The masks "0.000" (decimals 3) and "0.00" (decimals 2): at least one digit before the
// point and exactly `decimals` after it; an exact half rounds away from zero.
QString rateMask(double value, int decimals = 3);

// The same masks for the exact ratio of two whole numbers (decimals 0 to 9), an exact half
// rounding away from zero: 3 / 80 shows 0.038 and 63 / 40 with two decimals 1.58. Empty for a
// zero denominator.
QString ratioMask(qint64 numerator, qint64 denominator, int decimals = 3);

// ratioMask for a numerator and denominator made of rounded counts, as the sheets add them up
// in doubles. Beyond 2^53, where a double no longer holds every whole number (only a number
// pasted far outside any count gets there), the mask of their binary quotient.
QString countRatioMask(double numerator, double denominator, int decimals = 3);

} // namespace cellvalue
