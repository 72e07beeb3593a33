#pragma once

#include "sheetwindow.h"

class QActionGroup;

// The pitching sheet, PitchingForm: the shared sheet plus the Innings menu. The innings per game
// belong to the workbook; the sheet restores them from the settings file when it is made.
class PitchingSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit PitchingSheet(SheetHost &host, QWidget *parent = nullptr);

    int inningsPerGame() const;
    // The handler of the three innings items, index 0, 1 and 2 for 6, 7 and 9 innings.
    void chooseInnings(int index);

private:
    void buildInningsMenu();
    void showInnings(int innings);

    QActionGroup *inningsItems_ = nullptr;
};
