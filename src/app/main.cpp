#include "exitonfirstpaint.h"
#include "gridview.h"
#include "mainwindow.h"
#include "openform.h"
#include "qtdesktop.h"
#include "sheetwindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <memory>

namespace {

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Keeps a baseball or softball team's season statistics."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("team"),
                                 QStringLiteral("A team file (.dat) to load once Tallyhand has "
                                                "started."),
                                 QStringLiteral("[team]"));
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.6"));
}

bool asksForHelpOrVersion(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v"
            || argument == "--version")
            return true;
    }
    return false;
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
    // --help and --version answer without a display.
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameTheProgram();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app);
        return 0;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr, "Tallyhand needs a graphical display; without one, start it as: "
                             "xvfb-run -a tallyhand\n");
        return 1;
    }

    QApplication app(argc, argv);
    nameTheProgram();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QString teamFile = parser.positionalArguments().value(0);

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
        // Stats would load it.
        if (!teamFile.isEmpty())
            mainWindow->sheet(SheetKind::Batting).loadTeamFile(teamFile);
    });
    openForm.show();
    return app.exec();
}
