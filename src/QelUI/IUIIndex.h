#pragma once
// What every index widget offers: an integer index that, when written, is applied at once.

namespace zeph {

class IUIIndex {
  public:
    virtual ~IUIIndex() = default;
    [[nodiscard]] virtual int index() const = 0;
    virtual void SetIndex(int value) = 0;
};

}  // namespace zeph
