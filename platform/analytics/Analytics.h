#pragma once
// The analytics SDK the game's analytics manager calls: initialise with an app id and a server address,
// the distinct id, the login (account) id, super properties, automatic tracking, user properties and
// event tracking. On this machine it is a stand-in: every event and user-property change becomes one
// JSON line in a local queue file (setting "analytics.queueFile", else "analytics/queue.jsonl" in the
// user data folder) before the call returns. The queue is posted in batches to the receiver address
// Init was given, or to "analytics.collectorUrl" when that setting is not empty, and a batch leaves the
// queue only once the receiver answered 2xx, so nothing is lost offline, on a refusal or on a crash.
// While the address is empty or not https, events stay queued. Main thread only.
//
// A queue line:
//   {"#type":"track","#event_name":"levelup","#time":"2024-03-05 14:07:09.250","#zone_offset":8.0,
//    "#distinct_id":"...","#account_id":"...","properties":{<super properties>,<event properties>}}
// User properties are lines of "#type":"user_set" with the properties set. A batch posted to the
// collector is {"appid":"...","data":[<line>,<line>,...]}.

#include "platform/analytics/AnalyticsValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::platform {

// The bits of the automatic-tracking mask. Other bits (scene loads and unloads among them) track nothing
// here.
enum AnalyticsAutoTrack : unsigned {
    kAutoTrackAppStart = 1,    // "ta_app_start" when tracking is turned on: the app has started
    kAutoTrackAppEnd = 2,      // "ta_app_end" when the application quits or restarts
    kAutoTrackAppCrash = 16,   // "ta_app_crash" when the program terminates on an uncaught exception
    kAutoTrackAppInstall = 32  // "ta_app_install" once per install (per queue file)
};

// What one call put on the queue, kept in memory for tests and headless runs.
struct AnalyticsRecord {
    std::string type;  // "track" or "user_set"
    std::string eventName;
    // For "track": the super properties then the event's own, an event property replacing a super
    // property of the same key. For "user_set": the properties set.
    AnalyticsProperties properties;
    std::string distinctId;
    std::string accountId;
    engine::DateTime time;
};

class Analytics {
  public:
    static constexpr std::string_view kQueueFileKey = "analytics.queueFile";
    static constexpr std::string_view kCollectorUrlKey = "analytics.collectorUrl";
    static constexpr std::string_view kBatchSizeKey = "analytics.batchSize";
    static constexpr std::string_view kRetrySecondsKey = "analytics.retrySeconds";
    static constexpr std::string_view kTimeoutSecondsKey = "analytics.timeoutSeconds";

    // Opens the queue (lines left by an earlier run stay, to be posted) and starts posting them when a
    // collector is set. A second Init starts over as after Shutdown.
    static void Init(std::string_view appId, std::string_view serverUrl);
    [[nodiscard]] static bool Initialized();
    // Forgets everything but the queue file, as the end of the process would; a post in flight is
    // abandoned and its lines stay queued.
    static void Shutdown();

    static void Identify(std::string_view distinctId);
    static void Login(std::string_view accountId);
    // Merged into the super properties kept so far.
    static void SetSuperProperties(const AnalyticsProperties& properties);
    // Turns on the tracking the mask's bits name (see AnalyticsAutoTrack); start and first install are
    // tracked at once.
    static void EnableAutoTrack(unsigned mask);
    // Merged into the user properties kept so far, and queued as one "user_set" line.
    static void UserSet(const AnalyticsProperties& properties);
    static void Track(std::string_view eventName, const AnalyticsProperties& properties = {});
    // Posts the queue now, even during the wait that follows a failed post.
    static void Flush();
    // Tracks the app end now if automatic tracking asked for it and it was not yet tracked (the quit and
    // restart flush hooks call it).
    static void TrackAppEnd();

    // ---- inspection
    [[nodiscard]] static std::string AppId();
    [[nodiscard]] static std::string ServerUrl();
    [[nodiscard]] static std::string DistinctId();
    [[nodiscard]] static std::string AccountId();
    [[nodiscard]] static AnalyticsProperties SuperProperties();
    [[nodiscard]] static AnalyticsProperties UserProperties();
    [[nodiscard]] static unsigned AutoTrackMask();
    // The last kMaxRecorded records of this run, oldest first.
    static constexpr std::size_t kMaxRecorded = 1000;
    [[nodiscard]] static const std::vector<AnalyticsRecord>& Recorded();
    static void ClearRecorded();
    // The queue file in use (Init decides it) and its lines.
    [[nodiscard]] static std::filesystem::path QueueFile();
    [[nodiscard]] static std::vector<std::string> QueuedLines();
    // A batch is with the collector and its answer has not come yet.
    [[nodiscard]] static bool Posting();
    // Lines the collector accepted during this run.
    [[nodiscard]] static std::int64_t AcceptedLines();
};

}  // namespace zeph::platform
