#pragma once
// The outcome of a cipher or codec call: a value, or the text that says why there is none. Callers
// decide how loud a failure is; nothing here throws.

#include <optional>
#include <string>
#include <utility>

namespace zeph::engine::crypto {

template <class T>
class Result {
  public:
    static Result Ok(T value) {
        Result r;
        r.value_ = std::move(value);
        return r;
    }
    static Result Fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }

    // Only meaningful when HasValue(); reading an empty result gives a default-made value instead of
    // undefined behaviour.
    const T& Value() const& { return value_ ? *value_ : Empty(); }
    T Value() && { return value_ ? std::move(*value_) : T{}; }
    const T& operator*() const& { return Value(); }
    const T* operator->() const { return &Value(); }

    // Empty when HasValue().
    const std::string& Error() const { return error_; }

  private:
    Result() = default;
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::optional<T> value_;
    std::string error_;
};

}  // namespace zeph::engine::crypto
