// tavrin-server: the reference online service the game talks to. It prints the address it
// listens on once it is ready, and stops cleanly on SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "apps/tavrin-server/Server.h"
#include "apps/tavrin-server/ServerOptions.h"

namespace {

constexpr int kUsageError = 2;

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    const server::ParsedServerOptions parsed =
        server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tavrin-server: %s\n%s", parsed.error.c_str(), server::ServerUsage().c_str());
        return kUsageError;
    }
    if (parsed.options.help) {
        std::fputs(server::ServerUsage().c_str(), stdout);
        return 0;
    }
    // The signals are taken by one waiting thread, so the server's own threads never see them.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        server::Service service(parsed.options);
        const int port = service.Bind();
        if (port < 0) {
            std::fprintf(stderr, "tavrin-server: cannot listen on %s:%d\n", parsed.options.host.c_str(),
                         parsed.options.port);
            return 1;
        }
        std::printf("tavrin-server: listening on %s:%d\n", parsed.options.host.c_str(), port);
        std::fflush(stdout);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            service.Stop();
        });
        const bool served = service.Listen();
        // Listen also ends when the server fails; the waiting thread is released either way.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-server: %s\n", e.what());
        return 1;
    }
}
