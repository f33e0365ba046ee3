#pragma once
// StarRate: a star button of the rating popup; a click sends "RateUs" with its rating up through its
// parents, where the popup takes it.

#include "engine/core/Component.h"

namespace zeph {

class StarRate : public engine::ComponentT<StarRate> {
  public:
    int index = 0;  // the rating this star stands for

    void Start() override;
    void OnButtonClick();
};

}  // namespace zeph
