// Times the start of a program from outside it: from just before the process is started to the
// moment it writes "painted" on its standard output (Tallyhand with
// TALLYHAND_BENCH_EXIT_ON_PAINT=1, set here for every child, does so once its batting sheet has
// first been painted; bench/bare_window once its table has). The two programs take turns, a few
// warm-up starts of each first, and the medians of the timed starts are compared:
//
//   startup_harness [--runs=N] [--warmup=W] [--label=TEXT] [--tsv] [--verbose] PROGRAM BARE
//
// It prints one line of the "How fast" table (markdown, or tab-separated with --tsv) on standard
// output, and each program's quartiles on standard error. The children's own standard error
// goes to /dev/null unless --verbose is given.

#include "tableline.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int TimeoutMs = 30000;

struct Options {
    int runs = 31;
    int warmup = 3;
    std::string label;
    bool tsv = false;
    bool verbose = false;
    std::string program;
    std::string bare;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "startup_harness: %s\n", what.c_str());
    std::exit(1);
}

Options parse(int argc, char **argv)
{
    Options options;
    std::vector<std::string> programs;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const auto value = [&](const char *flag) -> const char * {
            const std::size_t length = std::strlen(flag);
            return argument.compare(0, length, flag) == 0 ? argv[index] + length : nullptr;
        };
        if (const char *runs = value("--runs="))
            options.runs = std::atoi(runs);
        else if (const char *warmup = value("--warmup="))
            options.warmup = std::atoi(warmup);
        else if (const char *label = value("--label="))
            options.label = label;
        else if (argument == "--tsv")
            options.tsv = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument.rfind("--", 0) == 0)
            fail("unknown option " + argument);
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2 || options.runs < 1 || options.warmup < 0)
        fail("usage: startup_harness [--runs=N] [--warmup=W] [--label=TEXT] [--tsv] [--verbose] "
             "PROGRAM BARE");
    options.program = programs[0];
    options.bare = programs[1];
    if (options.label.empty()) {
        const char *platform = std::getenv("QT_QPA_PLATFORM");
        options.label = platform && *platform ? platform : "default platform";
    }
    return options;
}

// One start: the seconds from spawning the program to its "painted", after which it must end
// by itself with status 0.
double timeOneStart(const std::string &path, bool verbose)
{
    int out[2];
    if (pipe(out) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (!verbose)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *const arguments[] = {const_cast<char *>(path.c_str()), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        fail(path + ": " + std::strerror(spawned));

    std::string seen;
    double seconds = -1;
    for (;;) {
        pollfd wait{out[0], POLLIN, 0};
        if (poll(&wait, 1, TimeoutMs) <= 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            fail(path + ": no \"painted\" within 30 s");
        }
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        seen.append(buffer, std::size_t(got));
        if (seconds < 0 && seen.find("painted\n") != std::string::npos)
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path + ": ended without \"painted\" or with an error; try --verbose");
    return seconds;
}

void describe(const char *name, const std::vector<double> &seconds)
{
    std::fprintf(stderr, "%-10s median %.2f ms, quartiles %.2f .. %.2f ms, %zu starts\n", name,
                 tableline::quantile(seconds, 0.5) * 1e3, tableline::quantile(seconds, 0.25) * 1e3,
                 tableline::quantile(seconds, 0.75) * 1e3, seconds.size());
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    setenv("TALLYHAND_BENCH_EXIT_ON_PAINT", "1", 1);

    std::vector<double> program;
    std::vector<double> bare;
    for (int round = 0; round < options.warmup + options.runs; ++round) {
        // Each goes first every other round, so that neither always starts after the other.
        const bool programFirst = round % 2 == 0;
        const double first =
            timeOneStart(programFirst ? options.program : options.bare, options.verbose);
        const double second =
            timeOneStart(programFirst ? options.bare : options.program, options.verbose);
        if (round < options.warmup)
            continue;
        program.push_back(programFirst ? first : second);
        bare.push_back(programFirst ? second : first);
    }
    describe("Tallyhand", program);
    describe("bare", bare);

    tableline::Line line;
    line.figure = "process start to the batting sheet painted (" + options.label + ")";
    line.tallyhand = program;
    line.baseline = bare;
    line.target = 1.1;
    if (options.tsv)
        tableline::printTsv(line, stdout);
    else
        tableline::printMarkdown(line, stdout);
    return 0;
}
