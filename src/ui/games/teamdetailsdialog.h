#pragma once

#include "teamdetails.h"

#include <QDialog>

class Desktop;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class Workbook;

// Team Details: the age group and pitching rules the pitchers' rest reads, the fielders and
// playing-time rules of game day, and a table of the players (the game form's, in its order)
// with jersey number, the positions each may play and prefers ("P C SS"), and gender. OK
// writes the details as one undo step, after checking every cell; Cancel changes nothing.
class TeamDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    TeamDetailsDialog(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr);

    // The details as the dialog shows them; nothing when a cell holds what cannot be kept,
    // which is told and given the focus.
    std::optional<TeamDetails> editedDetails();

    void accept() override;

private:
    QWidget *buildRules();
    QWidget *buildPlayingTime();
    QWidget *buildPlayers();
    void fill();
    void choosePitchRules(int index);
    void showTableName(const QString &text);
    void refuse(int row, int column, const QString &text);

    Workbook &workbook_;
    Desktop &desktop_;
    TeamDetails details_;
    QComboBox *ageGroup_ = nullptr;
    QComboBox *pitchRules_ = nullptr;
    QLabel *tableName_ = nullptr;
    int shownPitchRules_ = 0;
    QSpinBox *fielders_ = nullptr;
    QSpinBox *minInnings_ = nullptr;
    QCheckBox *noSittingTwice_ = nullptr;
    QCheckBox *benchGoesRound_ = nullptr;
    QSpinBox *maxAtOnePosition_ = nullptr;
    QCheckBox *pitcherLeavesForGood_ = nullptr;
    QCheckBox *pitcherCatcherRules_ = nullptr;
    QTableWidget *players_ = nullptr;
};
