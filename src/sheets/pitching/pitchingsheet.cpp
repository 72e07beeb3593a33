/*
 * Sets up the pitching sheet, whose earned run averages depend on a chosen number of innings per
 * game. The profile's recalculation asks the window for that number through a callback, so a new
 * choice needs no new profile. applyInnings() serves both the stored setting, read during
 * construction, and a menu choice, which is also written back. The innings menu must be built
 * before the setting is applied, because applying it checks a menu item.
 */
#include "pitchingsheet.h"

#include "desktop.h"
#include "inningssetting.h"
#include "pitchingcalc.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>

#include <array>

namespace {

// A value's position is its menu index: buildInningsMenu makes one item per entry, chooseInnings
// turns index 2 into 9 innings, and applyInnings searches the other way.
constexpr std::array<int, 3> InningsChoices = {6, 7, 9};

} // namespace

SheetProfile pitchingProfile(std::function<int()> inningsPerGame)
{
    SheetProfile profile;
    profile.kind = SheetKind::Pitching;
    profile.lockedColumns = {pitching::Era};
    profile.recalc = [inningsPerGame =
                          std::move(inningsPerGame)](Grid &grid) -> std::optional<Notice> {
        RecalcEra(grid, inningsPerGame());
        return std::nullopt;
    };
    profile.newItemCaption = QStringLiteral("&New");
    profile.printItemCaption = QStringLiteral("&Print Pitching Stats");
    profile.printTitle = QStringLiteral("PRINT PITCHING STATS");
    profile.loadFilter = sheettext::teamDataFilter();
    profile.saveFilter = sheettext::teamDataFilter();
    profile.names = {"ERAFILEmenu", "newera",  "loadera", "saveera",  "printera", "exitera",
                     "additem",     "cascade", "tile",    "helpmenu", "helpera"};
    return profile;
}

// The base class only stores the callback during its construction. It must not call it there,
// because inningsPerGame_ is not initialised until the base constructor has finished.
PitchingSheet::PitchingSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(pitchingProfile([this] { return inningsPerGame_; }), host, parent)
{
    buildSortMenu();
    buildInningsMenu();
    LoadInningsSetting();
}

void PitchingSheet::buildSortMenu()
{
    addSortCommands(
        addSheetMenu(QStringLiteral("sortera"), QStringLiteral("&Sort")),
        {{"sortbyera", "Sort by &ERA", pitching::Era, SortDirection::Ascending},
         {"sortwins", "Sort by &Wins", pitching::Won, SortDirection::Descending},
         {"sortsaves", "Sort by Sa&ves", pitching::Saves, SortDirection::Descending},
         {"sortko", "Sort by Stri&keouts", pitching::Strikeouts, SortDirection::Descending},
         {"sortbb", "Sort by &Base on balls", pitching::Walks, SortDirection::Descending}});
}

// The three items share one handler, which gets the item's index.
void PitchingSheet::buildInningsMenu()
{
    QMenu *menu = addSheetMenu(QStringLiteral("inningsmenu"), QStringLiteral("&Innings"));
    inningsItems_ = new QActionGroup(menu);
    inningsItems_->setExclusive(true);
    for (int index = 0; index < int(InningsChoices.size()); ++index) {
        QAction *item = addCommand(menu, QStringLiteral("innings"),
                                   QStringLiteral("%1 Innings per Game").arg(InningsChoices[index]),
                                   {}, [this, index] { chooseInnings(index); });
        // The items all have the object name innings, so this property is what tells them apart.
        item->setProperty("index", index);
        item->setCheckable(true);
        inningsItems_->addAction(item);
    }
}

void PitchingSheet::applyInnings(int innings)
{
    inningsPerGame_ = innings;
    // RecalcEra works on the row of the cursor, so the loop moves the cursor through the player
    // rows and this guard puts it back at the end.
    CurrentCellGuard keepCursor(grid());
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        grid().setCurrentCell(row, pitching::Era);
        RecalcEra(grid(), inningsPerGame_);
    }
    const int index = int(std::find(InningsChoices.begin(), InningsChoices.end(), innings)
                          - InningsChoices.begin());
    // setChecked does not emit triggered, so chooseInnings is not called again, and the exclusive
    // group unchecks the previous item. For 7 innings the index is 1, the second item.
    inningsItems_->actions().at(index)->setChecked(true);
}

void PitchingSheet::LoadInningsSetting()
{
    applyInnings(inningssetting::read());
}

void PitchingSheet::chooseInnings(int index)
{
    const int innings = InningsChoices.at(std::size_t(index));
    // Applied before it is written, so the choice holds even when the write fails.
    applyInnings(innings);
    const std::optional<QString> failure = inningssetting::write(innings);
    if (!failure) {
        Notice saving{QStringLiteral("Saving Innings setting"), shortCaption()};
        saving.beep = false;
        tell(saving);
    } else {
        // The two-argument arg() fills both places in one pass, so a %2 that happens to be in the
        // path is left alone.
        tell({QStringLiteral("The innings setting could not be saved to %1: %2\n"
                             "It applies until Tallyhand is closed.")
                  .arg(QDir::toNativeSeparators(
                           QDir::current().absoluteFilePath(inningssetting::fileName())),
                       *failure),
              shortCaption(), NoticeIcon::Warning});
    }
}
