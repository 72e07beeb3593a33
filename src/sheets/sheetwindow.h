#pragma once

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

// A Sort menu item that orders all player rows by one column.
struct SortCommand {
    const char *name;
    const char *caption;
    int column;
    SortDirection direction;
};

// One stat sheet: a child window of the main window holding the grid view Grid1, with the
// menus, editing, file and print commands that the four sheets share. A SheetProfile holds
// what differs; the four sheet classes add what is their own.
class SheetWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    SheetWindow(SheetProfile profile, SheetHost &host, QWidget *parent = nullptr);
    ~SheetWindow() override;

    const SheetProfile &profile() const { return profile_; }
    SheetKind kind() const { return profile_.kind; }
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
    void closed(SheetWindow *sheet);
    // Emitted first thing in the destructor, while the sheet and its menus are still whole.
    void destroying(SheetWindow *sheet);

protected:
    Desktop &desktop() const;
    SheetHost &host() const { return host_; }
    // Tells the user, beep first, with the sheet as the message box's parent.
    void tell(const Notice &notice);
    void recalculateRow();
    void focusGrid();

    QMenu *addMenu(const QString &name, const QString &caption);
    // A sheet's own menus (Sort, Innings) go before the Window menu.
    QMenu *addSheetMenu(const QString &name, const QString &caption);
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption,
                        const QKeySequence &shortcut, std::function<void()> command);
    // A File menu item of the sheet's own, placed before Exit.
    QAction *addFileCommand(const QString &name, const QString &caption,
                            const QKeySequence &shortcut, std::function<void()> command);
    void addSortCommands(QMenu *menu, std::initializer_list<SortCommand> commands);
    // SortGrid over rows first to last, with the hourglass.
    void sortRows(int column, SortDirection direction, int first = Grid::FirstPlayerRow,
                  int last = Grid::LastPlayerRow);

    void closeEvent(QCloseEvent *event) override;

private:
    void setUpGrid();
    void buildFileMenu();
    void buildEditMenu();
    void buildWindowMenu();
    void buildHelpMenu();
    void typeKey(int code, const QString &text);
    void deleteCell();
    bool confirmTeamFile(const QString &chosenPath, const QString &teamFilePath);

    SheetProfile profile_;
    SheetHost &host_;
    Grid *grid_;
    GridView *view_;
    QList<QMenu *> menus_;
    QMenu *fileMenu_ = nullptr;
    QMenu *windowMenu_ = nullptr;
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
