#pragma once
// CountryCode: one payment-provider tab of the withdrawal screen: the provider's logo and name. A tap
// tells the screen's content (upward, "ReceiveMessageRefreshList") which provider to show.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class CountryCode : public engine::ComponentT<CountryCode> {
  public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> countryTxt;
    int index = 0;

    void Awake() override;
    void Init(const std::string& countryCode, const std::string& providerName, const std::string& logoUrl,
              int providerIndex);
    void OnButtonClick();

  private:
    void FindParts();
    // Each Init numbers itself, so that a logo that arrives after the tab was refilled is not shown.
    int fill_ = 0;
};

}  // namespace zeph
