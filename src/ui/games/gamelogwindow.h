#pragma once

#include <QWidget>

#include <optional>

class Desktop;
class QLabel;
class QPushButton;
class QTableWidget;
class Workbook;

// Game Log: every logged game, newest first (date, opponent, home or away, score, result,
// innings, players), and the team's record. Enter or a double-click opens the game in the
// game form to change it; Remove takes it out after asking; the log exports as CSV. A window
// of its own beside the sheets, following the games as they change (undo and redo too).
class GameLogWindow : public QWidget
{
    Q_OBJECT

public:
    GameLogWindow(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr);
    ~GameLogWindow() override;

    QTableWidget &list() const { return *list_; }
    QLabel &record() const { return *record_; }
    // The game of the list's current row, as its index in Workbook::games().
    std::optional<qsizetype> currentGame() const;

    void openCurrent();
    void removeCurrent();
    void exportLog();

private:
    QWidget *buildButtons();
    void refill();

    Workbook &workbook_;
    Desktop &desktop_;
    QLabel *record_;
    QTableWidget *list_;
    QPushButton *open_;
    QPushButton *remove_;
};
