#pragma once

#include "game.h"
#include "gamedayplan.h"
#include "sheetkind.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class Workbook;

// Everything an undo must put back, as it stood at one moment: for each sheet whether it has a
// grid, its cells, current cell and caption; the team name; the innings per game; the logged
// games, the team's details and the game-day plans. A sheet without a grid counts as a grid just
// made, so a sheet closed and one never opened compare alike. The team file goes with the team
// name. Taking it is cheap: the cells and the games are shared with the workbook until one of them
// changes.
struct WorkbookState {
    struct Sheet {
        bool exists = false;
        QVector<QString> cells;
        int row = 0;
        int column = 0;
        QString caption;
    };
    std::array<Sheet, SheetKindCount> sheets;
    QString teamName;
    QString teamFile;
    int inningsPerGame = 0;
    QList<Game> games;
    QJsonObject teamDetails;
    QList<GameDayPlan> gameDayPlans;

    static WorkbookState of(const Workbook &workbook);
};

// What changed between two states, cell by cell: enough to put either back.
class StateChange
{
public:
    static StateChange between(const WorkbookState &before, const WorkbookState &after);

    // Nothing but current cells moved: no step.
    bool isEmpty() const;
    // Whether it changed what a team file, its games or the settings hold: a cell, a caption,
    // the team name, the innings, a game, the team's details, a game-day plan. A sheet closed with
    // nothing in it, or opened, changes none of that.
    bool changesWork() const;
    // The sheets whose grid, cells, caption or current cell changed, in AllSheetKinds order.
    QList<SheetKind> sheets() const;

    // Puts the workbook's changed parts back as they were before, or as they were after.
    void restoreBefore(Workbook &workbook) const { restore(workbook, false); }
    void restoreAfter(Workbook &workbook) const { restore(workbook, true); }

private:
    template<typename T>
    struct Pair {
        T before;
        T after;
        const T &side(bool afterwards) const { return afterwards ? after : before; }
    };
    struct Cell {
        int offset;
        Pair<QString> text;
    };
    struct Sheet {
        SheetKind kind;
        Pair<bool> exists;
        QList<Cell> cells;
        Pair<int> row;
        Pair<int> column;
        Pair<QString> caption;
        bool onlyCursorMoved() const;
    };

    void restore(Workbook &workbook, bool after) const;

    QList<Sheet> sheets_;
    std::optional<Pair<QString>> teamName_;
    std::optional<Pair<QString>> teamFile_;
    // Kept when it changed, or when a sheet changed whose computed cells follow the innings
    // (the pitching sheet's earned run averages), so they come back together (and to the settings
    // file: RestoreInnings).
    std::optional<Pair<int>> innings_;
    std::optional<Pair<QList<Game>>> games_;
    std::optional<Pair<QJsonObject>> teamDetails_;
    std::optional<Pair<QList<GameDayPlan>>> gameDayPlans_;
};
