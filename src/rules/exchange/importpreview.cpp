/*
 * Puts a finished import plan and the statistics file behind it into translated text for the
 * preview, changing neither. The players table and the refused lines come from the plan, the
 * columns table and the skipped lines from the file. For the columns it repeats no matching: it
 * reads the target or the reason for ignoring that each column already carries, and adds one
 * reason of its own, a column for another sheet than the chosen one.
 */
#include "importpreview.h"

#include "sheetprofile.h"

#include <QCoreApplication>

namespace importpreview {

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(ImportPreview)
};

QString placementText(const statsimport::Placement &placement)
{
    using Kind = statsimport::Placement::Kind;
    switch (placement.kind) {
    case Kind::NotOnSheet: return {};
    case Kind::Matched: return Texts::tr("row %1").arg(placement.row);
    case Kind::New: return Texts::tr("new, row %1").arg(placement.row);
    }
    return {};
}

QString destination(const statsfile::Column &column, const statsimport::Choice &choice)
{
    using importheadings::PlayerField;
    // A shirt number is a player field too, so this test has to come before the next one, which
    // would call the column the player's name.
    if (column.player == PlayerField::Number)
        return Texts::tr("ignored: %1").arg(importheadings::describe(column.ignored));
    if (column.player)
        return Texts::tr("the player's name");
    // From here on the target is dereferenced, so a column without one has to leave first.
    if (!column.target)
        return Texts::tr("ignored: %1").arg(importheadings::describe(column.ignored));
    const SheetProfile &profile = sheetProfile(column.target->sheet);
    if (choice.onlySheet && *choice.onlySheet != column.target->sheet)
        return Texts::tr("ignored: %1")
            .arg(importheadings::describe(importheadings::Ignored::OtherSheet));
    // Sheet columns count from 1 and the list of headings from 0: column 2 takes its heading from
    // index 1.
    const QString target = QStringLiteral("%1: %2").arg(
        profile.caption, profile.headings.at(column.target->column - 1).trimmed());
    return column.target->innings ? Texts::tr("%1 (whole innings: 5.2 is 5)").arg(target) : target;
}

} // namespace

Table players(const statsimport::ImportPlan &plan)
{
    Table table{{Texts::tr("Player"), Texts::tr("Line")}, {}};
    for (const SheetKind kind : AllSheetKinds)
        if (plan.imports(kind))
            table.headings << sheetProfile(kind).caption;
    for (const statsimport::PlayerPlacement &player : plan.players()) {
        QStringList row{player.name, QString::number(player.line)};
        // Same loop and same condition as for the headings above, so each placement stands under
        // its own sheet; a player who is not on a sheet still adds an empty text, which keeps the
        // later cells in place.
        for (const SheetKind kind : AllSheetKinds)
            if (plan.imports(kind))
                row << placementText(player.sheets[slotOf(kind)]);
        table.rows << row;
    }
    return table;
}

Table columns(const statsfile::StatsFile &file, const statsimport::Choice &choice)
{
    Table table{
        {Texts::tr("Column"), Texts::tr("Heading"), Texts::tr("Section"), Texts::tr("Goes to")},
        {}};
    for (const statsfile::Column &column : file.columns)
        table.rows << QStringList{column.letter(), column.heading, column.section,
                                  destination(column, choice)};
    return table;
}

QStringList refused(const statsimport::ImportPlan &plan)
{
    QStringList lines;
    for (const statsfile::RefusedCell &cell : plan.refused())
        lines << cell.describe();
    return lines;
}

QStringList skipped(const statsfile::StatsFile &file)
{
    QStringList lines;
    for (const statsfile::SkippedRow &row : file.skipped)
        lines << row.describe();
    return lines;
}

} // namespace importpreview
