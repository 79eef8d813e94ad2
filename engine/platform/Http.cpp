/*
 * Starts HTTP GETs and form POSTs on libcurl's multi interface and turns each outcome into an
 * HttpResult. Get, GetPicture and PostForm fill in an HttpTransfer and pass it to Start, which
 * hands it to libcurl; Poll then drives the network and calls Finish for those that are over, and
 * Remove takes them off the active list. That list and the caller's HttpRequest share the
 * transfer, while libcurl holds raw pointers into it, so it must stay listed until its easy handle
 * is cleaned up. A request that cannot start comes back already done, with its error.
 */
#include "engine/platform/Http.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/WebAddress.h"

namespace engine {

// Everything one request needs until it ends. libcurl keeps the addresses of this struct, its
// postBody and its errorBuffer, so it must not be copied or moved while in flight.
struct HttpTransfer {
    std::string url;
    bool post = false;
    CURL* easy = nullptr;
    // Set while the transfer is in flight; cleared once it is finished or aborted.
    Http* client = nullptr;
    bool picture = false;
    bool overCap = false;
    std::size_t maxReplyBytes = 0;
    int maxPictureSide = 0;
    std::string postBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResult result;
};

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Works byte by byte, so UTF-8 needs no special case: the bytes C3 A9 become %C3%A9. A space
// becomes + as forms have it, and a real + becomes %2B, so the two stay apart.
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

std::size_t OnReplyBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const std::size_t bytes = size * count;
    // A reply of exactly maxReplyBytes still passes. This also catches replies that announce no
    // length, which cannot be refused beforehand.
    if (transfer.result.text.size() + bytes > transfer.maxReplyBytes) {
        // Returning less than was handed over makes curl end the transfer with a write error.
        transfer.overCap = true;
        return 0;
    }
    transfer.result.text.append(data, bytes);
    return bytes;
}

// At least 1, because libcurl takes 0 as its default connect timeout or as no total timeout:
// 0.0002 s gives 0.2, raised to 1, while 10 s gives 10000.
long Milliseconds(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

// Decodes the reply into the result's picture; false with the reason in the result's error.
bool DecodePicture(HttpTransfer& transfer) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(transfer.result.text.data());
    const int length = static_cast<int>(transfer.result.text.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the picture's header, so its size is checked before memory is spent on pixels:
    // 4096 pixels a side already means 4096 * 4096 * 4 bytes, 64 MiB.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
        transfer.result.error = "the reply is not a picture";
        return false;
    }
    if (width > transfer.maxPictureSide || height > transfer.maxPictureSide) {
        transfer.result.error =
            "the picture is larger than " + std::to_string(transfer.maxPictureSide) + " pixels a side";
        return false;
    }
    // Asking for 4 channels makes stb_image give four bytes a pixel, with opaque alpha where the
    // picture has none; the copy into Rgba8 pixels below relies on that layout.
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!pixels) {
        transfer.result.error = std::string("the picture cannot be decoded: ") + stbi_failure_reason();
        return false;
    }
    ImageData image(width, height);
    std::memcpy(image.pixels.data(), pixels, image.pixels.size() * sizeof(Rgba8));
    stbi_image_free(pixels);
    transfer.result.picture = std::move(image);
    return true;
}

}  // namespace

std::string UrlEncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field writes its '=', so out is empty only before the first one, even when names
        // are empty. The pairs q, "a b" and n, "1&2" give q=a+b&n=1%262.
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // Once transfer_ is replaced, no handle is left to stop the old request, so it is ended
        // first.
        Abort();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

HttpRequest::~HttpRequest() { Abort(); }

bool HttpRequest::done() const { return transfer_ && transfer_->result.done; }

const HttpResult& HttpRequest::result() const {
    static const HttpResult kNone;
    return transfer_ ? transfer_->result : kNone;
}

void HttpRequest::Abort() {
    // The client is null once a transfer is over, so a finished result is not overwritten with
    // "aborted", and a handle that outlives the Http does not call into it.
    if (transfer_ && transfer_->client) transfer_->client->Abort(*transfer_);
}

// The routine keeps a reference across frames, so the request must outlive it and stay in place.
// An empty handle ends the wait at once.
Routine WaitFor(const HttpRequest& request) {
    while (request.valid() && !request.done()) co_await NextFrame();
}

Http::Http() = default;

// Easy handles have to leave the multi handle before it is cleaned up. Each Abort erases its own
// entry, which ends the loop, and callers still holding a request then read "aborted".
Http::~Http() {
    while (!active_.empty()) Abort(*active_.back());
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

namespace {

std::shared_ptr<HttpTransfer> NewTransfer(std::string_view url) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->url = url;
    return transfer;
}

}  // namespace

HttpRequest Http::Get(std::string_view url) { return Start(NewTransfer(url)); }

HttpRequest Http::GetPicture(std::string_view url) {
    std::shared_ptr<HttpTransfer> transfer = NewTransfer(url);
    transfer->picture = true;
    return Start(std::move(transfer));
}

HttpRequest Http::PostForm(std::string_view url, const FormFields& fields) {
    std::shared_ptr<HttpTransfer> transfer = NewTransfer(url);
    transfer->post = true;
    transfer->postBody = UrlEncodeForm(fields);
    return Start(std::move(transfer));
}

// The library opens with the first request, so a game that never goes online never loads it.
// Whatever step fails, the reason is in `error`.
CURL* Http::NewEasy(std::string& error) {
    if (!curl_) curl_ = Curl(error);
    if (!curl_) return nullptr;
    if (!multi_) multi_ = curl_->multi_init();
    CURL* easy = multi_ ? curl_->easy_init() : nullptr;
    if (!easy) error = "libcurl cannot start a transfer";
    return easy;
}

HttpRequest Http::Start(std::shared_ptr<HttpTransfer> transfer) {
    transfer->maxReplyBytes = limits.maxReplyBytes;
    transfer->maxPictureSide = limits.maxPictureSide;
    std::string error;
    // Without an address to send it to, a request ends here: libcurl and its TLS stack (6-7 MB)
    // are not loaded for it.
    const std::optional<std::string_view> problem = WebAddressProblem(transfer->url);
    if (problem) error = "not sent: " + std::string(*problem);
    CURL* easy = problem ? nullptr : NewEasy(error);
    if (!easy) {
        transfer->result.done = true;
        transfer->result.error = error;
        return HttpRequest(std::move(transfer));
    }
    transfer->easy = easy;
    const auto setopt = curl_->easy_setopt;
    setopt(easy, CURLOPT_URL, transfer->url.c_str());
    if (transfer->post) {
        setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        // libcurl does not copy the body given this way, so postBody must stay unchanged until the
        // transfer ends.
        setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    }
    setopt(easy, CURLOPT_PRIVATE, transfer.get());
    setopt(easy, CURLOPT_WRITEFUNCTION, &OnReplyBytes);
    setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
    setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds));
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With no redirects allowed, a 3xx reply is the final one, and Finish reports it as an error
    // such as "HTTP 302".
    setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    // A Content-Length beyond the cap is refused before the body comes.
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
    transfer->client = this;
    curl_->multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(transfer);
    return HttpRequest(std::move(transfer));
}

void Http::Poll() {
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_->multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The code is passed by value because Finish removes the easy handle, after which libcurl
        // no longer keeps the message valid.
        Finish(*transfer, message->data.result);
    }
}

void Http::Finish(HttpTransfer& transfer, int curlCode) {
    HttpResult& result = transfer.result;
    curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested before the general case: a stop by OnReplyBytes arrives as a plain write error, whose
    // text would hide that the cap was the reason.
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the reply is larger than " + std::to_string(transfer.maxReplyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_->easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.ok = !transfer.picture || DecodePicture(transfer);
    }
    // A picture's bytes have served once it is decoded, or once it is known not to decode.
    if (transfer.picture) std::string().swap(result.text);
    result.done = true;
    Remove(transfer);
}

void Http::Abort(HttpTransfer& transfer) {
    transfer.result.done = true;
    transfer.result.ok = false;
    transfer.result.error = "aborted";
    Remove(transfer);
}

void Http::Remove(HttpTransfer& transfer) {
    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
    curl_->multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
    curl_->easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    transfer.client = nullptr;
    // The last owner may be this list: erase after the fields are touched.
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const std::shared_ptr<HttpTransfer>& t) { return t.get() == &transfer; });
    if (it != active_.end()) active_.erase(it);
}

}  // namespace engine
