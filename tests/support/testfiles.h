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

// One of the user's folders named by an XDG variable is a temporary folder for as long as
// this lives.
class TemporaryUserFolder
{
public:
    explicit TemporaryUserFolder(const char *variable)
        : variable_(variable)
        , saved_(qgetenv(variable))
    {
        qputenv(variable_, QFile::encodeName(folder_.path()));
    }
    ~TemporaryUserFolder() { qputenv(variable_, saved_); }
    TemporaryUserFolder(const TemporaryUserFolder &) = delete;
    TemporaryUserFolder &operator=(const TemporaryUserFolder &) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }

private:
    const char *variable_;
    QByteArray saved_;
    QTemporaryDir folder_;
};

// The user's data folder, where saves keep earlier versions of team files.
class TemporaryDataFolder : public TemporaryUserFolder
{
public:
    TemporaryDataFolder()
        : TemporaryUserFolder("XDG_DATA_HOME")
    {}
};

} // namespace testfiles
