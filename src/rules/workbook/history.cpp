/*
 * Records undo steps by comparing snapshots of the workbook taken before and after a change. A
 * command runs between beginStep and endStep, while typed keys go through typing, which keeps one
 * step open and rewrites it key by key. Both end in push, and undo and redo move done_ along the
 * list and put a step's change back. depth_ and restoring_ keep changes made meanwhile from
 * becoming steps of their own. Signals go out through announce, which compares with what was last
 * told.
 */
#include "history.h"

#include "grid.h"
#include "workbook.h"

#include <algorithm>
#include <utility>

WorkbookHistory::WorkbookHistory(Workbook &workbook)
    : workbook_(workbook)
{
    connect(&workbook_, &Workbook::gridCreated, this, &WorkbookHistory::watchGrid);
}

WorkbookHistory::~WorkbookHistory() = default;

// Typing into a cell ends when the cursor leaves it, by a key, a click or a command.
void WorkbookHistory::watchGrid(SheetKind kind)
{
    // While a command or an undo runs, cursor moves are part of it and must not end the typing.
    connect(workbook_.existingGrid(kind), &Grid::currentCellChanged, this, [this, kind] {
        if (!busy() && typing_ && typing_->recording.sheet == kind)
            closeTyping();
    });
}

QString WorkbookHistory::undoText() const
{
    return canUndo() ? steps_.at(std::size_t(done_ - 1)).name : QString();
}

QString WorkbookHistory::redoText() const
{
    return canRedo() ? steps_.at(std::size_t(done_)).name : QString();
}

void WorkbookHistory::beginStep(const QString &name, std::optional<SheetKind> sheet)
{
    // The depth counts even when nothing is recorded, so that each endStep finds its begin; only
    // the outermost step takes a snapshot.
    if (depth_++ > 0 || restoring_)
        return;
    closeTyping();
    recording_ = Recording{name, sheet, WorkbookState::of(workbook_)};
}

void WorkbookHistory::endStep()
{
    if (--depth_ > 0 || restoring_)
        return;
    if (recording_) {
        Recording done = std::move(*recording_);
        recording_.reset();
        StateChange change = StateChange::between(done.before, WorkbookState::of(workbook_));
        if (!change.isEmpty()) {
            push({done.name, done.sheet, std::move(change)});
            emit changed();
        }
    }
    // A save made inside the step is marked only now, when done_ already counts the step.
    if (std::exchange(cleanAtStepEnd_, false))
        clean_ = done_;
    announce();
}

void WorkbookHistory::typing(SheetKind sheet, const QString &name,
                             const std::function<void()> &change)
{
    const Grid *grid = workbook_.existingGrid(sheet);
    // Inside another step the key belongs to that step, and without a grid there is no cursor to
    // follow.
    if (busy() || !grid) {
        change();
        return;
    }
    if (!typing_ || typing_->recording.sheet != sheet || typing_->row != grid->row()
        || typing_->column != grid->column()) {
        closeTyping();
        typing_ = Typing{{name, sheet, WorkbookState::of(workbook_)}, grid->row(), grid->column()};
    }
    // Steps begun by the change fold into the typing, and watchGrid's handler cannot reset typing_
    // while it is in use.
    ++depth_;
    change();
    --depth_;
    updateTyping();
    emit changed();
    // The change may have closed the sheet or moved the cursor while the handler was held off, so
    // both are looked at again.
    grid = workbook_.existingGrid(sheet);
    if (!grid || grid->row() != typing_->row || grid->column() != typing_->column)
        closeTyping();
    announce();
}

void WorkbookHistory::closeTyping()
{
    typing_.reset();
}

// The open typing step holds what its keys have done so far; keys that took it all back
// leave no step.
void WorkbookHistory::updateTyping()
{
    // Compared with the state before the first key, so typing 3, 1, 2 gives one step that leads
    // straight to 312.
    StateChange change =
        StateChange::between(typing_->recording.before, WorkbookState::of(workbook_));
    if (change.isEmpty()) {
        if (typing_->listed) {
            steps_.erase(steps_.begin() + (done_ - 1));
            --done_;
            if (clean_ > done_)
                clean_ = -1;
            typing_->listed = false;
        }
    } else if (typing_->listed) {
        steps_[std::size_t(done_ - 1)].change = std::move(change);
    } else {
        push({typing_->recording.name, typing_->recording.sheet, std::move(change)});
        typing_->listed = true;
    }
}

// A new step drops the steps undone before it, and the oldest beyond the bound.
void WorkbookHistory::push(Step step)
{
    // With 5 steps, done_ 3 and clean_ 4, the last two steps go, the clean state becomes
    // unreachable, and the new step makes done_ 4.
    steps_.erase(steps_.begin() + done_, steps_.end());
    if (clean_ > done_)
        clean_ = -1;
    steps_.push_back(std::move(step));
    ++done_;
    if (int(steps_.size()) > MaxSteps) {
        // Positions shift down with the list; a clean state at 0 becomes -1, since the step
        // leading back to it is gone.
        steps_.erase(steps_.begin());
        --done_;
        if (clean_ >= 0)
            --clean_;
    }
}

void WorkbookHistory::undo()
{
    travel(false);
}

void WorkbookHistory::redo()
{
    travel(true);
}

void WorkbookHistory::travel(bool forward)
{
    if (busy())
        return;
    closeTyping();
    if (forward ? !canRedo() : !canUndo())
        return;
    // From done_ 3, undo takes step 2 and leaves done_ at 2; redo then takes step 2 again and
    // returns to 3.
    const int index = forward ? done_++ : --done_;
    restore(steps_.at(std::size_t(index)), forward);
}

void WorkbookHistory::restore(const Step &step, bool redo)
{
    // A copy: nothing may change the list while the step is put back, but it is held apart.
    const Step restored = step;
    restoring_ = true;
    if (redo)
        restored.change.restoreAfter(workbook_);
    else
        restored.change.restoreBefore(workbook_);
    // Lowered before the signals, so that a listener's own change can be recorded.
    restoring_ = false;
    announce();
    emit changed();
    const QList<SheetKind> changed = restored.change.sheets();
    // A step named without a sheet shows the first sheet it changed, if there is one.
    const std::optional<SheetKind> shown =
        restored.sheet ? restored.sheet
                       : (changed.isEmpty() ? std::nullopt : std::optional(changed.first()));
    if (shown && workbook_.existingGrid(*shown))
        emit sheetRestored(*shown);
}

void WorkbookHistory::clear()
{
    closeTyping();
    steps_.clear();
    done_ = 0;
    clean_ = 0;
    announce();
}

bool WorkbookHistory::isClean() const
{
    if (clean_ < 0)
        return false;
    // The steps between the two positions decide, in either direction: with clean_ 2 and done_ 4,
    // steps 2 and 3 are looked at.
    const auto first = steps_.begin() + std::min(clean_, done_);
    const auto last = steps_.begin() + std::max(clean_, done_);
    return std::none_of(first, last, [](const Step &step) { return step.change.changesWork(); });
}

void WorkbookHistory::setClean()
{
    if (depth_ > 0) {
        cleanAtStepEnd_ = true;
        return;
    }
    // Keys typed after the save are a step of their own, so that undoing them comes back here.
    closeTyping();
    clean_ = done_;
    announce();
}

void WorkbookHistory::setNoneClean()
{
    clean_ = -1;
    announce();
}

void WorkbookHistory::announce()
{
    // The told value is assigned before the slots run, so a slot that leads back here does not get
    // the same signal again.
    if (toldCanUndo_ != canUndo())
        emit canUndoChanged(toldCanUndo_ = canUndo());
    if (toldCanRedo_ != canRedo())
        emit canRedoChanged(toldCanRedo_ = canRedo());
    if (toldUndoText_ != undoText())
        emit undoTextChanged(toldUndoText_ = undoText());
    if (toldRedoText_ != redoText())
        emit redoTextChanged(toldRedoText_ = redoText());
    if (toldClean_ != isClean())
        emit cleanChanged(toldClean_ = isClean());
}
