#pragma once
// The server's command line. The shared key comes from a file, so it shows neither in the process
// list nor in the log.
#include <filesystem>
#include <string>
#include <vector>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    // 0 takes a free port, which the server prints.
    int port = 0;
    std::filesystem::path db;
    std::string key;
    // What the promotion offers; none, and the promotion answers empty.
    std::string promoLink;
    bool consentRequired = false;
    bool help = false;
};

struct ParsedServerOptions {
    ServerOptions options;
    std::string error;
};

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& arguments);
std::string ServerUsage();

}  // namespace server
