#include "online/DownloadManager.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/net/Net.h"

#include <cctype>

namespace zeph {

using engine::Texture;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool DownloadManager::IsWebAddress(std::string_view url) {
    std::size_t start = 0;
    if (StartsWithNoCase(url, "https://")) {
        start = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        start = 7;
    } else {
        return false;
    }
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    const std::size_t end = url.find_first_of("/?#", start);
    const std::string_view authority =
        url.substr(start, end == std::string_view::npos ? url.npos : end - start);
    const std::size_t at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    const std::string_view host = hostPort.starts_with('[') ? hostPort.substr(0, hostPort.find(']') + 1)
                                                            : hostPort.substr(0, hostPort.find(':'));
    return !host.empty() && host != "[]";
}

std::shared_ptr<const engine::Sprite> DownloadManager::WholeSprite(std::shared_ptr<Texture> texture,
                                                                   std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    sprite->texture = std::move(texture);
    return sprite;
}

engine::Task<std::shared_ptr<Texture>> DownloadManager::DownloadImage(std::string url) {
    if (!IsWebAddress(url)) {
        engine::log::Error("image download: '{}' is not an http or https address; not sent",
                           url.substr(0, 80));
        co_return nullptr;
    }
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.timeoutSeconds = imageTimeoutSeconds;
    request.maxBodyBytes = kMaxImageBytes;
    const engine::WebResponse response = co_await engine::Net::SendAsync(std::move(request));
    if (!response.Ok()) {
        engine::log::Error("image download: {}: {}", url.substr(0, 80), response.error);
        co_return nullptr;
    }
    // Our net layer counts a redirect as a success; an image comes only with a 2xx.
    if (response.status < 200 || response.status >= 300) {
        engine::log::Error("image download: {}: HTTP {}", url.substr(0, 80), response.status);
        co_return nullptr;
    }
    auto texture = Texture::FromEncoded(response.bytes.data(), response.bytes.size(), url, kMaxImageSide);
    if (!texture)
        engine::log::Error("image download: {}: the body is not an image we take", url.substr(0, 80));
    co_return texture;
}

void DownloadManager::LoadText(std::string url, TextCallback callback) {
    TextRoutine(std::move(url), std::move(callback)).Forget(gameObject()->Watch());
}

void DownloadManager::LoadTexture(std::string url, TextureCallback callback) {
    TextureRoutine(std::move(url), std::move(callback)).Forget(gameObject()->Watch());
}

engine::Task<> DownloadManager::TextRoutine(std::string url, TextCallback callback) {
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.timeoutSeconds = kTextTimeout;
    const engine::WebResponse response = co_await engine::Net::SendAsync(std::move(request));
    if (response.result == engine::WebResult::ConnectionError ||
        response.result == engine::WebResult::ProtocolError) {
        engine::log::Error("LoadText: {}", response.error);
        if (callback) callback(false, std::string());
        co_return;
    }
    if (callback) callback(true, response.text);
}

engine::Task<> DownloadManager::TextureRoutine(std::string url, TextureCallback callback) {
    // Only a 2xx reply whose body decodes reports true; an error status is a failure.
    auto texture = co_await DownloadImage(std::move(url));
    const bool ok = texture != nullptr;
    if (callback) callback(ok, std::move(texture));
}

std::string DownloadManager::ConvertBase64String(std::string_view text) {
    const auto bytes = engine::crypto::Base64Decode(text);
    if (!bytes) {
        engine::log::Warn("ConvertBase64String: the text is not Base64");
        return {};
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace zeph
