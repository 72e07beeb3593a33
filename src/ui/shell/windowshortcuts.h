#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

// Keys the main window answers itself. Ctrl+F4 closes the active sheet, maximised or not:
// a maximised sheet has no title bar of its own to take it. F1 and Ctrl+X open the help and
// the exit confirmation while no sheet is open; otherwise the sheet's menus carry them.
class WindowShortcuts : public QObject
{
    Q_OBJECT

public:
    WindowShortcuts(QMainWindow &window, QMdiArea &sheets, std::function<void()> help,
                    std::function<void()> exit);

    // Two actions with one key in one window take it from each other: the window's F1 and
    // Ctrl+X stand aside while a sheet's menus are in the menu bar.
    void setSheetOpen(bool open);
    // A sheet's own Close key would take Ctrl+F4 from the window's in the same way.
    static void takeCloseKeyFrom(QMdiSubWindow &sheet);

private:
    QAction *closeSheet_;
    QAction *help_;
    QAction *exit_;
};
