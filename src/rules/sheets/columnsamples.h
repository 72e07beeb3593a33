#pragma once

#include <QStringList>

struct SheetProfile;

// What a player column can be given to show, by typing or by a recalculation.
enum class ColumnContent {
    Name,             // a typed name, at most 23 characters
    Count,            // a typed count, 0 to 999
    Total,            // a sum of three counts, up to 2997
    Rate,             // "0.000" up to "9.999"
    EarnedRunAverage, // "0.00" up to "9999.00"
};

// Of a player column, from the name column on.
ColumnContent columnContent(const SheetProfile &profile, int column);

// Texts at least as wide as anything a column of that content shows, whatever the font: every
// digit in every place, and two long names in ordinary mixed case. The view measures them
// to make the column wide enough.
QStringList widestTexts(ColumnContent content);
QStringList widestTexts(const SheetProfile &profile, int column);
