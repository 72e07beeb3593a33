#pragma once

#include "chartseries.h"
#include "sheetkind.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <optional>

class Desktop;
class GamesTab;
class QChartView;
class QSplitter;
class QTabWidget;
class QTableWidget;
class Workbook;
namespace season {
struct ReportTable;
}

// The season report in a window of its own: a tab per sheet with its players and the team's
// totals (batting and pitching with their charts), a tab of leaders, a tab of the logged
// games, and the commands to print and export it. It follows the workbook without slowing the
// typing: the changes of a moment are read together, only the tables and charts whose contents
// changed are filled again, and a report that is not on the screen (hidden or minimised) reads
// nothing until it is shown.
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

    // The report reads the workbook once the changes have paused this long, so that it never
    // holds up a key being typed; and, while they go on, at the latest this long after the
    // first of them.
    static constexpr int RefreshDelayMs = 200;
    static constexpr int RefreshMaxWaitMs = 1000;

signals:
    // The workbook was read again (whether or not anything shown changed).
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildTabs();
    void buildCommands();
    void watchGrid(SheetKind kind);
    // Once the events settle: a paste or a load changes many cells at once.
    void refreshSoon();
    bool onScreen() const;
    void print();
    void showTable(int index, const season::ReportTable &table);

    Workbook &workbook_;
    Desktop &desktop_;
    QTabWidget *tabs_;
    QList<QTableWidget *> tables_; // batting, fielding, pitching, stolen bases, leaders
    QChartView *battingChart_;
    QChartView *pitchingChart_;
    GamesTab *gamesTab_;
    QList<QSplitter *> splits_; // of the tabs with a chart under the table
    bool opened_ = false;
    QList<QStringList> shownTables_; // what each table shows, flattened, to skip a refill
    std::optional<season::SeasonCharts> shownCharts_; // what the charts show, to skip redrawing
    bool stale_ = false; // a change came while the report was off the screen
    QTimer refreshTimer_;
    QElapsedTimer waiting_; // since the first change not yet read
};
