#pragma once

#include "sheetkind.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class Desktop;
class QChartView;
class QTabWidget;
class QTableWidget;
class Workbook;

// The season report in a window of its own: a tab per sheet with its players and the team's
// totals (batting and pitching with their charts), a tab of leaders, and the commands to print
// and export it. It follows the workbook: every change is shown when the events settle.
class SeasonReportWindow : public QWidget
{
    Q_OBJECT

public:
    SeasonReportWindow(Workbook &workbook, Desktop &desktop, QWidget *parent = nullptr);
    ~SeasonReportWindow() override;

    // Brings the tab of that sheet to the front.
    void showSheet(SheetKind kind);
    QTabWidget &tabs() const { return *tabs_; }
    // Reads the workbook again now, rather than when the events settle.
    void refresh();

private:
    void buildTabs();
    void buildCommands();
    void watchGrid(SheetKind kind);
    // Once the events settle: a paste or a load changes many cells at once.
    void refreshSoon();
    void print();

    Workbook &workbook_;
    Desktop &desktop_;
    QTabWidget *tabs_;
    QList<QTableWidget *> tables_; // batting, fielding, pitching, stolen bases, leaders
    QChartView *battingChart_;
    QChartView *pitchingChart_;
    QTimer refreshTimer_;
};
