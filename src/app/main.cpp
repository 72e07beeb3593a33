#include "mainwindow.h"
#include "openform.h"
#include "qtdesktop.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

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
    if (!hasDisplay()) {
        std::fprintf(stderr, "Tallyhand needs a graphical display; without one, start it as: "
                             "xvfb-run -a tallyhand\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyhand"));
    QApplication::setApplicationVersion(QStringLiteral("3.6"));

    QtDesktop desktop;
    std::unique_ptr<MainWindow> mainWindow;
    OpenForm openForm;
    QObject::connect(&openForm, &OpenForm::confirmed, [&] {
        mainWindow = std::make_unique<MainWindow>(desktop, &openForm);
        QObject::connect(mainWindow.get(), &MainWindow::exitConfirmed, &app, &QApplication::quit);
        mainWindow->showMaximized();
        openForm.hide();
    });
    openForm.show();
    return app.exec();
}
