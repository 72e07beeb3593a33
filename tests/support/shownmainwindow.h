#pragma once

#include "fakedesktop.h"
#include "mainwindow.h"
#include "sheetwindow.h"

#include <QDir>
#include <QTest>

#include <memory>

// The main window as a coach meets it, shown at a fixed size, answering through the fake
// desktop. Made in a test's init() and dropped in its cleanup().
struct ShownMainWindow {
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<MainWindow> window;

    // Starts from no settings file, as a first run does. False when the window did not show.
    bool open()
    {
        QDir(QStringLiteral("pennant.ini")).removeRecursively();
        QFile::remove(QStringLiteral("pennant.ini"));
        desktop = std::make_unique<FakeDesktop>();
        window = std::make_unique<MainWindow>(*desktop);
        window->resize(1000, 700);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void close()
    {
        window.reset();
        desktop.reset();
    }

    // The sheet in front and active, created when it does not exist.
    SheetWindow &openSheet(SheetKind kind)
    {
        SheetWindow &sheet = window->sheet(kind);
        window->showSheet(kind);
        return sheet;
    }
};
