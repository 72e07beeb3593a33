#include "teamfilename.h"

#include <QDir>
#include <QFileInfo>

TeamFileName TeamFileName::fromChosenPath(const QString &chosenPath)
{
    const QFileInfo chosen(chosenPath);
    TeamFileName name;
    name.folder_ = chosen.absolutePath();
    name.baseName_ = chosen.completeBaseName();
    return name;
}

QString TeamFileName::filePath() const
{
    return QDir(folder_).filePath(baseName_ + QStringLiteral(".dat"));
}
