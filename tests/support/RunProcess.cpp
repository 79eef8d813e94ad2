/*
 * Starts a child with stdout and stderr on one pipe, then watches the pipe and the child's state
 * from a single loop until the child ends. RunProcess prepares the arguments, environment and
 * pipe; CollectUntilExit gathers the output and turns the wait status into one exit code. A pipe
 * or child that cannot be created ends in an exception.
 */
#include "tests/support/RunProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace support {
namespace {

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Overridden names are left out here and appended below, so they do not occur twice: A=1,
        // B=2 with an extra B=3 gives A=1, B=3.
        if (!extra.contains(text.substr(0, text.find('=')))) merged.push_back(text);
    }
    for (const auto& [name, value] : extra) merged.push_back(name + "=" + value);
    return merged;
}

// Appends what can be read now; false once the pipe has no writer left.
bool ReadAvailable(int fd, std::string& output) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // A read of 0 means end of file and gives false; EAGAIN only means that the pipe is empty
        // for now.
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

// Reads the child's output until the child itself has ended. A grandchild may keep the pipe open
// after that (xvfb-run's X server, on a busy machine, outlives it for a while): waiting for the
// pipe to close would then hang the test.
int CollectUntilExit(pid_t pid, int fd, std::string& output, const ProcessWatch& watch) {
    // Without this, the read loop in ReadAvailable would block on an empty pipe instead of
    // returning.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    int status = 0;
    bool open = true;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        pollfd readable{fd, POLLIN, 0};
        if (open && poll(&readable, 1, 50) > 0) open = ReadAvailable(fd, output);
        // A closed pipe is no longer polled, so this sleep keeps the loop from spinning while the
        // child runs on.
        if (!open) usleep(10'000);
        if (watch) watch(pid, output);
    }
    // Picks up what the child wrote between the last read and its end.
    ReadAvailable(fd, output);
    // A child ended by a signal reports 128 plus its number, as shells do: SIGKILL, 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used; the null at the end is the terminator that posix_spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, const ProcessWatch& watch) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    auto argvPointers = Pointers(argv);
    auto envPointers = Pointers(envp);

    pid_t pid = 0;
    // The program is taken as a path; PATH is not searched.
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the pipe would never report end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program);
    }

    ProcessResult result;
    result.exitCode = CollectUntilExit(pid, pipeEnds[0], result.output, watch);
    close(pipeEnds[0]);
    return result;
}

}  // namespace support
