#pragma once
// ResourcesManager: the singleton component that names the resource folders and files of the picture
// screens; it has no operations of its own.

#include "QelUtils/SingletonComponent.h"

#include <string_view>

namespace zeph {

class ResourcesManager : public SingletonComponent<ResourcesManager> {
  public:
    static constexpr std::string_view AtlasPicPath = "atlas/pic";
    static constexpr std::string_view TemplatePicPath = "prefabs/pic";
    static constexpr std::string_view BackgroundPath = "bg/bg";
    static constexpr std::string_view PreviewPath = "preview";
};

}  // namespace zeph
