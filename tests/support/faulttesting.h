#pragma once

// Files and child processes for the tests that save under faults: a child runs the save
// (and may be killed, or limited in what it may write) while the test process watches.

#include "testfiles.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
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

// Runs `work` in a child to its end: what it reported, or nothing when the child could not be
// started or did not end normally.
template<class Work>
std::optional<QByteArray> reportOfChild(Work &&work)
{
    const Child child = Child::start(std::forward<Work>(work));
    if (child.pid <= 0)
        return std::nullopt;
    const QByteArray report = readUntilClosed(child.report);
    const int status = child.wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}

// Gives a file or folder its permissions back when the test ends, however it ends.
class PermissionsGuard
{
public:
    explicit PermissionsGuard(const QString &path)
        : path_(path)
        , permissions_(QFile::permissions(path))
    {}
    ~PermissionsGuard() { QFile::setPermissions(path_, permissions_); }
    PermissionsGuard(const PermissionsGuard &) = delete;
    PermissionsGuard &operator=(const PermissionsGuard &) = delete;

private:
    QString path_;
    QFileDevice::Permissions permissions_;
};

// The rights a child runs with when the test runs as root, so that permission bits count.
constexpr uid_t Nobody = 65534;

// As root, gives the process an ordinary user's rights; the reason when it cannot.
inline QByteArray dropRootRights()
{
    if (::geteuid() != 0)
        return {};
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return "the test runs as root and cannot take an ordinary user's rights";
    return {};
}

// A named pipe for a reader that must not wait on it. Should one wait after all, the pipe is
// given a writer and `line` after a few seconds, so that the reader gets an answer and its test
// fails on it instead of hanging. Ends at once when the reader never waited.
class PipeWatch
{
public:
    PipeWatch(const QString &path, const QByteArray &line)
        : path_(QFile::encodeName(path))
        , line_(line)
        , made_(::mkfifo(path_.constData(), 0600) == 0)
        , watch_([this] { watch(); })
    {}
    ~PipeWatch()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    bool made() const { return made_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; }) || !made_)
            return;
        // Succeeds only while a reader has the pipe open or waits to.
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        [[maybe_unused]] const ssize_t written =
            ::write(fd, line_.constData(), size_t(line_.size()));
        ::close(fd);
    }

    QByteArray path_;
    QByteArray line_;
    bool made_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_; // last: it starts once everything it uses is there
};

} // namespace faulttesting
