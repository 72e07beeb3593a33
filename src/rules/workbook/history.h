#pragma once

#include "sheetkind.h"
#include "statechange.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Workbook;

// The workbook's undo history: a bounded list of steps, each what one command did to the
// workbook (every cell it changed, computed cells included, the current cells, captions, team
// name, the sheets it opened or closed), and a position in it. Each change is taken as the
// difference between the workbook before and after it, so a command needs no undo code of its
// own. QtCore only, in the manner of QUndoStack, whose QtGui home the rules cannot reach.
class WorkbookHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxSteps = 500;

    explicit WorkbookHistory(Workbook &workbook);
    ~WorkbookHistory() override;

    // One step around any change, named as the Undo item will show it ("Sort by Avg."): what
    // `change` does is undone and redone as a whole, and undoing it shows `sheet`. Steps begun
    // inside a step are part of it. A change that leaves every cell, caption, sheet, the team
    // name and the innings as they were leaves no step; nor does one made by undo or redo.
    template<typename Change>
    void step(const QString &name, std::optional<SheetKind> sheet, Change &&change)
    {
        Scope scope(*this, name, sheet);
        std::forward<Change>(change)();
    }
    // The same as a pair, for a change that spans calls; every begin needs its end.
    void beginStep(const QString &name, std::optional<SheetKind> sheet = std::nullopt);
    void endStep();

    // A key typed into the current cell of a sheet. The keys typed into one cell are one step,
    // which stays open until that sheet's current cell changes or another step begins.
    void typing(SheetKind sheet, const QString &name, const std::function<void()> &change);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < int(steps_.size()); }
    // The name of the step Undo or Redo would take back or do again; empty when none.
    QString undoText() const;
    QString redoText() const;
    int count() const { return int(steps_.size()); }
    int index() const { return done_; }

    void undo();
    void redo();
    // Forgets every step; the workbook as it is counts as saved.
    void clear();

    // Whether the workbook is as it was last saved, loaded or made new: the clean state, to
    // which undoing or redoing leads back; steps that only opened or closed empty sheets
    // between the two do not count. The state at the end of a step still open is the one
    // marked; a state that dropped out of the history can never be reached again.
    bool isClean() const;
    void setClean();
    // Nothing in the history is as saved (the workbook came back from a recovery copy).
    void setNoneClean();

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString &text);
    void redoTextChanged(const QString &text);
    void cleanChanged(bool clean);
    // Something a step holds changed: a step was made, grew, went, or was undone or redone.
    void changed();
    // After an undo or redo: the sheet the step happened on, for the windows to show; not
    // emitted when that sheet has no grid afterwards.
    void sheetRestored(SheetKind sheet);

private:
    struct Step {
        QString name;
        std::optional<SheetKind> sheet;
        StateChange change;
    };
    struct Recording {
        QString name;
        std::optional<SheetKind> sheet;
        WorkbookState before;
    };
    struct Typing {
        Recording recording;
        int row;
        int column;
        bool listed = false; // its step is the last one done
    };
    class Scope
    {
    public:
        Scope(WorkbookHistory &history, const QString &name, std::optional<SheetKind> sheet)
            : history_(history)
        {
            history_.beginStep(name, sheet);
        }
        ~Scope() { history_.endStep(); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        WorkbookHistory &history_;
    };

    // Inside a step, or undoing or redoing one: changes now are no step of their own.
    bool busy() const { return depth_ > 0 || restoring_; }
    void watchGrid(SheetKind kind);
    void closeTyping();
    void updateTyping();
    void push(Step step);
    void travel(bool forward);
    void restore(const Step &step, bool redo);
    void announce();

    Workbook &workbook_;
    std::vector<Step> steps_;
    int done_ = 0;
    int clean_ = 0; // the position of the clean state; -1 when none is reachable
    bool cleanAtStepEnd_ = false;
    int depth_ = 0;
    bool restoring_ = false;
    std::optional<Recording> recording_;
    std::optional<Typing> typing_;
    // What the signals last told.
    bool toldCanUndo_ = false;
    bool toldCanRedo_ = false;
    QString toldUndoText_;
    QString toldRedoText_;
    bool toldClean_ = true;
};
