#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/HeadlessWindow.h"

namespace {

// Waits for the child, killing it if it is still there long after it should have gone.
int ExitStatus(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

// A frame that never ends (here, a read from a pipe nobody writes to) cannot keep a run alive that
// was asked to stop: the signal then ends it as it would have without the game's handler.
TEST(HeadlessWindowTest, AStopSignalEndsTheRunEvenWhenTheFrameNeverReturns) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::HeadlessWindow window;
            std::raise(signal);
            char byte = 0;
            while (true) (void)::read(pipeEnds[0], &byte, 1);
        }
        const int status = ExitStatus(child);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}

}  // namespace
