// SeasonLoad: Load Team Stats of a full team with a .season of 200 games beside it (the team
// file read and checked, the game file read, parsed, checked game by game and taken into the
// workbook, the team file's digest compared) | the same team file loaded alone, plus the bare
// QJsonDocument::fromJson parse of the same .season bytes, read from the same file. The two
// take turns step for step (benchturns), each loading one of two teams by turns, so that every
// load changes the workbook's cells and games; the games a load replaces are kept, as its undo
// step keeps them. See bench/README.

#include "benchsummary.h"
#include "benchturns.h"
#include "game.h"
#include "grid.h"
#include "seasonfile.h"
#include "teamfilename.h"
#include "teamops.h"
#include "workbook.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using benchturns::runInTurns;
using benchturns::Side;

constexpr int Games = 200;

// A season as a coach logs it: thirteen players a game, each with his batting line and some
// fielding, two pitchers with every pitching column, now and then a stolen base.
QList<Game> seasonOf(quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Game> games;
    for (int number = 0; number < Games; ++number) {
        Game game;
        game.date = QDate(2026, 3, 1).addDays(number);
        game.opponent = QStringLiteral("Team %1").arg(number % 11);
        game.home = number % 2 == 0;
        game.runsFor = random.bounded(12);
        game.runsAgainst = random.bounded(12);
        game.innings = 7;
        game.note = number % 10 == 0 ? QStringLiteral("doubleheader") : QString();
        for (int player = 0; player < 13; ++player) {
            GameLine line;
            line.name = QStringLiteral("Player %1").arg(player + 1);
            for (std::size_t column = 0; column < GameColumnCount; ++column) {
                const SheetKind sheet = gameColumns()[column].sheet;
                const bool typed = sheet == SheetKind::Batting    ? true
                                   : sheet == SheetKind::Fielding ? random.bounded(2) == 0
                                   : sheet == SheetKind::Pitching ? player < 2
                                                                  : random.bounded(5) == 0;
                if (typed)
                    line.values[column] = gameColumns()[column].kind == GameValueKind::Outs
                                              ? random.bounded(22)
                                              : random.bounded(4);
            }
            game.lines << line;
        }
        games << game;
    }
    return games;
}

// Two teams, each as a team file with its .season and as the same team file alone.
struct SeasonFiles {
    QTemporaryDir folder;
    std::array<QString, 2> paired;
    std::array<QString, 2> alone;
    std::array<QString, 2> seasonPaths;
    std::array<QByteArray, 2> seasons;
    bool made = false;

    SeasonFiles()
    {
        if (!folder.isValid())
            return;
        for (int team = 0; team < 2; ++team) {
            Workbook workbook;
            for (const SheetKind kind : AllSheetKinds)
                benchteam::setPlayerRows(
                    workbook.grid(kind),
                    benchteam::sheetRows(kind, true, team).mid(Grid::FirstPlayerRow));
            workbook.setGames(seasonOf(quint32(team + 1)));
            paired[team] = folder.filePath(QStringLiteral("paired%1.dat").arg(team));
            alone[team] = folder.filePath(QStringLiteral("alone%1.dat").arg(team));
            if (SaveTeam(workbook, TeamFileName::fromChosenPath(paired[team]))
                || !QFile::copy(paired[team], alone[team]))
                return;
            seasonPaths[team] = folder.filePath(QStringLiteral("paired%1.season").arg(team));
            QFile season(seasonPaths[team]);
            if (!season.open(QIODevice::ReadOnly))
                return;
            seasons[team] = season.readAll();
        }
        made = true;
    }
};

void seasonLoadFigure(benchmark::State &state)
{
    const SeasonFiles files;
    if (!files.made) {
        state.SkipWithError("the teams could not be saved");
        return;
    }
    Workbook program;
    Workbook bare;
    std::size_t programNext = 0;
    std::size_t bareNext = 0;
    bool programFailed = false;
    bool bareFailed = false;
    QList<Game> replaced;
    const Side loading{
        // Load Team Stats is an undo step, which keeps the games it replaced.
        [&] { replaced = program.games(); },
        [&](benchteam::Clock::time_point &) {
            programFailed |=
                LoadTeam(program, TeamFileName::fromChosenPath(files.paired[programNext]))
                    .has_value();
            programNext = 1 - programNext;
        },
        [&] { return programFailed || program.games().size() != Games ? "the load failed" : ""; }};
    const Side parsing{
        [] {},
        [&](benchteam::Clock::time_point &) {
            bareFailed |=
                LoadTeam(bare, TeamFileName::fromChosenPath(files.alone[bareNext])).has_value();
            // The same bytes, read from the same file as the program reads them.
            QFile season(files.seasonPaths[bareNext]);
            bareFailed |= !season.open(QIODevice::ReadOnly);
            QJsonParseError error;
            const QJsonDocument parsed = QJsonDocument::fromJson(season.readAll(), &error);
            benchmark::DoNotOptimize(parsed);
            bareFailed |= error.error != QJsonParseError::NoError || !parsed.isObject();
            bareNext = 1 - bareNext;
        },
        [&] { return bareFailed || !bare.games().isEmpty() ? "the floor's load failed" : ""; }};
    runInTurns(state, loading, parsing);
    state.counters["season_kB"] = double(files.seasons[0].size()) / 1024;
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("SeasonLoad", seasonLoadFigure)
        ->MinTime(0.3)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    moreSummaryRows().push_back({"loading a team with a .season of 200 games (floor: the team "
                                 "file's load and a bare parse of the .season)",
                                 "SeasonLoad", "SeasonLoad", 1.1, "program_us", "bare_us"});
    return true;
}();

} // namespace
