// Image bytes as a download hands them over: any bytes through the header probe and the decoder with the
// cash screens' limit. What decodes must lie within the limit a side.
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zeph::engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    constexpr int kLimit = 2048;
    (void)zeph::engine::Texture::EncodedSize(data, size);
    const auto texture = zeph::engine::Texture::FromEncoded(data, size, "fuzz", kLimit);
    if (texture && (texture->Width() > kLimit || texture->Height() > kLimit)) std::abort();
    return 0;
}
