/*
 * Builds requests ready for Net to send. Both POST forms fill the same byte body, one by copying
 * text and the other by taking over the caller's bytes; fields not named here keep their defaults.
 */
#include "engine/net/WebRequest.h"

#include <utility>

namespace zeph::engine {

WebRequest WebRequest::Get(std::string url) {
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string_view text, std::string contentType) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.SetBody(text);
    request.contentType = std::move(contentType);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::vector<std::uint8_t> bytes, std::string contentType) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = std::move(bytes);
    request.contentType = std::move(contentType);
    return request;
}

// Replaces the whole body but leaves method and contentType alone, so a GET stays a GET.
void WebRequest::SetBody(std::string_view text) {
    body.assign(text.begin(), text.end());
}

}  // namespace zeph::engine
