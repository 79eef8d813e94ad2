#pragma once
// The real tavrin-server, started by a test on a free port of 127.0.0.1 with a database and a
// key of its own, and stopped with the test.
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace support {

struct ServerSettings {
    static constexpr const char* kKey = "tavrin-test-key-0123";

    // Empty: a database in the server's own temporary folder.
    std::filesystem::path db;
    std::string key = kKey;
    std::string promoLink;
    bool consentRequired = false;
};

class ServerProcess {
public:
    // Waits until the server says it listens; the test fails, and port() is 0, when it does not.
    explicit ServerProcess(const ServerSettings& settings = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string base() const;
    const std::filesystem::path& db() const { return db_; }
    // A score sent as the game sends it, with the server's key; the reply's status, or -1 with none.
    int Submit(const std::string& uid, const std::string& name, int score) const;
    // The board's reply text for this game.
    std::string Board() const;
    // SIGKILL, and waits for the end: nothing of the server's own shutdown runs.
    void Kill();

private:
    void Start(const ServerSettings& settings);

    std::string key_;
    TempDir folder_;
    std::filesystem::path db_;
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

}  // namespace support
