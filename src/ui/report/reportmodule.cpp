/*
 * Loads the report's module at the first command that needs it and hands later commands the same
 * pointer.
 */
#include "reportmodule.h"

#include "desktop.h"
#include "moduleloader.h"
#include "notice.h"

#include <QCoreApplication>

#ifndef TALLYHAND_REPORT_MODULE
// Stands in only when the build defines no name itself.
#define TALLYHAND_REPORT_MODULE "tallyhand-report.so"
#endif

namespace reportmodule {

namespace {

class ModuleText
{
    Q_DECLARE_TR_FUNCTIONS(ReportModule)

public:
    static QString cannotOpen(const QString &failure)
    {
        return tr("The season report cannot be opened: %1. Installing Tallyhand again puts it "
                  "back.")
            .arg(failure);
    }
};

} // namespace

QString fileName()
{
    return QStringLiteral(TALLYHAND_REPORT_MODULE);
}

// Returns null once the failure has been told, so callers must test the result before using it.
ReportModule *wanted(Desktop &desktop, QWidget *parent)
{
    // Kept between calls; a failed load leaves it null, which is what lets the next call try
    // again.
    static ReportModule *module = nullptr;
    if (module)
        return module;
    QString failure;
    module = moduleloader::load<ReportModule>(fileName(), moduleloader::searchFolders(), failure);
    if (!module)
        tell(desktop, parent,
             {ModuleText::cannotOpen(failure), shortCaption(), NoticeIcon::Warning});
    return module;
}

} // namespace reportmodule
