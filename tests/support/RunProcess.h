#pragma once
// Runs a program with arguments (no shell) and collects its exit code and everything it printed.
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together, in the order written
};

// Called about every 50 ms while the child runs, with its pid and what it has printed so far: a
// test can signal the child at the right moment, or kill one that hangs.
using ProcessWatch = std::function<void(pid_t, std::string_view output)>;

// `environment` entries are added to, or replace, this process's own.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {},
                         const ProcessWatch& watch = {});

}  // namespace support
