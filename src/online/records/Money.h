#pragma once
// Money: an amount of the player's cash in whole millionths (micro-units) of the currency, so that sums,
// compares and texts are exact. It is read from the decimal text the server wrote (never through a
// binary float: 1500000.55 stays 1500000.55), rounded half to even past the sixth decimal, and written
// back as the same JSON number.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

struct MoneyRead;

class Money {
  public:
    static constexpr std::int64_t kMicrosPerUnit = 1'000'000;
    // The largest amount held: below a billion units, so an amount has at most 15 significant digits and
    // its double is the same decimal when written as a JSON number.
    static constexpr std::int64_t kMaxMicros = 999'999'999'999'999;

    constexpr Money() = default;
    static constexpr Money FromMicros(std::int64_t micros) { return Money(micros); }
    static constexpr Money FromUnits(std::int64_t units) { return Money(units * kMicrosPerUnit); }

    // Reads a decimal number in the JSON form ("12.5", "-3", "2.5e-6"): no spaces, no '+', the point as
    // separator whatever the process locale.
    static MoneyRead Parse(std::string_view text);
    // Parse, with a warning line naming `what` when the text is refused or rounded.
    static std::optional<Money> ParseLogged(std::string_view text, std::string_view what);

    [[nodiscard]] constexpr std::int64_t Micros() const { return micros_; }
    [[nodiscard]] constexpr bool IsZero() const { return micros_ == 0; }

    // The shortest plain decimal: "1500", "2.5", "0.3", "-0.000001".
    [[nodiscard]] std::string ToString() const;
    // The nearest double, for the JSON writer and for drawing only.
    [[nodiscard]] double ToDouble() const;

    constexpr Money operator+(Money other) const { return Money(micros_ + other.micros_); }
    constexpr Money operator-(Money other) const { return Money(micros_ - other.micros_); }
    constexpr Money operator*(std::int64_t times) const { return Money(micros_ * times); }
    constexpr Money& operator+=(Money other) {
        micros_ += other.micros_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

  private:
    constexpr explicit Money(std::int64_t micros) : micros_(micros) {}

    std::int64_t micros_ = 0;
};

// What reading a text gave: the amount, or none when the text is not a number in range; `rounded` when it
// had more than six decimals.
struct MoneyRead {
    std::optional<Money> value;
    bool rounded = false;
};

}  // namespace zeph
