/*
 * Sends real requests over the loopback interface to a small server whose routes answer, fail,
 * redirect or stall on demand. An Http client does its work away from the test's thread and puts
 * each completion into a MainThreadQueue; the callback runs only when the test drains that queue.
 * The fixture owns the server, the queue and the gate that holds back the slow route, while the
 * tests create their own client, which therefore goes before the queue does. What the server
 * recorded shows whether a request was sent at all, which the tests on cancelling, delays and
 * refusals depend on.
 */
#include "platform/io/Http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/io/HttpPacer.h"
#include "platform/io/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentServer.h"

namespace delve::io {
namespace {

using namespace std::chrono_literals;

// Lets a handler hold its answer back until the test releases it (or a safety time passes).
class Gate {
public:
    // Returns at once if the gate is already open, since the condition is checked before waiting.
    // The limit of 10 s keeps a failed test from holding a server thread for ever. Nothing closes
    // the gate again, so it serves one release for each fixture.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, 10s, [this] { return m_open; });
    }
    void Open() {
        {
            // The flag changes under the lock so that a waiter cannot find it false, miss the
            // notification and then sleep until its limit.
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Each test gets a fresh server, queue and gate, so the recorded requests are its own and can be
// counted from zero.
class HttpTests : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = m_server.Server();
        s.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("638400000000000000", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got " + std::to_string(req.body.size()) + " bytes", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("{\"error\":\"NotFound\"}", "application/json");
        });
        // The digits caught by the pattern come back in the answer, which shows that the path
        // arrived without its query.
        s.Delete(R"(/items/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("deleted " + std::string(req.matches[1]), "text/plain");
        });
        s.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            // The address is put together when a request arrives, by which time the server has
            // started.
            res.set_redirect(Url("/time"));
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100, 'x'), "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            m_slow.Wait();
            res.set_content("late", "text/plain");
        });
        m_server.Start();
    }
    void TearDown() override {
        // The gate opens before the server stops, so that no handler of the slow route is still
        // waiting on it during the stop.
        m_slow.Open();
        m_server.Stop();
    }

    std::string Url(const std::string& path) const { return m_server.BaseUrl() + path; }

    // Sends and drains the queue, as frames would, until the callback has run.
    HttpResponse SendAndWait(Http& http, HttpRequest request) {
        // The callback writes to this local through a reference, and the drains below run it on
        // this same thread, so no lock is needed.
        std::optional<HttpResponse> result;
        http.Send(std::move(request), [&](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
            result = r;
        });
        DrainUntil([&] { return result.has_value(); });
        // DrainUntil's assertion leaves only DrainUntil itself. After a time-out this line is
        // still reached and hands back a default response.
        return result.value_or(HttpResponse{});
    }

    // Waits at most 50 ms at a time, so the condition and the 20 s deadline are looked at again
    // even when no work arrives. The condition can change only through callbacks run by Drain or
    // through the test's own thread.
    template <typename Predicate>
    void DrainUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_queue.WaitForWork(50ms);
            m_queue.Drain();
        }
        ASSERT_TRUE(done()) << "no completion";
    }

    delve::testing::LoopbackServer m_server;
    MainThreadQueue m_queue;
    Gate m_slow;
    // Taken while the fixture is built, which happens on the thread that runs the test and drains
    // the queue.
    std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(HttpTests, GetDeliversTheAnswerOnTheMainThreadAtADrain) {
    Http http(m_queue);
    bool ran = false;
    http.Send(HttpRequest::Get(Url("/time?t=1"), 5s), [&](const HttpResponse&) { ran = true; });
    // Whatever the worker does meanwhile, the callback waits for a Drain.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ran);
    // The drains in this call may run the first callback as well, so its flag is not looked at
    // again.
    const HttpResponse r = SendAndWait(http, HttpRequest::Get(Url("/time?t=2"), 5s));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.outcome, HttpOutcome::Success);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text, "638400000000000000");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(m_server.Requests().back().query, "t=2");
}

TEST_F(HttpTests, PostSendsTheBodyBytesAndHeaders) {
    Http http(m_queue);
    // The length is given because the body contains a zero byte, at which a plain literal would
    // end: 7 characters, the zero, 0xff and 5 more make 14.
    const std::string body = std::string("{\"a\":1}\0\xff tail", 14);
    HttpRequest request = HttpRequest::Post(Url("/echo"), body, 5s);
    request.Header("Content-Type", "application/json").Header("X-Authorization", "ticket-123");
    const HttpResponse r = SendAndWait(http, request);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.text, "got 14 bytes");
    const auto recorded = m_server.Requests().back();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.body, body);
    EXPECT_EQ(recorded.headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(recorded.headers.find("X-Authorization")->second, "ticket-123");

    // Without a content type the body goes as plain bytes, not as a form.
    EXPECT_TRUE(SendAndWait(http, HttpRequest::Post(Url("/echo"), "raw", 5s)).Ok());
    EXPECT_EQ(m_server.Requests().back().headers.find("Content-Type")->second,
              "application/octet-stream");
}

TEST_F(HttpTests, DeleteSendsTheMethodAndARedirectIsFollowedOnlyWhenAllowed) {
    Http http(m_queue);
    const HttpResponse deleted = SendAndWait(http, HttpRequest::Delete(Url("/items/42?k=v"), 5s));
    EXPECT_TRUE(deleted.Ok()) << deleted.error;
    EXPECT_EQ(deleted.text, "deleted 42");
    EXPECT_EQ(m_server.Requests().back().method, "DELETE");
    EXPECT_EQ(m_server.Requests().back().query, "k=v");

    EXPECT_EQ(SendAndWait(http, HttpRequest::Get(Url("/moved"), 5s)).text, "638400000000000000");
    HttpRequest pinned = HttpRequest::Get(Url("/moved"), 5s);
    // With following switched off the 302 itself is the answer, and it does not count as Ok.
    pinned.followRedirects = false;
    const HttpResponse stopped = SendAndWait(http, pinned);
    EXPECT_FALSE(stopped.Ok());
    EXPECT_EQ(stopped.status, 302);
}

TEST(HttpQueryValues, EveryByteButTheUnreservedOnesIsPercentEncoded) {
    // A blank becomes %20 rather than a plus sign, and a real plus becomes %2B, so the two cannot
    // be confused. Characters outside ASCII are escaped byte by byte, with upper-case digits.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"EAAB12xy", "EAAB12xy"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"a&b=c", "a%26b%3Dc"},
        {"x y+z/?#", "x%20y%2Bz%2F%3F%23"},
        {"\xc3\xa4\n", "%C3%A4%0A"},
        {"", ""},
    };
    for (const auto& [value, escaped] : cases) EXPECT_EQ(Http::EscapeQueryValue(value), escaped);
}

TEST_F(HttpTests, ErrorStatusKeepsTheAnswerText) {
    Http http(m_queue);
    const HttpResponse r = SendAndWait(http, HttpRequest::Get(Url("/missing"), 5s));
    EXPECT_FALSE(r.Ok());
    // The server did answer, so status and text are kept for the caller; the outcome alone tells
    // this from a success.
    EXPECT_EQ(r.outcome, HttpOutcome::ErrorStatus);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.text, "{\"error\":\"NotFound\"}");
    EXPECT_EQ(r.error, "HTTP 404");
}

TEST_F(HttpTests, ServerSlowerThanTheTimeOutIsATimeOut) {
    Http http(m_queue);
    // The gate stays shut far longer than 200 ms. No answer has come by then, so the status is 0.
    const HttpResponse r = SendAndWait(http, HttpRequest::Get(Url("/slow"), 200ms));
    EXPECT_EQ(r.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(HttpTests, RefusedConnectionIsANetworkError) {
    Http http(m_queue);
    const std::string url =
        "http://127.0.0.1:" + std::to_string(delve::testing::LoopbackServer::UnusedPort()) +
        "/time";
    const HttpResponse r = SendAndWait(http, HttpRequest::Get(url, 5s));
    EXPECT_EQ(r.outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTests, ASlowRequestDoesNotHoldUpTheOthers) {
    Http http(m_queue);
    std::optional<HttpResponse> slow;
    // Its time-out of 15 s is longer than the gate's limit of 10 s, so this request ends with an
    // answer and not with a time-out.
    http.Send(HttpRequest::Get(Url("/slow"), 15s), [&](const HttpResponse& r) { slow = r; });
    const HttpResponse fast = SendAndWait(http, HttpRequest::Get(Url("/time"), 15s));
    EXPECT_TRUE(fast.Ok());
    // The slow request was sent first and is still held at the gate, so the fast one cannot have
    // queued behind it.
    EXPECT_FALSE(slow.has_value());
    m_slow.Open();
    DrainUntil([&] { return slow.has_value(); });
    EXPECT_EQ(slow->text, "late");
}

TEST_F(HttpTests, CancelledRequestsAndRequestsOfADestroyedClientNeverCallBack) {
    bool called = false;
    {
        Http http(m_queue);
        Http::Pending pending = http.Send(HttpRequest::Get(Url("/slow"), 15s),
                                          [&](const HttpResponse&) { called = true; });
        pending.Cancel();
        EXPECT_TRUE(pending.Cancelled());
        // A finished request whose completion is still queued when the client goes.
        http.Send(HttpRequest::Get(Url("/time"), 15s), [&](const HttpResponse&) { called = true; });
        // Waits until a completion is queued but does not drain it. The cancelled request is still
        // held at the gate, so the work comes from the second one, and the client is destroyed
        // with that callback pending.
        EXPECT_TRUE(m_queue.WaitForWork(15s));
    }
    m_slow.Open();
    // The queue outlives the client, so this drain is where a leftover completion would call back
    // if it were not dropped.
    m_queue.Drain();
    EXPECT_FALSE(called);
}

TEST_F(HttpTests, ARequestWaitsForItsStartDelayWithoutHoldingUpOthers) {
    Http http(m_queue);
    std::optional<HttpResponse> delayed;
    HttpRequest later = HttpRequest::Get(Url("/time?which=later"), 15s);
    later.startDelay = 400ms;
    http.Send(std::move(later), [&](const HttpResponse& r) { delayed = r; });
    // Sent after it, answered before it: the waiting request takes no turn.
    EXPECT_TRUE(SendAndWait(http, HttpRequest::Get(Url("/time?which=now"), 15s)).Ok());
    EXPECT_FALSE(delayed.has_value());
    // At this point only the undelayed request has arrived: the delay holds back the sending
    // itself, not just the callback.
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].query, "which=now");
    DrainUntil([&] { return delayed.has_value(); });
    EXPECT_TRUE(delayed->Ok());
    EXPECT_EQ(m_server.Requests().size(), 2u);
}

TEST_F(HttpTests, ARequestCancelledBeforeItsStartNeverReachesTheServer) {
    Http http(m_queue);
    bool called = false;
    HttpRequest later = HttpRequest::Get(Url("/time?which=cancelled"), 15s);
    later.startDelay = 300ms;
    Http::Pending pending =
        http.Send(std::move(later), [&](const HttpResponse&) { called = true; });
    pending.Cancel();
    // One that would wait for ever (its delay is taken as a day) is let go the same way.
    HttpRequest never = HttpRequest::Get(Url("/time?which=never"), 15s);
    // Added to the present time as it stands, a delay this large would overflow, and the start
    // could land in the past.
    never.startDelay = std::chrono::milliseconds::max();
    http.Send(std::move(never), [&](const HttpResponse&) { called = true; }).Cancel();
    // Well past its start time, another request goes through; the cancelled ones never did.
    std::this_thread::sleep_for(500ms);
    // Besides showing that the client still works, this leaves one known request on the server's
    // record, so the count of 1 below rules out the cancelled ones.
    EXPECT_TRUE(SendAndWait(http, HttpRequest::Get(Url("/time?which=after"), 15s)).Ok());
    m_queue.Drain();
    EXPECT_FALSE(called);
    ASSERT_EQ(m_server.Requests().size(), 1u);
    EXPECT_EQ(m_server.Requests()[0].query, "which=after");
}

TEST_F(HttpTests, PacedRetriesReachTheServerOncePerGap) {
    Http http(m_queue);
    HttpPacer pacer(30s);
    std::optional<HttpResponse> first;
    pacer.Send(http, HttpRequest::Get(Url("/time"), 15s),
               [&](const HttpResponse& r) { first = r; });
    // The first request has to be finished before the storm begins, so that exactly one is on the
    // server's record.
    DrainUntil([&] { return first.has_value(); });
    // A storm of retries, each replacing the last: none goes before the gap has passed.
    Http::Pending pending;
    for (int i = 0; i < 50; ++i) {
        // On the first pass this cancels an empty Pending, which has no request behind it. Later
        // passes drop the request that is still waiting, and its replacement keeps the same
        // planned start.
        pending.Cancel();
        pending = pacer.Send(http, HttpRequest::Get(Url("/time"), 15s), {});
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(m_server.Requests().size(), 1u);
    pending.Cancel();
}

TEST_F(HttpTests, DestroyingTheClientAbandonsARequestTheServerNeverAnswers) {
    delve::testing::SilentServer silent;
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration destroying{};
    // Held in an optional so that the test can destroy the client at a chosen moment and time just
    // that.
    std::optional<Http> http;
    http.emplace(m_queue);
    http->Send(HttpRequest::Get(silent.BaseUrl() + "/time", 30s),
               [&](const HttpResponse&) { called = true; });
    // Without this wait the client might be destroyed before its request has connected, and the
    // test would not cover a request under way.
    ASSERT_TRUE(silent.WaitForConnections(1, 10s)) << "the request never arrived";
    const auto before = std::chrono::steady_clock::now();
    http.reset();
    destroying = std::chrono::steady_clock::now() - before;
    m_queue.Drain();
    EXPECT_FALSE(called);
    // Nowhere near the request's 30 s time-out (the benchmark measures the real figure).
    EXPECT_LT(destroying, 2s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
}

TEST_F(HttpTests, WithRealRequestsOffNothingIsSent) {
    Http http(m_queue);
    // The switch is static and so applies to every client and to SendSync alike. It is turned on
    // again before the results are checked, so that later tests can send.
    Http::SetRealRequestsAllowed(false);
    const HttpResponse queued = SendAndWait(http, HttpRequest::Get(Url("/time"), 5s));
    const HttpResponse blocking = Http::SendSync(HttpRequest::Get(Url("/time"), 5s));
    Http::SetRealRequestsAllowed(true);
    for (const HttpResponse& r : {queued, blocking}) {
        EXPECT_EQ(r.outcome, HttpOutcome::NetworkError);
        EXPECT_EQ(r.error, "HTTP: this run makes no network requests");
    }
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_TRUE(SendAndWait(http, HttpRequest::Get(Url("/time"), 5s)).Ok()) << "on again";
}

TEST_F(HttpTests, TooLongAnswersAreCutOff) {
    Http http(m_queue);
    HttpRequest request = HttpRequest::Get(Url("/big"), 5s);
    // The route answers with 100 bytes, ten times the limit. The part already received is dropped,
    // not handed over as a shortened text.
    request.maxAnswerBytes = 10;
    const HttpResponse r = SendAndWait(http, request);
    EXPECT_EQ(r.outcome, HttpOutcome::TooLarge);
    EXPECT_EQ(r.text, "");
}

TEST_F(HttpTests, UnsafeOrIncompleteRequestsAreRefusedUnsent) {
    Http http(m_queue);
    HttpRequest noTimeOut = HttpRequest::Get(Url("/time"), 0ms);
    HttpRequest notHttp = HttpRequest::Get("file:///etc/passwd", 5s);
    HttpRequest injected = HttpRequest::Get(Url("/time"), 5s);
    // The line break inside the value would end this header and start a second one, X-Evil, chosen
    // by whoever supplied the value.
    injected.Header("X-Token", "a\r\nX-Evil: 1");
    HttpRequest badName = HttpRequest::Get(Url("/time"), 5s);
    // A header name may contain neither a blank nor a colon, because the colon ends the name.
    badName.Header("X Token:", "a");
    for (const HttpRequest& request : {noTimeOut, notHttp, injected, badName}) {
        const HttpResponse r = SendAndWait(http, request);
        EXPECT_EQ(r.outcome, HttpOutcome::Invalid) << r.error;
        EXPECT_FALSE(r.error.empty());
        // The blocking path has to apply the same checks as the queued one.
        EXPECT_EQ(Http::SendSync(request).outcome, HttpOutcome::Invalid);
    }
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(HttpTests, TokensInQueriesAndHeadersNeverReachErrorsOrTheLog) {
    // The capture starts before the first request, so that whatever is logged along the way is
    // searched too.
    LogCapture log;
    Http http(m_queue);
    const std::string secret = "s3cr3tT0ken";
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(delve::testing::LoopbackServer::UnusedPort()) +
        "/time?t=" + secret;
    HttpRequest request = HttpRequest::Get(refused, 5s);
    request.Header("X-Authorization", secret);
    const HttpResponse r = SendAndWait(http, request);
    // These two fail before anything is sent, one with a time-out of zero and one over its scheme,
    // while the request above fails at connecting. Each way builds its own error text, and none
    // may quote the query.
    const HttpResponse refusedNoTimeOut =
        SendAndWait(http, HttpRequest::Get("ftp://h/p?k=" + secret, 0ms));
    const HttpResponse refusedScheme =
        SendAndWait(http, HttpRequest::Get("ftp://h/p?k=" + secret, 5s));
    for (const HttpResponse& each : {r, refusedNoTimeOut, refusedScheme}) {
        EXPECT_FALSE(each.error.empty());
        EXPECT_EQ(each.error.find(secret), std::string::npos) << each.error;
    }
    EXPECT_FALSE(log.Contains(secret));
}

TEST_F(HttpTests, SendSyncBlocksUntilTheAnswer) {
    // Needs neither a client nor a drain: the answer is the return value.
    const HttpResponse ok = Http::SendSync(HttpRequest::Get(Url("/time"), 5s));
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(ok.text, "638400000000000000");
    EXPECT_EQ(Http::SendSync(HttpRequest::Get(Url("/slow"), 100ms)).outcome, HttpOutcome::TimedOut);
}

TEST(HttpRedactUrlTests, KeepsSchemeHostAndPathOnly) {
    // User name and password go, while the port stays. Whichever of ? and # comes first ends the
    // text, as in "path#x?y", and an address without a scheme is cut in the same way.
    const std::pair<const char*, const char*> cases[] = {
        {"https://time.example.com/time?t=123", "https://time.example.com/time"},
        {"https://user:pw@api.example.com:8443/a/b?x=1#frag", "https://api.example.com:8443/a/b"},
        {"http://127.0.0.1:80", "http://127.0.0.1:80"},
        {"http://host/path#x?y", "http://host/path"},
        {"host/p?q", "host/p"},
    };
    for (const auto& [url, redacted] : cases) EXPECT_EQ(Http::RedactUrl(url), redacted) << url;
}

}  // namespace
}  // namespace delve::io
