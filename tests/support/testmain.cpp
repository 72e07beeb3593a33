#include "testfiles.h"
#include "testregistry.h"

#ifdef TALLYHAND_TEST_WIDGETS
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The suites' main: each test class runs in turn, or only the one named by the first argument
// (tst_rules_workbook TeamFileTest [functions...]), as CTest runs them.
int main(int argc, char **argv)
{
    // Saves keep earlier versions in the user's data folder: a temporary one, never the home.
    const testfiles::TemporaryDataFolder dataFolder;
    // Window sizes are remembered in the user's settings: a temporary folder, never the home.
    const testfiles::TemporaryUserFolder configFolder("XDG_CONFIG_HOME");
#ifdef TALLYHAND_TEST_WIDGETS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif

    // Settings files are read and written in the current folder: keep them out of the tree
    // and apart from suites running at the same time.
    QTemporaryDir workFolder;
    QDir::setCurrent(workFolder.path());

    // A single class can be chosen with the first argument: tst_team TeamFileTest [functions...]
    QStringList args = QCoreApplication::arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith(u'-')) {
        only = args.at(1);
        args.removeAt(1);
    }

    int failures = 0;
    for (const auto &[name, factory] : testsupport::registeredTests()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
