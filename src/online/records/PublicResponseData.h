#pragma once
// PublicResponseData: the envelope of every game-server reply (code, msg, uid, st, notice), and
// ResponseData<Data>, a reply record: the envelope's keys first, then `data`. Texts and nested records
// may be absent, because the logic asks whether the server sent them; see WireJson.h for their JSON form.

#include "QelUtils/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace zeph {

// A reply record, or none when no reply could be had.
template <class T>
using Reply = std::optional<T>;

// A text member that the server may leave out (written as "" when absent).
using Text = std::optional<std::string>;

// Result codes the client acts on; any other code is a failure.
inline constexpr std::string_view kCodeSuccess = "2000";
inline constexpr std::string_view kCodeTokenExpired = "4001";
inline constexpr std::string_view kCodeBlocked = "4100";

// A message for the player.
struct notice {
    Text msg;
    Text type;

    static constexpr auto Fields() {
        return std::tuple{Field("msg", &notice::msg), Field("type", &notice::type)};
    }
};

struct PublicResponseData {
    Text code;
    Text msg;
    Text uid;
    std::int64_t st = 0;
    std::optional<zeph::notice> notice;

    static constexpr auto Fields() {
        return std::tuple{Field("code", &PublicResponseData::code), Field("msg", &PublicResponseData::msg),
                          Field("uid", &PublicResponseData::uid), Field("st", &PublicResponseData::st),
                          Field("notice", &PublicResponseData::notice)};
    }
};

template <class Data>
struct ResponseData : PublicResponseData {
    std::optional<Data> data;

    static constexpr auto Fields() {
        return std::tuple_cat(PublicResponseData::Fields(), std::tuple{Field("data", &ResponseData::data)});
    }
};

}  // namespace zeph
