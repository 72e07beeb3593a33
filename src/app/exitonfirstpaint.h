#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

// How bench/startup_harness sees a start end, from outside the process: once the watched widget
// has first been painted, "painted" is written to standard output and the program ends. The
// program uses it only with TALLYHAND_BENCH_EXIT_ON_PAINT=1; bench/bare_window uses it too, so
// both end alike.
class ExitOnFirstPaint : public QObject
{
public:
    explicit ExitOnFirstPaint(QWidget &watched) { watched.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs once the whole window has been painted.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::puts("painted");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
