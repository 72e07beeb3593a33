#pragma once

#include <QDir>
#include <QString>

// Switches the current folder for one test and back.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString &folder)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString previous_;
};
