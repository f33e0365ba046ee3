#pragma once
// WebResponse: how a WebRequest ended, as game code sees it on the main thread. A reply with any status
// keeps its body and headers; `result` says whether the exchange counts as a success.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"

namespace zeph::engine {

enum class WebResult {
    Success,              // a reply with a status below 400 (a redirect is returned as it is)
    ConnectionError,      // no usable reply: refused, could not connect, timed out, TLS failure
    ProtocolError,        // the server replied with a 4xx or 5xx status
    DataProcessingError,  // a reply came but its body could not be taken in
};

struct WebResponse {
    // The HTTP status; 0 when no reply came.
    long status = 0;
    WebResult result = WebResult::ConnectionError;
    // The body, as text and as the same bytes.
    std::string text;
    std::vector<std::uint8_t> bytes;
    // Why the request failed, in libcurl's words ("Operation timed out after ..."), or "HTTP 404" for a
    // protocol error. Empty on success.
    std::string error;
    // The reply's headers in the order the server sent them.
    std::vector<WebHeader> headers;
    // Whether any of the request went out, so the server may have acted on it: false when it was refused
    // before sending, or the connection or its TLS handshake failed; true after a time-out that came
    // once the request was on its way, and for every reply.
    bool requestSent = false;

    [[nodiscard]] bool Ok() const { return result == WebResult::Success; }
    // The first header of that name (names compare without case), if any.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace zeph::engine
