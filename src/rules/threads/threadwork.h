#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <vector>

// Work on other threads through QtCore's own thread pool: what the program asked of Qt
// Concurrent, a library it would otherwise load at its start for these two functions alone.
namespace threadwork {

// work() on the global thread pool; the future holds its result once it is done.
template<typename Work>
QFuture<std::invoke_result_t<Work>> run(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

// work(unit) for every unit, on the threads of `pool`; returns when every unit is done.
template<typename Unit, typename Work>
void forEach(QThreadPool &pool, std::vector<Unit> &units, const Work &work)
{
    for (Unit &unit : units)
        pool.start([&unit, &work] { work(unit); });
    pool.waitForDone();
}

} // namespace threadwork
