/*
 * Turns the rotation's zero-based inning and player indexes into translated text that counts from
 * 1.
 */
#include "rotationtexts.h"

#include <QCoreApplication>

namespace rotation {

QString translated(const char *text)
{
    return QCoreApplication::translate("Rotation", text);
}

QString inningsText(int first, int last)
{
    if (first == last)
        return translated(QT_TRANSLATE_NOOP("Rotation", "inning %1")).arg(first + 1);
    return translated(QT_TRANSLATE_NOOP("Rotation", "innings %1-%2")).arg(first + 1).arg(last + 1);
}

QString playerName(const RotationProblem &problem, int player)
{
    // An index outside the list and a name of nothing but blanks both fall through to the numbered
    // text: index 2 gives "player 3".
    const QString name = player >= 0 && player < problem.players.size()
                             ? problem.players.at(player).name.trimmed()
                             : QString();
    if (name.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Rotation", "player %1")).arg(player + 1);
    return name;
}

} // namespace rotation
