/*
 * Keeps a team's data independent of any window: a grid and a caption per sheet kind, found
 * through slotOf, plus the games, details, plans and innings. A grid is made by the first call of
 * grid() and lives until discardGrid(). Setters that emit a signal store the value first and stay
 * silent when nothing changes, so a listener reads the new state, and writing the same value back
 * ends there.
 */
#include "workbook.h"

#include "grid.h"
#include "history.h"
#include "inningssetting.h"
#include "sheetprofile.h"

Workbook::Workbook(QObject *parent)
    : QObject(parent)
    , inningsPerGame_(inningssetting::DefaultInnings)
{
    for (const SheetKind kind : AllSheetKinds)
        captions_[slotOf(kind)] = sheetProfile(kind).caption;
    history_ = std::make_unique<WorkbookHistory>(*this);
}

std::unique_ptr<Grid> newSheetGrid(SheetKind kind)
{
    const SheetProfile &profile = sheetProfile(kind);
    auto grid = std::make_unique<Grid>(profile.columns);
    // Column 0 gets no heading, so column 1 takes entry 0 and the list needs at least columns - 1
    // entries.
    for (int column = 1; column < profile.columns; ++column)
        grid->setText(0, column, profile.headings.at(column - 1));
    grid->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    return grid;
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types
// Grid and WorkbookHistory to delete them.
Workbook::~Workbook() = default;

Grid *Workbook::existingGrid(SheetKind kind) const
{
    return grids_.at(slotOf(kind)).get();
}

Grid &Workbook::grid(SheetKind kind)
{
    std::unique_ptr<Grid> &slot = grids_[slotOf(kind)];
    if (slot)
        return *slot;
    slot = newSheetGrid(kind);
    // The slot is filled before the signal, so a listener that calls grid() gets this grid and
    // does not make a second one.
    emit gridCreated(kind);
    return *slot;
}

void Workbook::discardGrid(SheetKind kind)
{
    std::unique_ptr<Grid> &slot = grids_[slotOf(kind)];
    // A window closed while its grid is being discarded asks again; the first call finishes.
    if (!slot || discarding_[slotOf(kind)])
        return;
    discarding_[slotOf(kind)] = true;
    emit gridDiscarded(kind);
    discarding_[slotOf(kind)] = false;
    // The grid is deleted only after the listeners have returned; a pointer taken from
    // existingGrid() is invalid from here on.
    slot.reset();
    setCaption(kind, sheetProfile(kind).caption);
    if (sheetProfile(kind).carriesTeamName) {
        teamName_.clear();
        teamFile_.clear();
    }
}

QString Workbook::caption(SheetKind kind) const
{
    return captions_.at(slotOf(kind));
}

void Workbook::setCaption(SheetKind kind, const QString &caption)
{
    QString &current = captions_[slotOf(kind)];
    if (current == caption)
        return;
    current = caption;
    emit captionChanged(kind, caption);
}

void Workbook::setGames(const QList<Game> &games)
{
    if (games == games_)
        return;
    games_ = games;
    emit gamesChanged();
}

void Workbook::setTeamDetails(const QJsonObject &details)
{
    if (details == teamDetails_)
        return;
    teamDetails_ = details;
    emit teamDetailsChanged();
}

void Workbook::setGameDayPlans(const QList<GameDayPlan> &plans)
{
    if (plans == gameDayPlans_)
        return;
    gameDayPlans_ = plans;
    emit gameDayPlansChanged();
}

void Workbook::setInningsPerGame(int innings)
{
    if (innings == inningsPerGame_)
        return;
    inningsPerGame_ = innings;
    emit inningsPerGameChanged(innings);
}
