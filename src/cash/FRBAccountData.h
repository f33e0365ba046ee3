#pragma once
// The practice balance's saved record, stored under "FRBAccount" + its full name.

#include "QelUtils/records/RecordFields.h"

#include <string_view>
#include <tuple>

namespace zeph {

struct FRBAccountData {
    static constexpr std::string_view FullName = "FRBAccountData";
    int balance = 0;

    static constexpr auto Fields() { return std::tuple{Field("balance", &FRBAccountData::balance)}; }
};

// Holds one fresh record; nothing uses it yet.
struct FRBAccountDataHolder {
    FRBAccountData data;
};

}  // namespace zeph
