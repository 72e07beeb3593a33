/*
 * Gets the object behind an interface, first from the plugins linked into the program, then from a
 * file in the given folders. The first folder that holds the file settles the result: either its
 * object comes back, or the search ends there with the reason in `failure`.
 */
#include "moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifndef TALLYHAND_MODULE_SUBDIR
// Has to be a string literal, since it is joined to "/../" at compile time.
#define TALLYHAND_MODULE_SUBDIR "lib/tallyhand/modules"
#endif

namespace moduleloader {

namespace {

class ModuleText
{
    Q_DECLARE_TR_FUNCTIONS(ModuleLoader)

public:
    static QString nowhere(const QString &fileName, const QStringList &folders)
    {
        QStringList shown;
        for (const QString &folder : folders)
            shown << QDir::toNativeSeparators(folder);
        // Both texts go in with one arg() call, so a "%1" within a file name is not replaced in
        // turn.
        return tr("%1 is in none of the folders %2")
            .arg(fileName, shown.join(QStringLiteral(", ")));
    }
    static QString notTheModule(const QString &path)
    {
        return tr("%1 is not the module Tallyhand needs").arg(QDir::toNativeSeparators(path));
    }
};

QObject *linkedModule(const char *iid)
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (instance->qt_metacast(iid))
            return instance;
    return nullptr;
}

} // namespace

QStringList searchFolders()
{
    // Relative to the program, so that an installed tree under any prefix finds its modules.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // With the default subfolder, a program in /opt/t/bin gets /opt/t/lib/tallyhand/modules.
    return {programFolder,
            QDir::cleanPath(programFolder + QStringLiteral("/../" TALLYHAND_MODULE_SUBDIR))};
}

QObject *load(const QString &fileName, const char *iid, const QStringList &folders,
              QString &failure)
{
    if (QObject *linked = linkedModule(iid))
        return linked;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: what the module made lives in it until the program ends.
        QPluginLoader loader(path);
        QObject *instance = loader.instance();
        if (!instance)
            failure = loader.errorString();
        else if (!instance->qt_metacast(iid))
            failure = ModuleText::notTheModule(path);
        else
            return instance;
        return nullptr;
    }
    failure = ModuleText::nowhere(fileName, folders);
    return nullptr;
}

} // namespace moduleloader
