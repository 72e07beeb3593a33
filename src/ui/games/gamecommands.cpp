/*
 * Carries out the game commands as modal steps over the workbook. Entering and changing a game
 * share one form through runForm(), removing asks before it calls RemoveGame, and the export hands
 * a CSV builder to the shared file export. The bool results tell the caller whether the step went
 * through: a cancelled dialog or a refused removal gives false.
 */
#include "gamecommands.h"

#include "desktop.h"
#include "gameform.h"
#include "gamelog.h"
#include "gamelogcsv.h"
#include "gameops.h"
#include "reportexports.h"
#include "teamdetailsdialog.h"
#include "workbook.h"

#include <QCoreApplication>

namespace gamecommands {

namespace {

class CommandText
{
    Q_DECLARE_TR_FUNCTIONS(GameCommands)
};

// `changing` is the index of a logged game, or empty for a new one.
bool runForm(Workbook &workbook, Desktop &desktop, QWidget *parent,
             std::optional<qsizetype> changing)
{
    GameForm form(workbook, desktop, changing, parent);
    return desktop.runModal(form) == QDialog::Accepted;
}

} // namespace

bool enterGame(Workbook &workbook, Desktop &desktop, QWidget *parent)
{
    return runForm(workbook, desktop, parent, std::nullopt);
}

bool changeGame(Workbook &workbook, Desktop &desktop, QWidget *parent, qsizetype index)
{
    return runForm(workbook, desktop, parent, index);
}

bool removeGame(Workbook &workbook, Desktop &desktop, QWidget *parent, qsizetype index)
{
    // The index must be one in the log. The game is read here, for the question, before anything
    // is removed.
    const Game &game = workbook.games().at(index);
    const QString score = QStringLiteral("%1-%2").arg(game.runsFor).arg(game.runsAgainst);
    const QString which =
        game.opponent.isEmpty()
            ? CommandText::tr("the game of %1 (%2)").arg(gameDateText(game.date), score)
            : CommandText::tr("the game of %1 against %2 (%3)")
                  .arg(gameDateText(game.date), game.opponent, score);
    const Question question{
        CommandText::tr("Remove %1? Its counts come off the season sheets.").arg(which),
        CommandText::tr("Game Log"),
        {CommandText::tr("Remove"), CommandText::tr("Cancel")},
        0,
        1,
        NoticeIcon::Question};
    // Only answer 0, the place of Remove in the list of buttons, goes on.
    if (desktop.ask(parent, question) != 0)
        return false;
    // A notice in return means the removal was refused; the user is told and the caller gets
    // false.
    if (const std::optional<Notice> refusal = RemoveGame(workbook, index)) {
        tell(desktop, parent, *refusal);
        return false;
    }
    return true;
}

bool editTeamDetails(Workbook &workbook, Desktop &desktop, QWidget *parent)
{
    // Kept for comparison, so that accepting the dialog without a change returns false.
    const QJsonObject before = workbook.teamDetails();
    TeamDetailsDialog dialog(workbook, desktop, parent);
    return desktop.runModal(dialog) == QDialog::Accepted && workbook.teamDetails() != before;
}

void exportGameLog(Desktop &desktop, QWidget *parent, const Workbook &workbook)
{
    // The CSV is passed as a function, so the log is turned into text only when the export calls
    // for it.
    reportexports::exportFile(desktop, parent,
                              {.title = CommandText::tr("Export Game Log as CSV"),
                               .filter = CommandText::tr("CSV file | *.csv"),
                               .folder = workbook.teamFolder(),
                               .defaultSuffix = QStringLiteral("csv")},
                              [&] { return season::gameLogCsv(workbook.games()); });
}

} // namespace gamecommands
