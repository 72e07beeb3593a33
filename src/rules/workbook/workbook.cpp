#include "workbook.h"

#include "grid.h"
#include "inningssetting.h"
#include "sheetprofile.h"

Workbook::Workbook(QObject *parent)
    : QObject(parent)
    , inningsPerGame_(inningssetting::DefaultInnings)
{
    for (const SheetKind kind : AllSheetKinds)
        captions_[slotOf(kind)] = sheetProfile(kind).caption;
}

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
    const SheetProfile &profile = sheetProfile(kind);
    slot = std::make_unique<Grid>(profile.columns);
    for (int column = 1; column < profile.columns; ++column)
        slot->setText(0, column, profile.headings.at(column - 1));
    slot->setCurrentCell(Grid::FirstPlayerRow, Grid::NameColumn);
    emit gridCreated(kind);
    return *slot;
}

void Workbook::discardGrid(SheetKind kind)
{
    std::unique_ptr<Grid> &slot = grids_[slotOf(kind)];
    if (!slot)
        return;
    emit gridDiscarded(kind);
    slot.reset();
    setCaption(kind, sheetProfile(kind).caption);
    if (kind == SheetKind::Batting)
        teamName_.clear();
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

void Workbook::setInningsPerGame(int innings)
{
    if (innings == inningsPerGame_)
        return;
    inningsPerGame_ = innings;
    emit inningsPerGameChanged(innings);
}
