/*
 * Starts python3 with the script as its -c argument, feeds it the input and blocks until it ends
 * or a minute passes, then gathers exit state, errors and parsed JSON in one Result.
 */
#include "pythonrun.h"

#include <QProcess>
#include <QStandardPaths>

namespace pythonrun {

QString interpreter()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

Result run(const QString &script, const QByteArray &input)
{
    QProcess python;
    python.start(interpreter(), {QStringLiteral("-c"), script});
    Result result;
    if (!python.waitForStarted())
        return result;
    python.write(input);
    // Without this, a script that reads to end of file would wait until the timeout.
    python.closeWriteChannel();
    result.finished = python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit;
    result.exitCode = python.exitCode();
    result.errors = python.readAllStandardError();
    result.json = QJsonDocument::fromJson(python.readAllStandardOutput());
    return result;
}

} // namespace pythonrun
