#pragma once

#include "gamedaycard.h"
#include "gamedayplan.h"
#include "rotationplan.h"
#include "rotationproblem.h"
#include "rotationsearch.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <memory>
#include <optional>

class Desktop;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Workbook;

// Game Day: the game's date and opponent, the players present (checked from the batting
// sheet, in batting order, with the numbers and positions of Team Details and whether the
// pitchers' rest rules let them pitch that day), the innings and the coach's locks; Plan finds
// the fairest rotation on a worker thread (Cancel stops it) and shows it as a grid, innings
// across, positions and the bench down, with each player's innings in the field and at each
// position. Two cells of one inning are swapped with Space on each (or Swap), and the plan is
// checked again: what it breaks is red, the rule named. Keep Plan keeps it with its date (one
// undo step; Enter Game of that date starts from its players); the dugout card prints or goes
// to a PDF. Opening it on a date with a kept plan shows that plan.
class GameDayWindow : public QDialog
{
    Q_OBJECT

public:
    GameDayWindow(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr,
                  const QDate &date = QDate::currentDate());
    ~GameDayWindow() override;

    QDate date() const;
    void setDate(const QDate &date);
    // The players offered, in batting order, and those checked as present.
    QStringList offeredNames() const { return offered_; }
    QStringList presentNames() const;
    void setPresent(const QString &name, bool present);

    void plan();
    void cancelSearch();
    bool isSearching() const { return searching_; }
    const std::optional<rotation::RotationAnswer> &answer() const { return answer_; }
    // The problem the plan shown was made for, and the plan as it stands (swaps included).
    const rotation::RotationProblem &problem() const { return problem_; }
    const rotation::RotationPlan &currentPlan() const { return plan_; }
    const QList<rotation::RotationBreach> &breaches() const { return breaches_; }
    // Swaps the players of two cells of the grid, of one inning (its column).
    void swapCells(int inning, int row, int otherRow);

    // The plan as it would be kept, and keeping it.
    GameDayPlan keptPlan() const;
    void keepPlan();
    DugoutCard card() const;

    // Esc and Close: a search running is cancelled first, the window stays.
    void reject() override;

signals:
    // The search is over: finished, cancelled or refused.
    void searchEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGameBox();
    QWidget *buildPlayers();
    QWidget *buildLocks();
    QWidget *buildPlanBox();
    QLayout *buildCommands();
    void showTeamName();
    void followTheTeam();
    void fillPlayers(const QStringList &present);
    void showKeptPlan();
    void showLocks();
    void addLock();
    void removeLock();
    void updateButtons();
    void showProgress();
    void showAnswer();
    void showPlan();
    void markOrSwap();
    int playerInCell(int inning, int row) const;
    QString pitchTodayText(const QString &name) const;
    QString pitchLimitText(const QString &name) const;
    GameDayPlan setup() const;
    void printCard();
    void exportCard();

    Workbook &workbook_;
    Desktop &desktop_;
    QStringList offered_;
    QList<PlannedLock> locks_;
    rotation::RotationProblem problem_; // what plan_ is a plan of
    rotation::RotationPlan plan_;
    // The search under way is of this problem, for this date: its answer is shown with it, and
    // not at all once the date has changed.
    rotation::RotationProblem searchedProblem_;
    QDate searchedDate_;
    QDate shownDate_; // Enter in the date field tells of a change to the same date
    QList<rotation::RotationBreach> breaches_;
    std::optional<rotation::RotationAnswer> answer_;
    bool changedByHand_ = false;
    std::optional<std::pair<int, int>> marked_; // the cell Space marked: inning, row

    QDateEdit *date_;
    QLineEdit *opponent_;
    QSpinBox *innings_;
    QSpinBox *timeLimit_;
    QTableWidget *players_;
    QComboBox *lockPlayer_;
    QComboBox *lockPosition_;
    QSpinBox *lockFirst_;
    QSpinBox *lockLast_;
    QTableWidget *lockTable_;
    QLabel *verdict_;
    QProgressBar *progress_;
    QLabel *searched_;
    QTableWidget *grid_;
    QListWidget *breachList_;
    QTableWidget *fieldTime_;
    QPushButton *planButton_;
    QPushButton *cancelButton_;
    QPushButton *swapButton_;
    QPushButton *keepButton_;
    QPushButton *printButton_;
    QPushButton *exportButton_;

    std::unique_ptr<rotation::RotationControl> control_;
    QFutureWatcher<rotation::RotationAnswer> watcher_;
    QTimer teamChanged_; // the team's players or details changed: shown once they have
    QTimer progressTimer_;
    QTimer timeLimitTimer_; // stops a search that has had its time: it answers with its best
    bool searching_ = false;
};
