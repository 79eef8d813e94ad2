#pragma once
// Runs a program with arguments (no shell) and collects its exit code and everything it printed.
#include <map>
#include <string>
#include <vector>

namespace support {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together, in the order written
};

// `environment` entries are added to, or replace, this process's own.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {});

}  // namespace support
