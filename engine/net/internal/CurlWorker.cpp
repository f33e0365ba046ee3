#include "engine/net/internal/CurlWorker.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace zeph::engine::net {

// Where a transfer's body goes, and how much of it may come.
struct BodySink {
    std::string* received;
    std::size_t limit;  // 0: any
    bool overLimit = false;
};

struct CurlWorker::Active {
    Transfer transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    BodySink sink{&received, 0};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool sentAgain = false;

    ~Active() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

namespace {

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t length = size * count;
    auto* sink = static_cast<BodySink*>(user);
    if (sink->limit > 0 && length > sink->limit - std::min(sink->limit, sink->received->size())) {
        sink->overLimit = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    try {
        sink->received->append(data, length);
    } catch (const std::exception&) {
        return 0;
    }
    return length;
}

WebResult ResultFor(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK:
            return status >= 400 ? WebResult::ProtocolError : WebResult::Success;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY:
            return WebResult::DataProcessingError;
        default:
            return WebResult::ConnectionError;
    }
}

// libcurl takes a kept-alive connection the server has closed for a live one when the server's closing
// TLS alert still waits to be read; writing the request then fails. libcurl tries again itself, but on the
// next kept connection, and a burst leaves several dead ones, more than its few tries. Such a request
// never reached a server that could read it (the write failed on a connection it had closed), so it is
// sent once more on a new connection, whatever its method.
bool FailedOnADeadKeptConnection(CURL* easy, CURLcode code, const std::string& received) {
    if (code != CURLE_SEND_ERROR || !received.empty()) return false;
    long status = 0;
    long connects = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
    return status == 0 && connects == 0;
}

WebResponse Failure(std::string error) {
    WebResponse response;
    response.result = WebResult::ConnectionError;
    response.error = std::move(error);
    return response;
}

}  // namespace

CurlWorker::CurlWorker(Finished finished) : finished_(std::move(finished)) {
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        log::Error("Net: libcurl could not make its multi handle; every request will fail");
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    Stop();
}

void CurlWorker::Submit(Transfer transfer) {
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    if (multi_ == nullptr) {
        lock.unlock();
        finished_(transfer.id, Failure("the web worker could not start"));
        return;
    }
    incoming_.push_back(std::move(transfer));
    // Under the lock, so that Stop cannot free the multi handle in between.
    curl_multi_wakeup(multi_);
}

void CurlWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (multi_ != nullptr) curl_multi_wakeup(multi_);
    }
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }
    incoming_.clear();
}

void CurlWorker::Run() {
    for (;;) {
        std::vector<Transfer> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            arrived.swap(incoming_);
        }
        for (Transfer& transfer : arrived) Start(std::move(transfer));

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Active* active = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi_, active->easy);
            if (!active->sentAgain && FailedOnADeadKeptConnection(active->easy, code, active->received)) {
                active->sentAgain = true;
                active->errorBuffer[0] = '\0';
                curl_easy_setopt(active->easy, CURLOPT_FRESH_CONNECT, 1L);
                if (curl_multi_add_handle(multi_, active->easy) == CURLM_OK) continue;
            }
            active_.erase(std::remove(active_.begin(), active_.end(), active), active_.end());
            Complete(*active, code);
            delete active;
        }
        // Woken early by Submit and Stop; the time limit only bounds how late libcurl's own timers run.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Stopping: transfers still running are dropped without an answer.
    for (Active* active : active_) {
        curl_multi_remove_handle(multi_, active->easy);
        delete active;
    }
    active_.clear();
}

void CurlWorker::Start(Transfer transfer) {
    auto active = std::make_unique<Active>();
    active->transfer = std::move(transfer);
    active->easy = curl_easy_init();
    if (active->easy == nullptr) {
        finished_(active->transfer.id, Failure("libcurl could not make a transfer handle"));
        return;
    }
    for (const std::string& line : active->transfer.headerLines) {
        curl_slist* grown = curl_slist_append(active->headers, line.c_str());
        if (grown == nullptr) {
            finished_(active->transfer.id, Failure("out of memory while building the request headers"));
            return;
        }
        active->headers = grown;
    }

    CURL* easy = active->easy;
    const Transfer& t = active->transfer;
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(active.get()));
    set(CURLOPT_URL, t.url.c_str());
    // Checked before the request reaches here too; this keeps libcurl itself from ever using another.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // Never turned off: the local test server is trusted through its CA file instead.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.caFile.empty()) {
        set(CURLOPT_CAINFO, t.caFile.c_str());
        // Debian's libcurl also reads /etc/ssl/certs by default; the CA file is meant to be the only trust.
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, active->errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &TakeBody);
    active->sink.limit = t.maxBodyBytes;
    set(CURLOPT_WRITEDATA, static_cast<void*>(&active->sink));
    // A declared length above the cap is refused before any of the body comes.
    if (t.maxBodyBytes > 0) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    set(CURLOPT_HTTPHEADER, active->headers);
    if (t.timeoutMs > 0) set(CURLOPT_TIMEOUT_MS, t.timeoutMs);
    if (t.method == WebMethod::Post) {
        static const char kNoBody[] = "";
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        set(CURLOPT_POSTFIELDS,
            t.body.empty() ? static_cast<const void*>(kNoBody) : static_cast<const void*>(t.body.data()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (code != CURLE_OK) {
        finished_(t.id, Failure(std::string("could not set up the request: ") + curl_easy_strerror(code)));
        return;
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        finished_(t.id, Failure("libcurl refused the transfer"));
        return;
    }
    active_.push_back(active.release());
}

void CurlWorker::Complete(Active& active, CURLcode code) {
    WebResponse response;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // libcurl counts the request's bytes as it writes them, after the connection and handshake.
    long requestBytes = 0;
    curl_easy_getinfo(active.easy, CURLINFO_REQUEST_SIZE, &requestBytes);
    response.requestSent = requestBytes > 0 || response.status > 0;
    response.result = ResultFor(code, response.status);
    if (code == CURLE_FILESIZE_EXCEEDED) response.result = WebResult::DataProcessingError;
    if (active.sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the body is larger than " + std::to_string(active.transfer.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = active.errorBuffer[0] != '\0' ? std::string(active.errorBuffer)
                                                       : std::string(curl_easy_strerror(code));
    } else if (response.result == WebResult::ProtocolError) {
        response.error = "HTTP " + std::to_string(response.status);
    }
    // Only the final reply's headers: no redirect is followed, so that is the one reply.
    curl_header* previous = nullptr;
    while (curl_header* header = curl_easy_nextheader(active.easy, CURLH_HEADER, -1, previous)) {
        response.headers.push_back({header->name, header->value});
        previous = header;
    }
    response.bytes.assign(active.received.begin(), active.received.end());
    response.text = std::move(active.received);
    finished_(active.transfer.id, std::move(response));
}

}  // namespace zeph::engine::net
