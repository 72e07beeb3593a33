/*
 * Adds three window-wide actions to the main window and enables them by whether a sheet is open.
 * The sheet list's owner calls setSheetOpen after each change, and a new sheet goes through
 * takeCloseKeyFrom so that Ctrl+F4 has one taker.
 */
#include "windowshortcuts.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

const QKeySequence CloseKey(Qt::CTRL | Qt::Key_F4);

QAction *windowAction(QMainWindow &window, const QString &name, const QKeySequence &key,
                      std::function<void()> command)
{
    auto *action = new QAction(&window);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [command = std::move(command)] { command(); });
    // A shortcut answers only through a widget that carries its action; being a child of the
    // window is not enough.
    window.addAction(action);
    return action;
}

} // namespace

WindowShortcuts::WindowShortcuts(QMainWindow &window, QMdiArea &sheets, std::function<void()> help,
                                 std::function<void()> exit)
    : QObject(&window)
    , closeSheet_(windowAction(window, QStringLiteral("closesheet"), CloseKey,
                               [&sheets] { sheets.closeActiveSubWindow(); }))
    , help_(windowAction(window, QStringLiteral("nosheethelp"), QKeySequence(Qt::Key_F1),
                         std::move(help)))
    , exit_(windowAction(window, QStringLiteral("nosheetexit"), QKeySequence(Qt::CTRL | Qt::Key_X),
                         std::move(exit)))
{
    setSheetOpen(false);
}

void WindowShortcuts::setSheetOpen(bool open)
{
    help_->setEnabled(!open);
    exit_->setEnabled(!open);
    closeSheet_->setEnabled(open);
}

// The system menu still names the key beside its Close item.
void WindowShortcuts::takeCloseKeyFrom(QMdiSubWindow &sheet)
{
    if (!sheet.systemMenu())
        return;
    for (QAction *item : sheet.systemMenu()->actions()) {
        // An item stripped earlier no longer matches, so a second call does not append the key
        // text twice.
        if (!item->shortcuts().contains(CloseKey))
            continue;
        item->setShortcuts({});
        // Menus draw the text after a tab in the shortcut column.
        item->setText(item->text() + u'\t' + CloseKey.toString(QKeySequence::NativeText));
    }
}
