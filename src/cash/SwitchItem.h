#pragma once
// SwitchItem: one row of the country switch: the flag, "name/code", the logos of the country's payment
// providers (one slot per logo, made on demand and hidden when spare), and the selection marker that
// follows the row's toggle. Tapping the row tells the window its country ("ReceiveMessage").

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/records/ChangeCountryData.h"

#include <memory>
#include <string>

namespace zeph {

class SwitchItem : public engine::ComponentT<SwitchItem> {
  public:
    std::string countryCode;
    engine::Handle<engine::Text> countryTxt;
    engine::Handle<engine::GameObject> goCountryItem;  // the logo slots
    engine::Handle<engine::GameObject> select;
    engine::Handle<engine::Image> iconCountry;
    engine::Handle<engine::Image> icon_Pay;  // an inactive logo slot to copy
    engine::Handle<engine::Toggle> toggle;

    // Finds the row's own parts by name (a copied row's handles point into the row it was copied from):
    // "countryTxt", "goCountryItem" with its first slot "icon_Pay", "select", "iconCountry", and the
    // toggle on the row itself.
    void Awake() override;
    void Init(const ChangeCountryData& country);
    void SendMessageUpwards();

  private:
    void SetFlagAndLogos(const ChangeCountryData& country);
    // Makes and shows a slot per logo address, hides the rest; downloads the logos when asked.
    void FillLogoSlots(const ChangeCountryData& country, bool download);
    [[nodiscard]] engine::Image* Slot(int index);
    void DownloadFlag(const ChangeCountryData& country);
    static void SetPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite);
};

}  // namespace zeph
