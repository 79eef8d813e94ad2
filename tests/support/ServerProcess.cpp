/*
 * Runs the server binary as a child, learns its port from what it prints, and talks to it over
 * HTTP. Start writes the key file, spawns the child and fills pid_, output_ and port_; Submit and
 * Board depend on that port and open a new client for each call. The child is ended and reaped by
 * Kill or by the destructor, whichever comes first.
 */
#include "tests/support/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <vector>

extern char** environ;

namespace support {
namespace {

// The digits that follow this text in the server's output are read as its port.
constexpr std::string_view kListening = "listening on 127.0.0.1:";

}  // namespace

// The work is in Start because a fatal ASSERT returns from its function, which GoogleTest allows
// in void functions but not in constructors.
ServerProcess::ServerProcess(const ServerSettings& settings) { Start(settings); }

void ServerProcess::Start(const ServerSettings& settings) {
    key_ = settings.key;
    db_ = settings.db.empty() ? folder_ / "scores.db" : settings.db;
    const std::filesystem::path keyFile = folder_ / "key";
    // The temporary stream closes at the end of this statement, so the key is in the file before
    // the server starts.
    std::ofstream(keyFile) << settings.key << "\n";
    std::vector<std::string> args{TAVRIN_SERVER_BINARY, "--port",        "0", "--db", db_.string(),
                                  "--key-file",         keyFile.string()};
    if (!settings.promoLink.empty()) args.insert(args.end(), {"--promo-link", settings.promoLink});
    if (settings.consentRequired) args.push_back("--consent-required");
    std::vector<char*> argv;
    // These point into args, which must not change from here until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end closed, a server that dies early makes the read below return 0, and the wait
    // ends before its 20 seconds are up.
    close(pipeEnds[1]);
    // Stored ahead of the assertion so that the destructor closes it even when the spawn failed.
    output_ = pipeEnds[0];
    ASSERT_EQ(spawned, 0) << "cannot start " << argv[0];

    std::string printed;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A line may arrive in pieces, so they are joined until a newline shows that the port is
    // complete.
    while (printed.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd readable{output_, POLLIN, 0};
        if (poll(&readable, 1, 50) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) break;
        printed.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t at = printed.find(kListening);
    ASSERT_NE(at, std::string::npos) << "the server did not say it listens: " << printed;
    port_ = std::stoi(printed.substr(at + kListening.size()));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting here means the server has ended before folder_, destroyed after this body,
        // removes its files.
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

std::string ServerProcess::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

int ServerProcess::Submit(const std::string& uid, const std::string& name, int score) const {
    httplib::Client client("127.0.0.1", port_);
    const auto reply = client.Post("/games/highscores/submit-score.php",
                                   httplib::Params{{"secretKey", key_},
                                                   {"playerName", name},
                                                   {"gameScore", std::to_string(score)},
                                                   {"gameId", "16"},
                                                   {"uid", uid},
                                                   {"pl", "2"}});
    // A reply with an error status is still a reply; -1 stands for a request that got none.
    return reply ? reply->status : -1;
}

std::string ServerProcess::Board() const {
    httplib::Client client("127.0.0.1", port_);
    const auto reply = client.Get("/games/highscores/get-scores.php?id=16");
    return reply ? reply->body : "";
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // The pid is reaped and may be reused, so the destructor must not signal it.
    pid_ = -1;
}

}  // namespace support
