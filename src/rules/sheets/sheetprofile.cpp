/*
 * Holds the table of what differs between the sheets and answers questions about it.
 * SheetTexts::table builds the entries, and sheetProfile keeps them in a static array and hands
 * out references. The member functions derive captions, widths and column roles from an entry's
 * data, so that a sheet is changed by editing its entry. Each entry also carries a recalc
 * function, which gives the sheets' different calculations one signature for callers such as
 * writeRow.
 */
#include "sheetprofile.h"

#include "batting/battingcalc.h"
#include "fielding/fieldingcalc.h"
#include "grid.h"
#include "pitching/pitchingcalc.h"
#include "stolen/stolencalc.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The texts of the table, in one translation context.
class SheetTexts
{
    // Gives the class a static tr() that looks texts up under the context "SheetProfile". Renaming
    // the context would cut the texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(SheetProfile)

public:
    static std::array<SheetProfile, SheetKindCount> table();
};

std::array<SheetProfile, SheetKindCount> SheetTexts::table()
{
    const QString teamData = tr("Team Data | *.dat");
    // Entries are filled by position, so their values must follow the order of SheetProfile's
    // fields; a field added in the middle needs a value at the same place in each entry. The
    // column number counts column 0, so it is one more than the headings: 16 with 15 headings for
    // batting. The widths begin at column 2, which makes 14 of them there.
    return perSheetKind<SheetProfile>({
        {SheetKind::Batting,
         QStringLiteral("MainForm"),
         tr("Batting Stats"),
         tr("Batting Stats for the "),
         16,
         {tr("Name"), tr("ab"), tr("hits"), tr("1b"), tr("2b"), tr("3b"), tr("hr"), tr("bb"),
          tr("ko"), tr("rbi"), tr("runs"), tr(" avg"), tr("obp%"), tr("slg%"), tr("bo")},
         2000,
         {380, 380, 380, 380, 380, 380, 380, 380, 380, 390, 0, 0, 0, 547},
         {{batting::Average, ColumnContent::Rate},
          {batting::OnBase, ColumnContent::Rate},
          {batting::Slugging, ColumnContent::Rate}},
         [](Grid &grid, int row, int editedColumn, int) {
             // Batting is the one sheet whose calculation is told the edited column and can send
             // back a notice; the innings are ignored.
             return RecalcBatting(grid, row, editedColumn);
         },
         /*recalcReadsInnings=*/false,
         /*cursorStaysOnSave=*/true,
         /*carriesTeamName=*/true,
         tr("&New  Team"),
         tr("&Print Batting Stats"),
         tr("PRINT TEAM STATS"),
         teamData,
         teamData,
         tr("&Batting Stats"),
         {"filemenu", "newteam", "loadteam", "saveteam", "printteam", "exitmenu", "additem",
          "cascadeicons", "tileicons", "help", "helpme", "options", "battingform"},
         {{"sortbyavg", tr("Sort by &Avg."), batting::Average, SortDirection::Descending},
          {"sortbyobp", tr("Sort by &Obp%"), batting::OnBase, SortDirection::Descending},
          {"sortbyslg", tr("Sort by &Slg%"), batting::Slugging, SortDirection::Descending}}},
        {SheetKind::Fielding,
         QStringLiteral("Defenseform"),
         tr("Fielding Stats"),
         tr("Fielding Stats for the "),
         7,
         {tr("Name"), tr("put outs"), tr("assists"), tr("errors"), tr("chances"), tr("fielding%")},
         1800,
         {880, 880, 880, 880, 880},
         {{fielding::Chances, ColumnContent::Total}, {fielding::Percentage, ColumnContent::Rate}},
         [](Grid &grid, int row, int, int) -> std::optional<Notice> {
             RecalcFielding(grid, row);
             // The return type is written out on the lambda because std::nullopt alone would make
             // it return std::nullopt_t, and it would no longer convert to RecalcRow.
             return std::nullopt;
         },
         /*recalcReadsInnings=*/false,
         /*cursorStaysOnSave=*/false,
         /*carriesTeamName=*/false,
         tr("&New"),
         tr("&Print Fielding Stats"),
         tr("PRINT FIELDING STATS"),
         teamData,
         tr("Team data | *.dat"),
         tr("&Fielding Stats"),
         {"filemenu", "newd", "loadd", "saved", "printdefense", "exitdefense", "ADDITEM", "cascade",
          "tile", "helpmenu", "help", "sortmenu", "fieldingform"},
         {{"sortfielding", tr("Sort by &Fielding %"), fielding::Percentage,
           SortDirection::Descending},
          {"sortbychances", tr("Sort by &Chances"), fielding::Chances, SortDirection::Descending}}},
        {SheetKind::Pitching,
         QStringLiteral("PitchingForm"),
         tr("Pitching Stats"),
         tr("Pitching Stats for the "),
         11,
         {tr("Name"), tr("ip"), tr("hits"), tr("bb"), tr("so"), tr("er"), tr("won"), tr("loss"),
          tr("save"), tr("era")},
         1800,
         {480, 480, 480, 480, 480, 480, 480, 480, 580},
         {{pitching::Era, ColumnContent::EarnedRunAverage}},
         [](Grid &grid, int row, int, int inningsPerGame) -> std::optional<Notice> {
             // The one entry that uses the innings, which is why recalcReadsInnings is true just
             // below. The two must change together.
             RecalcEra(grid, row, inningsPerGame);
             return std::nullopt;
         },
         /*recalcReadsInnings=*/true,
         /*cursorStaysOnSave=*/false,
         /*carriesTeamName=*/false,
         tr("&New"),
         tr("&Print Pitching Stats"),
         tr("PRINT PITCHING STATS"),
         teamData,
         teamData,
         tr("&Pitching Stats"),
         {"ERAFILEmenu", "newera", "loadera", "saveera", "printera", "exitera", "additem",
          "cascade", "tile", "helpmenu", "helpera", "sortera", "pitchform"},
         {{"sortbyera", tr("Sort by &ERA"), pitching::Era, SortDirection::Ascending},
          {"sortwins", tr("Sort by &Wins"), pitching::Won, SortDirection::Descending},
          {"sortsaves", tr("Sort by Sa&ves"), pitching::Saves, SortDirection::Descending},
          {"sortko", tr("Sort by Stri&keouts"), pitching::Strikeouts, SortDirection::Descending},
          {"sortbb", tr("Sort by &Base on balls"), pitching::Walks, SortDirection::Descending}}},
        {SheetKind::Stolen,
         QStringLiteral("stolenform"),
         tr("Stolen Bases"),
         tr("Stolen Bases for the "),
         5,
         {tr("Name"), tr("stolen"), tr("caught"), tr("avg.")},
         1800,
         {880, 880, 880},
         {{stolen::Average, ColumnContent::Rate}},
         [](Grid &grid, int row, int, int) -> std::optional<Notice> {
             // Like the other entries, this lambda captures nothing, as it must to convert to a
             // plain function pointer; whatever a calculation needs has to come in through the
             // parameters.
             RecalcStolenBases(grid, row);
             return std::nullopt;
         },
         /*recalcReadsInnings=*/false,
         /*cursorStaysOnSave=*/false,
         /*carriesTeamName=*/false,
         tr("&New"),
         tr("&Print Stolen Base Stats"),
         tr("PRINT STOLEN BASE STATS"),
         teamData,
         teamData,
         tr("&Stolen Base Stats"),
         {"filemenu", "newsb", "loadsb", "savesb", "printsb", "exitsb", "additem", "cascade",
          "tile", "helpmenu", "helpsb", "sortsb", "stolenbaseform"},
         {{"sortbyavg", tr("Sort by &Avg"), stolen::Average, SortDirection::Descending},
          {"sortbystolenbases", tr("Sort by Stolen &Bases"), stolen::Stolen,
           SortDirection::Descending}}},
    });
}

} // namespace

// The caption's start brings its own trailing space, so none stands between the two markers:
// "Batting Stats for the " and "Tigers" give "Batting Stats for the TIGERS Team".
QString SheetProfile::teamCaption(const QString &teamBaseName) const
{
    // One text for the whole caption, so that a translation can do without the word after
    // the name. Both parts go in at once: a name holding "%1" stays as it is.
    return SheetTexts::tr("%1%2 Team", "the caption's start, then the team name in capitals")
        .arg(teamCaptionStart, teamBaseName.toUpper());
}

// In the batting sheet column 1 is 960 + 2000 = 2960 twips wide, column 2 takes the first list
// entry, 380, and column 12 finds a 0 and gets 960.
int SheetProfile::columnWidthTwips(int column) const
{
    if (column == 1)
        return StandardColumnTwips + nameExtraTwips;
    const int index = column - 2;
    // Column 0 gives index -2 and a column past the list gives one too large; both fall back to
    // the standard width.
    if (index >= 0 && index < widthsTwips.size() && widthsTwips.at(index) > 0)
        return widthsTwips.at(index);
    return StandardColumnTwips;
}

// Locking follows from computedColumns alone, so a column added to that list is closed to typing
// without a further step.
bool SheetProfile::isLocked(int column) const
{
    return std::any_of(
        computedColumns.cbegin(), computedColumns.cend(),
        [column](const ComputedColumn &computed) { return computed.column == column; });
}

// In the pitching sheet this holds for columns 2 to 9: column 1 is the name and column 10, the
// earned run average, is locked.
bool SheetProfile::isCountColumn(int column) const
{
    return column > Grid::NameColumn && column <= lastColumn() && !isLocked(column);
}

const SheetProfile &sheetProfile(SheetKind kind)
{
    // Built on the first call and kept until the program ends, so references to entries stay
    // valid. The texts keep the language of that first call; a translator installed later does not
    // change them.
    static const std::array<SheetProfile, SheetKindCount> table = [] {
        std::array<SheetProfile, SheetKindCount> made = SheetTexts::table();
        // perSheetKind checks the number of entries but not their order. Two swapped entries would
        // compile and give each sheet the other's profile; this check finds them in builds with
        // assertions on.
        for (const SheetKind each : AllSheetKinds)
            Q_ASSERT(made.at(slotOf(each)).kind == each);
        return made;
    }();
    // SheetKind::Count is no valid argument: its slot lies one past the end, and at() throws for
    // it.
    return table.at(slotOf(kind));
}
