#pragma once
// A small HTTP server of the test's own on 127.0.0.1, for what a real server will not do: every
// reply is whatever the test's handler says, down to the bytes, a stall, or a connection closed
// without a word. It runs on threads of the test, so the game's frame loop stays the only thing on
// the main thread.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

struct TestRequest {
    std::string method;
    // The path with its query, as the request line had it.
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct TestReply {
    // Written as they are once the stall is over.
    std::string bytes;
    // Seconds to wait before replying; the wait ends early when the server stops or the client
    // goes away.
    double stallSeconds = 0.0;
};

// A complete reply with a Content-Length.
std::string HttpReply(int status, std::string_view body, std::string_view contentType = "text/plain");

class HttpTestServer {
public:
    using Handler = std::function<TestReply(const TestRequest&)>;

    explicit HttpTestServer(Handler handler);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path) const;
    std::vector<TestRequest> requests() const;
    // Stalled replies that ended because the client closed the connection.
    int clientsGone() const { return clientsGone_; }

private:
    void AcceptLoop();
    void Serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> clientsGone_{0};
    mutable std::mutex mutex_;
    std::vector<TestRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace support
