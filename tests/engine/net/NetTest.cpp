// Web requests against a local HTTPS server with a throwaway CA. Answers are taken by driving the main
// loop the way the player loop does; every wait has a generous limit so a fault fails instead of hangs.

#include "engine/net/Net.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/PumpMainLoop.h"

namespace zeph::engine {
namespace {

using testsupport::HttpsTestServer;
using testsupport::HttpsTestServerOptions;
using testsupport::PumpMainLoop;
using testsupport::PumpMainLoopUntil;
using namespace std::chrono_literals;

// Holds a handler until the test lets it go (or a limit passes, so a failed test never hangs).
class Gate {
  public:
    void Open() {
        {
            // The flag changes under the mutex, so a waiter cannot find it false and then miss the
            // notification before it falls asleep. Notifying after the unlock lets the woken
            // thread take the mutex at once.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // The predicate deals with spurious wake-ups and with an Open that came before the Wait.
        // The result is ignored: after 30 seconds the handler simply goes on.
        changed_.wait_for(lock, 30s, [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Nothing sets this back to false, so once the gate is open later requests to /slow are
    // answered without delay.
    bool open_ = false;
};

// What the server saw of the last request; headers in the order the server's map keeps them (names
// sorted, same-name values in arrival order).
struct Seen {
    std::string method;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // Names are compared exactly here, case included, whereas WebResponse::Header ignores case.
    // Values keep their arrival order, which the header order tests depend on.
    std::vector<std::string> All(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : headers)
            if (key == name) values.push_back(value);
        return values;
    }
    bool Has(const std::string& name) const { return !All(name).empty(); }
};

// Waits, without running the main loop, for something another thread does.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The condition is checked before the deadline, so a state reached late still counts. It runs
    // on the calling thread while others work, so it may read only things that can be shared
    // between threads.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Gives each test its own HTTPS server, whose handlers run on other threads; what they share with
// the test is therefore atomic, behind seenMutex_ or inside the gate. Answers come back through
// the MainThread queue, so a test must pump or drain it before a callback can run.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These three are static and outlive a test, so work still queued or a CA setting from an
        // earlier one is cleared first.
        MainThread::Reset();
        TaskScheduler::Reset();
        Settings::Reset();
        auto& routes = server_.Routes();
        // Runs on a server thread, hence the lock. The whole record is replaced, so nothing of an
        // earlier request remains in it.
        const auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(seenMutex_);
            seen_ = Seen{req.method, req.body, {req.headers.begin(), req.headers.end()}};
        };
        routes.Get("/echo", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_header("X-Reply", "yes");
            res.set_content("hello", "text/plain");
        });
        routes.Post("/echo", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // A status other than the default 200 shows that the reported one really came from the
            // reply.
            res.status = 201;
            res.set_content(req.body, "application/octet-stream");
        });
        routes.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The route's pattern lets only digits through, so the conversion always has a number
            // to start from.
            res.status = std::stoi(req.matches[1]);
            // A 204 carries no body; the server would send one anyway and spoil the kept-alive connection.
            if (res.status != 204) res.set_content("body " + std::string(req.matches[1]), "text/plain");
        });
        routes.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/target");
        });
        routes.Get("/target", [this](const httplib::Request&, httplib::Response& res) {
            ++targetHits_;
            res.set_content("target", "text/plain");
        });
        // N bytes with their length declared, or sent in chunks of 64 KiB with no length.
        routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
        });
        routes.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
                    // The offset is the number of body bytes already sent. For 2 MiB and one byte,
                    // 32 full chunks bring it to 2097152, one chunk of a single byte follows, and
                    // the next call ends the body.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<std::size_t>(64 * 1024, total - offset), 'c');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the handler, and with it the request, until the test opens the gate. This
            // gives tests a request that is surely unanswered.
            gate_.Wait();
            res.set_content("late", "text/plain");
        });
        // A fatal failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(server_.Start()) << server_.Error();
        // The server's certificate comes from a CA that no system store knows, so without this
        // setting every HTTPS request would fail its certificate check.
        Settings::Set("net.caFile", server_.CaFile().string());
    }

    void TearDown() override {
        // The gate opens first: the server joins its handlers when it stops, and one still held in
        // /slow would delay that by up to 30 seconds.
        gate_.Open();
        // Net stops before the main thread queue and the scheduler are reset, so no late answer is
        // posted into state that has just been cleared.
        Net::Shutdown();
        EXPECT_EQ(Net::InFlight(), 0u);
        MainThread::Reset();
        TaskScheduler::Reset();
        Settings::Reset();
    }

    // The callback runs inside the pump on this thread, so `answer` needs no lock.
    WebResponse SendAndWait(WebRequest request) {
        std::optional<WebResponse> answer;
        Net::Send(std::move(request), [&](const WebResponse& response) { answer = response; });
        // ASSERT cannot be used in a function that returns a value. After a timeout the failure is
        // recorded and the caller goes on with a default response.
        EXPECT_TRUE(PumpMainLoopUntil([&] { return answer.has_value(); })) << "no answer came";
        return answer.value_or(WebResponse{});
    }

    Seen LastSeen() {
        // Returns a copy made under the lock, so the test can inspect it while a handler records
        // another request.
        std::lock_guard lock(seenMutex_);
        return seen_;
    }

    Gate gate_;
    std::atomic<int> targetHits_{0};
    std::mutex seenMutex_;
    Seen seen_;
    // Last, so it stops (joining its handlers, which use the members above) before they go.
    HttpsTestServer server_;
};

TEST_F(NetTest, GetSendsHeadersInTheGivenOrderAndReadsTheReply) {
    WebRequest request = WebRequest::Get(server_.Url("/echo?x=1"));
    // The order 3, 1, 2 is neither sorted nor reversed, so only a client that keeps the given
    // order passes. X-Custom in between shows that values of one name need not be neighbours.
    request.headers = {{"X-Step", "3"}, {"X-Custom", "a value"}, {"X-Step", "1"}, {"X-Step", "2"}};

    const WebResponse response = SendAndWait(std::move(request));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.text, "hello");
    EXPECT_EQ(response.bytes, (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(response.Header("x-reply"), "yes");
    EXPECT_EQ(response.Header("Content-Length"), "5");
    // A missing header gives nullopt, which a caller can tell from a header that is present but
    // empty.
    EXPECT_EQ(response.Header("X-Absent"), std::nullopt);

    const Seen seen = LastSeen();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.All("X-Step"), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(seen.All("X-Custom"), (std::vector<std::string>{"a value"}));
}

TEST_F(NetTest, PostSendsTheBodyAndContentTypeAsGiven) {
    // The body starts with a zero byte, so code that treated it as a C string would send nothing
    // at all.
    std::vector<std::uint8_t> binary = {0x00, 0xff, 0x10, 0x00, 0x7f};
    std::vector<std::uint8_t> large(64 * 1024);
    // Because 31 is odd, the low byte runs through all 256 values before it repeats; for example i
    // = 9 gives 279, stored as 23. Lost or shifted bytes would therefore show.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 31);
    const struct {
        const char* name;
        std::vector<std::uint8_t> body;
        std::string contentType;
    } cases[] = {
        {"json text", {'{', '"', 'a', '"', ':', '1', '}'}, "application/json"},
        {"bytes with zeros", binary, "application/octet-stream"},
        {"large body", large, "application/octet-stream"},
        {"empty body, no type", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request = WebRequest::Post(server_.Url("/echo"), c.body, c.contentType);
        request.headers = {{"X-Order", "first"}, {"X-Order", "second"}};

        const WebResponse response = SendAndWait(std::move(request));

        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.result, WebResult::Success);
        EXPECT_EQ(response.bytes, c.body);
        // The text holds the same bytes unchanged, zeros included, so it is only readable if the
        // server sent text.
        EXPECT_EQ(response.text, std::string(c.body.begin(), c.body.end()));
        const Seen seen = LastSeen();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.body, std::string(c.body.begin(), c.body.end()));
        EXPECT_EQ(seen.All("X-Order"), (std::vector<std::string>{"first", "second"}));
        // libcurl adds a form content type to a POST that names none. An empty type must instead
        // mean that no such header is sent.
        if (c.contentType.empty()) {
            EXPECT_FALSE(seen.Has("Content-Type")) << "a made-up content type was sent";
        } else {
            EXPECT_EQ(seen.All("Content-Type"), (std::vector<std::string>{c.contentType}));
        }
        // libcurl can add "Expect: 100-continue" to larger posts and then wait for the server's
        // go-ahead before sending the body, so the header must be kept out.
        EXPECT_FALSE(seen.Has("Expect"));
    }
}

TEST_F(NetTest, StatusCodesMapToResultsAndKeepTheBody) {
    // The split is by range and not by known codes, as the unusual 418 shows. A 404 gives
    // ProtocolError and the error "HTTP 404" but keeps the text "body 404", so a caller can still
    // read the server's explanation.
    const struct {
        int status;
        WebResult result;
    } cases[] = {
        {200, WebResult::Success},       {202, WebResult::Success},       {204, WebResult::Success},
        {400, WebResult::ProtocolError}, {404, WebResult::ProtocolError}, {500, WebResult::ProtocolError},
        {418, WebResult::ProtocolError}, {503, WebResult::ProtocolError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const WebResponse response =
            SendAndWait(WebRequest::Get(server_.Url("/status/" + std::to_string(c.status))));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.result, c.result);
        if (c.status != 204) {
            EXPECT_EQ(response.text, "body " + std::to_string(c.status));
        }
        if (c.result == WebResult::Success) {
            EXPECT_EQ(response.error, "");
        } else {
            EXPECT_EQ(response.error, "HTTP " + std::to_string(c.status));
        }
    }
}

TEST_F(NetTest, RedirectIsReturnedAsItIs) {
    const WebResponse response = SendAndWait(WebRequest::Get(server_.Url("/redirect")));
    EXPECT_EQ(response.status, 302);
    // A 3xx is not an error and is not followed. The caller gets the Location header and decides,
    // and the counters below show that no second request was made.
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.Header("Location"), "/target");
    EXPECT_EQ(targetHits_.load(), 0);
    EXPECT_EQ(server_.RequestCount(), 1);
}

TEST_F(NetTest, TimeOutEndsTheRequestWithCurlsText) {
    WebRequest request = WebRequest::Get(server_.Url("/slow"));
    // Far shorter than the gate's 30 seconds, so it is the client that gives up and not the
    // handler that lets go.
    request.timeoutSeconds = 0.3;

    const WebResponse response = SendAndWait(std::move(request));

    EXPECT_EQ(response.result, WebResult::ConnectionError);
    // No status line ever arrived, so the status stays 0, which separates this from a failure the
    // server reported.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_EQ(response.text, "");
}

TEST_F(NetTest, ABodyOverItsCapEndsTheExchangeWhetherItsLengthIsDeclaredOrNot) {
    // Equals 2097152, the number written out in the expected error text below; the two must change
    // together.
    constexpr std::size_t kCap = 2 * 1024 * 1024;
    // A body exactly at its cap is taken and one byte more is refused. A cap of 0 means no limit.
    // With /bytes/ the declared length already gives the size away, while with /chunked/ the
    // excess shows only as data comes in, so both ways of noticing it are covered.
    const struct {
        const char* route;
        std::size_t size;
        std::size_t cap;
        bool taken;
    } cases[] = {
        {"/bytes/", kCap, kCap, true},        {"/bytes/", kCap + 1, kCap, false},
        {"/chunked/", kCap, kCap, true},      {"/chunked/", kCap + 1, kCap, false},
        {"/chunked/", 3 * kCap, kCap, false}, {"/bytes/", kCap + 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.route) + std::to_string(c.size) + " under a cap of " +
                     std::to_string(c.cap));
        WebRequest request = WebRequest::Get(server_.Url(c.route + std::to_string(c.size)));
        request.maxBodyBytes = c.cap;

        const WebResponse response = SendAndWait(std::move(request));

        if (c.taken) {
            EXPECT_EQ(response.result, WebResult::Success) << response.error;
            EXPECT_EQ(response.error, "");
            EXPECT_EQ(response.bytes.size(), c.size);
        } else {
            EXPECT_EQ(response.result, WebResult::DataProcessingError);
            EXPECT_FALSE(response.Ok());
            EXPECT_EQ(response.error, "the body is larger than 2097152 bytes");
            // Part of the body may be left in the response, but never more than the cap.
            EXPECT_LE(response.bytes.size(), c.cap);
        }
    }
}

// A certificate that cannot be trusted for the address must fail the request before any handler runs:
// this is what shows that peer and host checks are on.
TEST_F(NetTest, UntrustedCertificatesFailWithATlsError) {
    HttpsTestServerOptions otherName;
    otherName.san = "DNS:other.invalid";
    // Uses the fixture's certificates, and the case below trusts the same CA file, so the name is
    // all that can make this server fail.
    otherName.certificates = server_.Certificates();
    HttpsTestServer misnamed(otherName);
    misnamed.Routes().Get("/echo", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("should not be reached", "text/plain");
    });
    ASSERT_TRUE(misnamed.Start()) << misnamed.Error();

    const std::string trusted = server_.CaFile().string();
    // The first case leaves the setting empty, so only the system's certificates count; the second
    // names a file that does not exist. Both must fail rather than connect unchecked.
    const struct {
        const char* name;
        HttpsTestServer* target;
        std::string caFile;
        const char* errorPart;
    } cases[] = {
        {"system store only", &server_, "", "certificate"},
        {"CA file missing", &server_, trusted + ".missing", "certificate"},
        {"certificate for another name", &misnamed, trusted, "host name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each send: the setting is picked up by the next request, without restarting
        // Net.
        Settings::Set("net.caFile", c.caFile);
        const int before = c.target->RequestCount();

        const WebResponse response = SendAndWait(WebRequest::Get(c.target->Url("/echo")));

        EXPECT_EQ(response.result, WebResult::ConnectionError);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
        EXPECT_EQ(response.text, "");
        // The server's count has not moved, so the failure came before the request was handed
        // over.
        EXPECT_EQ(c.target->RequestCount(), before);
    }
    Net::Shutdown();  // before `misnamed` stops, so no kept-alive connection holds it
}

TEST_F(NetTest, RefusedRequestsFailWithoutReachingAnyServer) {
    const std::string port = std::to_string(server_.Port());
    // The ftp and zeph addresses point at the port of the running server, so their failure comes
    // from the scheme and not from a lack of a listener. Of the header cases, the line break
    // matters most: written out as it stands, one value would become two headers.
    const struct {
        const char* name;
        std::string url;
        std::vector<WebHeader> headers;
        const char* errorPart;
    } cases[] = {
        {"file scheme", "file:///etc/passwd", {}, "scheme \"file\""},
        {"ftp scheme", "ftp://127.0.0.1:" + port + "/echo", {}, "scheme \"ftp\""},
        {"unknown scheme", "zeph://127.0.0.1:" + port + "/echo", {}, "scheme \"zeph\""},
        {"no scheme", "127.0.0.1:" + port + "/echo", {}, "refused"},
        {"empty address", "", {}, "malformed"},
        {"line break in a value",
         server_.Url("/echo"),
         {{"X-Token", "secret\r\nX-Injected: 1"}},
         "line break"},
        {"space in a name", server_.Url("/echo"), {{"Bad Name", "v"}}, "not an HTTP token"},
        {"colon in a name", server_.Url("/echo"), {{"X-A: b", "v"}}, "not an HTTP token"},
        {"empty name", server_.Url("/echo"), {{"", "v"}}, "not an HTTP token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case makes the count of one warning apply to that request alone.
        log::Capture capture;
        WebRequest request = WebRequest::Get(c.url);
        request.headers = c.headers;

        // A refused request is still answered through its callback, so callers need no separate
        // path for it.
        const WebResponse response = SendAndWait(std::move(request));

        EXPECT_EQ(response.result, WebResult::ConnectionError);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.HasPart("Net: request refused"));
        // The value with the line break contains this word. The warning may say what was wrong but
        // must not repeat the value, since headers often carry credentials.
        EXPECT_FALSE(capture.HasPart("secret")) << "a header value was logged";
    }
    EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(NetTest, HttpAndHttpsAddressesInAnyCaseAndByNameAreSent) {
    HttpsTestServerOptions plainOptions;
    plainOptions.tls = false;
    HttpsTestServer plain(plainOptions);
    plain.Routes().Get("/echo", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    ASSERT_TRUE(plain.Start()) << plain.Error();
    const std::string port = std::to_string(server_.Port());
    // The two servers reply with different texts, so the text shows which of them answered. The
    // upper-case scheme must pass the same check as the lower-case one, and the certificate must
    // hold for localhost as well as for the IP address.
    const struct {
        std::string url;
        const char* text;
    } cases[] = {
        {plain.Url("/echo"), "plain"},
        {"HTTPS://127.0.0.1:" + port + "/echo", "hello"},
        {"https://localhost:" + port + "/echo", "hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const WebResponse response = SendAndWait(WebRequest::Get(c.url));
        EXPECT_EQ(response.result, WebResult::Success) << response.error;
        EXPECT_EQ(response.text, c.text);
    }
    Net::Shutdown();  // before `plain` stops, so no kept-alive connection holds it
}

TEST_F(NetTest, CallbackRunsOnTheMainThreadWhenTheQueueIsDrained) {
    int calls = 0;
    bool onMainThread = false;
    Net::Send(WebRequest::Get(server_.Url("/echo")), [&](const WebResponse& response) {
        ++calls;
        onMainThread = MainThread::IsMainThread();
        EXPECT_TRUE(response.Ok());
    });
    // Waits without pumping, so the answer reaches the queue and stays there. Pumping here would
    // run the callback and hide what is being tested.
    ASSERT_TRUE(WaitFor([] { return MainThread::Pending() > 0; }));
    EXPECT_EQ(calls, 0) << "the answer did not wait for the main loop";
    // An answer in the queue still counts as in flight; the count falls only when the queue is
    // drained.
    EXPECT_EQ(Net::InFlight(), 1u);

    MainThread::Drain();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Net::InFlight(), 0u);
}

// The addresses are taken by value because the coroutine outlives the call: references to the
// caller's temporary strings would dangle after the first co_await. `out` must outlive the task.
// The second request starts only once the first is answered.
Task<> FetchBoth(std::string okUrl, std::string missingUrl, std::vector<WebResponse>* out) {
    out->push_back(co_await Net::SendAsync(WebRequest::Get(okUrl)));
    out->push_back(co_await Net::SendAsync(WebRequest::Get(missingUrl)));
}

TEST_F(NetTest, SendAsyncEndsWithTheAnswerInATask) {
    std::vector<WebResponse> answers;
    Task<> task = FetchBoth(server_.Url("/echo"), server_.Url("/status/404"), &answers);

    ASSERT_TRUE(PumpMainLoopUntil([&] { return task.IsCompleted(); }));

    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    // Stops the test before the indexing below if an answer is missing.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].result, WebResult::Success);
    EXPECT_EQ(answers[0].text, "hello");
    // A failed exchange is an answer like any other, not a failed task.
    EXPECT_EQ(answers[1].result, WebResult::ProtocolError);
    EXPECT_EQ(answers[1].status, 404);
}

TEST_F(NetTest, CallbackOfAnOwnerThatDiedIsDropped) {
    LifeToken gone;
    LifeToken alive;
    int goneCalls = 0;
    int aliveCalls = 0;
    Net::Send(
        WebRequest::Get(server_.Url("/echo")), [&](const WebResponse&) { ++goneCalls; }, gone.Watch());
    Net::Send(
        WebRequest::Get(server_.Url("/echo")), [&](const WebResponse&) { ++aliveCalls; }, alive.Watch());
    // The main loop has not run since the sends, so neither callback can have been called yet,
    // even if an answer is already queued.
    gone.Kill();

    // Reaching zero shows that a dropped answer is still counted off; otherwise its request would
    // stay in flight for good.
    ASSERT_TRUE(PumpMainLoopUntil([] { return Net::InFlight() == 0; }));

    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(aliveCalls, 1);
}

TEST_F(NetTest, ShutdownDropsEveryAnswerStillOwedAndNetStartsAgain) {
    int calls = 0;
    const auto count = [&](const WebResponse&) { ++calls; };
    // One answer already posted to the main thread but not yet drained...
    Net::Send(WebRequest::Get(server_.Url("/echo")), count);
    ASSERT_TRUE(WaitFor([] { return MainThread::Pending() > 0; }));
    // ...and several held by the server.
    for (int i = 0; i < 3; ++i) Net::Send(WebRequest::Get(server_.Url("/slow")), count);
    Task<WebResponse> awaited = Net::SendAsync(WebRequest::Get(server_.Url("/slow")));
    // One /echo, three /slow and the awaited /slow make five. Waiting for all of them ensures that
    // the shutdown meets requests the server has already received, not ones still to be sent.
    ASSERT_TRUE(WaitFor([this] { return server_.RequestCount() == 5; }));
    EXPECT_EQ(Net::InFlight(), 5u);

    // Called while the gate is closed, so it has to give up the held requests instead of waiting
    // for their replies.
    Net::Shutdown();

    EXPECT_EQ(Net::InFlight(), 0u);
    // The task is canceled by the time Shutdown returns, without a turn of the main loop, so a
    // coroutine awaiting it is not left hanging.
    EXPECT_EQ(awaited.Status(), TaskStatus::Canceled);
    // The held handlers now finish, and the pumping that follows gives a late answer the chance to
    // reach a callback, which must not happen.
    gate_.Open();
    PumpMainLoop(50);
    EXPECT_EQ(calls, 0);

    // Shutdown is not final: the next send brings Net up again.
    const WebResponse again = SendAndWait(WebRequest::Get(server_.Url("/echo")));
    EXPECT_EQ(again.result, WebResult::Success);
    EXPECT_EQ(calls, 0);
}

// A TCP listener on 127.0.0.1 that takes each connection, writes `reply` (nothing when empty) and closes
// it: a peer with which no TLS handshake can succeed.
class RawListener {
  public:
    explicit RawListener(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at zero, which asks the system for any free one; getsockname then reads
        // back which it was. Tests running side by side therefore do not compete for a fixed port.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // If a step fails, the port stays 0 and no thread starts, so a test must check Port before
        // using it. The destructor copes with this half-built state.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // Started last, because Serve uses the descriptor from its first step.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawListener() {
        // Serve notices the flag within about 20 ms, when its poll times out. The join comes
        // before the close, so the thread never polls or accepts on a closed descriptor, whose
        // number might already belong to something else.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    // The thread holds a pointer to this object, so it must stay where it was built. Deleting the
    // copy operations also keeps the compiler from supplying moves.
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] int Accepted() const { return accepted_.load(); }

  private:
    void Serve() {
        while (!stop_) {
            pollfd ready{fd_, POLLIN, 0};
            // The short timeout keeps the thread from blocking in accept, where it could not see
            // stop_. A timeout and an error both lead back to the check of that flag.
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int peer = ::accept(fd_, nullptr, nullptr);
            if (peer < 0) continue;
            // Counted before the reply and the close, so by the time the client sees its
            // connection end the count already includes it.
            ++accepted_;
            // MSG_NOSIGNAL turns a write to a closed connection into an error result; otherwise
            // SIGPIPE would end the whole test process. The result is ignored because the client
            // may leave at any time.
            if (!reply_.empty()) (void)::send(peer, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(peer);
        }
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

// A handshake that fails sends nothing of the request: a caller may then send it again without any
// server having acted on it.
TEST_F(NetTest, AFailedTlsHandshakeLeavesTheRequestUnsent) {
    RawListener closing("");
    RawListener garbage("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    ASSERT_GT(closing.Port(), 0);
    ASSERT_GT(garbage.Port(), 0);
    const auto at = [](const RawListener& l) {
        return "https://127.0.0.1:" + std::to_string(l.Port()) + "/echo";
    };
    const std::string trusted = server_.CaFile().string();
    // The first two peers break the handshake from their side, and in the third it is the client
    // that rejects the certificate of the fixture's server. That one has no listener to ask, hence
    // the null pointer.
    const struct {
        const char* name;
        std::string url;
        std::string caFile;
        const RawListener* listener;
    } cases[] = {
        {"closed at once", at(closing), trusted, &closing},
        {"plain text instead of a handshake", at(garbage), trusted, &garbage},
        {"certificate not trusted", server_.Url("/echo"), "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::Set("net.caFile", c.caFile);
        const int before = server_.RequestCount();

        const WebResponse response = SendAndWait(WebRequest::Post(c.url, "order", "application/json"));

        EXPECT_EQ(response.result, WebResult::ConnectionError);
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.error.empty());
        // The flag tells a caller whether sending the order again could make it happen twice; the
        // result alone would not, since a timeout is a ConnectionError too.
        EXPECT_FALSE(response.requestSent) << response.error;
        if (c.listener) {
            // Shows that the failure came after the TCP connection and not from a refused port. At
            // least one is asked for, as the client may try more than once.
            EXPECT_GE(c.listener->Accepted(), 1) << "the connection was made";
        }
        EXPECT_EQ(server_.RequestCount(), before);
    }
}

// A burst of requests leaves several kept-alive connections, which the server closes after a second
// idle. Over TLS the server's closing alert makes each dead connection look alive, so libcurl tries them
// one after another and runs out of retries: the request is sent again once on a new connection.
TEST_F(NetTest, ARequestAfterTheServerClosedABurstsConnectionsGetsThrough) {
    constexpr int kBurst = 8;
    int answered = 0;
    for (int i = 0; i < kBurst; ++i)
        Net::Send(WebRequest::Get(server_.Url("/slow")), [&](const WebResponse&) { ++answered; });
    // The gate holds every request, so none can reuse another's connection, and a count of eight
    // means that eight connections are open at once.
    ASSERT_TRUE(WaitFor([this] { return server_.RequestCount() == kBurst; }));
    gate_.Open();
    ASSERT_TRUE(PumpMainLoopUntil([&] { return answered == kBurst; }));
    // Longer than the second of idling after which the server closes, so the kept connections are
    // dead when the next request picks one.
    std::this_thread::sleep_for(1500ms);

    const WebResponse again = SendAndWait(WebRequest::Get(server_.Url("/echo")));
    EXPECT_EQ(again.result, WebResult::Success) << again.error;
    EXPECT_EQ(again.text, "hello");
    // A POST must get through as well, although it comes right after a successful GET and may
    // simply reuse that connection.
    const WebResponse posted = SendAndWait(WebRequest::Post(server_.Url("/echo"), "once", "text/plain"));
    EXPECT_EQ(posted.result, WebResult::Success) << posted.error;
    // Eight from the burst and two after it make ten. A request sent again after it had already
    // reached the server would push the count higher.
    EXPECT_EQ(server_.RequestCount(), kBurst + 2);
}

}  // namespace
}  // namespace zeph::engine
