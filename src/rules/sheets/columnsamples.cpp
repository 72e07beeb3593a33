/*
 * Finds sample texts for measuring a player column: columnContent classifies the column from the
 * sheet's profile, and widestTexts turns that class into strings, fixed ones for names and one
 * number pattern filled with each digit for the rest.
 */
#include "columnsamples.h"

#include "grid.h"
#include "sheetprofile.h"

#include <QChar>

namespace {

// The pattern of a number, '9' standing for a digit: "999.99".
QString patternText(ColumnContent content)
{
    switch (content) {
    case ColumnContent::Count: return QStringLiteral("999");
    case ColumnContent::Total: return QStringLiteral("9999");
    case ColumnContent::Rate: return QStringLiteral("9.999");
    case ColumnContent::EarnedRunAverage: return QStringLiteral("9999.99");
    case ColumnContent::Name: break;
    }
    return {};
}

// The pattern once for each digit, so that the widest digit of a font is among them.
QStringList everyDigitIn(const QString &pattern)
{
    QStringList texts;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        QString text = pattern;
        // Only the 9s are replaced, so a decimal point stays: "9.999" yields "0.000", "1.111" and
        // so on up to "9.999".
        text.replace(u'9', QChar(digit));
        texts << text;
    }
    return texts;
}

} // namespace

ColumnContent columnContent(const SheetProfile &profile, int column)
{
    if (column == Grid::NameColumn)
        return ColumnContent::Name;
    // A column that is not listed as computed falls through to Count, even one outside the sheet,
    // since no range is checked.
    for (const ComputedColumn &computed : profile.computedColumns)
        if (computed.column == column)
            return computed.content;
    return ColumnContent::Count;
}

QStringList widestTexts(ColumnContent content)
{
    // Both names are 23 characters long, the full length of a typed name.
    if (content == ColumnContent::Name)
        return {QStringLiteral("Wilhelmina Montgomery-X"),
                QStringLiteral("Maximiliano Wolfgangson")};
    return everyDigitIn(patternText(content));
}

QStringList widestTexts(const SheetProfile &profile, int column)
{
    return widestTexts(columnContent(profile, column));
}
