#include "engine/platform/HeadlessWindow.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int) { stopSignalled = 1; }

}  // namespace

HeadlessWindow::HeadlessWindow(PixelSize size) : size_(size) {
    // With no window to close, Ctrl-C and a polite kill end the run between frames instead.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool HeadlessWindow::PollEvents(Input&) { return stopSignalled == 0; }

}  // namespace engine
