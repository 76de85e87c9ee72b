// HTTP GET against a loopback server: results, errors, time-outs, main-thread delivery, shutdown.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "tools/harness/LoopbackServer.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// Sends GET requests to a server on the loopback interface and checks what comes back, when, and
// on which thread. Route turns a path into a fixed reply; the fixture runs the server beside an
// engine, and its Get stores the response in a slot together with the circumstances of the
// callback. Results are handed over only while the engine steps, so a test has to keep stepping
// until its slot is filled. The last tests cover a call without an engine and the escaping of
// text.
harness::LoopbackServer::Reply Route(const std::string& path) {
    using Reply = harness::LoopbackServer::Reply;
    if (path == "/ok") return Reply{200, "hello", "", false};
    if (path == "/missing") return Reply{404, "not here", "", false};
    if (path == "/broken") return Reply{500, "oops", "", false};
    if (path == "/moved") return Reply{302, "", "Location: /ok\r\n", false};
    // Points to itself, so only the client's own limit on redirects can end it.
    if (path == "/loop") return Reply{302, "", "Location: /loop\r\n", false};
    if (path == "/silent") return Reply{0, "", "", true};
    if (path == "/big") return Reply{200, std::string(1 << 20, 'x'), "", false};  // 1 MB
    if (path == "/stall") {
        Reply r{200, "partial", "", false};
        // The body starts and then stops, so a time-out that covered only connecting and the
        // header would not end this request.
        r.stallBody = true;
        return r;
    }
    return Reply{404, "", "", false};
}

// One engine per test; Step() marks the frame so callbacks can tell they ran inside one.
class HttpTest : public ::testing::Test {
protected:
    // Filled inside the callback, since the thread, the frame flag and the time cannot be found
    // out afterwards.
    struct Result {
        HttpResponse response;
        std::thread::id thread;
        bool duringStep = false;
        Clock::time_point at;
    };

    // A fatal failure in SetUp makes gtest skip the test body, which could do nothing without a
    // port.
    void SetUp() override { ASSERT_NE(server.port(), 0) << "the loopback server did not start"; }

    // Starts a GET whose result lands in the returned slot.
    std::shared_ptr<std::optional<Result>> Get(const std::string& url, float timeout = 5.0f) {
        // The callback shares ownership, so the slot stays valid even if the test drops its own
        // pointer first. An empty optional means that no result has come yet.
        auto slot = std::make_shared<std::optional<Result>>();
        Http::Get(url, timeout, [this, slot](const HttpResponse& r) {
            *slot = Result{r, std::this_thread::get_id(), stepping, Clock::now()};
        });
        return slot;
    }

    // The flag is up only while the engine steps, so a callback run straight from Get or between
    // frames would record false.
    void Step() {
        stepping = true;
        engine->Step(1.0f / 60);
        stepping = false;
    }

    // Steps frames (with short real sleeps) until `done` or `seconds` of wall time passed.
    template <typename P>
    bool StepUntil(P done, double seconds = 10.0) {
        // Measured in wall time because the replies come over real sockets. The condition is
        // tested before the deadline, so one that already holds passes without a step.
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return true;
    }

    // Declared before the engine and therefore destroyed after it, so the server still runs while
    // the engine gives up its requests.
    harness::LoopbackServer server{Route};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    bool stepping = false;
};

// One path with the response expected for it. The ok field also decides whether the error text
// must be empty.
struct GetCase {
    const char* name;
    std::string path;  // empty: a refused port
    bool ok;
    int status;
    const char* body;
};

TEST_F(HttpTest, ResultsAndErrorStatuses) {
    // A 404 or 500 keeps its status and body but still counts as failed, while a refused
    // connection never gets a status and reports 0.
    const std::vector<GetCase> cases = {
        {"success", "/ok", true, 200, "hello"},
        {"not found is an error", "/missing", false, 404, "not here"},
        {"server error is an error", "/broken", false, 500, "oops"},
        {"a redirect is followed", "/moved", true, 200, "hello"},
        {"a redirect loop stops and fails", "/loop", false, 302, ""},
        {"a refused connection is an error", "", false, 0, ""},
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(harness::LoopbackServer::RefusedPort()) + "/ok";
    std::vector<std::shared_ptr<std::optional<Result>>> slots;
    for (const auto& c : cases) slots.push_back(Get(c.path.empty() ? refused : server.url(c.path)));

    ASSERT_TRUE(StepUntil([&] {
        for (auto& s : slots)
            if (!s->has_value()) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const HttpResponse& r = (*slots[i])->response;
        EXPECT_EQ(r.ok, cases[i].ok);
        EXPECT_EQ(r.status, cases[i].status);
        EXPECT_EQ(r.body, cases[i].body);
        EXPECT_EQ(r.error.empty(), cases[i].ok) << r.error;
    }
    // Requests must leave the pending count once their callbacks have run.
    EXPECT_EQ(engine->GetSystem<HttpSystem>().pendingCount(), 0);
}

TEST_F(HttpTest, CallbackRunsOnTheMainThreadInsideAFrameAndNeverDuringGet) {
    auto slot = Get(server.url("/ok"));
    // Get has to return before the callback runs, however fast the reply is.
    EXPECT_FALSE(slot->has_value());
    // Give the worker time to finish: the result still waits for a frame.
    ASSERT_TRUE(StepUntil([&] { return server.requests() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return slot->has_value(); }));
    EXPECT_EQ((*slot)->thread, std::this_thread::get_id());
    EXPECT_TRUE((*slot)->duringStep);
}

TEST_F(HttpTest, SilentServerTimesOutWithinTheTimeOut) {
    const auto start = Clock::now();
    auto slot = Get(server.url("/silent"), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return slot->has_value(); }, 5.0));
    const double took = std::chrono::duration<double>((*slot)->at - start).count();
    EXPECT_FALSE((*slot)->response.ok);
    EXPECT_EQ((*slot)->response.status, 0);
    EXPECT_FALSE((*slot)->response.error.empty());
    // The bound lies a little under the 0.5 s asked for, to allow for rounding, and catches a
    // request that failed early for some other reason.
    EXPECT_GE(took, 0.45);
    EXPECT_LT(took, 2.0);  // seconds: the time-out plus a few frames, never the 5 s we waited
}

// The same body of 1 << 20 bytes is fetched twice. The default bound cuts it off and reports an
// error, but keeps the part that was read; a bound of 2 << 20 bytes lets it through whole.
TEST_F(HttpTest, BodyOverItsBoundIsCutOffWithAnError) {
    auto capped = Get(server.url("/big"));
    auto roomy = std::make_shared<std::optional<HttpResponse>>();
    Http::Get(server.url("/big"), 5.0f, [roomy](const HttpResponse& r) { *roomy = r; }, 2u << 20);
    ASSERT_TRUE(StepUntil([&] { return capped->has_value() && roomy->has_value(); }));
    const HttpResponse& r = (*capped)->response;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.body.size(), HttpSystem::kDefaultMaxBodyBytes);
    EXPECT_NE(r.error.find("longer than"), std::string::npos) << r.error;
    EXPECT_TRUE((*roomy)->ok) << (*roomy)->error;
    EXPECT_EQ((*roomy)->body.size(), 1u << 20);
}

TEST_F(HttpTest, TimeOutCoversABodyThatStopsHalfWay) {
    const auto start = Clock::now();
    auto slot = Get(server.url("/stall"), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return slot->has_value(); }, 5.0));
    const double took = std::chrono::duration<double>((*slot)->at - start).count();
    EXPECT_FALSE((*slot)->response.ok);
    EXPECT_FALSE((*slot)->response.error.empty());
    EXPECT_LT(took, 2.0);  // seconds
}

TEST_F(HttpTest, RefusedUrlsAndTimeOutsFailInALaterFrameWithOneErrorEach) {
    struct Bad { const char* url; float timeout; };
    // NAN needs a row of its own: comparisons with it are false, so a plain test for a time-out of
    // 0 or less would let it pass.
    const std::vector<Bad> cases = {
        {"ftp://127.0.0.1/ok", 1.0f}, {"file:///etc/passwd", 1.0f}, {"javascript:alert(1)", 1.0f},
        {"", 1.0f}, {"http:/127.0.0.1/ok", 1.0f}, {"http://127.0.0.1/ok", 0.0f},
        {"http://127.0.0.1/ok", -1.0f}, {"http://127.0.0.1/ok", NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        auto slot = Get(c.url, c.timeout);
        // The error is logged during Get itself, but the callback waits for the next step, so a
        // caller sees the same order of events as with a real request.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(slot->has_value());
        Step();
        ASSERT_TRUE(slot->has_value());
        EXPECT_FALSE((*slot)->response.ok);
        EXPECT_FALSE((*slot)->response.error.empty());
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpTest, ManyRequestsAtOnceEachCallBackOnce) {
    constexpr int kRequests = 24;
    int calls = 0, ok = 0;
    for (int i = 0; i < kRequests; ++i)
        Http::Get(server.url(i % 3 ? "/ok" : "/missing"), 5.0f, [&](const HttpResponse& r) {
            ++calls;
            ok += r.ok;
        });
    ASSERT_TRUE(StepUntil([&] { return calls == kRequests; }));
    // The extra frames would bring to light a callback that is delivered twice.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(calls, kRequests);
    // i % 3 is 0 for 8 of the 24 indexes (0, 3, up to 21), so 8 requests get the 404 and 16
    // succeed.
    EXPECT_EQ(ok, kRequests - kRequests / 3);
}

// Systems created from inside a callback join the engine while its systems are iterated;
// several, so the engine's list surely grows.
template <int N> struct LateSystem : EngineSystem {};
// The fold calls GetSystem once per index; a sequence of 8 creates LateSystem<0> to LateSystem<7>.
template <int... N> void CreateLateSystems(std::integer_sequence<int, N...>) {
    (Engine::current()->GetSystem<LateSystem<N>>(), ...);
}

TEST_F(HttpTest, CallbacksMayStartRequestsCreateSystemsAndThrow) {
    std::vector<std::string> order;
    Http::Get(server.url("/ok"), 5.0f, [&](const HttpResponse&) {
        order.push_back("first");
        CreateLateSystems(std::make_integer_sequence<int, 8>{});
        Http::Get(server.url("/missing"), 5.0f, [&](const HttpResponse& r) {
            order.push_back(r.ok ? "second ok" : "second failed");
            // Thrown after the entry is recorded, so the loop below still reaches its two entries
            // and ends.
            throw std::runtime_error("listener bug");
        });
    });
    engine->GetSystem<LateSystem<-1>>();  // a system after the HTTP one, visited after its callbacks
    LogCapture log;
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second failed"}));
    EXPECT_TRUE(log.Contains("listener bug", LogLevel::Error));
    // LateSystem<7> is the last one created, so finding it shows that the whole fold ran.
    EXPECT_NE(engine->FindSystem<LateSystem<7>>(), nullptr);
}

TEST_F(HttpTest, EngineDestroyedWithRequestsOutstandingDropsThemQuickly) {
    bool called = false;
    Http::Get(server.url("/silent"), 30.0f, [&](const HttpResponse&) { called = true; });
    Http::Get(server.url("/ok"), 30.0f, [&](const HttpResponse&) { called = true; });
    // Both reach the server; the answered one finishes on the worker but is never delivered.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (server.requests() < 2 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // No frame is stepped while waiting, so a finished result has no chance to reach its callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto start = Clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);  // seconds, not the 30 s time-out
    EXPECT_FALSE(called);
}

// With no engine there is no frame to deliver a result in, so the logged error is the only sign
// the caller gets.
TEST(HttpWithoutEngine, GetIsDroppedWithAnError) {
    LogCapture log;
    bool called = false;
    Http::Get("http://127.0.0.1/", 1.0f, [&](const HttpResponse&) { called = true; });
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(called);
}

// Escaping works byte by byte: é is C3 A9 in UTF-8 and gives two escapes. A space becomes a plus,
// so a real plus must become %2B to stay distinct.
TEST(HttpEscape, FormEncodesBytes) {
    struct Case { const char* in; const char* out; };
    const std::vector<Case> cases = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"User Feedback [1.0] - Trickset", "User+Feedback+%5B1.0%5D+-+Trickset"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"100%", "100%25"},
        {"/?#:@!$'()*,;", "%2F%3F%23%3A%40%21%24%27%28%29%2A%2C%3B"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\xF0\x9F\x90\xB1", "%F0%9F%90%B1"},
        {"tab\tnew\nline", "tab%09new%0Aline"},
        {"  ", "++"},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::Escape(c.in), c.out) << c.in;
    // The length is passed because a plain C string would end at the zero byte.
    EXPECT_EQ(Http::Escape(std::string_view("a\0b", 3)), "a%00b");
}

}  // namespace
