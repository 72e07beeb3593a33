#pragma once

#include <QString>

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

} // namespace cellvalue
