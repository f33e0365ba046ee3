// Loads arbitrary bytes as a stored JSON record through the preference store.
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"

#include <cstddef>
#include <cstdint>

namespace {

enum class Kind { A, B };

struct Inner {
    Kind kind = Kind::A;
    std::vector<float> values;
    static constexpr auto Fields() {
        return std::tuple{zeph::Field("kind", &Inner::kind), zeph::Field("values", &Inner::values)};
    }
};

// The fields cover the shapes a stored record can take: numbers of several widths, a flag, text, a
// nested record, a list of records, and dictionaries keyed by text and by number. A member left
// out of Fields() is not listed for the reader or the writer.
struct Record {
    static constexpr std::string_view FullName = "Fuzz.Record";
    int lv = 0;
    unsigned char small = 0;
    long long stamp = 0;
    double money = 0;
    bool flag = false;
    std::string name;
    Inner inner;
    std::vector<Inner> list;
    zeph::SerializableDictionary<std::string, int> counters;
    zeph::SerializableDictionary<int, std::string> names;
    static constexpr auto Fields() {
        return std::tuple{zeph::Field("lv", &Record::lv),
                          zeph::Field("small", &Record::small),
                          zeph::Field("stamp", &Record::stamp),
                          zeph::Field("money", &Record::money),
                          zeph::Field("flag", &Record::flag),
                          zeph::Field("name", &Record::name),
                          zeph::Field("inner", &Record::inner),
                          zeph::Field("list", &Record::list),
                          zeph::Field("counters", &Record::counters),
                          zeph::Field("names", &Record::names)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs on the first input only. The store then lives for the whole process, so each input
    // overwrites the text the last one left under the same key.
    static const auto store = [] {
        zeph::engine::log::SetEnabled(false);
        auto s = std::make_shared<zeph::MemoryPrefsStore>();
        zeph::PrefsJsonStore::Instance().SetStore(s);
        return s;
    }();
    // The key is the "FZ" passed to Load below followed by Record::FullName, so the three must
    // change together or Load will not find these bytes.
    store->SetString("FZFuzz.Record", std::string_view(reinterpret_cast<const char*>(data), size));
    Record record;
    // A JsonRecordError counts as a refusal of the input; an exception of another type leaves the
    // function and stops the fuzzer.
    try {
        zeph::PrefsJsonStore::Instance().Load("FZ", record);
        // What was read saves and reads back the same.
        zeph::PrefsJsonStore::Instance().Save("RT", record);
        Record again;
        zeph::PrefsJsonStore::Instance().Load("RT", again);
        // Comparing the JSON texts covers the listed fields without an equality operator on the
        // records. The trap is not an exception, so the catch below cannot swallow it.
        if (zeph::ToJson(again) != zeph::ToJson(record)) __builtin_trap();
    } catch (const zeph::JsonRecordError&) {
    }
    return 0;
}
