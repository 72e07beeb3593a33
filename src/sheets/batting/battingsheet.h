#pragma once

#include "sheetwindow.h"

class QLabel;
class QLineEdit;

SheetProfile battingProfile();

// The batting sheet, MainForm: the shared sheet plus the double-click add, the hidden team
// label and the lineup heading box.
class BattingSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit BattingSheet(SheetHost &host, QWidget *parent = nullptr);

    // Label1: the team base name as last loaded; nothing shows it.
    QString teamLabel() const;
    void setTeamLabel(const QString &baseName);

    // The double-click add: the entry is added to the cell without a range check.
    void doubleClickAdd();
    void sortByBattingOrder();
    void computerBattingOrder();
    void printBattingOrder();

private:
    void buildSortMenu();

    QLabel *teamLabel_;
    QLineEdit *lineupName_; // TNAME: starts empty, heads the printed batting order
};
