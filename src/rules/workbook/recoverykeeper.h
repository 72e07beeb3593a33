#pragma once

#include "recoverycopy.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

class Workbook;

// Keeps a recovery copy of the workbook while it holds changes not yet saved, so that a crash,
// a kill or a power cut loses at most the last moment's typing. The copy is written within
// WriteDelayMs of a change, by a thread of its own so that no key waits for the disk, and
// removed when the workbook is clean again or the keeper ends (the program exits normally).
// Each running program keeps its own copy, locked while it runs; a copy whose lock nobody holds
// was left by a program that did not end normally.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int WriteDelayMs = 1000;

    // Keeps the copy in folder (made with the first copy); an empty folder keeps none.
    explicit RecoveryKeeper(Workbook &workbook, const QString &folder = defaultFolder());
    ~RecoveryKeeper() override;

    // <user's data folder>/recovery; empty when the system names no data folder.
    static QString defaultFolder();

    QString copyPath() const { return copyPath_; }
    // Writes the copy now, if there are unsaved changes, and waits until every write is done.
    void writeNow();

private:
    void workbookChanged();
    void cleanChanged(bool clean);
    bool holdLock();
    void writeCopy();
    void removeCopy();

    Workbook &workbook_;
    QString folder_;
    QString copyPath_;
    std::unique_ptr<QLockFile> lock_;
    QTimer delay_;
    QThreadPool writer_; // one thread: writes and removals happen in the order asked
};

// A copy left by a program that did not end normally, locked by this one while it decides.
class LeftRecoveryCopy
{
public:
    // The newest such copy in folder that reads whole; nothing when there is none.
    static std::optional<LeftRecoveryCopy>
    find(const QString &folder = RecoveryKeeper::defaultFolder());

    LeftRecoveryCopy(LeftRecoveryCopy &&) = default;
    LeftRecoveryCopy &operator=(LeftRecoveryCopy &&) = default;
    ~LeftRecoveryCopy();

    const RecoveredWorkbook &workbook() const { return workbook_; }
    QString path() const { return path_; }
    // Removes the copy and its lock: it was restored, and kept since as this program's own, or
    // the coach did not want it.
    void remove();

private:
    LeftRecoveryCopy(QString path, RecoveredWorkbook workbook, std::unique_ptr<QLockFile> lock);

    QString path_;
    RecoveredWorkbook workbook_;
    std::unique_ptr<QLockFile> lock_;
};
