#pragma once
// The first scene, "Loader": the entry loader (Zeph::UILoader) with its bar and log console, and a window
// host that carries the session's pop-ups and a toast root, so that what the login and the ad start-up
// open before scene "Game" exists has a place to show.

#include <string_view>

namespace zeph {

inline constexpr std::string_view kLoaderScene = "Loader";

// Registers the scene and the templates it uses (the session pop-ups and the toast pool).
void RegisterLoaderScene();

}  // namespace zeph
