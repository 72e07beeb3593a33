#include "reportmodule.h"

#include "desktop.h"
#include "notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifndef TALLYHAND_REPORT_MODULE
#define TALLYHAND_REPORT_MODULE "tallyhand-report.so"
#endif
#ifndef TALLYHAND_MODULE_SUBDIR
#define TALLYHAND_MODULE_SUBDIR "lib/tallyhand"
#endif

namespace reportmodule {

namespace {

class ModuleText
{
    Q_DECLARE_TR_FUNCTIONS(ReportModule)

public:
    static QString nowhere(const QStringList &folders)
    {
        QStringList shown;
        for (const QString &folder : folders)
            shown << QDir::toNativeSeparators(folder);
        return tr("%1 is in none of the folders %2")
            .arg(fileName(), shown.join(QStringLiteral(", ")));
    }
    static QString notTheModule(const QString &path)
    {
        return tr("%1 is not Tallyhand's report module").arg(QDir::toNativeSeparators(path));
    }
    static QString cannotOpen(const QString &failure)
    {
        return tr("The season report cannot be opened: %1. Installing Tallyhand again puts it "
                  "back.")
            .arg(failure);
    }
};

ReportModule *linkedModule()
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (auto *module = qobject_cast<ReportModule *>(instance))
            return module;
    return nullptr;
}

} // namespace

QString fileName()
{
    return QStringLiteral(TALLYHAND_REPORT_MODULE);
}

QStringList searchFolders()
{
    // Relative to the program, so that an installed tree under any prefix finds its module.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir::cleanPath(programFolder + QStringLiteral("/../" TALLYHAND_MODULE_SUBDIR))};
}

ReportModule *load(const QStringList &folders, QString &failure)
{
    if (ReportModule *linked = linkedModule())
        return linked;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName());
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: the report's windows and their charts live in it until the end.
        QPluginLoader loader(path);
        QObject *instance = loader.instance();
        if (!instance) {
            failure = loader.errorString();
            return nullptr;
        }
        if (auto *module = qobject_cast<ReportModule *>(instance))
            return module;
        failure = ModuleText::notTheModule(path);
        return nullptr;
    }
    failure = ModuleText::nowhere(folders);
    return nullptr;
}

ReportModule *wanted(Desktop &desktop, QWidget *parent)
{
    static ReportModule *module = nullptr;
    if (module)
        return module;
    QString failure;
    module = load(searchFolders(), failure);
    if (!module)
        tell(desktop, parent,
             {ModuleText::cannotOpen(failure), shortCaption(), NoticeIcon::Warning});
    return module;
}

} // namespace reportmodule
