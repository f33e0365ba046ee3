// Game-server reply decoding: arbitrary bytes as a reply (standard Base64, AES, then JSON into the reply
// records), and the same bytes encrypted first so that the fuzzer also reaches the JSON reader through
// the cipher. Whatever is read is written back out, as the session store would save it.
#include "device_analytics/DeviceInfo.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/OSDataSave.h"
#include "online/records/ADStrategyData.h"
#include "online/records/LoginData.h"
#include "online/records/RewardData.h"
#include "online/records/WithdrawalData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

template <class T>
void ReadAndWrite(std::string_view text) {
    const auto parsed = zeph::wire::FromJson<T>(text);
    if (parsed.record) (void)zeph::wire::ToJson(*parsed.record);
}

void ReadAll(std::string_view text) {
    ReadAndWrite<zeph::LoginResponseData>(text);
    ReadAndWrite<zeph::ADStrategyResponseData>(text);
    ReadAndWrite<zeph::WithdrawalInfoResponseData>(text);
    ReadAndWrite<zeph::RewardResponseData>(text);
    ReadAndWrite<zeph::OSDataSave>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zeph::engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kKey = zeph::CipherSettings::kDefaultKeyText;

    const auto plain = zeph::DeviceInfo::DecryptAes(input, kKey);
    if (plain) ReadAll(*plain);

    const std::string reply = zeph::DeviceInfo::EncryptAes(input, kKey, false);
    const auto back = zeph::DeviceInfo::DecryptAes(reply, kKey);
    if (!back || *back != input) __builtin_trap();  // the cipher must give back what it was given
    ReadAll(*back);
    return 0;
}
