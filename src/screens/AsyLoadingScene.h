#pragma once
// The loading scene "AsyLoading" between the game and the level editor, as a template: a canvas with
// a backdrop, the "Loading" title and the bar of UIAsyLoading.

namespace zeph {

void RegisterAsyLoadingScene();

}  // namespace zeph
