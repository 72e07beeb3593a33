/*
 * Builds the translated names of undo steps from fixed texts, some completed with a row number or
 * sheet caption, or from a menu caption.
 */
#include "stepnames.h"

#include "sheetprofile.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup returns the
    // source text.
    return QCoreApplication::translate("StepName", text);
}

} // namespace

namespace stepname {

QString typing(int row)
{
    return translated(QT_TRANSLATE_NOOP("StepName", "Typing in Row %1")).arg(row);
}

QString deleting(int row)
{
    return translated(QT_TRANSLATE_NOOP("StepName", "Delete in Row %1")).arg(row);
}

QString addToField()
{
    return translated(QT_TRANSLATE_NOOP("StepName", "Add To Field"));
}

// "&&" stands for one "&" in a caption; a single "&" marks the mnemonic.
QString command(const QString &menuCaption)
{
    QString name;
    for (qsizetype index = 0; index < menuCaption.size(); ++index) {
        // Skips the marker and copies what follows: "R&&D &List" gives "R&D List". A lone "&" at
        // the end stops here, before at() reads past it.
        if (menuCaption.at(index) == u'&' && ++index == menuCaption.size())
            break;
        name += menuCaption.at(index);
    }
    return name;
}

QString newTeam()
{
    return translated(QT_TRANSLATE_NOOP("StepName", "New Team"));
}

QString restoreVersion()
{
    return translated(QT_TRANSLATE_NOOP("StepName", "Restore Earlier Version"));
}

QString closeSheet(SheetKind kind)
{
    return translated(QT_TRANSLATE_NOOP("StepName", "Close %1")).arg(sheetProfile(kind).caption);
}

} // namespace stepname
