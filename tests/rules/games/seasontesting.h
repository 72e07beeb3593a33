#pragma once

// A season as a coach logs it, with something in every field a game file holds, for the tests
// of the game file and of the pair it makes with the team file.

#include "game.h"
#include "gamecolumns.h"
#include "grid.h"
#include "sheetprofile.h"
#include "workbook.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace seasontesting {

inline const QStringList Players{
    QStringLiteral("Ann Lee"),  QStringLiteral("Bo Díaz"), QStringLiteral("Cy \"Ace\" Moss"),
    QStringLiteral("Di Park"),  QStringLiteral("Ed Ruiz"), QStringLiteral("Flo Kim"),
    QStringLiteral("Gus Nye"),  QStringLiteral("Hal Orr"), QStringLiteral("Ida Poe"),
    QStringLiteral("Jo Quinn"), QStringLiteral("Kit Roe"), QStringLiteral("Lu Sato")};

// One game of a season, its counts small enough that 60 of them fit the sheets: each column
// typed now and then, zeros typed too, the pitchers' outs in thirds of innings.
inline Game gameOf(QRandomGenerator &random, int number)
{
    Game game;
    // Some days see two games.
    game.date = QDate(2026, 3, 28).addDays(number * 2 - number / 7);
    game.opponent = number % 5 == 0 ? QStringLiteral("Ñandúes de \"San\" José")
                                    : QStringLiteral("Team %1").arg(number % 9);
    game.home = number % 3 != 0;
    game.runsFor = random.bounded(14);
    game.runsAgainst = random.bounded(14);
    game.innings = 5 + random.bounded(5);
    game.note =
        number % 4 == 0 ? QStringLiteral("Rain delay, 40'\nfinished under the lights") : QString();
    for (int each = 0; each < Players.size(); ++each) {
        if (random.bounded(4) == 0)
            continue; // did not play
        GameLine line;
        line.name = each == 3 ? QStringLiteral(" %1  ").arg(Players.at(each)) : Players.at(each);
        for (std::size_t column = 0; column < GameColumnCount; ++column) {
            const bool pitching = gameColumns()[column].sheet == SheetKind::Pitching;
            // Two pitchers a game; everybody else now and then on each other column.
            if (pitching ? each > 1 : random.bounded(3) == 0)
                continue;
            const int most = gameColumns()[column].kind == GameValueKind::Outs ? 22
                             : gameColumns()[column].sheetColumn == 0          ? 140
                                                                               : 3;
            line.values[column] = random.bounded(most + 1);
        }
        game.lines << line;
    }
    return game;
}

// `count` games, the first of them with every column of its first line typed.
inline QList<Game> seasonOf(int count, quint32 seed = 20260401)
{
    QRandomGenerator random(seed);
    QList<Game> games;
    for (int number = 0; number < count; ++number)
        games << gameOf(random, number);
    if (!games.isEmpty() && !games.first().lines.isEmpty())
        for (std::size_t column = 0; column < GameColumnCount; ++column)
            games.first().lines.first().values[column] = column == 12 ? 17 : 1; // 5.2 innings
    return games;
}

// The team's details as later work may keep them: whatever they are, they come back as they
// were.
inline QJsonObject details()
{
    return {{QStringLiteral("ageGroup"), QStringLiteral("U12")},
            {QStringLiteral("gender"), QStringLiteral("mixed")},
            {QStringLiteral("players"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Ann Lee")},
                                    {QStringLiteral("number"), 7},
                                    {QStringLiteral("positions"), QJsonArray{"P", "SS"}}},
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("Bo Díaz")},
                                    {QStringLiteral("number"), 12.5},
                                    {QStringLiteral("retired"), QJsonValue::Null}}}},
            {QStringLiteral("later"), QJsonObject{{QStringLiteral("flag"), true}}}};
}

// Every player cell of the four sheets, whatever their captions and whether or not a sheet has
// its grid: what a load must bring back.
inline QStringList sheetCells(const Workbook &book)
{
    QStringList cells;
    for (const SheetKind kind : AllSheetKinds) {
        const Grid *grid = book.existingGrid(kind);
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            for (int column = Grid::NameColumn; column <= sheetProfile(kind).lastColumn(); ++column)
                cells << (grid ? grid->text(row, column) : QString());
    }
    return cells;
}

} // namespace seasontesting
