#include "columnsamples.h"

#include "batting/battingcalc.h"
#include "fielding/fieldingcalc.h"
#include "grid.h"
#include "pitching/pitchingcalc.h"
#include "sheetprofile.h"
#include "stolen/stolencalc.h"

#include <QChar>

#include <array>

namespace {

struct ComputedColumn {
    SheetKind kind;
    int column;
    ColumnContent content;
};

// What the recalculations write into the locked columns.
constexpr std::array<ComputedColumn, 7> ComputedColumns = {{
    {SheetKind::Batting, batting::Average, ColumnContent::Rate},
    {SheetKind::Batting, batting::OnBase, ColumnContent::Rate},
    {SheetKind::Batting, batting::Slugging, ColumnContent::Rate},
    {SheetKind::Fielding, fielding::Chances, ColumnContent::Total},
    {SheetKind::Fielding, fielding::Percentage, ColumnContent::Rate},
    {SheetKind::Pitching, pitching::Era, ColumnContent::EarnedRunAverage},
    {SheetKind::Stolen, stolen::Average, ColumnContent::Rate},
}};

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
    for (const ComputedColumn &computed : ComputedColumns)
        if (computed.kind == profile.kind && computed.column == column)
            return computed.content;
    return ColumnContent::Count;
}

QStringList widestTexts(ColumnContent content)
{
    if (content == ColumnContent::Name)
        return {QStringLiteral("Wilhelmina Montgomery-X"),
                QStringLiteral("Maximiliano Wolfgangson")};
    return everyDigitIn(patternText(content));
}

QStringList widestTexts(const SheetProfile &profile, int column)
{
    return widestTexts(columnContent(profile, column));
}
