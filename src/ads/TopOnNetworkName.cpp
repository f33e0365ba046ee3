/*
 * Maps the SDK's numeric network id to the name used in analytics and reward reports.
 */
#include "ads/TopOnNetworkName.h"

#include <string_view>
#include <utility>

namespace zeph {

// An id without an entry comes back as its digits, so 18 gives "18" and an unlisted network can
// still be told apart in reports. The default id 0, which TopOnAdResult keeps when the callback
// info has no usable one, gives "None".
std::string TopOnNetworkName::GetName(int firmId) {
    // The names as the SDK's list writes them; four are Chinese words.
    static constexpr std::pair<int, std::string_view> kNames[] = {
        {0, "None"},
        {1, "Facebook"},
        {2, "Admob"},
        {3, "Inmobi"},
        {4, "Flurry"},
        {5, "Applovin"},
        {6, "Mintegral"},
        {7, "Mopub"},
        {8, "GDT"},
        {9, "Chartboost"},
        {10, "Tapjoy"},
        {11, "Ironsource"},
        {12, "CorvalenAds"},
        {13, "Vungle"},
        {14, "Adcolony"},
        {15, "CSJ"},
        {16, "聚量传媒"},
        {17, "Oneway"},
        {19, "金山云"},
        {21, "Appnext"},
        {22, "百度"},
        {23, "Nend"},
        {24, "Maio"},
        {25, "Startio"},
        {26, "SuperAwesome"},
        {28, "快手"},
        {29, "Sigmob"},
        {32, "myTarget"},
        {33, "GoogleAdManager"},
        {34, "Yandex"},
        {35, "MyOffer"},
        {36, "Ogury"},
        {37, "Fyber"},
        {39, "Huawei"},
        {40, "Helium"},
        {45, "Kidoz"},
        {49, "米盟"},
        {50, "Pangle"},
        {51, "Klevin"},
        {58, "PubNative"},
        {59, "Bigo"},
        {66, "Adx"},
        {69, "TapTap"},
    };
    // A plain scan from the top, so the gaps in the numbering need no filler entries. Ids must
    // stay unique, because the first match wins.
    for (const auto& [id, name] : kNames)
        if (id == firmId) return std::string(name);
    return std::to_string(firmId);
}

}  // namespace zeph
