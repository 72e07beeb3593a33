#pragma once

#include "sheetwindow.h"

#include <functional>

class QActionGroup;

SheetProfile pitchingProfile(std::function<int()> inningsPerGame);

// The pitching sheet, PitchingForm: the shared sheet plus its Sort menu and the innings per
// game, which it restores from the settings file whenever it is created.
class PitchingSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit PitchingSheet(SheetHost &host, QWidget *parent = nullptr);

    int inningsPerGame() const { return inningsPerGame_; }
    // The handler of the three innings items, index 0, 1 and 2 for 6, 7 and 9 innings.
    void chooseInnings(int index);

private:
    void buildSortMenu();
    void buildInningsMenu();
    void LoadInningsSetting();
    void applyInnings(int innings);

    int inningsPerGame_ = 6;
    QActionGroup *inningsItems_ = nullptr;
};
