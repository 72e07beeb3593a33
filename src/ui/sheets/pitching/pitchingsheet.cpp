/*
 * Adds the choice of innings per game to the shared sheet window. A chosen item goes through
 * ChooseInnings to the workbook, and the outcome of saving it is told. The check mark follows the
 * workbook's inningsPerGameChanged signal.
 */
#include "pitchingsheet.h"

#include "inningschoice.h"
#include "inningssetting.h"
#include "workbook.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>

PitchingSheet::PitchingSheet(SheetHost &host, QWidget *parent)
    : SheetWindow(SheetKind::Pitching, host, parent)
{
    // The items must exist before showInnings can check one. The call of showInnings at the end
    // marks the right item even when loading the setting sends no signal.
    buildInningsMenu();
    connect(&workbook(), &Workbook::inningsPerGameChanged, this, &PitchingSheet::showInnings);
    LoadInningsSetting(workbook());
    showInnings(inningsPerGame());
}

int PitchingSheet::inningsPerGame() const
{
    return workbook().inningsPerGame();
}

// The three items share one handler, which gets the item's index.
void PitchingSheet::buildInningsMenu()
{
    QMenu *menu = addSheetMenu(QStringLiteral("inningsmenu"), tr("&Innings"));
    inningsItems_ = new QActionGroup(menu);
    inningsItems_->setExclusive(true);
    for (int index = 0; index < int(InningsChoices.size()); ++index) {
        // Every item has the object name "innings"; the index property tells them apart.
        QAction *item = addStepCommand(menu, QStringLiteral("innings"),
                                       tr("%1 Innings per Game").arg(InningsChoices.at(index)), {},
                                       [this, index] { chooseInnings(index); });
        item->setProperty("index", index);
        item->setCheckable(true);
        inningsItems_->addAction(item);
    }
}

void PitchingSheet::showInnings(int innings)
{
    // A number that is not among the choices leaves the check mark where it was. setChecked() does
    // not emit triggered, so showing a value never runs chooseInnings again.
    const auto choice = std::find(InningsChoices.begin(), InningsChoices.end(), innings);
    if (choice != InningsChoices.end())
        inningsItems_->actions().at(int(choice - InningsChoices.begin()))->setChecked(true);
}

void PitchingSheet::chooseInnings(int index)
{
    const std::optional<QString> failure =
        ChooseInnings(workbook(), InningsChoices.at(std::size_t(index)));
    // Said once: that it was saved, or why it could not be.
    if (!failure) {
        Notice saving{tr("Saving Innings setting"), shortCaption()};
        saving.beep = false;
        tell(saving);
    } else {
        tell({tr("The innings setting could not be saved to %1: %2\n"
                 "It applies until Tallyhand is closed.")
                  .arg(QDir::toNativeSeparators(
                           QDir::current().absoluteFilePath(inningssetting::fileName())),
                       *failure),
              shortCaption(), NoticeIcon::Warning});
    }
}
