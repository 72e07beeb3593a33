#pragma once

#include "grid.h"
#include "sheetprofile.h"
#include "sortgrid.h"

#include <QKeySequence>
#include <QList>
#include <QMdiSubWindow>

#include <functional>

class Desktop;
class GridView;
class QAction;
class QMenu;
class SheetHost;
class Workbook;
struct FileDialogRequest;

// One stat sheet: a child window of the main window that shows one of the workbook's grids in
// the grid view Grid1, with the menus, editing, file and print commands that the four sheets
// share. The sheet's row of the profile table holds what differs; the batting and pitching
// sheets add what is their own. Closing the window discards its grid.
class SheetWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    // The workbook's grid of that sheet must exist.
    SheetWindow(SheetKind kind, SheetHost &host, QWidget *parent = nullptr);
    ~SheetWindow() override;

    const SheetProfile &profile() const { return profile_; }
    SheetKind kind() const { return profile_.kind; }
    Workbook &workbook() const;
    Grid &grid() { return *grid_; }
    GridView &view() { return *view_; }
    // The sheet's menus in menu-bar order.
    const QList<QMenu *> &menus() const { return menus_; }
    QAction *action(const QString &objectName) const;

    // The shared commands, as their menu items run them.
    void newTeam();
    void loadTeam();
    // Loads the team a chosen path stands for, as Load Team Stats does once the dialog has
    // answered; an empty path loads nothing.
    void loadTeamFile(const QString &chosenPath);
    void saveTeam();
    void printSheet();
    void addToField();
    void copyField();
    void pasteField();

signals:
    // Emitted first thing in the destructor, while the sheet and its menus are still whole.
    void destroying(SheetWindow *sheet);

protected:
    void changeEvent(QEvent *event) override;
    Desktop &desktop() const;
    SheetHost &host() const { return host_; }
    // Tells the user, beep first, with the sheet as the message box's parent.
    void tell(const Notice &notice);
    void recalculateRow();
    void focusGrid();

    QMenu *addMenu(const QString &name, const QString &caption);
    // A sheet's own menus (Sort, Innings) go before the Window menu.
    QMenu *addSheetMenu(const QString &name, const QString &caption);
    QMenu *sortMenu() const { return sortMenu_; }
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption,
                        const QKeySequence &shortcut, std::function<void()> command);
    // A menu item whose command is one undo step, named by the caption ("Sort by Avg.").
    QAction *addStepCommand(QMenu *menu, const QString &name, const QString &caption,
                            const QKeySequence &shortcut, std::function<void()> command);
    // One undo step around a change; undoing it shows this sheet.
    void recordStep(const QString &name, const std::function<void()> &change);
    // A File menu item of the sheet's own, placed before Import Stats, Restore Earlier Version
    // and Exit.
    QAction *addFileCommand(const QString &name, const QString &caption,
                            const QKeySequence &shortcut, std::function<void()> command);
    // SortGrid over rows first to last, with the hourglass.
    void sortRows(int column, SortDirection direction, int first = Grid::FirstPlayerRow,
                  int last = Grid::LastPlayerRow);

private:
    void setUpGrid();
    void buildFileMenu();
    void buildEditMenu();
    void buildWindowMenu();
    void buildSortMenu();
    void buildReportMenu();
    void buildGameMenu();
    QMenu *addMenuBefore(QMenu *before, const QString &name, const QString &caption);
    void buildHelpMenu();
    void typeKey(int code, const QString &text);
    void deleteCell();
    bool confirmTeamFile(const QString &chosenPath, const QString &teamFilePath);
    void comeBackToFront();
    void keepWithinArea();
    FileDialogRequest teamFileRequest(const QString &title, const QString &filter) const;
    void rememberTeamFolder(const QString &chosenPath);

    const SheetProfile &profile_;
    SheetHost &host_;
    Grid *grid_;
    GridView *view_;
    QList<QMenu *> menus_;
    QMenu *fileMenu_ = nullptr;
    QMenu *windowMenu_ = nullptr;
    QMenu *sortMenu_ = nullptr;
    QMenu *reportMenu_ = nullptr;
    QMenu *gameMenu_ = nullptr;
};

// The captions and texts the shared commands show.
namespace sheettext {
QString loadTitle();
QString saveTitle();
QString teamDataFilter();
QString addPrompt();
QString addTitle();
QString noPrinter();
} // namespace sheettext
