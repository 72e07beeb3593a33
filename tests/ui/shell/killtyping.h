#pragma once

// What the typist that is killed and the test that kills it share: one clock, and a short
// name for the coach's work at a moment.

#include "workbook.h"
#include "workbooktesting.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <time.h>

namespace killtyping {

// Milliseconds on the machine's monotonic clock, the same in every process.
inline qint64 nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Every player cell, caption, the team name and the innings, as a hash: two equal
// fingerprints are the same work cell for cell.
inline QByteArray fingerprint(const Workbook &book)
{
    return QCryptographicHash::hash(workbooktesting::work(book).join(u'\n').toUtf8(),
                                    QCryptographicHash::Sha1)
        .toHex();
}

} // namespace killtyping
