#pragma once

#include <QStringList>

// What is flushed to the disk (fsync, fdatasync) by this program while one lives: the path
// of each file or folder flushed, in order. The test program's own fsync and fdatasync stand
// in for the C library's, pass every call on to the system and note its path.
class FlushRecorder
{
public:
    FlushRecorder();
    ~FlushRecorder();
    FlushRecorder(const FlushRecorder &) = delete;
    FlushRecorder &operator=(const FlushRecorder &) = delete;

    QStringList paths() const;
};
