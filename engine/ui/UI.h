#pragma once
// The UI module's frame entry points and shared settings. The player loop calls EventSystem::Update
// after input, UI::Refresh once the frame's changes are made (after LateUpdate, before drawing), and the
// renderer calls UI::BuildDrawList. Screen-space overlay canvases draw on kOverlaySortingLayer, above
// every world sprite.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>

#include <string_view>

namespace zeph::engine {

class DrawList;

class UI {
  public:
    static constexpr int kOverlaySortingLayer = 1 << 20;

    // The screen in pixels; root canvases fit it. 1080 x 2400 until set.
    static void SetScreenSize(int width, int height);
    [[nodiscard]] static Vec2 ScreenSize();

    // The language texts pick their font by unless they name their own ("EN" until set).
    static void SetLanguage(std::string code);
    [[nodiscard]] static const std::string& Language();

    // Brings the canvases up to date: fits root canvases that the screen or their scaler no longer fits,
    // and runs the layout groups and size fitters of every canvas where one of them reads something new
    // (layout/LayoutDriver.h). A frame in which nothing changed lays out nothing. Raycasts and drawing
    // refresh first too, so that changes made between frames are seen.
    static void Refresh();
    // Refreshes, then appends every active graphic of every canvas: canvases in sorting order, graphics
    // in hierarchy order, each with the clip rect of the masks above it and faded by its canvas groups.
    static void BuildDrawList(DrawList& list);

    // Text entry for the focused input field, fed by the app from its window system: typed text (UTF-8) is
    // inserted; Backspace deletes, Return ends the edit, other keys are ignored.
    static void TypeText(std::string_view utf8);
    static void PressTextKey(KeyCode key);

    // Back to the defaults, with no focused field and no pointer state (tests and scene restarts).
    static void Reset();
};

}  // namespace zeph::engine
