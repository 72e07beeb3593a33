#pragma once

// What a player column can be given to show, by typing or by a recalculation.
enum class ColumnContent {
    Name,             // a typed name, at most 23 characters
    Count,            // a typed count, 0 to 999
    Total,            // a sum of three counts, up to 2997
    Rate,             // "0.000" up to "9.999"
    EarnedRunAverage, // "0.00" up to "9999.00"
};
