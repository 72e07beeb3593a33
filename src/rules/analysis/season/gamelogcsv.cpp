/*
 * Writes the game log as CSV, one record per log entry under a heading record, taking display
 * texts from the entry and the runs and note from the game it points to.
 */
#include "gamelogcsv.h"

#include "csvexport.h"
#include "gamelog.h"

#include <QCoreApplication>

namespace season {

namespace {

class GameLogCsvText
{
    Q_DECLARE_TR_FUNCTIONS(GameLogCsv)
};

QStringList headings()
{
    const QStringList log = gameLogHeadings();
    // Date, Opponent, H/A, then the score's two halves in its place, then the rest.
    QStringList written{log.at(0), log.at(1), log.at(2), GameLogCsvText::tr("Runs for"),
                        GameLogCsvText::tr("Runs against")};
    // Skips heading 3, the score, which the two runs columns replace.
    written << log.mid(4) << GameLogCsvText::tr("Note");
    for (QString &heading : written)
        heading = spreadsheetText(heading);
    return written;
}

} // namespace

QByteArray gameLogCsv(const QList<Game> &games)
{
    QString text = csvRecord(headings());
    for (const GameLogEntry &entry : gameLogEntries(games)) {
        const Game &game = games.at(entry.game);
        // The fields must stay in the order of headings(), since only their place ties them to a
        // column.
        text += csvRecord({entry.date, spreadsheetText(entry.opponent), entry.homeAway,
                           QString::number(game.runsFor), QString::number(game.runsAgainst),
                           entry.result, entry.innings, entry.players, spreadsheetText(game.note)});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace season
