#pragma once

#include "teamversions.h"

#include <QDialog>

#include <optional>

class QTreeWidget;

// Restore Earlier Version: the kept versions of a team, newest first, one line each (date,
// time, number of players, the first names, what the save after it changed); the first is
// chosen to begin with.
class VersionDialog : public QDialog
{
    Q_OBJECT

public:
    VersionDialog(const QString &teamBaseName, const QList<TeamVersion> &versions,
                  QWidget *parent = nullptr);

    // The index of the version chosen, or nothing.
    std::optional<int> chosen() const;

private:
    int wholeListWidth() const;

    QTreeWidget *list_;
};
