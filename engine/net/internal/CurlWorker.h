#pragma once
// The thread behind Net: one libcurl multi handle that runs every transfer at once. Transfers arrive
// already checked and shaped (header lines built, scheme allowed); each one ends in exactly one call of
// the Finished function, on the worker thread, unless the worker is stopped first. Private to engine/net.

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebResponse.h"

namespace zeph::engine::net {

struct Transfer {
    std::uint64_t id = 0;
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<std::string> headerLines;
    std::vector<std::uint8_t> body;
    long timeoutMs = 0;            // 0: none
    std::size_t maxBodyBytes = 0;  // 0: any
    std::string caFile;            // empty: the system store
};

class CurlWorker {
  public:
    using Finished = std::function<void(std::uint64_t id, WebResponse response)>;

    explicit CurlWorker(Finished finished);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Thread-safe. After Stop the transfer is dropped without a Finished call.
    void Submit(Transfer transfer);
    // Aborts every transfer, then joins the thread. Idempotent.
    void Stop();

  private:
    struct Active;

    void Run();
    void Start(Transfer transfer);
    void Complete(Active& active, CURLcode code);

    Finished finished_;
    CURLM* multi_ = nullptr;  // Submit and Stop read it under mutex_; the worker owns it while it runs
    std::mutex mutex_;
    std::vector<Transfer> incoming_;
    bool stopping_ = false;
    std::vector<Active*> active_;  // owned; touched by the worker thread only
    std::thread thread_;
};

}  // namespace zeph::engine::net
