#pragma once
// The reference online service: the leaderboard's fetch and submit, the promotion and its picture,
// and the consent configuration, on cpp-httplib over the score store.
#include <functional>
#include <memory>
#include <string>

#include "apps/tavrin-server/ServerOptions.h"

namespace server {

class Service {
public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit Service(const ServerOptions& options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Binds; the port actually bound, or -1 when binding failed.
    int Bind();
    // Serves until Stop; returns once the last request is answered.
    bool Listen();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
