/*
 * Keeps the fixed layouts of the four sheets in one table and works out captions and column widths
 * from it. sheetLayout() picks the entry by the kind's enum value, and columnWidthTwips() goes
 * through it for its numbers.
 */
#include "sheetkind.h"

namespace {

const std::array<SheetLayout, 4> &layouts()
{
    // The entries must stand in the order of SheetKind, whose value is the index. The table is
    // built on the first call and kept, so references into it stay good.
    static const std::array<SheetLayout, 4> table = {{
        {SheetKind::Batting,
         QStringLiteral("MainForm"),
         QStringLiteral("Batting Stats"),
         QStringLiteral("Batting Stats for the "),
         16,
         {"Name", "ab", "hits", "1b", "2b", "3b", "hr", "bb", "ko", "rbi", "runs", " avg", "obp%",
          "slg%", "bo"},
         2000,
         {380, 380, 380, 380, 380, 380, 380, 380, 380, 390, 0, 0, 0, 547}},
        {SheetKind::Fielding,
         QStringLiteral("Defenseform"),
         QStringLiteral("Fielding Stats"),
         QStringLiteral("Fielding Stats for the "),
         7,
         {"Name", "put outs", "assists", "errors", "chances", "fielding%"},
         1800,
         {880, 880, 880, 880, 880}},
        {SheetKind::Pitching,
         QStringLiteral("PitchingForm"),
         QStringLiteral("Pitching Stats"),
         QStringLiteral("Pitching Stats for the "),
         11,
         {"Name", "ip", "hits", "bb", "so", "er", "won", "loss", "save", "era"},
         1800,
         {480, 480, 480, 480, 480, 480, 480, 480, 580}},
        {SheetKind::Stolen,
         QStringLiteral("stolenform"),
         QStringLiteral("Stolen Bases"),
         QStringLiteral("Stolen Bases for the "),
         5,
         {"Name", "stolen", "caught", "avg."},
         1800,
         {880, 880, 880}},
    }};
    return table;
}

} // namespace

QString SheetLayout::teamCaption(const QString &teamBaseName) const
{
    // On the batting sheet "Tigers" gives "Batting Stats for the TIGERS Team".
    return teamCaptionStart + teamBaseName.toUpper() + QStringLiteral(" Team");
}

const SheetLayout &sheetLayout(SheetKind kind)
{
    return layouts().at(static_cast<std::size_t>(kind));
}

int columnWidthTwips(SheetKind kind, int column)
{
    const SheetLayout &layout = sheetLayout(kind);
    if (column == 1)
        return StandardColumnTwips + layout.nameExtraTwips;
    // Batting column 2 takes entry 0, 380; column 12 finds 0 in entry 10 and falls back to 960.
    // Column 0 gives index -2 and gets 960 too.
    const int index = column - 2;
    if (index >= 0 && index < layout.widthsTwips.size() && layout.widthsTwips.at(index) > 0)
        return layout.widthsTwips.at(index);
    return StandardColumnTwips;
}
