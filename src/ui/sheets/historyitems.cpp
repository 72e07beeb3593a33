/*
 * Builds the Undo and Redo entries of a menu from one table and one loop. Each table row pairs the
 * captions and shortcuts with the members of WorkbookHistory that run the command, tell its
 * present state and signal a change of it. An entry reads that state once when it is made and then
 * follows the signals.
 */
#include "historyitems.h"

#include "history.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString translated(const char *text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP below; with another, the lookup fails
    // and the English text comes back.
    return QCoreApplication::translate("HistoryItems", text);
}

struct HistoryItem {
    const char *name;
    const char *caption;     // without a step
    const char *stepCaption; // %1: the step's name
    QList<QKeySequence> shortcuts;
    bool (WorkbookHistory::*can)() const;
    QString (WorkbookHistory::*text)() const;
    void (WorkbookHistory::*act)();
    void (WorkbookHistory::*canChanged)(bool);
    void (WorkbookHistory::*textChanged)(const QString &);
};

const HistoryItem Items[] = {
    {"undo",
     QT_TRANSLATE_NOOP("HistoryItems", "&Undo"),
     QT_TRANSLATE_NOOP("HistoryItems", "&Undo %1"),
     {QKeySequence(Qt::CTRL | Qt::Key_Z)},
     &WorkbookHistory::canUndo,
     &WorkbookHistory::undoText,
     &WorkbookHistory::undo,
     &WorkbookHistory::canUndoChanged,
     &WorkbookHistory::undoTextChanged},
    {"redo",
     QT_TRANSLATE_NOOP("HistoryItems", "&Redo"),
     QT_TRANSLATE_NOOP("HistoryItems", "&Redo %1"),
     {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
     &WorkbookHistory::canRedo,
     &WorkbookHistory::redoText,
     &WorkbookHistory::redo,
     &WorkbookHistory::canRedoChanged,
     &WorkbookHistory::redoTextChanged},
};

// A step's name may hold "&" (a team called "A&M"): doubled, it shows as itself.
QString captionFor(const HistoryItem &item, const QString &step)
{
    if (step.isEmpty())
        return translated(item.caption);
    // replace() works in place, so a copy of the step is changed. "Typing in A&M" gives "&Undo
    // Typing in A&&M", where only the first "&" marks a shortcut letter.
    return translated(item.stepCaption).arg(QString(step).replace(u'&', QLatin1String("&&")));
}

} // namespace

void addHistoryItems(QMenu &edit, WorkbookHistory &history)
{
    edit.addSeparator();
    for (const HistoryItem &item : Items) {
        auto *action = new QAction(&edit);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcuts(item.shortcuts);
        // The signals tell later changes only; a menu built when there are steps already needs the
        // state now.
        action->setEnabled((history.*item.can)());
        action->setText(captionFor(item, (history.*item.text)()));
        // The item is the context: a sheet going away drops its items before its grid.
        QObject::connect(action, &QAction::triggered, &history, item.act);
        QObject::connect(&history, item.canChanged, action, &QAction::setEnabled);
        // Holding the table row by reference is sound because Items lives as long as the program.
        QObject::connect(&history, item.textChanged, action, [action, &item](const QString &step) {
            action->setText(captionFor(item, step));
        });
        edit.addAction(action);
    }
}
