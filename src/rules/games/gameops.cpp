/*
 * Changes the game log and the season sheets together, and previews such a change. AddGame,
 * ChangeGame and RemoveGame each edit a copy of the log and pass it to replaceGames, where
 * GamePlan works out what the difference does to the sheets before anything is written.
 * seasonLinesAfter makes the same plan but applies it to copies, so preview and change follow the
 * same rules.
 */
#include "gameops.h"

#include "gameplan.h"
#include "grid.h"
#include "history.h"
#include "workbook.h"

#include <QCoreApplication>

#include <memory>

namespace {

GamePlan::Sheets sheetsOf(const Workbook &workbook)
{
    // A sheet that existingGrid does not have stays null, which GamePlan reads as holding nothing.
    GamePlan::Sheets sheets{};
    for (const SheetKind kind : AllSheetKinds)
        sheets[slotOf(kind)] = workbook.existingGrid(kind);
    return sheets;
}

// Replaces the whole log in one step, the sheets following; refused whole when they cannot.
std::optional<Notice> replaceGames(Workbook &workbook, const QList<Game> &games,
                                   const QString &stepName)
{
    // Planned before the step begins, so a refusal leaves no changed cell and no undo step. A cell
    // at 998 that would gain 3 comes to 1001, above 999, and refuses the whole change.
    auto planned = GamePlan::between(sheetsOf(workbook), workbook.games(), games);
    if (const GameRefusal *refusal = std::get_if<GameRefusal>(&planned))
        return refusal->notice();
    const GamePlan &plan = std::get<GamePlan>(planned);
    // Undoing it shows the batting sheet, where most of a game goes.
    workbook.history().step(stepName, SheetKind::Batting, [&] {
        plan.apply([&](SheetKind kind) -> Grid & { return workbook.grid(kind); },
                   workbook.inningsPerGame());
        // The next plan adds its difference from games() to the cells, so the log must change in
        // the same step as the sheets or that difference would start from the wrong base.
        workbook.setGames(games);
    });
    return std::nullopt;
}

QString stepName(const char *name)
{
    // The context must be the one given to QT_TRANSLATE_NOOP at the callers, or the translation is
    // not found.
    return QCoreApplication::translate("GameSteps", name);
}

} // namespace

std::optional<Notice> AddGame(Workbook &workbook, const Game &game)
{
    QList<Game> games = workbook.games();
    games << game;
    return replaceGames(workbook, games, stepName(QT_TRANSLATE_NOOP("GameSteps", "Add Game")));
}

std::optional<Notice> ChangeGame(Workbook &workbook, qsizetype index, const Game &game)
{
    QList<Game> games = workbook.games();
    // The index must lie within the log. Only the difference reaches the sheets: a count of 2
    // changed to 3 adds 1.
    games[index] = game;
    return replaceGames(workbook, games, stepName(QT_TRANSLATE_NOOP("GameSteps", "Change Game")));
}

std::optional<Notice> RemoveGame(Workbook &workbook, qsizetype index)
{
    QList<Game> games = workbook.games();
    // The game's counts are taken off the sheets, and the removal is refused if a cell would fall
    // below 0.
    games.removeAt(index);
    return replaceGames(workbook, games, stepName(QT_TRANSLATE_NOOP("GameSteps", "Remove Game")));
}

std::optional<QList<SeasonLines>>
seasonLinesAfter(const Workbook &workbook, const QList<Game> &games, const QStringList &keys)
{
    auto planned = GamePlan::between(sheetsOf(workbook), workbook.games(), games);
    if (std::holds_alternative<GameRefusal>(planned))
        return std::nullopt;
    // The plan is written into copies of the sheets it touches.
    std::array<std::unique_ptr<Grid>, SheetKindCount> copies;
    const auto copyOf = [&](SheetKind kind) -> Grid & {
        std::unique_ptr<Grid> &copy = copies[slotOf(kind)];
        // A sheet is copied on first use and the same copy is returned afterwards, so rows written
        // earlier are kept.
        if (!copy) {
            copy = newSheetGrid(kind);
            if (const Grid *grid = workbook.existingGrid(kind))
                for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
                    copy->setRowTexts(row, grid->rowTexts(row));
        }
        return *copy;
    };
    std::get<GamePlan>(planned).apply(copyOf, workbook.inningsPerGame());

    QList<SeasonLines> lines;
    for (const QString &key : keys) {
        SeasonLines line;
        for (const SheetKind kind : AllSheetKinds) {
            // A sheet the plan does not touch has no copy and is read from the workbook itself.
            const Grid *sheet =
                copies[slotOf(kind)] ? copies[slotOf(kind)].get() : workbook.existingGrid(kind);
            if (const int row = sheet ? playerRow(*sheet, key) : 0)
                line.sheets[slotOf(kind)] = sheet->rowTexts(row);
        }
        lines << line;
    }
    return lines;
}
