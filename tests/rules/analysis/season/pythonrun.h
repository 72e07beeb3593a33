#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <optional>

// Runs a Python 3 script with bytes on its standard input and reads the JSON it prints.
namespace pythonrun {

// The python3 on the path, or empty when there is none (the test then skips).
QString interpreter();

struct Result {
    bool finished = false;
    int exitCode = -1;
    QByteArray errors; // standard error, for the failure message
    QJsonDocument json;
};

Result run(const QString &script, const QByteArray &input);

} // namespace pythonrun
