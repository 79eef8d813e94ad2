/*
 * A small HTTP server on the loopback address for tests, answering with whatever the handler
 * returns. One thread accepts connections and starts another for each, which reads a single
 * request, records it, calls the handler, stalls if asked and then writes the reply and closes.
 * The list of requests is shared between these threads and the test, so it is guarded by the
 * mutex. The destructor raises the stop flag, which ends both the accept loop and any stall, and
 * then joins the threads.
 */
#include "tests/support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace support {
namespace {

int ListenOn127(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so servers running side by side do not collide;
    // getsockname below reads back which it was.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reads one request: its head and as much body as Content-Length says. False when the client
// went away first.
bool ReadRequest(int fd, TestRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // The head may arrive in pieces, even split inside the blank line, so the whole of what has
    // come is searched after each read.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 6 - 3 - 1 = 2
    // characters from index 4: "/a".
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        // The last header has no line end after it, so next is npos; the length is then far too
        // large and substr cuts it at the end of the head.
        const std::string line = head.substr(lineEnd + 2, next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[Lower(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    const auto length = request.headers.contains("content-length")
                            ? std::stoul(request.headers["content-length"])
                            : std::size_t{0};
    // The read that completed the head may have brought part of the body, so that is kept and only
    // the rest is awaited.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Waits up to `seconds`; true when the client closed its end meanwhile.
bool ClientLeftDuring(int fd, double seconds, const std::atomic<bool>& stopping) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping && std::chrono::steady_clock::now() < until) {
        // Waiting in slices of 20 ms lets the stop flag be noticed soon. The peek below takes no
        // data away; a result of 0 means the client has closed its end.
        pollfd watch{fd, POLLIN | POLLRDHUP, 0};
        if (poll(&watch, 1, 20) > 0) {
            char byte;
            if (recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return true;
        }
    }
    return false;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // departed client into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string HttpReply(int status, std::string_view body, std::string_view contentType) {
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " Reply\r\nContent-Type: ";
    reply.append(contentType).append("\r\nContent-Length: ").append(std::to_string(body.size()));
    reply.append("\r\nConnection: close\r\n\r\n").append(body);
    return reply;
}

HttpTestServer::HttpTestServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ListenOn127(port_);
    // Listening starts before the constructor returns, so a client may connect at once and wait in
    // the queue until the thread accepts it.
    listen(listenFd_, 64);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    shutdown(listenFd_, SHUT_RDWR);
    // The acceptor is joined before its socket is closed and before connections_ is walked, since
    // it is the thread that uses the one and adds to the other.
    acceptor_.join();
    close(listenFd_);
    for (std::thread& connection : connections_) connection.join();
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<TestRequest> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpTestServer::AcceptLoop() {
    while (!stopping_) {
        pollfd watch{listenFd_, POLLIN, 0};
        if (poll(&watch, 1, 20) <= 0) continue;
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void HttpTestServer::Serve(int fd) {
    TestRequest request;
    if (ReadRequest(fd, request)) {
        {
            // Recorded before the handler runs, so a client holding its reply can already find the
            // request in requests(). The lock ends with this block, so handlers for different
            // connections may run at the same time.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const TestReply reply = handler_(request);
        if (reply.stallSeconds > 0.0 && ClientLeftDuring(fd, reply.stallSeconds, stopping_)) {
            ++clientsGone_;
        } else {
            WriteAll(fd, reply.bytes);
        }
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

int ClosedPort() {
    int port = 0;
    // Bound but never listened on, then released, so a connection to this port is refused unless
    // something else takes it meanwhile.
    close(ListenOn127(port));
    return port;
}

}  // namespace support
