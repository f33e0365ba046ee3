#include "platform/analytics/Analytics.h"

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "platform/analytics/AnalyticsQueue.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <memory>

namespace zeph::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDefaultBatchSize = 50;
constexpr int kMaxBatchSize = 10'000;
constexpr int kDefaultRetrySeconds = 30;
constexpr double kDefaultTimeoutSeconds = 15.0;

struct AnalyticsState {
    bool initialized = false;
    std::string appId;
    std::string serverUrl;
    std::string distinctId;
    std::string accountId;
    AnalyticsProperties superProperties;
    AnalyticsProperties userProperties;
    unsigned mask = 0;
    bool startTracked = false;
    bool endPending = false;
    std::vector<AnalyticsRecord> recorded;
    std::unique_ptr<AnalyticsQueue> queue;
    // One batch at a time: the lines it holds are the queue's first `postingCount`, since lines are
    // only ever appended behind them while it is out.
    bool posting = false;
    std::size_t postingCount = 0;
    std::int64_t retryAtMs = 0;
    // The accepted lines could not be removed: posting again would send them twice.
    bool halted = false;
    bool warnedPlainHttp = false;
    std::int64_t accepted = 0;
    std::unique_ptr<engine::LifeToken> life;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

std::filesystem::path DefaultQueueFile() {
    return engine::Prefs::DefaultPath().parent_path() / "analytics" / "queue.jsonl";
}

std::filesystem::path InstallMarker(const AnalyticsQueue& queue) {
    std::filesystem::path marker = queue.File();
    marker += ".installed";
    return marker;
}

bool RefuseBeforeInit(std::string_view call) {
    if (State().initialized) return false;
    engine::log::Warn("analytics: {} before Init is ignored", call);
    return true;
}

double ZoneOffsetHours(const engine::DateTime& time) {
    return static_cast<double>(time.utcOffset.count()) / 60.0;
}

Json LineOf(const AnalyticsRecord& record) {
    Json line = Json::object();
    line["#type"] = record.type;
    if (record.type == "track") line["#event_name"] = record.eventName;
    line["#time"] = FormatAnalyticsTime(record.time);
    line["#zone_offset"] = ZoneOffsetHours(record.time);
    line["#distinct_id"] = record.distinctId;
    line["#account_id"] = record.accountId;
    line["properties"] = record.properties.ToJson();
    return line;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void StartPost(bool force);

void Queue(AnalyticsRecord record) {
    AnalyticsState& s = State();
    const std::string line = Dump(LineOf(record));
    s.recorded.push_back(std::move(record));
    if (s.recorded.size() > Analytics::kMaxRecorded) s.recorded.erase(s.recorded.begin());
    if (!s.queue->Append(line)) return;  // logged by the queue
    StartPost(false);
}

void TrackRecord(std::string_view eventName, const AnalyticsProperties& properties) {
    AnalyticsState& s = State();
    AnalyticsRecord record;
    record.type = "track";
    record.eventName = std::string(eventName);
    record.properties = s.superProperties;
    record.properties.Merge(properties);
    record.distinctId = s.distinctId;
    record.accountId = s.accountId;
    record.time = engine::Clock::LocalNow();
    Queue(std::move(record));
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

int BatchSize() {
    const int size = engine::Settings::GetInt(Analytics::kBatchSizeKey, kDefaultBatchSize);
    if (size < 1 || size > kMaxBatchSize) {
        engine::log::Warn("analytics: {} {} is not from 1 to {}; using {}", Analytics::kBatchSizeKey, size,
                          kMaxBatchSize, kDefaultBatchSize);
        return kDefaultBatchSize;
    }
    return size;
}

void OnPosted(const engine::WebResponse& response) {
    AnalyticsState& s = State();
    s.posting = false;
    const std::size_t count = s.postingCount;
    s.postingCount = 0;
    // Only a 2xx is an acceptance: a redirect also counts as a success for the web layer, but nothing was
    // stored at the address it came from.
    if (response.status < 200 || response.status > 299) {
        const int retrySeconds =
            std::max(0, engine::Settings::GetInt(Analytics::kRetrySecondsKey, kDefaultRetrySeconds));
        s.retryAtMs = engine::Clock::UnixMilliseconds() + static_cast<std::int64_t>(retrySeconds) * 1000;
        engine::log::Warn(
            "analytics: the collector did not take {} events ({}); they stay queued", count,
            response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
        return;
    }
    s.retryAtMs = 0;
    if (!s.queue->DropFront(count)) {
        s.halted = true;
        engine::log::Error(
            "analytics: accepted events could not leave the queue; posting stops for this run so "
            "that none is sent twice");
        return;
    }
    s.accepted += static_cast<std::int64_t>(count);
    StartPost(false);
}

void StartPost(bool force) {
    AnalyticsState& s = State();
    if (!s.initialized || s.posting || s.halted) return;
    // The receiver Init was given, unless the setting names another.
    std::string url = engine::Settings::GetString(Analytics::kCollectorUrlKey);
    if (url.empty()) url = s.serverUrl;
    if (url.empty()) return;
    // The events carry device ids: they go only over a verified TLS connection.
    if (!IsHttps(url)) {
        if (!s.warnedPlainHttp) {
            engine::log::Warn("analytics: the receiver address is not an https address; events stay queued");
            s.warnedPlainHttp = true;
        }
        return;
    }
    if (!force && s.retryAtMs != 0 && engine::Clock::UnixMilliseconds() < s.retryAtMs) return;

    Json data = Json::array();
    std::size_t taken = 0;
    while (data.empty()) {
        const std::vector<std::string> lines = s.queue->Front(static_cast<std::size_t>(BatchSize()));
        if (lines.empty()) return;
        for (const std::string& line : lines) {
            Json event = Json::parse(line, nullptr, false);
            if (event.is_object()) {
                data.push_back(std::move(event));
            } else {
                engine::log::Warn("analytics: a queued line is not a JSON object; it is dropped");
            }
        }
        taken = lines.size();
        if (data.empty() && !s.queue->DropFront(taken)) return;
    }

    Json body = Json::object();
    body["appid"] = s.appId;
    body["data"] = std::move(data);
    engine::WebRequest request = engine::WebRequest::Post(url, Dump(body), "application/json");
    request.timeoutSeconds = static_cast<double>(engine::Settings::GetFloat(
        Analytics::kTimeoutSecondsKey, static_cast<float>(kDefaultTimeoutSeconds)));
    s.posting = true;
    s.postingCount = taken;
    engine::Net::Send(std::move(request), OnPosted, s.life->Watch());
}

std::terminate_handler gPreviousTerminate = nullptr;

void OnTerminate() {
    AnalyticsState& s = State();
    if (s.initialized && (s.mask & kAutoTrackAppCrash) != 0 && s.queue) {
        std::string reason = "terminate";
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                reason = e.what();
            } catch (...) {
                reason = "a non-standard exception";
            }
        }
        AnalyticsRecord record;
        record.type = "track";
        record.eventName = "ta_app_crash";
        record.properties = s.superProperties;
        record.properties.Set("#app_crashed_reason", reason);
        record.distinctId = s.distinctId;
        record.accountId = s.accountId;
        record.time = engine::Clock::LocalNow();
        s.queue->AppendNoWait(Dump(LineOf(record)));
    }
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}

void InstallTerminateHandler() {
    static const bool installed = [] {
        gPreviousTerminate = std::set_terminate(OnTerminate);
        return true;
    }();
    (void)installed;
}

}  // namespace

void Analytics::Init(std::string_view appId, std::string_view serverUrl) {
    AnalyticsState& s = State();
    if (s.initialized) Shutdown();
    if (appId.empty()) engine::log::Warn("analytics: Init without an app id");
    const std::string configured = engine::Settings::GetString(kQueueFileKey);
    s.queue = std::make_unique<AnalyticsQueue>(configured.empty() ? DefaultQueueFile()
                                                                  : std::filesystem::path(configured));
    s.appId = std::string(appId);
    s.serverUrl = std::string(serverUrl);
    s.life = std::make_unique<engine::LifeToken>();
    s.initialized = true;
    InstallTerminateHandler();
    // Lines an earlier run could not post go first.
    StartPost(true);
}

bool Analytics::Initialized() {
    return State().initialized;
}

void Analytics::Shutdown() {
    AnalyticsState& s = State();
    if (s.life) s.life->Kill();
    s = AnalyticsState{};
}

void Analytics::Identify(std::string_view distinctId) {
    if (RefuseBeforeInit("Identify")) return;
    State().distinctId = std::string(distinctId);
}

void Analytics::Login(std::string_view accountId) {
    if (RefuseBeforeInit("Login")) return;
    State().accountId = std::string(accountId);
}

void Analytics::SetSuperProperties(const AnalyticsProperties& properties) {
    if (RefuseBeforeInit("SetSuperProperties")) return;
    State().superProperties.Merge(properties);
}

void Analytics::EnableAutoTrack(unsigned mask) {
    if (RefuseBeforeInit("EnableAutoTrack")) return;
    AnalyticsState& s = State();
    s.mask = mask;
    if ((mask & kAutoTrackAppInstall) != 0) {
        const std::filesystem::path marker = InstallMarker(*s.queue);
        std::error_code ec;
        if (!std::filesystem::exists(marker, ec)) {
            TrackRecord("ta_app_install", {});
            std::ofstream(marker, std::ios::binary | std::ios::trunc) << "1\n";
        }
    }
    if ((mask & kAutoTrackAppStart) != 0 && !s.startTracked) {
        s.startTracked = true;
        TrackRecord("ta_app_start", {});
    }
    if ((mask & kAutoTrackAppEnd) != 0 && !s.endPending) {
        s.endPending = true;
        engine::Application::AddFlushHook([] { Analytics::TrackAppEnd(); });
    } else if ((mask & kAutoTrackAppEnd) == 0) {
        s.endPending = false;
    }
}

void Analytics::TrackAppEnd() {
    AnalyticsState& s = State();
    if (!s.initialized || !s.endPending) return;
    s.endPending = false;
    TrackRecord("ta_app_end", {});
}

void Analytics::UserSet(const AnalyticsProperties& properties) {
    if (RefuseBeforeInit("UserSet")) return;
    AnalyticsState& s = State();
    s.userProperties.Merge(properties);
    AnalyticsRecord record;
    record.type = "user_set";
    record.properties = properties;
    record.distinctId = s.distinctId;
    record.accountId = s.accountId;
    record.time = engine::Clock::LocalNow();
    Queue(std::move(record));
}

void Analytics::Track(std::string_view eventName, const AnalyticsProperties& properties) {
    if (RefuseBeforeInit("Track")) return;
    if (eventName.empty()) {
        engine::log::Warn("analytics: an event without a name is dropped");
        return;
    }
    TrackRecord(eventName, properties);
}

void Analytics::Flush() {
    if (RefuseBeforeInit("Flush")) return;
    StartPost(true);
}

std::string Analytics::AppId() {
    return State().appId;
}
std::string Analytics::ServerUrl() {
    return State().serverUrl;
}
std::string Analytics::DistinctId() {
    return State().distinctId;
}
std::string Analytics::AccountId() {
    return State().accountId;
}
AnalyticsProperties Analytics::SuperProperties() {
    return State().superProperties;
}
AnalyticsProperties Analytics::UserProperties() {
    return State().userProperties;
}
unsigned Analytics::AutoTrackMask() {
    return State().mask;
}
const std::vector<AnalyticsRecord>& Analytics::Recorded() {
    return State().recorded;
}
void Analytics::ClearRecorded() {
    State().recorded.clear();
}
std::filesystem::path Analytics::QueueFile() {
    const AnalyticsState& s = State();
    return s.queue ? s.queue->File() : std::filesystem::path();
}
std::vector<std::string> Analytics::QueuedLines() {
    const AnalyticsState& s = State();
    return s.queue ? s.queue->Front() : std::vector<std::string>();
}
bool Analytics::Posting() {
    return State().posting;
}
std::int64_t Analytics::AcceptedLines() {
    return State().accepted;
}

}  // namespace zeph::platform
