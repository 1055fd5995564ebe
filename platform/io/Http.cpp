/*
 * Sends HTTP requests through libcurl, either blocking (SendSync) or on one worker thread (Send).
 * Send checks and prepares a transfer on the calling thread and puts it in a locked list; the
 * worker takes it over, waits for its start time and drives it through a libcurl multi handle.
 * Results go through the MainThreadQueue, where the callback runs unless the request was cancelled
 * or the client destroyed. Both ways share Prepare and Finish, so they refuse requests and
 * classify results alike.
 */
#include "platform/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace delve::io {
namespace detail {

// Shared by the caller's Pending, the transfer and the queued completion, so it outlives whichever
// goes first. The flags are atomic because the worker reads cancelled while another thread may set
// it.
struct HttpPendingState {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::function<void()> wake;  // tells the worker to look at cancellations
};

// One request with everything libcurl points into while it runs.
struct HttpTransfer {
    // The struct can be neither copied nor moved because libcurl holds its address, its error
    // buffer and the request body. It is therefore kept behind a unique_ptr when it passes between
    // lists.
    std::shared_ptr<HttpPendingState> state;
    HttpRequest request;
    Http::Callback callback;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string answer;
    // When the transfer may start (Send's time plus the request's start delay).
    std::chrono::steady_clock::time_point startAt{};
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    // The easy handle goes before the header list it points to. A handle that was added to the
    // multi handle must have been removed from it before this runs.
    ~HttpTransfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headerList != nullptr) curl_slist_free_all(headerList);
    }
};

// What the client and its worker share. The mutex guards incoming and stop; the transfers the
// worker has taken over live in its own lists and need no lock.
struct HttpShared {
    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> incoming;
    bool stop = false;
    CURLM* multi = nullptr;
    // False once the client is gone: completions still queued are then dropped.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace detail

namespace {

using detail::HttpPendingState;
using detail::HttpShared;
using detail::HttpTransfer;

using SteadyClock = std::chrono::steady_clock;

// The longest the worker sleeps without looking at its queue; any Send or Cancel wakes it sooner.
constexpr std::chrono::milliseconds kIdlePoll{1000};
// The longest time-out or start delay taken as it stands: a day.
constexpr std::int64_t kLongestWait = 24LL * 3600 * 1000;

// One switch for the whole process, read by Prepare on each request and so in force for Send and
// SendSync alike.
std::atomic<bool>& RealRequestsAllowed() {
    static std::atomic<bool> allowed{true};
    return allowed;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A line break would end a header line early and start another; a zero byte would cut the text
// short where libcurl reads it as a C string.
bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string_view QueryOf(std::string_view url) {
    const std::size_t q = url.find('?');
    if (q == std::string_view::npos) return {};
    std::string_view query = url.substr(q + 1);
    const std::size_t hash = query.find('#');
    return query.substr(0, hash);
}

// Error texts may quote what the library saw; make sure the query never appears in one.
std::string Scrub(std::string text, std::string_view url) {
    const std::string_view query = QueryOf(url);
    if (query.empty()) return text;
    for (std::size_t at = text.find(query); at != std::string::npos; at = text.find(query, at)) {
        text.replace(at, query.size(), "...");
        // Steps past the dots just written. Otherwise a query that is itself "." would be found
        // again in its own replacement and the loop would not end.
        at += 3;
    }
    return text;
}

// libcurl may call this many times per answer. An answer of exactly maxAnswerBytes passes; the
// first piece that would go beyond it is dropped whole, and the flag tells Finish why the transfer
// broke off.
std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    const std::size_t n = size * count;
    if (transfer->answer.size() + n > transfer->request.maxAnswerBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->answer.append(data, n);
    return n;
}

HttpResponse Refused(std::string error) {
    HttpResponse response;
    response.outcome = HttpOutcome::Invalid;
    response.error = std::move(error);
    return response;
}

// Checks the request and sets up its easy handle; an error response when it cannot be sent.
std::optional<HttpResponse> Prepare(HttpTransfer& t) {
    const HttpRequest& r = t.request;
    // Tested before the request itself, so with the switch off even a malformed request comes back
    // as NetworkError and not as Invalid.
    if (!RealRequestsAllowed()) {
        HttpResponse response;
        response.outcome = HttpOutcome::NetworkError;
        response.error = "HTTP: this run makes no network requests";
        return response;
    }
    if (r.timeout.count() <= 0) return Refused("HTTP: the request has no time-out");
    if (!(r.url.starts_with("http://") || r.url.starts_with("https://")) ||
        HasControlCharacters(r.url) || r.url.find(' ') != std::string::npos) {
        return Refused("HTTP: not an http or https address: " + Http::RedactUrl(r.url));
    }
    bool hasContentType = false;
    for (const auto& [name, value] : r.headers) {
        if (name.empty() || name.find(':') != std::string::npos ||
            name.find(' ') != std::string::npos || HasControlCharacters(name) ||
            HasControlCharacters(value)) {
            return Refused("HTTP: a header name or value holds characters a header cannot hold");
        }
        // Header names do not depend on case, so "content-type" from the caller also suppresses
        // the default type added for a POST.
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "content-type") hasContentType = true;
    }

    GlobalInit();
    t.easy = curl_easy_init();
    if (t.easy == nullptr) return Refused("HTTP: cannot create a transfer");
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The time-out bounds the whole exchange, the host lookup included; the connection phase
    // (lookup and connect) gets the same bound of its own, since libcurl's default is longer.
    const long timeoutMs =
        static_cast<long>(std::min<std::int64_t>(r.timeout.count(), kLongestWait));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // A transfer dropped while its host lookup runs leaves the lookup thread behind instead of
    // waiting for it: a resolver that never answers must not hold up a cancel or the exit.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so an answer cannot send the client on to
    // another kind of address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "delve");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets the worker get from the bare handle in a libcurl message back to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy the body here: t.request.body must stay unchanged until the
        // transfer ends. The explicit size allows zero bytes inside it.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else if (r.method == HttpMethod::Delete) {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    // On failure libcurl returns null and leaves the old list as it was. Keeping the old pointer
    // until success lets the destructor free what was built so far.
    auto append = [&t](const std::string& line) {
        curl_slist* next = curl_slist_append(t.headerList, line.c_str());
        if (next == nullptr) return false;
        t.headerList = next;
        return true;
    };
    bool ok = true;
    for (const auto& [name, value] : r.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        ok = ok && append(value.empty() ? name + ";" : name + ": " + value);
    }
    if (r.method == HttpMethod::Post) {
        // Without this, libcurl would label the body as a submitted web form.
        if (!hasContentType) ok = ok && append("Content-Type: application/octet-stream");
        ok = ok && append("Expect:");  // no waiting for "100 Continue" on larger bodies
    }
    if (!ok) return Refused("HTTP: cannot build the headers");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return std::nullopt;
}

// Turns libcurl's result into an outcome; the first case that fits wins. The answer text is moved
// out of the transfer and kept for an error status too, so a caller can read the body of a 404.
HttpResponse Finish(HttpTransfer& t, CURLcode code) {
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    response.text = std::move(t.answer);
    // Must come before the test of the code: the abort in WriteAnswer reaches libcurl as a write
    // error and would otherwise be reported as NetworkError. The partial text is thrown away.
    if (t.tooLarge) {
        response.outcome = HttpOutcome::TooLarge;
        response.error = "HTTP: the answer is longer than " +
                         std::to_string(t.request.maxAnswerBytes) + " bytes";
        response.text.clear();
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
        response.error =
            "HTTP: timed out after " + std::to_string(t.request.timeout.count()) + " ms";
    } else if (code != CURLE_OK) {
        response.outcome = HttpOutcome::NetworkError;
        // The error buffer holds the more detailed text, but libcurl does not fill it for every
        // failure; the general description of the code stands in then.
        const std::string detail =
            t.errorBuffer[0] != '\0' ? t.errorBuffer : curl_easy_strerror(code);
        response.error = "HTTP: " + Scrub(detail, t.request.url);
    } else if (status < 200 || status > 299) {
        response.outcome = HttpOutcome::ErrorStatus;
        response.error = "HTTP " + std::to_string(status);
    } else {
        response.outcome = HttpOutcome::Success;
    }
    return response;
}

// Hands a completion to the main thread; it is dropped there if the request was cancelled or the
// client is gone by then.
void Deliver(MainThreadQueue& queue, std::shared_ptr<std::atomic<bool>> alive,
             std::shared_ptr<HttpPendingState> state, Http::Callback callback,
             HttpResponse response) {
    queue.Post([alive = std::move(alive), state = std::move(state), callback = std::move(callback),
                response = std::move(response)] {
        // Tested when the completion runs, not when it is queued, so a Cancel in between still
        // keeps the callback from being called. The flag done is set before the callback, which
        // therefore already sees Done as true.
        if (!*alive || state->cancelled) return;
        state->done = true;
        if (callback) callback(response);
    });
}

// One round takes over new requests, starts those that are due, drops cancelled ones, lets libcurl
// work, delivers what finished and then sleeps until something can happen. The queue is held by
// reference and must live until the destructor has joined this thread.
void WorkerLoop(const std::shared_ptr<HttpShared>& shared, MainThreadQueue& queue) {
    // Requests whose start time has not come yet, and transfers under way.
    std::vector<std::unique_ptr<HttpTransfer>> waiting;
    std::vector<std::unique_ptr<HttpTransfer>> active;
    // Takes the handle out of the multi handle first, because erasing the entry destroys the
    // transfer and its easy handle with it.
    auto remove = [&](HttpTransfer* t) {
        curl_multi_remove_handle(shared->multi, t->easy);
        active.erase(std::find_if(active.begin(), active.end(),
                                  [t](const auto& p) { return p.get() == t; }));
    };
    for (;;) {
        {
            std::lock_guard lock(shared->mutex);
            if (shared->stop) break;
            // The lock is held just long enough to move the pointers, so a Send on another thread
            // does not wait for network work.
            for (auto& t : shared->incoming) waiting.push_back(std::move(t));
            shared->incoming.clear();
        }
        const SteadyClock::time_point now = SteadyClock::now();
        SteadyClock::time_point nextStart = now + kIdlePoll;
        for (std::size_t i = 0; i < waiting.size();) {
            std::unique_ptr<HttpTransfer>& t = waiting[i];
            // A cancelled request is dropped without a completion: its callback is not called and
            // Done stays false. The index stays put because the next entry slides into this place.
            if (t->state->cancelled) {
                waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (t->startAt > now) {
                nextStart = std::min(nextStart, t->startAt);
                ++i;
                continue;
            }
            if (curl_multi_add_handle(shared->multi, t->easy) == CURLM_OK) {
                active.push_back(std::move(t));
            } else {
                HttpResponse failed;
                failed.error = "HTTP: cannot start the transfer";
                Deliver(queue, shared->alive, t->state, std::move(t->callback), std::move(failed));
            }
            // Comes last because t refers to this slot. After a successful start the slot holds an
            // empty pointer; after a failed one, erasing it frees the transfer.
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Runs from the back because remove erases from the list: the entries that shift have
        // already been looked at.
        for (std::size_t i = active.size(); i-- > 0;) {
            if (active[i]->state->cancelled) remove(active[i].get());
        }

        int running = 0;
        curl_multi_perform(shared->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(shared->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (t == nullptr) continue;
            // The result is read before remove is called, since libcurl's message is no longer
            // valid once its handle has left the multi handle.
            HttpResponse response = Finish(*t, message->data.result);
            Deliver(queue, shared->alive, t->state, std::move(t->callback), std::move(response));
            remove(t);
        }
        // Sleeps until the earliest start, at most one second. Rounding up matters: with 0.4 ms
        // left, rounding down would give 0 and the loop would spin until the start time. A start
        // time already past gives 0.
        const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(
            std::max(nextStart - SteadyClock::now(), SteadyClock::duration::zero()));
        // Returns early on network activity or on curl_multi_wakeup, which is how Send, Cancel and
        // the destructor get attention.
        curl_multi_poll(shared->multi, nullptr, 0, static_cast<int>(sleep.count()), nullptr);
    }
    // Quitting: nothing waits for a transfer, a lookup or a start time.
    waiting.clear();
    for (auto& t : active) curl_multi_remove_handle(shared->multi, t->easy);
    active.clear();
}

}  // namespace

// The flag is set before the wake-up, so the worker finds it when it looks. A Pending without a
// state does nothing, and a refused request has no wake function because it never reached the
// worker.
void Http::Pending::Cancel() {
    if (!m_state) return;
    m_state->cancelled = true;
    if (m_state->wake) m_state->wake();
}

bool Http::Pending::Done() const {
    return m_state && m_state->done;
}

bool Http::Pending::Cancelled() const {
    return m_state && m_state->cancelled;
}

// The thread is not started here but by the first accepted Send. If libcurl gives no multi handle
// the client still exists, and Send answers with a refusal.
Http::Http(MainThreadQueue& queue) : m_queue(queue), m_shared(std::make_shared<HttpShared>()) {
    GlobalInit();
    m_shared->multi = curl_multi_init();
}

// The order matters. Clearing alive silences queued completions, stop and the wake-up end the
// loop, and after the join no other thread uses the transfers. Those never taken over are freed
// next, and the multi handle is cleaned up last, when no easy handle is attached to it.
Http::~Http() {
    m_shared->alive->store(false);
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
    }
    if (m_shared->multi != nullptr) curl_multi_wakeup(m_shared->multi);
    if (m_worker.joinable()) m_worker.join();
    m_shared->incoming.clear();
    if (m_shared->multi != nullptr) curl_multi_cleanup(m_shared->multi);
    m_shared->multi = nullptr;
}

// Returns at once, and the callback is never called from inside this function, even for a refusal.
// A negative start delay counts as none. The worker member is tested without a lock, so calls must
// not overlap.
Http::Pending Http::Send(HttpRequest request, Callback onDone) {
    auto state = std::make_shared<HttpPendingState>();
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->state = state;
    transfer->request = std::move(request);
    transfer->callback = std::move(onDone);
    // Clamped to a day, as time-outs are, so that the start time cannot overflow.
    transfer->startAt =
        SteadyClock::now() + std::clamp(transfer->request.startDelay, std::chrono::milliseconds(0),
                                        std::chrono::milliseconds(kLongestWait));

    std::optional<HttpResponse> refused = Prepare(*transfer);
    if (!refused && m_shared->multi == nullptr) refused = Refused("HTTP: the client cannot run");
    if (refused) {
        // Refusals are delivered like any other completion: on the main thread, later.
        Deliver(m_queue, m_shared->alive, state, std::move(transfer->callback),
                std::move(*refused));
        return Pending(state);
    }

    // A weak reference, so a Pending kept after the client is gone does not keep the shared state
    // alive; its Cancel then just sets the flag.
    std::weak_ptr<HttpShared> weak = m_shared;
    state->wake = [weak] {
        auto shared = weak.lock();
        if (shared && shared->multi != nullptr) curl_multi_wakeup(shared->multi);
    };
    {
        std::lock_guard lock(m_shared->mutex);
        // From here on the worker owns the transfer; this function must not touch it again.
        m_shared->incoming.push_back(std::move(transfer));
    }
    if (!m_worker.joinable()) {
        m_worker =
            std::thread([shared = m_shared, &queue = m_queue] { WorkerLoop(shared, queue); });
    }
    // Not lost if the worker is busy or has not yet begun to poll: libcurl remembers it and the
    // next poll returns at once.
    curl_multi_wakeup(m_shared->multi);
    return Pending(state);
}

// Blocks the calling thread until the exchange ends or times out. The start delay plays no part
// here, and the request is copied so that the transfer owns what libcurl points into.
HttpResponse Http::SendSync(const HttpRequest& request) {
    HttpTransfer transfer;
    transfer.request = request;
    if (std::optional<HttpResponse> refused = Prepare(transfer)) return std::move(*refused);
    const CURLcode code = curl_easy_perform(transfer.easy);
    return Finish(transfer, code);
}

// Affects requests prepared from now on; those already handed to the worker carry on.
void Http::SetRealRequestsAllowed(bool allowed) {
    RealRequestsAllowed() = allowed;
}

bool Http::RealRequestsAllowedNow() {
    return RealRequestsAllowed();
}

// Leaves the unreserved characters of a URL and writes any other byte as a percent sign and two
// digits: a blank becomes %20, a plus sign %2B, and a two-byte UTF-8 letter two such groups.
std::string Http::EscapeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string Http::RedactUrl(std::string_view url) {
    std::string_view rest = url;
    std::string scheme;
    if (const std::size_t at = rest.find("://"); at != std::string_view::npos) {
        scheme = std::string(rest.substr(0, at + 3));
        rest.remove_prefix(at + 3);
    }
    // Cut first, so that a slash or an at sign inside the query is not taken for part of the path
    // or the host.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (const std::size_t user = authority.rfind('@'); user != std::string_view::npos) {
        authority.remove_prefix(user + 1);
    }
    std::string out = scheme;
    out += authority;
    if (slash != std::string_view::npos) out += rest.substr(slash);
    return out;
}

}  // namespace delve::io
