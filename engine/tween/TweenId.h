#pragma once
// What a tween is known by for kill, complete and is-tweening calls: nothing, an object's address, a
// number or a text. Ids of different kinds never match each other.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zeph::engine {

class TweenId {
  public:
    TweenId() = default;
    // Implicit on purpose: calls read like the ones they port (`Tweens::Kill(this)`, `Tweens::Kill("hud")`).
    TweenId(const void* object) {  // NOLINT
        if (object) value_ = object;
    }
    template <std::integral I>
    TweenId(I number) : value_(static_cast<std::int64_t>(number)) {}      // NOLINT
    TweenId(const char* text) : value_(std::string(text ? text : "")) {}  // NOLINT
    TweenId(std::string_view text) : value_(std::string(text)) {}         // NOLINT
    TweenId(const std::string& text) : value_(text) {}                    // NOLINT

    [[nodiscard]] bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
    // An empty id matches nothing, not even another empty id; a null object address is an empty id.
    [[nodiscard]] bool Matches(const TweenId& other) const { return !Empty() && value_ == other.value_; }
    [[nodiscard]] bool MatchesObject(const void* object) const {
        const auto* p = std::get_if<const void*>(&value_);
        return p && object && *p == object;
    }
    void Clear() { value_ = std::monostate{}; }

  private:
    std::variant<std::monostate, const void*, std::int64_t, std::string> value_;
};

}  // namespace zeph::engine
