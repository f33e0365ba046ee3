#pragma once
// Net: sends WebRequests and hands each answer back on the main thread. One worker thread runs every
// transfer at once through a libcurl multi handle; a finished transfer is posted with MainThread::Post,
// so answers arrive when the player loop drains that queue.
//
// TLS peer and host name checks are always on. The setting "net.caFile", when not empty, names the one
// CA bundle that is trusted instead of the system store: it is how the local test server, whose
// certificate comes from a throwaway CA, is trusted. Redirects are not followed.

#include <cstddef>
#include <functional>

#include "engine/core/LifeToken.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"
#include "engine/task/Task.h"

namespace zeph::engine {

class Net {
  public:
    using Callback = std::function<void(const WebResponse&)>;

    // Starts the worker; Send does it on first use. Any thread.
    static void Init();
    // Stops every transfer in flight and joins the worker. Callbacks not yet run are never run, and
    // tasks awaiting SendAsync end Canceled. Net starts again on the next Send. Main thread.
    static void Shutdown();
    // Requests sent whose answer has not yet been handed to the main thread's caller (or dropped).
    [[nodiscard]] static std::size_t InFlight();

    // `done` runs on the main thread with the answer, unless `owner` is given and has died by then. A
    // refused request (a scheme other than http/https, a bad header) is answered with ConnectionError
    // through the same road, with a warning line. Any thread.
    static void Send(WebRequest request, Callback done, LifeWatch owner = {});
    // The same as a task: it ends with the answer (any result), or Canceled on Shutdown. Main thread.
    static Task<WebResponse> SendAsync(WebRequest request);
};

}  // namespace zeph::engine
