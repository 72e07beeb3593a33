#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The program's modules: parts it loads when they are first wanted (the season report, the
// printer), so that its start loads none of the libraries they bring. Each is a Qt plugin
// behind an interface of its own.
namespace moduleloader {

// Where a module's file is looked for: beside the program (the build tree), then in the
// modules' folder of the prefix the program is installed under.
QStringList searchFolders();

// The object of the module that implements the interface `iid`: the one linked into the
// program itself, if it is (as the tests link them), else the one loaded from the first of the
// folders that holds `fileName`. Nullptr when none could be had, with why in `failure`.
QObject *load(const QString &fileName, const char *iid, const QStringList &folders,
              QString &failure);

template<class Interface>
Interface *load(const QString &fileName, const QStringList &folders, QString &failure)
{
    return qobject_cast<Interface *>(
        load(fileName, qobject_interface_iid<Interface *>(), folders, failure));
}

} // namespace moduleloader
