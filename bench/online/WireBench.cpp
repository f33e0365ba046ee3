// The cost of the wire per request: a record of about 1 KB encoded into a request body (JSON, AES,
// Base64) and a reply of the same size decoded (Base64, AES, JSON into the reply record).
#include <benchmark/benchmark.h>

#include "device_analytics/DeviceInfo.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/records/WithdrawalData.h"

namespace {

// Times the two directions of the wire apart, on the record that KilobyteReply builds. The encode
// run repeats serialising and encrypting; the decode run encrypts one reply before its loop, then
// repeats decrypting and parsing. Both directions must use this same key, or the decode run could
// not read its own reply.
constexpr std::string_view kKey = zeph::CipherSettings::kDefaultKeyText;

zeph::WithdrawalInfoResponseData KilobyteReply() {
    zeph::WithdrawalInfoResponseData reply;
    reply.code = "2000";
    // emplace fills the optional in place and returns a reference, so the lines below write
    // straight into the reply.
    auto& data = reply.data.emplace();
    data.udAmount = zeph::Money::FromMicros(1'234'560);
    data.countryCode = "ID";
    data.currencyCode = "IDR";
    auto& provider = data.paymentProviders.emplace_back();
    provider.id = 1;
    for (int i = 0; i < 3; ++i) {
        auto& item = provider.items.emplace_back();
        item.id = 10 + i;
        item.amount = zeph::Money::FromMicros(300'000);
        item.coin = 58511;
        item.currencyCode = "IDR";
        item.remainTimes = 1;
    }
    return reply;
}

void BM_EncodeRequestBody(benchmark::State& state) {
    // Logging is off so that no log output is timed.
    zeph::engine::log::SetEnabled(false);
    const auto record = KilobyteReply();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string body = zeph::DeviceInfo::EncryptAes(zeph::wire::ToJson(record), kKey, false);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    // Serialises once more after the loop, so measuring the JSON length adds nothing to the timed
    // work.
    state.counters["json_bytes"] = static_cast<double>(zeph::wire::ToJson(record).size());
    state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeRequestBody);

void BM_DecodeReply(benchmark::State& state) {
    zeph::engine::log::SetEnabled(false);
    // Built once, outside the loop, so the encoding cost stays out of the decode figure.
    const std::string reply = zeph::DeviceInfo::EncryptAes(zeph::wire::ToJson(KilobyteReply()), kKey, false);
    for (auto _ : state) {
        const auto plain = zeph::DeviceInfo::DecryptAes(reply, kKey);
        auto parsed = zeph::wire::FromJson<zeph::WithdrawalInfoResponseData>(*plain);
        benchmark::DoNotOptimize(parsed.record);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_DecodeReply);

}  // namespace

BENCHMARK_MAIN();
