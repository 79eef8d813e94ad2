#pragma once
// The HTTP client: GET of a text or a picture, POST of a URL-encoded form, abort. Transfers run on
// libcurl's multi interface, which the frame loop polls once a frame on the main thread, so
// nothing here needs a lock and a reply is only ever read between frames.
//
//   HttpRequest request = Engine::Require().http.Get(url);
//   co_await WaitFor(request);
//   if (request.result().ok) Use(request.result().text);
//
// A request ends when the handle that started it goes: a routine that is stopped, or whose owner
// is destroyed, takes its locals with it and so aborts what it was waiting on.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/ImageData.h"
#include "engine/time/Routine.h"

namespace engine {

struct HttpLimits {
    double connectTimeoutSeconds = 10.0;
    // From the start of the request to the last byte of the reply.
    double totalTimeoutSeconds = 30.0;
    // A longer reply is cut off there and the request fails.
    std::size_t maxReplyBytes = 1024 * 1024;
    long maxRedirects = 3;
    // A picture wider or taller than this is refused before it is decoded.
    int maxPictureSide = 4096;
};

struct HttpResult {
    bool done = false;
    // The whole reply came with a 2xx status and, for a picture, decoded.
    bool ok = false;
    long status = 0;
    std::string text;
    // Why it failed, when it did; safe to log (the address and the form are not in it).
    std::string error;
    std::optional<ImageData> picture;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: the fields in their order, each name and value percent-encoded.
std::string UrlEncodeForm(const FormFields& fields);

class Http;
struct CurlLibrary;
struct HttpTransfer;

// A request in flight, or its outcome. Moving it moves the request; destroying it aborts one that
// has not finished.
class HttpRequest {
public:
    HttpRequest() = default;
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool valid() const { return transfer_ != nullptr; }
    bool done() const;
    // Empty until done.
    const HttpResult& result() const;
    // Stops the transfer; the result is done, not ok, with the error "aborted".
    void Abort();

private:
    friend class Http;
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    std::shared_ptr<HttpTransfer> transfer_;
};

// Resumes the awaiting routine in the first frame after the request is done.
Routine WaitFor(const HttpRequest& request);

class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Apply to requests started afterwards.
    HttpLimits limits;

    HttpRequest Get(std::string_view url);
    // The reply decoded as a picture (PNG, JPEG, ...) into `result().picture`.
    HttpRequest GetPicture(std::string_view url);
    HttpRequest PostForm(std::string_view url, const FormFields& fields);

    // Moves every transfer on and finishes those that are over. The frame loop calls it once a frame.
    void Poll();
    std::size_t activeCount() const { return active_.size(); }

private:
    friend class HttpRequest;
    void* NewEasy(std::string& error);
    HttpRequest Start(std::shared_ptr<HttpTransfer> transfer);
    void Finish(HttpTransfer& transfer, int curlCode);
    void Abort(HttpTransfer& transfer);
    void Remove(HttpTransfer& transfer);

    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> active_;
};

}  // namespace engine
