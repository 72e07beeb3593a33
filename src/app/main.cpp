#include "mainwindow.h"
#include "openform.h"
#include "qtdesktop.h"
#include "sheetwindow.h"
#include "uilanguage.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <memory>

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

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer without a display.
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        uilanguage::install();
        nameTheProgram();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app);
        return 0;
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
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QString teamFile = parser.positionalArguments().value(0);

    QtDesktop desktop;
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
