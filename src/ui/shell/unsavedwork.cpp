#include "unsavedwork.h"

#include "desktop.h"
#include "history.h"
#include "workbook.h"

namespace {

enum ExitAnswer { Save, DontSave, Cancel };
enum RestoreAnswer { Restore, Discard };

} // namespace

UnsavedWork::UnsavedWork(Workbook &workbook, Desktop &desktop)
    : workbook_(workbook)
    , desktop_(desktop)
    , keeper_(workbook)
{}

bool UnsavedWork::offerLeftCopy(QWidget *parent)
{
    std::optional<LeftRecoveryCopy> left = LeftRecoveryCopy::find();
    if (!left)
        return false;
    const QString team = left->workbook().teamShownName();
    const QString text =
        team.isEmpty()
            ? tr("Tallyhand was closed before the changes to this team were saved. Restore them?")
            : tr("Tallyhand was closed before the changes to the %1 team were saved. Restore "
                 "them?")
                  .arg(team);
    // Esc, or closing the box, keeps the work: nothing is thrown away without being asked.
    const Question question{text,    shortCaption(), {tr("Restore"), tr("Discard")},
                            Restore, Restore,        NoticeIcon::Warning};
    const bool restore = desktop_.ask(parent, question) == Restore;
    if (restore) {
        recoverycopy::apply(workbook_, left->workbook());
        // Nothing before it can be undone, and it is not what any team file holds.
        workbook_.history().clear();
        workbook_.history().setNoneClean();
        // Kept as this program's own copy before the one left behind goes.
        keeper_.writeNow();
    }
    left->remove();
    return restore;
}

bool UnsavedWork::settleBeforeExit(QWidget *parent, const std::function<void()> &save)
{
    if (workbook_.history().isClean())
        return true;
    const QString team = workbook_.teamName().toUpper();
    const QString text = team.isEmpty()
                             ? tr("Save the changes to this team before you exit?")
                             : tr("Save the changes to the %1 team before you exit?").arg(team);
    const Question question{text, shortCaption(), {tr("Save"), tr("Don't Save"), tr("Cancel")},
                            Save, Cancel,         NoticeIcon::Question};
    switch (desktop_.ask(parent, question)) {
    case Save: save(); return workbook_.history().isClean();
    case DontSave: return true;
    default: return false;
    }
}
