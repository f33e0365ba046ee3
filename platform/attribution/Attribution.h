#pragma once
// The attribution SDK the online session calls: an instance per API key, the app-store type, connect,
// impression subscriptions for AppLovin and TopOn, and the attribution info answered through a callback
// of text pairs. On this machine it is a stand-in that records every call for tests and headless runs;
// the attribution info comes from the JSON object in the file named by "attribution.infoFile" (its text
// values; numbers and flags as their JSON text), or is empty. The answer always arrives on the main
// thread, posted through the main-thread queue, never inside the call that asked for it. The calls
// themselves are made on the main thread.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph::platform {

enum class AppStoreType { Unspecified, GooglePlay, Amazon, Other };

using AttributionInfo = std::vector<std::pair<std::string, std::string>>;

// One call made on an instance, in the order made.
struct AttributionCall {
    enum class Kind {
        SetAppStoreType,
        Connect,
        SubscribeAppLovinImpressions,
        SubscribeTopOnImpressions,
        GetAttributionInfo
    };
    Kind kind;
    AppStoreType storeType = AppStoreType::Unspecified;  // for SetAppStoreType

    friend bool operator==(const AttributionCall&, const AttributionCall&) = default;
};

class Attribution {
  public:
    static constexpr std::string_view kInfoFileKey = "attribution.infoFile";

    // The one instance for the key, made on first use; an empty key is logged and still answered.
    static Attribution& GetInstance(std::string_view apiKey);
    // Forgets every instance (tests). Answers already posted still run, on instances of their own.
    static void Reset();

    void SetAppStoreType(AppStoreType type);
    void Connect();
    void SubscribeAppLovinImpressions();
    void SubscribeTopOnImpressions();
    // Reads the info file now and posts `done` with its pairs to the main thread. An empty callback is
    // logged and ignored.
    void GetAttributionInfo(std::function<void(const AttributionInfo&)> done);

    // ---- inspection
    [[nodiscard]] const std::string& ApiKey() const { return apiKey_; }
    [[nodiscard]] AppStoreType StoreType() const { return storeType_; }
    [[nodiscard]] int ConnectCount() const { return connects_; }
    [[nodiscard]] bool SubscribedAppLovin() const { return appLovin_; }
    [[nodiscard]] bool SubscribedTopOn() const { return topOn_; }
    [[nodiscard]] const std::vector<AttributionCall>& Calls() const { return calls_; }

    explicit Attribution(std::string apiKey) : apiKey_(std::move(apiKey)) {}

  private:
    std::string apiKey_;
    AppStoreType storeType_ = AppStoreType::Unspecified;
    int connects_ = 0;
    bool appLovin_ = false;
    bool topOn_ = false;
    std::vector<AttributionCall> calls_;
};

}  // namespace zeph::platform
