#pragma once
// The short name of a type (no namespace, no template arguments), as the singletons and the resource
// paths name things: "[AudioManager]", "config/GameConfig". A type may state it as
// `static constexpr std::string_view kTypeName`, which wins over the compiler's name.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zeph {

namespace detail {

inline std::string ShortName(std::string full) {
    // Template arguments may hold "::" of their own, so they go first.
    if (const auto angle = full.find('<'); angle != std::string::npos) full.erase(angle);
    if (const auto colons = full.rfind("::"); colons != std::string::npos) full.erase(0, colons + 2);
    return full;
}

}  // namespace detail

template <class T>
const std::string& TypeName() {
    static const std::string name = [] {
        if constexpr (requires { T::kTypeName; }) {
            return std::string(T::kTypeName);
        } else {
            int status = 0;
            char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            std::string full = status == 0 && demangled ? demangled : typeid(T).name();
            std::free(demangled);
            return detail::ShortName(std::move(full));
        }
    }();
    return name;
}

}  // namespace zeph
