/*
 * Keeps scene builders by name, records requests to load them, and swaps the active scene's
 * contents when SceneLoader::Process runs. LoadScene and LoadSceneAsync only check the name and
 * store the request, so the calling code finishes with its scene still intact. Process picks one
 * request and hands it to Perform, which empties the active scene, runs the builder on that same
 * Scene object and then tells the scene-loaded callbacks. All of this shares the single LoadState
 * behind State().
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/internal/World.h"
#include "engine/time/Time.h"

#include <deque>
#include <map>
#include <optional>

namespace zeph::engine {

using detail::World;

namespace {

struct LoadState {
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> registry;
    // Holds a single name: a second LoadScene before the next Process replaces the first.
    std::optional<std::string> pending;
    std::deque<std::shared_ptr<AsyncOperation>> async;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loaded;
    int nextId = 1;
};

LoadState& State() {
    static LoadState state;
    return state;
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    // A callback added after completion runs at once, inside this call, since the list has already
    // been drained.
    if (done_) {
        callback(*this);
    } else {
        completed_.push_back(std::move(callback));
    }
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().registry[std::move(name)] = std::move(builder);
}

void SceneManager::UnregisterScene(std::string_view name) {
    const auto it = State().registry.find(name);
    if (it != State().registry.end()) State().registry.erase(it);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().registry.contains(name);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log::Warn("LoadScene: no scene named '{}'", name);
        return;
    }
    State().pending = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        log::Warn("LoadSceneAsync: no scene named '{}'", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    detail::SceneLoader::Queue(op, std::string(name));
    State().async.push_back(op);
    return op;
}

Scene& SceneManager::ActiveScene() {
    return World::Get().ActiveScene();
}
Scene& SceneManager::PersistentScene() {
    return World::Get().PersistentScene();
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&)> callback) {
    // Ids only count up, even across Reset, so an old id can't remove a newer callback.
    const int id = State().nextId++;
    State().loaded.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(State().loaded, [id](const auto& entry) { return entry.first == id; });
}

namespace detail {

void SceneLoader::Queue(const std::shared_ptr<AsyncOperation>& op, std::string name) {
    op->scene_ = std::move(name);
}

void SceneLoader::Perform(const std::string& name) {
    LoadState& state = State();
    const auto it = state.registry.find(name);
    if (it == state.registry.end()) return;
    const SceneManager::Builder builder = it->second;  // a callback may re-register the name
    World& world = World::Get();
    World::PassScope scope;
    Scene& scene = world.ActiveScene();
    // Bounded: OnDestroy hooks that keep making objects must not hang a load.
    for (int round = 0; round < 16 && !scene.roots_.empty(); ++round) {
        // Iterates over a copy, because destroying a root changes roots_. Objects created by hooks
        // meanwhile are picked up by the next round.
        const std::vector<Transform*> roots = scene.roots_;
        for (Transform* r : roots) world.DestroyImmediate(r->gameObject());
    }
    if (!scene.roots_.empty()) log::Error("LoadScene '{}': the old scene kept making objects", name);
    scene.name_ = name;
    Time::MarkLevelStart();
    if (builder) builder(scene);
    // Copied so that a callback may add or remove callbacks; such changes first count at the next
    // load.
    const auto callbacks = state.loaded;
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback(scene);
    }
}

void SceneLoader::Process() {
    LoadState& state = State();
    // One load per frame: a plain load first, else the oldest asynchronous one.
    if (state.pending) {
        // Moved out and cleared before Perform, so a LoadScene made during the load is kept for
        // the next Process.
        const std::string name = std::move(*state.pending);
        state.pending.reset();
        Perform(name);
        return;
    }
    if (state.async.empty()) return;
    const std::shared_ptr<AsyncOperation> op = state.async.front();
    op->progress_ = std::max(op->progress_, 0.9f);
    // A held operation stays at the front with progress 0.9 and keeps later asynchronous loads
    // waiting; plain loads still go ahead of it.
    if (!op->allowSceneActivation) return;
    state.async.pop_front();
    Perform(op->scene_);
    op->progress_ = 1.0f;
    // Set before the callbacks run, so they see a finished operation.
    op->done_ = true;
    auto callbacks = std::move(op->completed_);
    op->completed_.clear();
    for (auto& callback : callbacks) callback(*op);
}

// Registered builders stay, so scenes can be loaded again without registering them anew.
void SceneLoader::Reset() {
    LoadState& state = State();
    state.pending.reset();
    state.async.clear();
    state.loaded.clear();
}

}  // namespace detail
}  // namespace zeph::engine
