#pragma once
// The combo banner as the board's combo counter sees it: the screens' banner component implements it, so
// the counter plays the banner whether or not it is showing now.

namespace zeph {

class IComboBanner {
  public:
    virtual ~IComboBanner() = default;
    virtual void Combo() = 0;
};

}  // namespace zeph
