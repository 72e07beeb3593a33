#pragma once

#include <QString>

// The team file that a path chosen in a file dialog stands for: the chosen file's name
// without folder and extension is the team base name, and the file read or written is
// <folder of the chosen file>/<base name>.dat, whatever extension was chosen or typed.
class TeamFileName
{
public:
    static TeamFileName fromChosenPath(const QString &chosenPath);

    QString folder() const { return folder_; }
    QString baseName() const { return baseName_; }
    QString filePath() const;

private:
    QString folder_;
    QString baseName_;
};
