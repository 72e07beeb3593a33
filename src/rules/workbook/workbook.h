#pragma once

#include "game.h"
#include "gamedayplan.h"
#include "sheetkind.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class Grid;
class WorkbookHistory;

// A sheet's grid as it is made: headings written, row numbers, the cursor on row 1, column 1.
std::unique_ptr<Grid> newSheetGrid(SheetKind kind);

// The team as the program holds it: the four sheets' grids, each made on first use, their
// captions, the team name and the innings per game. Windows show it; nothing reaches the
// team's numbers through a window.
class Workbook : public QObject
{
    Q_OBJECT

public:
    explicit Workbook(QObject *parent = nullptr);
    ~Workbook() override;

    // The grid of a sheet, made (headings written, cursor on row 1, column 1) when the sheet
    // has none yet.
    Grid &grid(SheetKind kind);
    // The grid if the sheet has one, without making it.
    Grid *existingGrid(SheetKind kind) const;
    // The sheet is closed: its grid goes, and a grid made later starts empty with the sheet's
    // first caption. Discarding the batting grid forgets the team name, which it carried.
    void discardGrid(SheetKind kind);

    QString caption(SheetKind kind) const;
    void setCaption(SheetKind kind, const QString &caption);

    // The team base name as last loaded; nothing shows it.
    QString teamName() const { return teamName_; }
    void setTeamName(const QString &baseName) { teamName_ = baseName; }
    // The team file last loaded, its full path: the one whose earlier versions are offered.
    // Empty before the first, and forgotten with the team name.
    QString teamFile() const { return teamFile_; }
    void setTeamFile(const QString &path) { teamFile_ = path; }
    // The folder of the team file last loaded or saved; empty before the first.
    QString teamFolder() const { return teamFolder_; }
    void setTeamFolder(const QString &folder) { teamFolder_ = folder; }

    // Innings per game, one value for the whole program; the earned run averages use it.
    int inningsPerGame() const { return inningsPerGame_; }
    void setInningsPerGame(int innings);
    // A choice made in this run that could not be stored holds for the rest of the run.
    bool inningsChoiceUnstored() const { return inningsChoiceUnstored_; }
    void setInningsChoiceUnstored(bool unstored) { inningsChoiceUnstored_ = unstored; }

    // The logged games, in the order they were entered; the sheets hold their sums (GamePlan).
    const QList<Game> &games() const { return games_; }
    void setGames(const QList<Game> &games);

    // The team's own details beyond the sheets and the games (players' numbers and positions,
    // gender, the team's age group), kept in the game file as they are, whatever they hold.
    const QJsonObject &teamDetails() const { return teamDetails_; }
    void setTeamDetails(const QJsonObject &details);

    // The game-day plans kept, one a date, in the order of their dates (Game Day).
    const QList<GameDayPlan> &gameDayPlans() const { return gameDayPlans_; }
    void setGameDayPlans(const QList<GameDayPlan> &plans);

    // Undo and redo: one history for the whole workbook.
    WorkbookHistory &history() { return *history_; }

signals:
    void gridCreated(SheetKind kind);
    // Emitted before the grid goes, while it is still whole.
    void gridDiscarded(SheetKind kind);
    void captionChanged(SheetKind kind, const QString &caption);
    void inningsPerGameChanged(int innings);
    void gamesChanged();
    void teamDetailsChanged();
    void gameDayPlansChanged();

private:
    std::array<std::unique_ptr<Grid>, SheetKindCount> grids_;
    std::array<QString, SheetKindCount> captions_;
    QString teamName_;
    QString teamFile_;
    QString teamFolder_;
    int inningsPerGame_;
    QList<Game> games_;
    QJsonObject teamDetails_;
    QList<GameDayPlan> gameDayPlans_;
    bool inningsChoiceUnstored_ = false;
    std::array<bool, SheetKindCount> discarding_{};
    std::unique_ptr<WorkbookHistory> history_; // last: it watches the grids
};
