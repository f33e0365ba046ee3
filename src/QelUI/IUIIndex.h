#pragma once
// What every index widget offers: an integer index that, when written, is applied at once.

#include <algorithm>
#include <cstddef>

namespace zeph {

class IUIIndex {
  public:
    virtual ~IUIIndex() = default;
    [[nodiscard]] virtual int index() const = 0;
    virtual void SetIndex(int value) = 0;
};

// An index kept inside a list of `size` entries (0 for an empty list).
inline int ClampToList(int value, std::size_t size) {
    return std::max(0, std::min(value, static_cast<int>(size) - 1));
}

}  // namespace zeph
