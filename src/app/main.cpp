#include "exitonfirstpaint.h"
#include "gridview.h"
#include "mainwindow.h"
#include "openform.h"
#include "qtdesktop.h"
#include "sheetwindow.h"
#include "uilanguage.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Keeps a baseball or softball team's season statistics."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "team"),
                                 QCoreApplication::translate("CommandLine",
                                                             "A team file (.dat) to load once "
                                                             "Tallyhand has started."),
                                 QCoreApplication::translate("CommandLine", "[team]"));
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.6"));
}

// Qt's own options: only a QApplication takes them off the command line, and it needs a
// display, so a command line with one of them is read once the QApplication exists.
constexpr std::array QtWindowOptions{"platform",        "platformpluginpath",
                                     "platformtheme",   "plugin",
                                     "qwindowgeometry", "qwindowicon",
                                     "qwindowtitle",    "reverse",
                                     "session",         "display",
                                     "geometry",        "style",
                                     "stylesheet",      "widgetcount",
                                     "qmljsdebugger"};

bool namesQtWindowOption(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        QByteArray name(argv[index]);
        if (!name.startsWith('-'))
            continue;
        name = name.mid(name.startsWith("--") ? 2 : 1);
        name.truncate(name.indexOf('=') < 0 ? name.size() : name.indexOf('='));
        if (std::find(QtWindowOptions.begin(), QtWindowOptions.end(), name)
            != QtWindowOptions.end())
            return true;
    }
    return false;
}

// The team file the command line names (empty when none). --help and --version end the
// program here; an unknown option or a second team file is reported and gives no value.
std::optional<QString> teamFileNamed(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QStringList teamFiles = parser.positionalArguments();
    if (teamFiles.size() > 1) {
        const QString error = QCoreApplication::translate(
            "CommandLine", "Tallyhand loads one team file at a time; %n were named.", nullptr,
            int(teamFiles.size()));
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return std::nullopt;
    }
    return teamFiles.value(0);
}

// Without a display Qt would abort; say how to start Tallyhand instead.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// For bench/startup_harness, which times the start from outside: with
// TALLYHAND_BENCH_EXIT_ON_PAINT=1 the main window opens at once, without the opening window, and
// once the batting sheet's grid has first been painted the program writes "painted" to
// standard output and ends. Without the variable none of this runs.
bool benchExitOnPaint()
{
    return qEnvironmentVariable("TALLYHAND_BENCH_EXIT_ON_PAINT") == u"1";
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before the display is looked for, so that --help, --version
    // and a mistake in it answer with or without one.
    std::optional<QString> teamFile;
    if (!namesQtWindowOption(argc, argv)) {
        QCoreApplication app(argc, argv);
        uilanguage::install();
        nameTheProgram();
        teamFile = teamFileNamed(app);
        if (!teamFile)
            return 1;
    }
    if (!hasDisplay()) {
        QCoreApplication app(argc, argv);
        uilanguage::install();
        std::fputs(qPrintable(QCoreApplication::translate(
                       "CommandLine", "Tallyhand needs a graphical display; without one, start "
                                      "it as: xvfb-run -a tallyhand\n")),
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // Before any window: the sheets' texts are translated when they are first used.
    uilanguage::install();
    nameTheProgram();
    // Lets a Wayland desktop match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallyhand.Tallyhand"));
    if (!teamFile) {
        teamFile = teamFileNamed(app);
        if (!teamFile)
            return 1;
    }

    QtDesktop desktop;
    if (benchExitOnPaint()) {
        MainWindow window(desktop);
        window.showMaximized();
        ExitOnFirstPaint exitOnPaint(*window.sheet(SheetKind::Batting).view().viewport());
        return app.exec();
    }
    std::unique_ptr<MainWindow> mainWindow;
    OpenForm openForm;
    QObject::connect(&openForm, &OpenForm::confirmed, [&] {
        mainWindow = std::make_unique<MainWindow>(desktop, &openForm);
        QObject::connect(mainWindow.get(), &MainWindow::exitConfirmed, &app, &QApplication::quit);
        mainWindow->showMaximized();
        openForm.hide();
        // A team named on the command line (a double-clicked team file) loads as Load Team
        // Stats would load it, unless work left unsaved was brought back instead.
        if (!teamFile->isEmpty() && !mainWindow->restoredUnsavedWork())
            mainWindow->sheet(SheetKind::Batting).loadTeamFile(*teamFile);
    });
    openForm.show();
    return app.exec();
}
