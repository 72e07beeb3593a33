#pragma once

#include "bestorderdialog.h"
#include "sheetwindow.h"

#include <QPointer>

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
    // The best batting order of the players the coach picks, in a window of its own.
    void showBestOrder();
    BestOrderDialog *bestOrder() const { return bestOrder_.data(); }

private:
    void addBattingOrderSorts();

    QLineEdit *lineupName_; // TNAME: starts empty, heads the printed batting order
    QPointer<BestOrderDialog> bestOrder_;
};
