#pragma once

#include "sheetwindow.h"

class QLineEdit;

// The batting sheet, MainForm: the shared sheet plus the double-click add, the batting-order
// sorts and the printed lineup with its heading box.
class BattingSheet : public SheetWindow
{
    Q_OBJECT

public:
    explicit BattingSheet(SheetHost &host, QWidget *parent = nullptr);

    // The double-click add: the entry is added to the cell without a range check.
    void doubleClickAdd();
    void sortByBattingOrder();
    void computerBattingOrder();
    void printBattingOrder();

private:
    void addBattingOrderSorts();

    QLineEdit *lineupName_; // TNAME: starts empty, heads the printed batting order
};
