#pragma once
// Web addresses, read and escaped by libcurl's URL functions.

#include <string>
#include <string_view>

namespace zeph::engine {

// True for an http or https address (any letter case) with a host that libcurl's URL parser reads,
// holding no spaces, control characters or NUL.
[[nodiscard]] bool IsWebAddress(std::string_view url);
// `text` with every byte outside the unreserved characters (letters, digits, "-", ".", "_", "~")
// written as "%XX".
[[nodiscard]] std::string PercentEncode(std::string_view text);

}  // namespace zeph::engine
