#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Our help viewer: shows an HTML help file in a window of its own.
namespace HelpViewer {

// Where a help file named without a folder is looked for: the current folder, the program's
// folder, then the installed data folder.
QStringList searchFolders();
// The first existing file of that name in those folders, or an empty text. For a language
// ("es", "es_MX") its own help file, the name with "_es" before the extension, comes first
// when there is one.
QString locate(const QString &helpFile, const QString &language);
// The same, in the language the program speaks.
QString locate(const QString &helpFile);

// Opens the viewer on the file, at its index page when asked; a missing file is reported
// by the viewer itself.
void open(QWidget *owner, const QString &helpFile, bool atIndex);

} // namespace HelpViewer
