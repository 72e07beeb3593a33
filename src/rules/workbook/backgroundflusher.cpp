#include "backgroundflusher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace {

class Flusher
{
public:
    Flusher() { ::pthread_atfork(&beforeFork, &afterForkInParent, &afterForkInChild); }
    ~Flusher()
    {
        {
            const std::lock_guard<std::mutex> locked(state_->mutex);
            state_->ending = true;
        }
        state_->changed.notify_all();
        if (state_->worker.joinable())
            state_->worker.join();
        delete state_;
    }
    Flusher(const Flusher &) = delete;
    Flusher &operator=(const Flusher &) = delete;

    static Flusher &instance();

    void start(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> locked(state_->mutex);
            state_->jobs.push_back(std::move(job));
            if (!state_->worker.joinable())
                state_->worker = std::thread([state = state_] { run(*state); });
        }
        state_->changed.notify_all();
    }

    void waitForAll()
    {
        std::unique_lock<std::mutex> locked(state_->mutex);
        runAll(*state_, locked);
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::function<void()>> jobs;
        bool running = false; // a job taken from the queue has not yet returned
        bool ending = false;
        std::thread worker;
    };

    // A job the flusher's thread has not yet taken is run by the thread that waits for it,
    // which would only wait for the other to wake.
    static void runAll(State &state, std::unique_lock<std::mutex> &locked)
    {
        for (;;) {
            state.changed.wait(locked, [&] { return !state.running; });
            if (state.jobs.empty())
                return;
            runFirst(state, locked);
        }
    }

    // Every job before the end, so that what the coach saved last is flushed too.
    static void run(State &state)
    {
        std::unique_lock<std::mutex> locked(state.mutex);
        for (;;) {
            state.changed.wait(
                locked, [&] { return !state.running && (!state.jobs.empty() || state.ending); });
            if (state.jobs.empty())
                return;
            runFirst(state, locked);
        }
    }

    // One job at a time, whichever thread runs it, so that they run in order.
    static void runFirst(State &state, std::unique_lock<std::mutex> &locked)
    {
        const std::function<void()> job = std::move(state.jobs.front());
        state.jobs.pop_front();
        state.running = true;
        locked.unlock();
        job();
        locked.lock();
        state.running = false;
        state.changed.notify_all();
    }

    // A forked child has only the thread that forked: the flusher is idle and locked while the
    // fork is made, and the child starts on a state of its own (the parent's, whose thread it
    // does not have, is left alone).
    static void beforeFork()
    {
        std::unique_lock<std::mutex> locked(instance().state_->mutex);
        runAll(*instance().state_, locked);
        locked.release();
    }
    static void afterForkInParent() { instance().state_->mutex.unlock(); }
    static void afterForkInChild() { instance().state_ = new State; }

    State *state_ = new State; // a child leaves its parent's as it is
};

Flusher &Flusher::instance()
{
    static Flusher flusher;
    return flusher;
}

} // namespace

namespace backgroundflusher {

void start(std::function<void()> job)
{
    Flusher::instance().start(std::move(job));
}

void waitForAll()
{
    Flusher::instance().waitForAll();
}

} // namespace backgroundflusher
