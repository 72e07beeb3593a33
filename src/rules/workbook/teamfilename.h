#pragma once

#include <QString>

// The team file that a path chosen in a file dialog stands for: the chosen file's name
// without folder and extension is the team base name. A chosen file whose extension is ".dat"
// in any mix of capitals is the team file itself; for any other extension, or none, the file
// read or written is <folder of the chosen file>/<base name>.dat.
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
    QString fileName_; // in the folder
};
