#pragma once
// The level editor's scene "Editor" as a template: the entry panel (shown first) and the grid panel with
// its cell pool, palette, scroll and clipboard buttons and key help, on one canvas.

namespace zeph {

void RegisterEditorScene();

}  // namespace zeph
