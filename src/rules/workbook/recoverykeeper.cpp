#include "recoverykeeper.h"

#include "history.h"
#include "wholefile.h"
#include "workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
// Far above any workbook's copy: 875 cells of at most 255 characters.
constexpr qint64 MaxCopyBytes = 8 * 1024 * 1024;

QString lockPathOf(const QString &copyPath)
{
    return copyPath + LockSuffix;
}

// A lock that only a running program holds: one left by a program that has ended is taken
// over, however young; one held by a running program never is, however old.
std::unique_ptr<QLockFile> newLock(const QString &copyPath)
{
    auto lock = std::make_unique<QLockFile>(lockPathOf(copyPath));
    lock->setStaleLockTime(0);
    return lock;
}

// A name no other running program has: the time it started and its process number.
QString newCopyName()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz-"))
           + QString::number(QCoreApplication::applicationPid()) + CopySuffix;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(Workbook &workbook, const QString &folder)
    : workbook_(workbook)
    , folder_(folder)
{
    writer_.setMaxThreadCount(1);
    delay_.setSingleShot(true);
    delay_.setInterval(WriteDelayMs);
    connect(&delay_, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    if (folder_.isEmpty())
        return;
    copyPath_ = QDir(folder_).filePath(newCopyName());
    WorkbookHistory &history = workbook_.history();
    connect(&history, &WorkbookHistory::changed, this, &RecoveryKeeper::workbookChanged);
    connect(&history, &WorkbookHistory::cleanChanged, this, &RecoveryKeeper::cleanChanged);
}

RecoveryKeeper::~RecoveryKeeper()
{
    delay_.stop();
    if (!lock_)
        return;
    removeCopy();
    writer_.waitForDone();
}

// The folder and the lock are made with the first copy: a program that never has unsaved
// changes leaves no trace.
bool RecoveryKeeper::holdLock()
{
    if (lock_)
        return true;
    if (copyPath_.isEmpty() || !QDir().mkpath(folder_))
        return false;
    lock_ = newLock(copyPath_);
    if (lock_->tryLock(0))
        return true;
    lock_.reset();
    copyPath_.clear();
    return false;
}

QString RecoveryKeeper::defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("recovery"));
}

void RecoveryKeeper::writeNow()
{
    delay_.stop();
    if (!workbook_.history().isClean())
        writeCopy();
    writer_.waitForDone();
}

// The first change after a write starts the delay; later ones do not put it off, so that a
// coach typing on and on still has every change more than the delay old in the copy.
void RecoveryKeeper::workbookChanged()
{
    if (!workbook_.history().isClean() && !delay_.isActive())
        delay_.start();
}

void RecoveryKeeper::cleanChanged(bool clean)
{
    if (!clean) {
        workbookChanged();
        return;
    }
    delay_.stop();
    removeCopy();
}

// The workbook is taken here, on the window's thread; turning it into bytes and writing them
// happen on the writer's.
void RecoveryKeeper::writeCopy()
{
    if (workbook_.history().isClean() || !holdLock())
        return;
    writer_.start([path = copyPath_, copy = RecoveredWorkbook::of(workbook_)] {
        writeWholeFile(path, recoverycopy::write(copy));
    });
}

void RecoveryKeeper::removeCopy()
{
    if (!lock_)
        return;
    writer_.start([path = copyPath_] { QFile::remove(path); });
}

std::optional<LeftRecoveryCopy> LeftRecoveryCopy::find(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    QStringList names =
        QDir(folder).entryList({u'*' + CopySuffix}, QDir::Files, QDir::Name | QDir::Reversed);
    // Newest first: the names begin with the time their program started.
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        std::unique_ptr<QLockFile> lock = newLock(path);
        if (!lock->tryLock(0))
            continue; // its program is still running
        const FileBytes file = readRegularFile(path, MaxCopyBytes);
        if (file.failure || !file.whole)
            continue;
        if (std::optional<RecoveredWorkbook> copy = recoverycopy::read(file.bytes))
            return LeftRecoveryCopy(path, std::move(*copy), std::move(lock));
    }
    return std::nullopt;
}

LeftRecoveryCopy::LeftRecoveryCopy(QString path, RecoveredWorkbook workbook,
                                   std::unique_ptr<QLockFile> lock)
    : path_(std::move(path))
    , workbook_(std::move(workbook))
    , lock_(std::move(lock))
{}

LeftRecoveryCopy::~LeftRecoveryCopy() = default;

void LeftRecoveryCopy::remove()
{
    QFile::remove(path_);
    if (lock_)
        lock_->unlock();
}
