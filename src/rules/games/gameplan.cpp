#include "gameplan.h"

#include "cellvalue.h"
#include "gametotals.h"
#include "grid.h"
#include "sheetprofile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr qint64 MostInACell = 999;

// A season cell's count as the sheets read it (cellvalue::roundedValue). Most hold plain
// digits or nothing, read here at once; only the rest goes through the sheets' reading.
qint64 countIn(const QString &text)
{
    constexpr qsizetype MostDigits = 9;
    if (text.size() > MostDigits)
        return qint64(cellvalue::roundedValue(text));
    qint64 count = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            return qint64(cellvalue::roundedValue(text));
        count = count * 10 + (digit.unicode() - u'0');
    }
    return count;
}

// The cells a sheet holds now; a sheet not made yet holds nothing.
class SheetReading
{
public:
    SheetReading(SheetKind kind, const Grid *grid)
        : kind_(kind)
        , grid_(grid)
    {
        // Each player's row looked up once, not each name compared for every player.
        for (int row = Grid::LastPlayerRow; grid && row >= Grid::FirstPlayerRow; --row)
            if (const QString key = playerKey(grid->text(row, Grid::NameColumn)); !key.isEmpty())
                rows_.insert(key, row); // the first row of a name wins, as in playerRow
    }

    QString text(int row, int column) const { return grid_ ? grid_->text(row, column) : QString(); }

    int rowOf(const QString &key) const { return rows_.value(key, 0); }

    // The first row with nothing in it that this plan has not given to someone already.
    int emptyRow(const QSet<int> &taken) const
    {
        const int last = sheetProfile(kind_).lastColumn();
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
            if (taken.contains(row))
                continue;
            bool empty = true;
            for (int column = Grid::NameColumn; empty && column <= last; ++column)
                empty = text(row, column).trimmed().isEmpty();
            if (empty)
                return row;
        }
        return 0;
    }

private:
    SheetKind kind_;
    const Grid *grid_;
    QHash<QString, int> rows_;
};

// The sheet's columns a game adds to, each once, in the sheet's order.
QList<int> summedColumns(SheetKind sheet)
{
    QList<int> columns;
    for (const GameColumn &each : gameColumns()) {
        if (each.sheet != sheet)
            continue;
        for (const int column : {each.sheetColumn, each.alsoAddsTo})
            if (column > 0 && !columns.contains(column))
                columns << column;
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

const PlayerTotals &noTotals()
{
    static const PlayerTotals none;
    return none;
}

} // namespace

int playerRow(const Grid &grid, const QString &key)
{
    if (key.isEmpty())
        return 0;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        if (playerKey(grid.text(row, Grid::NameColumn)) == key)
            return row;
    return 0;
}

Notice GameRefusal::notice() const
{
    const SheetProfile &profile = sheetProfile(sheet);
    const QString text =
        column == 0
            ? QCoreApplication::translate("GamePlan",
                                          "%1 needs a row on the %2 sheet, and it has no empty "
                                          "row left. Nothing was changed.")
                  .arg(player, profile.caption)
            : QCoreApplication::translate("GamePlan",
                                          "This would make %1's %2 on the %3 sheet %4, and a "
                                          "cell holds 0 to 999. Nothing was changed.")
                  .arg(player, profile.headings.at(column - 1).trimmed(), profile.caption)
                  .arg(value);
    return {text, shortCaption(), NoticeIcon::Warning};
}

std::variant<GamePlan, GameRefusal>
GamePlan::between(const Sheets &sheets, const QList<Game> &before, const QList<Game> &after)
{
    const GameTotals was = GameTotals::of(before);
    const GameTotals is = GameTotals::of(after);
    // Every player either list names.
    QList<const PlayerTotals *> players;
    for (const PlayerTotals &player : is.players())
        players << &player;
    for (const PlayerTotals &player : was.players())
        if (!is.find(player.name))
            players << &player;

    GamePlan plan;
    for (const SheetKind kind : AllSheetKinds) {
        const SheetReading sheet(kind, sheets.at(slotOf(kind)));
        const QList<int> columns = summedColumns(kind);
        // New rows go to players in the order their lines on this sheet first come.
        const auto firstOnSheet = [&](const PlayerTotals *player) {
            const PlayerTotals *now = is.find(player->name);
            return now && now->played.at(slotOf(kind)) ? now->firstPlayed.at(slotOf(kind))
                                                       : std::numeric_limits<qsizetype>::max();
        };
        std::stable_sort(players.begin(), players.end(),
                         [&](const PlayerTotals *one, const PlayerTotals *other) {
                             return firstOnSheet(one) < firstOnSheet(other);
                         });
        QSet<int> newRows;
        for (const PlayerTotals *player : players) {
            const PlayerTotals *old = was.find(player->name);
            const PlayerTotals *now = is.find(player->name);
            const PlayerTotals &oldTotals = old ? *old : noTotals();
            const PlayerTotals &newTotals = now ? *now : noTotals();
            RowWrite row{kind, sheet.rowOf(player->name), {}, {}};
            if (row.row == 0) {
                // Nothing to take back from a row that is gone; a row to make for new values.
                if (!newTotals.played.at(slotOf(kind)))
                    continue;
                row.row = sheet.emptyRow(newRows);
                if (row.row == 0)
                    return GameRefusal{player->name, kind, 0, 0};
                newRows << row.row;
                row.newName = player->name;
            }
            for (const int column : columns) {
                const qint64 difference =
                    newTotals.sheetSum(kind, column) - oldTotals.sheetSum(kind, column);
                if (difference == 0)
                    continue;
                const qint64 total = countIn(sheet.text(row.row, column)) + difference;
                if (total < 0 || total > MostInACell)
                    return GameRefusal{player->name, kind, column, total};
                row.cells << RowWrite::Cell{column, QString::number(total)};
            }
            if (!row.newName.isEmpty() || !row.cells.isEmpty())
                plan.rows_ << row;
        }
    }
    return plan;
}

bool GamePlan::touches(SheetKind sheet) const
{
    return std::any_of(rows_.cbegin(), rows_.cend(),
                       [sheet](const RowWrite &row) { return row.sheet == sheet; });
}

void GamePlan::apply(const std::function<Grid &(SheetKind)> &grid, int inningsPerGame) const
{
    // Each row is written and recalculated on a copy of it, then put on the sheet at once, so
    // that its view is told once a row rather than once for every cell the row's
    // recalculation reads back.
    std::array<std::unique_ptr<Grid>, SheetKindCount> scratch;
    for (const RowWrite &row : rows_) {
        std::unique_ptr<Grid> &copy = scratch[slotOf(row.sheet)];
        if (!copy)
            copy = newSheetGrid(row.sheet);
        Grid &sheet = grid(row.sheet);
        copy->setRowTexts(row.row, sheet.rowTexts(row.row));
        writeRow(*copy, row, inningsPerGame);
        sheet.setRowTexts(row.row, copy->rowTexts(row.row));
    }
}
