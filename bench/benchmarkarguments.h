#pragma once

#include <cstring>
#include <string>
#include <vector>

// The command line with default Google Benchmark flags put in after the program's name, each
// only where the command line does not give that flag itself: what is given wins.
class BenchmarkArguments
{
public:
    BenchmarkArguments(int argc, char **argv, const std::vector<std::string> &defaults)
        : arguments_(argv, argv + argc)
    {
        for (const std::string &flag : defaults) {
            const std::string name = flag.substr(0, flag.find('='));
            bool given = false;
            for (int index = 1; index < argc; ++index)
                given |= std::strncmp(argv[index], name.c_str(), name.size()) == 0;
            if (!given)
                added_.push_back(flag);
        }
        for (std::string &flag : added_)
            arguments_.insert(arguments_.begin() + 1, flag.data());
        count = int(arguments_.size());
        arguments_.push_back(nullptr);
    }
    BenchmarkArguments(const BenchmarkArguments &) = delete;
    BenchmarkArguments &operator=(const BenchmarkArguments &) = delete;

    char **values() { return arguments_.data(); }

    int count = 0; // as argc: what Initialize leaves
private:
    std::vector<std::string> added_;
    std::vector<char *> arguments_;
};
