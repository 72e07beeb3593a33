#pragma once

#include "grid.h"
#include "workbook.h"

#include <QStringList>

#include <array>
#include <memory>

// The four sheets held in memory, as the main window holds them: a sheet is made on first
// use, with its headings, row numbers and the caption it gets when created.
class FakeWorkbook : public Workbook
{
public:
    Grid &grid(SheetKind kind) override;
    QString sheetCaption(SheetKind kind) override;
    void setSheetCaption(SheetKind kind, const QString &caption) override;
    QString teamLabel() override { return teamLabel_; }
    void setTeamLabel(const QString &baseName) override { teamLabel_ = baseName; }

    bool hasSheet(SheetKind kind) const { return sheet(kind).grid != nullptr; }
    // Closing a sheet window discards it; the next use makes an empty one.
    void closeSheet(SheetKind kind);

    // Everything a load or save could change, as text: sheets present, captions, the label,
    // every cell and every current cell. Two equal snapshots mean nothing changed.
    QStringList snapshot() const;

    // Puts a recognisable text in every player cell of every sheet: "<tag> <kind> r<row>c<col>".
    void fillAll(const QString &tag);

private:
    struct Sheet {
        std::unique_ptr<Grid> grid;
        QString caption;
    };
    Sheet &sheet(SheetKind kind) { return sheets_[static_cast<std::size_t>(kind)]; }
    const Sheet &sheet(SheetKind kind) const { return sheets_[static_cast<std::size_t>(kind)]; }

    std::array<Sheet, 4> sheets_;
    QString teamLabel_;
};
