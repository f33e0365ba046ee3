// Net: the main-thread side of web requests.
//
// [SECTION] Checks made before a request is sent
// [SECTION] Sessions: what the worker runs and which answers are still owed
// [SECTION] Net

#include "engine/net/Net.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/internal/CurlWorker.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"
#include "engine/task/CompletionSource.h"

namespace zeph::engine {
namespace {

// ---- Checks made before a request is sent

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An HTTP field name is a token (RFC 9110): anything else could split or forge header lines.
bool IsToken(std::string_view name) {
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != std::string_view::npos;
    });
}

bool IsSafeValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos;
}

// Why the request may not be sent, or empty. The texts never quote the address or a header value:
// either may carry a token.
std::string RefusalOf(const WebRequest& request) {
    if (request.url.find('\0') != std::string::npos) return "the address holds a NUL character";
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url) return "out of memory while reading the address";
    const CURLUcode parsed =
        curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (parsed != CURLUE_OK)
        return std::string("the address is malformed (") + curl_url_strerror(parsed) + ")";
    char* schemeText = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &schemeText, 0) != CURLUE_OK || schemeText == nullptr)
        return "the address has no scheme";
    const std::string scheme(schemeText);
    curl_free(schemeText);
    if (!SameName(scheme, "http") && !SameName(scheme, "https"))
        return "the scheme \"" + scheme + "\" is not allowed (only http and https are)";
    for (const WebHeader& header : request.headers) {
        if (!IsToken(header.name)) return "a header name is not an HTTP token";
        if (!IsSafeValue(header.value))
            return "the value of header \"" + header.name + "\" holds a line break or a NUL";
    }
    return {};
}

long TimeoutMs(double seconds) {
    if (!(seconds > 0.0)) return 0;  // also NaN
    constexpr double kMostMs = 2147483647.0;
    return static_cast<long>(std::min(std::ceil(seconds * 1000.0), kMostMs));
}

std::vector<std::string> HeaderLines(const WebRequest& request) {
    std::vector<std::string> lines;
    bool typeGiven = false;
    bool expectGiven = false;
    const bool post = request.method == WebMethod::Post;
    for (const WebHeader& header : request.headers) {
        if (SameName(header.name, "Content-Type")) {
            if (post && !request.contentType.empty()) {
                log::Warn("Net: a Content-Type header and the contentType field both set; the field is sent");
                continue;
            }
            typeGiven = true;
        }
        if (SameName(header.name, "Expect")) expectGiven = true;
        // libcurl reads "Name:" as "remove this header"; "Name;" is how an empty value is sent.
        lines.push_back(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    if (post) {
        if (!request.contentType.empty()) {
            lines.push_back("Content-Type: " + request.contentType);
        } else if (!typeGiven) {
            lines.emplace_back("Content-Type:");  // no made-up form type for a body that is not a form
        }
        // libcurl would hold back larger bodies waiting for "100 Continue", costing a round trip.
        if (!expectGiven) lines.emplace_back("Expect:");
    }
    return lines;
}

// ---- Sessions: what the worker runs and which answers are still owed

struct Pending {
    Net::Callback done;
    std::function<void()> canceled;  // SendAsync's: ends the task when no answer will come
    LifeWatch owner;
};

// One run of Net, from Init to Shutdown. Callbacks stay here, on the main thread's side: the worker
// only sees request ids, so a callback (and the task it may complete) is never touched off the main
// thread.
struct Session {
    bool open = true;  // main thread
    std::mutex mutex;
    std::map<std::uint64_t, Pending> pending;
    std::uint64_t nextId = 1;
    std::unique_ptr<net::CurlWorker> worker;
};

void Deliver(const std::weak_ptr<Session>& weak, std::uint64_t id, const WebResponse& response) {
    const std::shared_ptr<Session> session = weak.lock();
    if (!session || !session->open) return;  // shut down after the answer was posted
    Pending call;
    {
        std::lock_guard lock(session->mutex);
        const auto found = session->pending.find(id);
        if (found == session->pending.end()) return;
        call = std::move(found->second);
        session->pending.erase(found);
    }
    if (!call.owner.Empty() && !call.owner.Alive()) {
        if (call.canceled) call.canceled();
        return;
    }
    if (call.done) call.done(response);
}

void PostAnswer(const std::weak_ptr<Session>& session, std::uint64_t id, WebResponse response) {
    MainThread::Post([session, id, response = std::move(response)] { Deliver(session, id, response); });
}

struct NetState {
    std::mutex mutex;
    std::shared_ptr<Session> session;
};

// Never destroyed: pending callbacks may hold tasks, which must not be torn down during static
// destruction. The worker thread is stopped at exit by StopAtExit instead.
NetState& State() {
    static NetState* state = new NetState;
    return *state;
}

struct StopAtExit {
    ~StopAtExit() {
        NetState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.session) {
            state.session->open = false;
            state.session->worker->Stop();
        }
    }
};

std::shared_ptr<Session> CurrentSession() {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Made after the main-thread queue and the log, so it is destroyed before them.
    static StopAtExit stopAtExit;

    NetState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.session) {
        auto session = std::make_shared<Session>();
        std::weak_ptr<Session> weak = session;
        session->worker = std::make_unique<net::CurlWorker>(
            [weak](std::uint64_t id, WebResponse response) { PostAnswer(weak, id, std::move(response)); });
        state.session = std::move(session);
    }
    return state.session;
}

void Submit(WebRequest request, Net::Callback done, std::function<void()> canceled, LifeWatch owner) {
    const std::shared_ptr<Session> session = CurrentSession();
    std::uint64_t id = 0;
    {
        std::lock_guard lock(session->mutex);
        id = session->nextId++;
        session->pending.emplace(id, Pending{std::move(done), std::move(canceled), std::move(owner)});
    }
    if (std::string refusal = RefusalOf(request); !refusal.empty()) {
        log::Warn("Net: request refused: {}", refusal);
        WebResponse response;
        response.result = WebResult::ConnectionError;
        response.error = "request refused: " + refusal;
        PostAnswer(session, id, std::move(response));
        return;
    }
    if (request.method == WebMethod::Get && !request.body.empty())
        log::Warn("Net: a GET request sends no body; its {} bytes are dropped", request.body.size());

    net::Transfer transfer;
    transfer.id = id;
    transfer.method = request.method;
    transfer.headerLines = HeaderLines(request);
    transfer.url = std::move(request.url);
    if (request.method == WebMethod::Post) transfer.body = std::move(request.body);
    transfer.timeoutMs = TimeoutMs(request.timeoutSeconds);
    transfer.maxBodyBytes = request.maxBodyBytes;
    transfer.caFile = Settings::GetString("net.caFile", "");
    session->worker->Submit(std::move(transfer));
}

}  // namespace

// ---- Net

void Net::Init() {
    (void)CurrentSession();
}

void Net::Shutdown() {
    if (!MainThread::IsMainThread()) {
        log::Error("Net: Shutdown called off the main thread; nothing stopped");
        return;
    }
    std::shared_ptr<Session> session;
    {
        NetState& state = State();
        std::lock_guard lock(state.mutex);
        session = std::move(state.session);
    }
    if (!session) return;
    session->open = false;
    session->worker->Stop();
    std::map<std::uint64_t, Pending> owed;
    {
        std::lock_guard lock(session->mutex);
        owed.swap(session->pending);
    }
    // Last, because a task resumed here may send again (which starts a new session).
    for (auto& [id, call] : owed) {
        if (call.canceled) call.canceled();
    }
}

std::size_t Net::InFlight() {
    std::shared_ptr<Session> session;
    {
        NetState& state = State();
        std::lock_guard lock(state.mutex);
        session = state.session;
    }
    if (!session) return 0;
    std::lock_guard lock(session->mutex);
    return session->pending.size();
}

void Net::Send(WebRequest request, Callback done, LifeWatch owner) {
    Submit(std::move(request), std::move(done), {}, std::move(owner));
}

Task<WebResponse> Net::SendAsync(WebRequest request) {
    CompletionSource<WebResponse> source;
    Task<WebResponse> task = source.Task();
    Submit(
        std::move(request), [source](const WebResponse& response) mutable { source.TrySetResult(response); },
        [source]() mutable { source.TrySetCanceled(); }, {});
    return task;
}

}  // namespace zeph::engine
