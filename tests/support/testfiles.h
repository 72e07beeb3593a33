#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Whole files written and read by the tests.
namespace testfiles {

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user's data folder, where saves keep earlier versions of team files, is a temporary
// folder for as long as this lives.
class TemporaryDataFolder
{
public:
    TemporaryDataFolder()
        : saved_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
    }
    ~TemporaryDataFolder() { qputenv("XDG_DATA_HOME", saved_); }
    TemporaryDataFolder(const TemporaryDataFolder &) = delete;
    TemporaryDataFolder &operator=(const TemporaryDataFolder &) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }

private:
    QByteArray saved_;
    QTemporaryDir folder_;
};

} // namespace testfiles
