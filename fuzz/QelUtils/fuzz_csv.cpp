// Parses arbitrary bytes as a CSV table and reads typed rows out of it.
#include "QelUtils/csv/CSVManager.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>

namespace {

// One member per value type, so that reading a row runs each conversion.
struct Row {
    int level = 0;
    long long big = 0;
    float speed = 0;
    bool on = false;
    std::string map;
    static constexpr auto Fields() {
        return std::tuple{zeph::Field("level", &Row::level), zeph::Field("big", &Row::big),
                          zeph::Field("speed", &Row::speed), zeph::Field("on", &Row::on),
                          zeph::Field("map", &Row::map)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer calls this function many times in one process; the static initialiser silences
    // the log just once.
    static const bool quiet = (zeph::engine::log::SetEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = zeph::CSVManager::Register("fuzz", text);
    // Goes one past both ends on purpose: with 2 rows, r runs -1, 0, 1, 2.
    for (int r = -1; r <= table->RowCount(); ++r) {
        (void)zeph::CSVManager::ReadRow<Row>(*table, r);
        (void)table->GetCell(r, 0);
    }
    (void)zeph::CSVManager::ReadRows<Row>("fuzz", 0);
    // Inserts the second half of the input; size / 2 never exceeds size, so substr cannot throw,
    // even on empty input.
    table->InsertText(1, text.substr(size / 2));
    (void)table->FindRowByKey(table->GetCell(table->RowCount() - 1, 0));
    return 0;
}
