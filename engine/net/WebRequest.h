#pragma once
// WebRequest: what game code asks of a web server (a GET or a POST, its headers, body and time-out).
// Net sends it; the answer comes back as a WebResponse on the main thread.
//
//   WebRequest request = WebRequest::Post(url, bodyText, "application/json");
//   request.headers.push_back({"access_token", token});
//   request.timeoutSeconds = 15;
//   Net::Send(std::move(request), [](const WebResponse& r) { ... });

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

enum class WebMethod { Get, Post };

struct WebHeader {
    std::string name;
    std::string value;

    friend bool operator==(const WebHeader&, const WebHeader&) = default;
};

struct WebRequest {
    WebMethod method = WebMethod::Get;
    // Only http and https addresses are sent; anything else is refused without a request.
    std::string url;
    // Sent in this order, after the few headers libcurl writes itself. A header with an empty value is
    // sent empty. A name that is not an HTTP token, or a value holding a line break, refuses the request.
    std::vector<WebHeader> headers;
    // The POST body, sent as given (any bytes). A GET sends no body.
    std::vector<std::uint8_t> body;
    // The body's Content-Type; none is sent when empty.
    std::string contentType;
    // The whole exchange, connecting included; zero or less waits as long as the server takes.
    double timeoutSeconds = 0.0;
    // The most body bytes taken in; a longer body ends the exchange as a DataProcessingError at once.
    // Zero takes any size.
    std::size_t maxBodyBytes = 0;

    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string_view text, std::string contentType);
    static WebRequest Post(std::string url, std::vector<std::uint8_t> bytes, std::string contentType);

    void SetBody(std::string_view text);
};

}  // namespace zeph::engine
