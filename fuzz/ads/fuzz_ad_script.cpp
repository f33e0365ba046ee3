// The simulated networks' script: any text is read or refused with a reason, never thrown on; a script
// read holds no negative load time or fill count, and a cursor over it always answers.
#include "platform/ads/AdScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = zeph::platform::ads::AdScript::Parse(text, &error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    zeph::platform::ads::ScriptCursor cursor;
    for (const auto* network : {&script->max, &script->topon}) {
        for (const auto& [id, unit] : network->units) {
            for (int i = 0; i < 3; ++i) {
                const auto load = cursor.NextLoad(*network, id);
                if (load.loadMs < 0 || load.fills < 0) std::abort();
                (void)cursor.NextShow(*network, id);
            }
        }
    }
    return 0;
}
