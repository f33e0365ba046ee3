/*
 * Checks and escapes web addresses with libcurl. The address check first refuses unwanted bytes,
 * then lets libcurl parse a copy, and last compares the parsed scheme and host with the text as
 * written. Strings that libcurl allocates are held in an owner that gives them back through
 * curl_free, so early returns do not leak them.
 */
#include "engine/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>

namespace zeph::engine {

namespace {

struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

CurlText Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return CurlText(text);
}

bool SameNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // would be refused as control characters.
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed) return false;
    const std::string text(url);
    // The flag lets unknown schemes parse too, so the test below is what limits them to http and
    // https.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    const CurlText scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (!scheme || !(SameNoCase(scheme.get(), "http") || SameNoCase(scheme.get(), "https"))) return false;
    // libcurl, as browsers do, reads "https:///x" as the host "x"; an address is taken only with the host
    // written where it belongs.
    const std::size_t afterSlashes = std::string_view(scheme.get()).size() + 3;
    if (url.size() <= afterSlashes || url.substr(afterSlashes - 3, 3) != "://" || url[afterSlashes] == '/' ||
        url[afterSlashes] == '\\')
        return false;
    const CurlText host = Part(parsed.get(), CURLUPART_HOST);
    return host && *host.get() != '\0';
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // curl_easy_escape takes an int length; longer texts are escaped in pieces.
    constexpr std::size_t kPiece = INT_MAX / 4;
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        // A cut inside a UTF-8 character does no harm, since each byte is escaped by itself.
        const std::string_view piece = text.substr(at, kPiece);
        const CurlText escaped(curl_easy_escape(nullptr, piece.data(), static_cast<int>(piece.size())));
        // A failed escape drops the pieces already done, so the result is never a partial text.
        if (!escaped) return {};
        encoded += escaped.get();
    }
    return encoded;
}

}  // namespace zeph::engine
