#pragma once

#include <functional>

// One thread of the program's own that flushes to the disk what the coach need not wait for,
// and writes what another flush may go on beside: the jobs run one at a time, in the order
// given. The program waits for them all before it ends, and before it forks (a child starts
// with no job of its parent's, and a flusher of its own should it need one).
namespace backgroundflusher {

// Runs the job on the flusher's thread, after every job given before it; returns at once.
void start(std::function<void()> job);

// Returns once every job given so far has run.
void waitForAll();

} // namespace backgroundflusher
