#pragma once

#include "lineupsearch.h"
#include "playergenders.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <memory>
#include <utility>

class Desktop;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextBrowser;
class Workbook;

// The best batting order of the players the coach picks, for the game length he plays: every
// order valued exactly (up to ten batters), or the best one a search finds (more). It can also
// choose the best N of the checked players, keep players locked to a spot or bound to bat and
// keep the coed rules, and says what the answer is worth against the coach's own bo order,
// a game and over the games left. The search runs in a worker, so the sheets can still be
// typed in; a change to the batting sheet or to anything the search used marks the answer
// stale, which Apply then refuses. Apply writes the order into the bo column.
class BestOrderDialog : public QDialog
{
    Q_OBJECT

public:
    BestOrderDialog(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr);
    ~BestOrderDialog() override;

    // The sheet rows offered, in sheet order, and those checked.
    QList<int> offeredRows() const { return rows_; }
    QList<int> checkedRows() const;
    void setChecked(int row, bool checked);
    int innings() const;
    // The players' genders, by name, as playerGenders() gives them; the coed rules need them.
    void setGenders(const PlayerGenders &genders);

    void find();
    void cancelSearch();
    bool isSearching() const;
    // The order Apply would write, as sheet rows; empty before a search or when stale.
    QList<int> bestRows() const;
    bool isStale() const { return !staleReason_.isEmpty(); }
    // Writes the best order, or says why a stale one is not written.
    void apply();

signals:
    // The search is over: finished, cancelled, stopped at its time limit or refused.
    void searchEnded();

private:
    void buildPlayerTable();
    QLayout *buildChoice();
    void buildCommands(QLayout *choice);
    void checkDefaults();
    void updateButtons();
    void updateChoice();
    void showGamesPlayed();
    void showProgress();
    void showResult();
    QString worthText(const lineup::LineupSearchResult &answer) const;
    std::pair<QString, QString> computerOrderText(const lineup::LineupSearchResult &answer) const;
    void markStale(const QString &reason);
    QString orderText(const QList<int> &rows) const;
    lineup::LineupRules rules(const QList<int> &candidates) const;
    int lockedSpot(int index) const;

    Workbook &workbook_;
    Desktop &desktop_;
    QList<int> rows_;
    PlayerGenders genders_;
    QTableWidget *players_;
    QCheckBox *choose_;
    QSpinBox *batters_;
    QLabel *chooseRest_;
    QCheckBox *inARow_;
    QSpinBox *mostInARow_;
    QLabel *inARowRest_;
    QCheckBox *oneGender_;
    QSpinBox *mostOfOneGender_;
    QLabel *oneGenderRest_;
    QLabel *coedNote_;
    QComboBox *inningsChoice_;
    QSpinBox *seasonGames_;
    QLabel *gamesPlayed_;
    QSpinBox *timeLimit_;
    QLabel *note_;
    QProgressBar *progress_;
    QLabel *speed_;
    QTextBrowser *result_;
    QPushButton *findButton_;
    QPushButton *applyButton_;
    QPushButton *cancelButton_;

    struct Search;
    std::unique_ptr<Search> search_;
    QFutureWatcher<lineup::LineupSearchResult> watcher_;
    QTimer progressTimer_;
    std::optional<lineup::LineupSearchResult> answer_;
    QString staleReason_; // empty while the answer holds
    bool applying_ = false;
    bool searching_ = false; // from Find until the answer is shown
    bool arranging_ = false; // the dialog itself is setting the table's checks
};
