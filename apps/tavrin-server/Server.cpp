/*
 * Answers the game's HTTP requests: it checks the input, calls the score store and formats the
 * reply. Service hides an Impl that owns the options, the store, the rendered picture and the HTTP
 * server, and whose route handlers capture its address. The calls go in order: construct, Bind,
 * then Listen, which blocks until Stop is called from another thread.
 */
#include "apps/tavrin-server/Server.h"

#include <httplib.h>

#include <cstdio>

#include "apps/tavrin-server/PromoPicture.h"
#include "apps/tavrin-server/Replies.h"
#include "apps/tavrin-server/ScoreStore.h"
#include "apps/tavrin-server/Submission.h"

namespace server {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
// A body over 16 KiB is refused by the library, so Submit never sees it.
constexpr std::size_t kMaxRequestBody = 16 * 1024;

// A missing id and one outside 1 to kMaxGameId both give nothing, and the callers answer 400 to
// either.
std::optional<std::int64_t> GameIdOf(const httplib::Request& request) {
    if (!request.has_param("id")) return std::nullopt;
    return ParseBounded(request.get_param_value("id"), 1, kMaxGameId);
}

void Reply(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, kText);
}

}  // namespace

// Members are destroyed in reverse order, so the HTTP server goes before the store, picture and
// options its handlers use. Keep it declared after them.
struct Service::Impl {
    ServerOptions options;
    ScoreStore store;
    // Drawn once at construction, so requests only copy the finished bytes.
    std::string picture = PromoPicturePng();
    httplib::Server http;
    // Stays -1 until Bind succeeds; PictureUrl reads it, so its result is meaningful only after
    // that.
    int port = -1;

    explicit Impl(const ServerOptions& o) : options(o), store(o.db) { Route(); }

    // Uses the bound port, since the one in the options may be 0.
    std::string PictureUrl() const {
        return "http://" + options.host + ":" + std::to_string(port) + "/gmg/promo.png";
    }

    void Route() {
        http.set_payload_max_length(kMaxRequestBody);
        // Replies are small: sent at once rather than held back for more.
        http.set_tcp_nodelay(true);
        // A restarted server takes its port back from the last one's closing connections, and a
        // second server can never share the port unnoticed.
        http.set_socket_options([](socket_t sock) {
            const int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Five seconds each way, so a stalled client cannot hold a thread for long.
        http.set_read_timeout(5, 0);
        http.set_write_timeout(5, 0);
        http.Get("/games/highscores/get-scores.php", [this](const httplib::Request& q, httplib::Response& r) {
            const auto gameId = GameIdOf(q);
            if (!gameId) return Reply(r, 400, "bad id");
            Reply(r, 200, BoardText(store.Top(*gameId, kBoardRows)));
        });
        http.Post("/games/highscores/submit-score.php",
                  [this](const httplib::Request& q, httplib::Response& r) { Submit(q, r); });
        http.Get("/gmg/kvng-promo.php", [this](const httplib::Request& q, httplib::Response& r) {
            // The id must be valid but does not choose the promotion: each valid id gets the same
            // answer.
            if (!GameIdOf(q)) return Reply(r, 400, "bad id");
            Reply(r, 200, PromoText(PictureUrl(), options.promoLink));
        });
        http.Get("/gmg/promo.png", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(picture, "image/png");
        });
        http.Get("/consent/config", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(ConsentText(options.consentRequired), "application/json");
        });
    }

    // The key is checked before any other field, so a sender without it learns nothing about the
    // rest. Each stage ends the request with its own status: 403 for the key, 400 for a field, 500
    // for a failed write.
    void Submit(const httplib::Request& q, httplib::Response& r) {
        // Holds a reference to the request, so it must not be kept beyond this call.
        const auto field = [&](std::string_view name) -> std::optional<std::string> {
            const std::string key(name);
            if (!q.has_param(key)) return std::nullopt;
            return q.get_param_value(key);
        };
        if (!SameKey(field("secretKey").value_or(""), options.key)) {
            std::fputs("tavrin-server: a score with a wrong key was refused\n", stderr);
            return Reply(r, 403, "wrong key");
        }
        const SubmissionCheck check = CheckSubmission(field);
        if (!check.submission) {
            std::fprintf(stderr, "tavrin-server: a score was refused: %s\n", check.error.c_str());
            return Reply(r, 400, check.error);
        }
        if (!store.Submit(*check.submission)) return Reply(r, 500, "not stored");
        Reply(r, 200, "OK");
    }
};

Service::Service(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
Service::~Service() = default;

// Port 0 asks the library for a free port and returns its result; otherwise success is turned into
// the requested port and failure into -1.
int Service::Bind() {
    impl_->port =
        impl_->options.port == 0
            ? impl_->http.bind_to_any_port(impl_->options.host)
            : (impl_->http.bind_to_port(impl_->options.host, impl_->options.port) ? impl_->options.port : -1);
    return impl_->port;
}

bool Service::Listen() { return impl_->http.listen_after_bind(); }

void Service::Stop() { impl_->http.stop(); }

}  // namespace server
