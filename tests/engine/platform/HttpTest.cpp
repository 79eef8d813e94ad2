// The HTTP client through the real frame loop, against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>

#include "engine/platform/Http.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/HttpTestServer.h"

namespace {

using support::HttpReply;
using support::TestReply;
using support::TestRequest;

// Makes a PNG in memory with every channel of every pixel at 200, so a test can tell a decoded
// pixel from a blank one.
std::string PngBytes(int width, int height) {
    // The cast makes the product a size_t before it grows: 6 by 4 pixels take 96 bytes.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 200);
    std::string out;
    // stb wants a plain function pointer, so the lambda captures nothing and reaches the output
    // string through the context argument. It appends, since the data may arrive in several
    // pieces.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

class HttpTest : public ::testing::Test {
protected:
    engine::Http& http() { return loop.engine.http; }

    // Frames until the request is done, for at most five seconds of wall time; returns the frames run.
    int RunUntilDone(const engine::HttpRequest& request) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int frames = 0;
        // Requests advance only while frames run, so waiting means running the loop. The time
        // limit keeps a request that never ends from hanging the whole test run.
        while (!request.done() && std::chrono::steady_clock::now() < until) {
            loop.RunFrames(1);
            ++frames;
        }
        // An ASSERT cannot be used in a function that returns a value, so after a failure here the
        // calling test goes on with an unfinished request.
        EXPECT_TRUE(request.done()) << "the request did not end within 5 s";
        return frames;
    }

    // googletest builds a new fixture for each test, so limits changed through http() in one test
    // do not reach the next.
    support::HeadlessLoop loop;
};

TEST_F(HttpTest, GetsTextAndPostsAnEncodedForm) {
    support::HttpTestServer server([](const TestRequest& r) {
        return TestReply{HttpReply(200, r.method == "POST" ? "stored" : "line 1\nline 2")};
    });
    engine::HttpRequest get = http().Get(server.Url("/scores?id=16"));
    RunUntilDone(get);
    EXPECT_TRUE(get.result().ok) << get.result().error;
    EXPECT_EQ(get.result().status, 200);
    EXPECT_EQ(get.result().text, "line 1\nline 2");

    // The name holds one character of each awkward kind: ö is two bytes in UTF-8 and becomes
    // %C3%B6, the space becomes +, and & and = become %26 and %3D so that they cannot split the
    // field.
    engine::HttpRequest post =
        http().PostForm(server.Url("/submit"), {{"playerName", "Jö x&y=1"}, {"gameScore", "12"}});
    RunUntilDone(post);
    EXPECT_EQ(post.result().text, "stored");
    const std::vector<TestRequest> seen = server.requests();
    // Stops the test before seen[1] is read if one of the requests never arrived.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/scores?id=16");
    EXPECT_EQ(seen[1].method, "POST");
    // The header is looked up in lower case, and at() throws if it is absent.
    EXPECT_EQ(seen[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].body, "playerName=J%C3%B6+x%26y%3D1&gameScore=12");
    // Both handles are still alive here, so a finished request stops counting without waiting for
    // its handle to go.
    EXPECT_EQ(http().activeCount(), 0u);
}

TEST_F(HttpTest, DecodesAPictureFromTheReply) {
    support::HttpTestServer server(
        [](const TestRequest&) { return TestReply{HttpReply(200, PngBytes(6, 4), "image/png")}; });
    engine::HttpRequest request = http().GetPicture(server.Url("/promo.png"));
    RunUntilDone(request);
    ASSERT_TRUE(request.result().ok) << request.result().error;
    ASSERT_TRUE(request.result().picture);
    EXPECT_EQ(request.result().picture->width, 6);
    EXPECT_EQ(request.result().picture->height, 4);
    // Column 5 of row 3 is the last pixel of the 6 by 4 picture, so the decoding must have reached
    // the end.
    EXPECT_EQ(request.result().picture->at(5, 3).r, 200);
}

TEST_F(HttpTest, FollowsARedirectButNotAnEndlessChain) {
    // "/moved" leads to "/here", which falls through to the plain reply, while "/loop" points back
    // at itself and would never end without a limit.
    support::HttpTestServer server([](const TestRequest& r) {
        if (r.target == "/moved")
            return TestReply{"HTTP/1.1 302 Found\r\nLocation: /here\r\nContent-Length: 0\r\n\r\n"};
        if (r.target == "/loop")
            return TestReply{"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n"};
        return TestReply{HttpReply(200, "arrived")};
    });
    engine::HttpRequest moved = http().Get(server.Url("/moved"));
    RunUntilDone(moved);
    EXPECT_EQ(moved.result().text, "arrived");
    engine::HttpRequest endless = http().Get(server.Url("/loop"));
    RunUntilDone(endless);
    EXPECT_FALSE(endless.result().ok);
    // The server may see two requests for "/moved" and "/here", the first one for "/loop", and
    // then at most maxRedirects more.
    EXPECT_LE(server.requests().size(), 2u + 1u + static_cast<std::size_t>(http().limits.maxRedirects));
}

// The picture flag chooses GetPicture over Get, and errorHas is a part of the message to look for,
// not the whole of it.
struct FailureCase {
    const char* name;
    TestReply reply;
    bool picture;
    const char* errorHas;
};

TEST_F(HttpTest, EveryKindOfFailureEndsTheRequestWithAReason) {
    // Far shorter than the 30 second stall below and than the five seconds RunUntilDone allows, so
    // the client's own limit is what ends the stalled request.
    http().limits.totalTimeoutSeconds = 0.3;
    // This is the 65536 that the messages below name. The 10 MB body is 160 times as large.
    http().limits.maxReplyBytes = 64 * 1024;
    const std::string big(10 * 1024 * 1024, 'x');
    // Without a length the body runs until the connection closes, so its size shows only as the
    // bytes arrive. The broken picture keeps 40 bytes: the 8 byte signature, the 25 byte header
    // chunk and the start of the next chunk. The 5000 by 1 picture holds about 20,000 bytes of
    // pixels, so it passes the byte limit and fails on its width alone.
    const FailureCase cases[] = {
        {"server error", {HttpReply(500, "oops")}, false, "HTTP 500"},
        {"stall past the time-out", {HttpReply(200, "late"), 30.0}, false, "timed out"},
        {"10 MB with its length", {HttpReply(200, big)}, false, "larger than 65536 bytes"},
        {"10 MB without a length",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big},
         false,
         "larger than 65536 bytes"},
        {"broken picture", {HttpReply(200, PngBytes(8, 8).substr(0, 40), "image/png")}, true, "picture"},
        {"text as a picture", {HttpReply(200, "<html>")}, true, "not a picture"},
        {"picture too large", {HttpReply(200, PngBytes(5000, 1), "image/png")}, true, "larger than 4096"},
        {"closed without a word", {""}, false, ""},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server, declared before the request so that it outlives it.
        support::HttpTestServer server([&](const TestRequest&) { return c.reply; });
        engine::HttpRequest request =
            c.picture ? http().GetPicture(server.Url("/x")) : http().Get(server.Url("/x"));
        const int frames = RunUntilDone(request);
        EXPECT_FALSE(request.result().ok);
        EXPECT_FALSE(request.result().picture);
        EXPECT_NE(request.result().error.find(c.errorHas), std::string::npos) << request.result().error;
        // Even a refused reply must not leave more text in memory than the limit allows.
        EXPECT_LE(request.result().text.size(), http().limits.maxReplyBytes);
        // The frames went on while the request waited.
        if (c.reply.stallSeconds > 0.0) {
            // The wait lasts about 0.3 seconds. A client that blocked the loop would get through
            // it in a frame or so.
            EXPECT_GT(frames, 10);
        }
    }
}

TEST_F(HttpTest, ARefusedConnectionFails) {
    engine::HttpRequest request =
        http().Get("http://127.0.0.1:" + std::to_string(support::ClosedPort()) + "/");
    RunUntilDone(request);
    EXPECT_FALSE(request.result().ok);
    // The wording of the reason is left open; there only has to be one.
    EXPECT_FALSE(request.result().error.empty());
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreSpoken) {
    engine::HttpRequest request = http().Get("file:///etc/passwd");
    RunUntilDone(request);
    EXPECT_FALSE(request.result().ok);
    // The address names a local file, so any text here would mean that it had been read from disk.
    EXPECT_TRUE(request.result().text.empty());
}

// A request with nowhere to go ends as it is made, saying why, without opening the network library.
TEST_F(HttpTest, ARequestWithoutAWebAddressEndsAtOnceWithTheReason) {
    // Each address fails a different check. In the last one the line break would otherwise end the
    // request line and let the address add a header of its own.
    const struct {
        const char* address;
        const char* error;
    } cases[] = {
        {"", "not sent: no address is set"},
        {"/games/highscores/get-scores.php?id=16", "not sent: it names no server"},
        {"ftp://127.0.0.1/x", "not sent: it is not an http:// or https:// address"},
        {"https://", "not sent: it names no host"},
        {"http://127.0.0.1/\r\nHost: x", "not sent: it holds control characters"},
    };
    for (const auto& c : cases) {
        // Get and PostForm must refuse the same addresses with the same words.
        const engine::HttpRequest requests[] = {http().Get(c.address),
                                                http().PostForm(c.address, {{"a", "1"}})};
        for (const engine::HttpRequest& request : requests) {
            // No frame has run since the request was made, so the refusal has to happen inside the
            // call itself.
            EXPECT_TRUE(request.done()) << c.address;
            EXPECT_FALSE(request.result().ok);
            EXPECT_EQ(request.result().error, c.error);
        }
    }
    EXPECT_EQ(http().activeCount(), 0u);
}

// The request is a local of the coroutine, so it goes when the routine is destroyed at its wait.
// The flag is set only if the wait finishes, and it must outlive the routine because it is held by
// reference.
engine::Routine AwaitForever(engine::Http& http, const std::string& url, bool& resumed) {
    engine::HttpRequest request = http.Get(url);
    co_await engine::WaitFor(request);
    resumed = true;
}

TEST_F(HttpTest, AnEndedOwnerAbortsItsRequests) {
    support::HttpTestServer server([](const TestRequest&) {
        return TestReply{HttpReply(200, "late"), 30.0};
    });
    // Only the address of this variable matters; it is the key under which the routine is started
    // and later forgotten.
    int owner = 0;
    bool resumed = false;
    loop.engine.routines.Start(&owner, AwaitForever(http(), server.Url("/stall"), resumed));
    // One deadline covers both waits below. It is well short of the 30 second stall, so a client
    // seen leaving cannot have left because its reply came.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.requests().empty() && std::chrono::steady_clock::now() < until) loop.RunFrames(1);
    // The server has the request by now but is still holding back its answer, so exactly one is in
    // progress.
    ASSERT_EQ(http().activeCount(), 1u);

    loop.engine.ForgetOwner(&owner);
    // The count drops with no frame in between. The server notices the closed connection later, so
    // the loop below keeps running frames until it does.
    EXPECT_EQ(http().activeCount(), 0u);
    while (server.clientsGone() == 0 && std::chrono::steady_clock::now() < until) loop.RunFrames(1);
    EXPECT_EQ(server.clientsGone(), 1);
    // The routine was ended and not woken, so the code after its wait never ran.
    EXPECT_FALSE(resumed);
}

TEST_F(HttpTest, AbortEndsTheRequestAtOnce) {
    support::HttpTestServer server([](const TestRequest&) {
        return TestReply{HttpReply(200, "late"), 30.0};
    });
    engine::HttpRequest request = http().Get(server.Url("/stall"));
    // A few frames put the request under way, and the stalled reply keeps it from finishing before
    // the abort.
    loop.RunFrames(3);
    request.Abort();
    // Done straight after the call, without another frame.
    EXPECT_TRUE(request.done());
    EXPECT_EQ(request.result().error, "aborted");
    EXPECT_EQ(http().activeCount(), 0u);
}

// Letters, digits and - _ . ~ pass unchanged, a space becomes +, and any other byte becomes % with
// two upper-case hex digits, such as %27 for the apostrophe and %0A for the line break. Pairs keep
// their order, and one with an empty value keeps its = sign.
TEST(UrlEncodeFormTest, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(engine::UrlEncodeForm({}), "");
    EXPECT_EQ(engine::UrlEncodeForm({{"a", "b"}, {"c", ""}}), "a=b&c=");
    EXPECT_EQ(engine::UrlEncodeForm({{"n", "A-z_0.9~"}}), "n=A-z_0.9~");
    EXPECT_EQ(engine::UrlEncodeForm({{"n", "' OR 1=1;--"}}), "n=%27+OR+1%3D1%3B--");
    EXPECT_EQ(engine::UrlEncodeForm({{"n", "<color=#FF0000>\n,"}}), "n=%3Ccolor%3D%23FF0000%3E%0A%2C");
}

}  // namespace
