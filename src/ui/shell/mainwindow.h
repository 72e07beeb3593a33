#pragma once

#include "gamedaywindow.h"
#include "gamelogwindow.h"
#include "pitchersrest.h"
#include "sheethost.h"
#include "unsavedwork.h"
#include "workbook.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class Desktop;
class IconBar;
class QMdiArea;
class QMenu;
class SheetWindow;
class WindowShortcuts;
enum class IconAction;

// The multiple-document main window: the icon bar on top, the four sheets below it. It owns
// the team's workbook and shows each of its grids in a sheet window, made when the grid is.
class MainWindow
    : public QMainWindow
    , public SheetHost
{
    Q_OBJECT

public:
    // The opening window, when there is one, takes the application title as its caption.
    explicit MainWindow(Desktop &desktop, QWidget *openingWindow = nullptr);
    ~MainWindow() override;

    // The sheet window of a kind, created (shown maximised) when it does not exist.
    SheetWindow &sheet(SheetKind kind);
    // The sheet window of a kind if it exists, without creating it.
    SheetWindow *existingSheet(SheetKind kind) const;
    QMdiArea &mdiArea() const { return *mdiArea_; }
    IconBar &iconBar() const { return *iconBar_; }

    // SheetHost
    Desktop &desktop() override { return desktop_; }
    Workbook &workbook() override { return workbook_; }
    void showSheet(SheetKind kind) override;
    void cascadeSheets() override;
    void tileSheets() override;
    void arrangeIcons() override;
    void showHelp() override;
    void showAbout() override;
    void confirmExit() override;
    void showSeasonReport(SheetKind from) override;
    void exportSheetCsv(SheetKind kind) override;
    void exportReportPdf() override;
    void exportReportHtml() override;
    void exportSpreadsheet(SheetKind front) override;
    void enterGame(SheetKind from) override;
    void showGameLog() override;
    void editTeamDetails() override;
    void showPitchersRest() override;
    void showGameDay() override;

    // The season report's window while it is open (a SeasonReportWindow, made by the report's
    // module).
    QWidget *seasonReport() const { return seasonReport_.data(); }
    // The Game Log's window while it is open.
    GameLogWindow *gameLog() const { return gameLog_.data(); }
    // Pitchers' Rest's window while it is open.
    PitchersRestWindow *pitchersRest() const { return pitchersRest_.data(); }
    GameDayWindow *gameDay() const { return gameDay_.data(); }
    // True when the start brought back work a program that did not end normally left unsaved.
    bool restoredUnsavedWork() const { return restoredUnsavedWork_; }
    UnsavedWork &unsavedWork() { return unsavedWork_; }

signals:
    // The user confirmed Exit, unsaved changes saved or let go: the program ends.
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A team file dropped on the window loads as one named on the command line.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildIconBar();
    void createSheetWindow(SheetKind kind);
    void buildHiddenPanel();
    void runIconAction(IconAction action);
    void showSheetMenus();
    void setSheetsNormal();
    // Asks about unsaved changes before the program ends; false to carry on.
    bool mayEnd();
    // The sheets that exist, in the order batting, fielding, pitching, stolen bases.
    QList<SheetWindow *> openSheets() const;

    Desktop &desktop_;
    Workbook workbook_; // before the sheets, which show its grids
    UnsavedWork unsavedWork_;
    bool restoredUnsavedWork_ = false;
    QMdiArea *mdiArea_;
    IconBar *iconBar_ = nullptr;
    QMenu *clickIconMenu_;
    WindowShortcuts *shortcuts_;
    std::array<QPointer<SheetWindow>, SheetKindCount> sheets_;
    QPointer<QWidget> seasonReport_;
    QPointer<GameLogWindow> gameLog_;
    QPointer<PitchersRestWindow> pitchersRest_;
    QPointer<GameDayWindow> gameDay_;
    // The team's own rules table last told as unreadable, so that it is told once.
    QString toldUnreadTable_;
};

// The help file every Help command opens.
QString helpFileName();
