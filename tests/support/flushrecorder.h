#pragma once

#include <QRegularExpression>
#include <QStringList>

// What is flushed to the disk (fsync, fdatasync) by this program while one lives: the path
// of each file or folder flushed, in order. The test program's own fsync, fdatasync and rename
// stand in for the C library's, pass every call on to the system and note what it was for.
class FlushRecorder
{
public:
    FlushRecorder();
    ~FlushRecorder();
    FlushRecorder(const FlushRecorder &) = delete;
    FlushRecorder &operator=(const FlushRecorder &) = delete;

    QStringList paths() const;
    // Every flush and rename in the order they happened: "flushed <path>", noted once the
    // flush has returned, "started <path>" for bytes set on their way to the disk without a
    // wait, and "renamed <from> to <to>", noted before the rename is made.
    QStringList events() const;

    // A fault of a slow disk: a flush of a path that held matches waits until a flush of a
    // path that until matches has returned, or until released, or ten seconds at most (so
    // that a program that waits for the held flush first fails the test, not hangs it).
    void hold(const QRegularExpression &held, const QRegularExpression &until = {});
    void release();
};
