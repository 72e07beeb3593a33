#include "teamfilename.h"

#include <QDir>
#include <QFileInfo>

TeamFileName TeamFileName::fromChosenPath(const QString &chosenPath)
{
    const QFileInfo chosen(chosenPath);
    TeamFileName name;
    name.folder_ = chosen.absolutePath();
    name.baseName_ = chosen.completeBaseName();
    // On a file system that tells capitals apart, TIGERS.DAT and TIGERS.dat are two files:
    // the one chosen is the one meant.
    const bool isTeamFile = chosen.suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
    name.fileName_ = isTeamFile ? chosen.fileName() : name.baseName_ + QStringLiteral(".dat");
    return name;
}

QString TeamFileName::filePath() const
{
    return QDir(folder_).filePath(fileName_);
}
