#include "engine/scene/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextEngine.h"
#include "engine/render/WindowTarget.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace zeph::engine {
namespace {

struct Contributor {
    int id = 0;
    std::function<void(DrawList&)> fn;
    bool removed = false;
};

struct State {
    std::unique_ptr<RenderTarget> target;
    bool nullTarget = false;
    bool onDemand = false;                // the null target collects only for a screenshot
    Colour background = Colour::Black();  // the last frame's
    SDL_Window* window = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextEngine> text;
    std::uint64_t textGeneration = 0;
    DrawList list;
    FrameStats stats;
    std::int64_t frames = 0;
    // Boxed, so a contributor added or removed while one runs never moves the one running.
    std::vector<std::unique_ptr<Contributor>> contributors;
    int nextContributor = 1;
    bool contributing = false;  // removals wait for the loop to end
    bool reportedNoCamera = false;
    bool reportedNoTarget = false;
    std::vector<Transform*> stack;  // kept between frames
};

State& S() {
    static State state;
    return state;
}

// A window of the virtual screen's shape, 85% of the display's height, as the desktop shows it.
void FitWindow(RenderSystemDef& def) {
    if (def.windowWidth > 0 && def.windowHeight > 0) return;
    def.windowWidth = def.width / 3;
    def.windowHeight = def.height / 3;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) == 0 && display.h > 0) {
        const double scale = 0.85 * display.h / def.height;
        def.windowWidth = static_cast<int>(def.width * scale);
        def.windowHeight = static_cast<int>(def.height * scale);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CollectTree(Transform* root, DrawList& list, const RenderView& view, std::vector<Transform*>& stack) {
    stack.clear();
    stack.push_back(root);
    // Depth first in sibling order, so later siblings draw over earlier ones of the same layer and order.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        if (!go->ActiveInHierarchy()) continue;
        for (int i = 0; i < go->ComponentCount(); ++i) {
            auto* renderer = go->GetComponentAt(i)->As<Renderer>();
            if (renderer && renderer->Enabled()) renderer->Collect(list, view);
        }
        for (int i = t->ChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
    }
}

}  // namespace

bool RenderSystem::Init(const RenderSystemDef& definition) {
    State& s = S();
    if (s.target) {
        log::Info("RenderSystem: initialised again; the old target is replaced");
        s.target.reset();
        s.window = nullptr;
    }
    s.nullTarget = false;
    s.onDemand = false;
    RenderSystemDef def = definition;
    if (def.target == RenderTargetKind::Null) {
        if (def.width <= 0 || def.height <= 0) {
            log::Warn("RenderSystem: bad screen size {}x{}", def.width, def.height);
            return false;
        }
        s.target = std::make_unique<NullTarget>(def.width, def.height);
        s.nullTarget = true;
        s.onDemand = def.collectOnDemand;
    } else if (def.headless) {
        s.target = OffscreenTarget::Create(def.width, def.height);  // logs why when it cannot
    } else {
        FitWindow(def);
        auto window = WindowTarget::Create({.title = def.title,
                                            .windowWidth = def.windowWidth,
                                            .windowHeight = def.windowHeight,
                                            .virtualWidth = def.width,
                                            .virtualHeight = def.height});
        if (window) s.window = window->Window();
        s.target = std::move(window);
    }
    if (!s.target) {
        log::Warn("RenderSystem: no render target; nothing will be drawn");
        return false;
    }
    s.text.reset();  // its glyph pages may be uploaded to the old target's cache; drop them first
    s.fonts = std::make_unique<FontLibrary>(def.fontsDir);
    s.text = std::make_unique<TextEngine>();
    ++s.textGeneration;
    s.list.Clear();
    s.stats = {};
    s.frames = 0;
    s.reportedNoCamera = false;
    s.reportedNoTarget = false;
    return true;
}

bool RenderSystem::IsInitialised() {
    return S().target != nullptr;
}

namespace {

// The frame's draw list: the world's renderers through the main camera, then the contributors.
void CollectFrame(State& s) {
    s.list.Clear();
    Colour background = Colour::Black();
    if (CameraComponent* main = CameraComponent::Main()) {
        background = main->backgroundColour;
        const Camera& camera = main->GetCamera();
        const RenderView view{&camera, camera.WorldToScreenMatrix(), s.text.get(), s.fonts.get(),
                              s.textGeneration};
        // By index over the scene's own list: collecting creates no objects, and copying it would allocate.
        for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()}) {
            const std::vector<Transform*>& roots = scene->Roots();
            for (std::size_t i = 0; i < roots.size(); ++i) CollectTree(roots[i], s.list, view, s.stack);
        }
    } else if (!s.reportedNoCamera && (SceneManager::ActiveScene().RootCount() > 0 ||
                                       SceneManager::PersistentScene().RootCount() > 0)) {
        // Frames before the first scene loads have nothing to show; a scene without a camera is a mistake.
        log::Warn("RenderSystem: no enabled camera; the world is not drawn");
        s.reportedNoCamera = true;
    }

    s.contributing = true;
    // Ones added during the loop start next frame.
    const std::size_t count = s.contributors.size();
    for (std::size_t i = 0; i < count; ++i) {
        Contributor* c = s.contributors[i].get();
        if (!c->removed) c->fn(s.list);
    }
    s.contributing = false;
    std::erase_if(s.contributors, [](const auto& c) { return c->removed; });
    s.background = background;
}

}  // namespace

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.target) {
        if (!s.reportedNoTarget) log::Warn("RenderSystem: RenderFrame before Init; nothing drawn");
        s.reportedNoTarget = true;
        return;
    }
    // Nobody sees this frame: the list is made when a screenshot asks for it.
    if (s.nullTarget && s.onDemand) return;
    CollectFrame(s);
    s.target->Clear(s.background);
    s.stats = s.target->Draw(s.list);
    s.target->Present();
    ++s.frames;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    State& s = S();
    if (!s.target) {
        log::Warn("RenderSystem: no target to take '{}' from", path);
        return false;
    }
    if (!s.nullTarget) return s.target->SaveScreenshot(path);
    if (s.onDemand) CollectFrame(s);
    auto frame = OffscreenTarget::Create(s.target->Width(), s.target->Height());  // logs why when it cannot
    if (!frame) return false;
    frame->Clear(s.background);
    frame->Draw(s.list);
    return frame->SaveScreenshot(path);
}

void RenderSystem::Shutdown() {
    State& s = S();
    s.target.reset();
    s.nullTarget = false;
    s.window = nullptr;
    s.text.reset();
    s.fonts.reset();
    s.list.Clear();
    s.stats = {};
    s.frames = 0;
    s.contributors.clear();
}

int RenderSystem::AddContributor(std::function<void(DrawList&)> contributor) {
    State& s = S();
    if (!contributor) {
        log::Warn("RenderSystem: an empty contributor was not added");
        return 0;
    }
    const int id = s.nextContributor++;
    s.contributors.push_back(std::make_unique<Contributor>(Contributor{id, std::move(contributor)}));
    return id;
}

void RenderSystem::RemoveContributor(int id) {
    State& s = S();
    for (auto& c : s.contributors) {
        if (c->id != id) continue;
        if (s.contributing) {
            // Swept once the loop is over: the function may be the one running now.
            c->removed = true;
        } else {
            std::erase_if(s.contributors, [id](const auto& k) { return k->id == id; });
        }
        return;
    }
}

RenderTarget* RenderSystem::Target() {
    return S().target.get();
}

SDL_Window* RenderSystem::Window() {
    return S().window;
}

TextEngine* RenderSystem::Text() {
    return S().text.get();
}

FontLibrary* RenderSystem::Fonts() {
    return S().fonts.get();
}

const DrawList& RenderSystem::FrameDrawList() {
    return S().list;
}

const FrameStats& RenderSystem::LastFrameStats() {
    return S().stats;
}

std::int64_t RenderSystem::FramesRendered() {
    return S().frames;
}

}  // namespace zeph::engine
