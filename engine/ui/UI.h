#pragma once
// The UI module's frame entry points and shared settings. The player loop calls EventSystem::Update
// after input (it refreshes the canvases first) and the renderer calls UI::BuildDrawList once a frame.
// Screen-space overlay canvases draw on kOverlaySortingLayer, above every world sprite.

#include "engine/core/Math.h"

#include <SDL2/SDL_events.h>

#include <string>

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

    // Fits root canvases to the screen, places every rect and runs layout groups and size fitters.
    static void Refresh();
    // Refreshes, then appends every active graphic of every canvas: canvases in sorting order, graphics
    // in hierarchy order, each with the clip rect of the masks above it and faded by its canvas groups.
    static void BuildDrawList(DrawList& list);

    // Text entry for the focused input field: SDL_TEXTINPUT inserts, Backspace deletes, Return ends the
    // edit. Other events are ignored.
    static void HandleSdlEvent(const SDL_Event& event);

    // Back to the defaults, with no focused field and no pointer state (tests and scene restarts).
    static void Reset();
};

}  // namespace zeph::engine
