#include "engine/platform/HeadlessWindow.h"

#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

// How long a frame may go on after the signal before the run is ended without it: longer than the
// heaviest frame (the one that builds the table) takes on a slow, busy machine.
constexpr unsigned kGraceSeconds = 5;

void EndAsByDefault(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Asked a second time, the run is not waited for at all.
void OnStopSignal(int signal) {
    if (stopSignal != 0) return EndAsByDefault(signal);
    stopSignal = signal;
    ::alarm(kGraceSeconds);
}

// The frame loop did not come round to the flag in time: the signal does what it does by default.
void OnGraceOver(int) { EndAsByDefault(stopSignal); }

}  // namespace

HeadlessWindow::HeadlessWindow(PixelSize size) : size_(size) {
    // With no window to close, Ctrl-C and a polite kill end the run between frames instead, or
    // after a few seconds whatever the frame is doing.
    std::signal(SIGALRM, OnGraceOver);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool HeadlessWindow::PollEvents(Input&) {
    if (stopSignal == 0) return true;
    // The loop stops now; the shutdown that follows is not held to the second.
    ::alarm(0);
    return false;
}

}  // namespace engine
