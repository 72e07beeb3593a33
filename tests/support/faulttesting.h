#pragma once

// Files and child processes for the tests that save under faults: a child runs the save
// (and may be killed, or limited in what it may write) while the test process watches.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace faulttesting {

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
