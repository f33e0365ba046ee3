#pragma once
// TopOnNetworkFirm: the TopOn SDK's numeric network ids; TopOnNetworkName gives the name written into
// reward reports and analytics (an id without a name gives its digits).

#include <string>

namespace zeph {

enum class TopOnNetworkFirm : int {
    None = 0,
    Facebook = 1,
    Admob = 2,
    Inmobi = 3,
    Flurry = 4,
    Applovin = 5,
    Mintegral = 6,
    Mopub = 7,
    GDT = 8,
    Chartboost = 9,
    Tapjoy = 10,
    Ironsource = 11,
    CorvalenAds = 12,
    Vungle = 13,
    Adcolony = 14,
    CSJ = 15,
    JuliangMedia = 16,
    Oneway = 17,
    KingsoftCloud = 19,
    Appnext = 21,
    Baidu = 22,
    Nend = 23,
    Maio = 24,
    Startio = 25,
    SuperAwesome = 26,
    Kuaishou = 28,
    Sigmob = 29,
    myTarget = 32,
    GoogleAdManager = 33,
    Yandex = 34,
    MyOffer = 35,
    Ogury = 36,
    Fyber = 37,
    Huawei = 39,
    Helium = 40,
    Kidoz = 45,
    Mimeng = 49,
    Pangle = 50,
    Klevin = 51,
    PubNative = 58,
    Bigo = 59,
    Adx = 66,
    TapTap = 69,
};

class TopOnNetworkName {
  public:
    [[nodiscard]] static std::string GetName(int firmId);
};

}  // namespace zeph
