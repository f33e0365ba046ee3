#include "platform/deviceinfo/DeviceHandle.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace zeph::platform {
namespace {

namespace log = engine::log;
using engine::Settings;

struct Overrides {
    std::mutex mutex;
    bool answerSet = false;
    std::optional<std::string> answer;
    std::optional<int> delayMs;
    Activity current;
};

Overrides& State() {
    static Overrides state;
    return state;
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string MachineId() {
    std::string id = FirstLine("/etc/machine-id");
    if (id.empty()) id = FirstLine("/var/lib/dbus/machine-id");
    return id;
}

std::string EnvOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : std::move(fallback);
}

// "en_US" from a setting or the process locale ("en_US.UTF-8"); the C locale reads as "en_US".
std::string Locale() {
    std::string locale = Settings::GetString("deviceinfo.locale");
    if (locale.empty()) locale = EnvOr("LC_ALL", EnvOr("LANG", ""));
    if (const auto dot = locale.find_first_of(".@"); dot != std::string::npos) locale.resize(dot);
    if (locale.empty() || locale == "C" || locale == "POSIX") locale = "en_US";
    return locale;
}

std::string TimeZone() {
    std::string zone = Settings::GetString("deviceinfo.timezone");
    if (zone.empty()) zone = EnvOr("TZ", FirstLine("/etc/timezone"));
    if (!zone.empty() && zone.front() == ':') zone.erase(0, 1);
    return zone.empty() ? "UTC" : zone;
}

}  // namespace

Activity Activity::Current() {
    std::lock_guard lock(State().mutex);
    return State().current;
}

void Activity::SetCurrent(Activity activity) {
    std::lock_guard lock(State().mutex);
    State().current = std::move(activity);
}

DeviceHandle& DeviceHandle::getInstance() {
    static DeviceHandle instance;
    return instance;
}

DeviceHandle::~DeviceHandle() {
    Stop();
}

void DeviceHandle::init(const Activity& activity) {
    std::lock_guard lock(mutex_);
    activity_ = activity;
}

void DeviceHandle::bindProxy(std::shared_ptr<DeviceInfoListener> listener) {
    std::optional<std::string> text;
    int delayMs = 0;
    {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
        if (started_) return;
        started_ = true;
        {
            std::lock_guard overrides(State().mutex);
            if (State().answerSet) {
                text = State().answer;
            } else if (!Settings::GetBool(kSilentKey)) {
                text = BuildAnswer(activity_);
            }
            delayMs = State().delayMs.value_or(Settings::GetInt(kDelayKey, kDefaultDelayMs));
        }
        if (!text) {
            log::Info("DeviceHandle: silent, no device information will come");
            return;
        }
        stopping_ = false;
    }
    thread_ = std::thread([this, answer = std::move(*text), delayMs] { Run(answer, delayMs); });
}

void DeviceHandle::Run(std::string text, int delayMs) {
    std::shared_ptr<DeviceInfoListener> listener;
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(std::max(delayMs, 0)), [this] { return stopping_; });
        if (stopping_) return;
        listener = listener_;
        answered_ = true;
    }
    if (listener) listener->OnNotifyDeviceInfo(std::move(text));
}

void DeviceHandle::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void DeviceHandle::SetAnswer(std::optional<std::string> text) {
    std::lock_guard lock(State().mutex);
    State().answerSet = true;
    State().answer = std::move(text);
}

void DeviceHandle::SetDelayMs(int milliseconds) {
    std::lock_guard lock(State().mutex);
    State().delayMs = milliseconds;
}

void DeviceHandle::Reset() {
    DeviceHandle& handle = getInstance();
    handle.Stop();
    {
        std::lock_guard lock(handle.mutex_);
        handle.started_ = false;
        handle.answered_ = false;
        handle.stopping_ = false;
        handle.listener_.reset();
        handle.activity_ = {};
    }
    std::lock_guard lock(State().mutex);
    State().answerSet = false;
    State().answer.reset();
    State().delayMs.reset();
    State().current = {};
}

bool DeviceHandle::Answered() {
    DeviceHandle& handle = getInstance();
    std::lock_guard lock(handle.mutex_);
    return handle.answered_;
}

bool DeviceHandle::Started() {
    DeviceHandle& handle = getInstance();
    std::lock_guard lock(handle.mutex_);
    return handle.started_;
}

std::string DeviceHandle::AndroidId(std::string_view packageName, std::string_view machineId,
                                    std::string_view userId) {
    const std::string message = std::string(machineId) + ":" + std::string(userId);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), packageName.data(), static_cast<int>(packageName.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
             &length) == nullptr) {
        log::Error("DeviceHandle: the device id could not be derived");
        return std::string(16, '0');
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        id += kHex[digest[i] >> 4];
        id += kHex[digest[i] & 0x0f];
    }
    return id;
}

std::string DeviceHandle::BuildAnswer(const Activity& activity) {
    utsname host{};
    const bool named = uname(&host) == 0;
    const engine::ScreenSize screen = engine::Platform::GetScreenSize();
    const std::string locale = Locale();
    std::string language = locale.substr(0, locale.find_first_of("_-"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string brand = Settings::GetString("deviceinfo.brand");
    if (brand.empty()) brand = "zeph";

    nlohmann::ordered_json info;
    info["h"] = screen.height;
    info["w"] = screen.width;
    info["dpi"] = Settings::GetFloat("deviceinfo.dpi", 420.0f);
    info["bundle"] = activity.packageName;
    info["vc"] = activity.versionCode;
    info["vn"] = activity.versionName;
    info["language"] = language;
    info["os"] = named ? std::string(host.sysname) : std::string("unknown");
    info["osv"] = named ? std::string(host.release) : std::string();
    info["locale"] = locale;
    info["contype"] = "wifi";
    info["androidId"] = AndroidId(activity.packageName, MachineId(), std::to_string(getuid()));
    info["brand"] = brand;
    info["vendor"] = brand;
    info["model"] = engine::Platform::DeviceModel();
    info["mac"] = "02:00:00:00:00:00";
    info["adb"] = Settings::GetBool("deviceinfo.adb");
    info["root"] = Settings::GetBool("deviceinfo.root");
    info["vpn"] = Settings::GetBool("deviceinfo.vpn");
    info["mcc"] = Settings::GetString("deviceinfo.mcc");
    info["tz"] = TimeZone();
    info["emulator"] = Settings::GetBool("deviceinfo.emulator");
    info["channel"] = Settings::GetString("deviceinfo.channel");
    info["userSrc"] = Settings::GetString("deviceinfo.userSrc");
    info["imei"] = "";
    info["imeimd5"] = "";
    return info.dump();
}

}  // namespace zeph::platform
