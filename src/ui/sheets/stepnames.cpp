#include "stepnames.h"

#include "sheetprofile.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StepName", text);
}

} // namespace

namespace stepname {

QString typing(int row)
{
    return tr("Typing in Row %1").arg(row);
}

QString deleting(int row)
{
    return tr("Delete in Row %1").arg(row);
}

QString addToField()
{
    return tr("Add To Field");
}

// "&&" stands for one "&" in a caption; a single "&" marks the mnemonic.
QString command(const QString &menuCaption)
{
    QString name;
    for (qsizetype index = 0; index < menuCaption.size(); ++index) {
        if (menuCaption.at(index) == u'&' && ++index == menuCaption.size())
            break;
        name += menuCaption.at(index);
    }
    return name;
}

QString newTeam()
{
    return tr("New Team");
}

QString restoreVersion()
{
    return tr("Restore Earlier Version");
}

QString closeSheet(SheetKind kind)
{
    return tr("Close %1").arg(sheetProfile(kind).caption);
}

} // namespace stepname
