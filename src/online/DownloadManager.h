#pragma once
// DownloadManager: small downloads of text and images, and the image loads of the session's caches.
// Images are taken only from an http or https address with a host, within 15 s, up to 2 MiB of body and
// 2048 pixels a side, and only from a 2xx reply whose body decodes as a PNG or JPEG.

#include "QelUtils/SingletonComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/task/Task.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zeph {

class DownloadManager : public SingletonComponent<DownloadManager> {
  public:
    static constexpr std::size_t kMaxImageBytes = 2 * 1024 * 1024;
    static constexpr int kMaxImageSide = 2048;
    static constexpr double kTextTimeout = 5;
    // Seconds an image may take; a setting for tests.
    static inline double imageTimeoutSeconds = 15;

    using TextCallback = std::function<void(bool, const std::string&)>;
    using TextureCallback = std::function<void(bool, std::shared_ptr<engine::Texture>)>;

    void LoadText(std::string url, TextCallback callback);
    void LoadTexture(std::string url, TextureCallback callback);
    [[nodiscard]] static std::string ConvertBase64String(std::string_view text);

    // True for "http://host..." or "https://host..." without spaces or control characters.
    [[nodiscard]] static bool IsWebAddress(std::string_view url);
    // The image at `url` as a texture, or null (the reason logged as an error) for anything but a 2xx
    // reply whose body decodes within the limits.
    [[nodiscard]] static engine::Task<std::shared_ptr<engine::Texture>> DownloadImage(std::string url);
    // A sprite of the whole texture, pivot in the centre.
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> WholeSprite(
        std::shared_ptr<engine::Texture> texture, std::string name);

  private:
    engine::Task<> TextRoutine(std::string url, TextCallback callback);
    engine::Task<> TextureRoutine(std::string url, TextureCallback callback);
};

}  // namespace zeph
