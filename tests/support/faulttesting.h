#pragma once

// Files and child processes for the tests that save under faults: a child runs the save
// (and may be killed, or limited in what it may write) while the test process watches.

#include "testfiles.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <optional>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace faulttesting {

using testfiles::readFile;
using testfiles::writeFile;

// Sends a report from the child to the test through a pipe.
inline void tell(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

inline QByteArray readUntilClosed(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

// A child process running `work`, which reports through the descriptor it is given. The test
// process's only other thread is QtTest's watchdog, which holds nothing the save code needs,
// so the child may run the save code as the parent would; it ends with _exit, never returning
// into the test.
struct Child {
    pid_t pid = -1;
    int report = -1; // read end of the child's pipe

    template<class Work>
    static Child start(Work &&work)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            work(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return {};
        }
        return {pid, fds[0]};
    }

    int wait() const
    {
        ::close(report);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

// Starts a child that writes again and again (write 0, 1, 2 ... until one fails) and kills it
// at a random moment once the first write has finished, `kills` times over. `write(n)` gives
// the reason a write failed; `check(kill)` looks at what each kill left and names what is
// wrong. The first problem found, or an empty text.
template<class Write, class Check>
QString killDuringWrites(int kills, quint32 seed, int maxPauseMicroseconds, Write write,
                         Check check)
{
    QRandomGenerator random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        const Child child = Child::start([&](int report) {
            for (int n = 0;; ++n) {
                if (const std::optional<QString> reason = write(n))
                    return tell(report, "failed:" + reason->toUtf8());
                if (n == 0)
                    tell(report, "wrote");
            }
        });
        if (child.pid <= 0)
            return QStringLiteral("no child process");
        char heardBytes[5];
        const ssize_t got = ::read(child.report, heardBytes, sizeof heardBytes);
        const QByteArray heard(heardBytes, qMax<ssize_t>(got, 0));
        if (heard == "wrote") {
            const long pause = long(random.bounded(maxPauseMicroseconds));
            const timespec wait{pause / 1000000, (pause % 1000000) * 1000};
            ::nanosleep(&wait, nullptr);
        }
        ::kill(child.pid, SIGKILL);
        const QByteArray rest = readUntilClosed(child.report);
        const int status = child.wait();
        if (heard != "wrote")
            return QString::fromUtf8(heard + rest);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            return QStringLiteral("the child was not killed");
        if (const QString problem = check(kill); !problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace faulttesting
