#pragma once

#include "game.h"

#include <QDialog>

#include <optional>

class Desktop;
class GameLinesModel;
class GameLinesView;
class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SeasonPreview;
class Workbook;

// Enter Game: one game from the score sheet, keyboard first. The header (date, opponent, home
// or away, the score, the innings played, a note) above one table of every player's line,
// each cell with the season total it will make below it, and the season lines of the player
// under the cursor. Add to Season (the default button, or Ctrl+Enter from anywhere) adds the
// game as one undo step, or changes the game it was opened with; a game the sheets cannot take
// is told and the form stays as typed. Cancel changes nothing.
class GameForm : public QDialog
{
    Q_OBJECT

public:
    // Opens on a new game, or on the game at `changing` of the workbook's games to change it.
    GameForm(Workbook &workbook, Desktop &desktop, std::optional<qsizetype> changing = {},
             QWidget *parent = nullptr);
    ~GameForm() override;

    // The game as typed so far.
    Game game() const;
    GameLinesView &table() const { return *table_; }
    GameLinesModel &lines() const { return *lines_; }

    // Adds the game (or changes it) and closes the form; a refusal is told, the form stays.
    void addToSeason();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildButtons();
    void fill(const Game &game);
    void typeIntoCurrentCell(int code, const QString &text);
    void showSeasonAfter();
    void showCurrentPlayer();
    QList<Game> gamesWith(const Game &game) const;
    void fitToScreen();

    Workbook &workbook_;
    Desktop &desktop_;
    std::optional<qsizetype> changing_;
    QDateEdit *date_;
    QLineEdit *opponent_;
    QRadioButton *home_;
    QRadioButton *away_;
    QSpinBox *runsFor_;
    QSpinBox *runsAgainst_;
    QSpinBox *innings_;
    QLineEdit *note_;
    GameLinesModel *lines_;
    GameLinesView *table_;
    SeasonPreview *preview_;
    QPushButton *add_;
};
