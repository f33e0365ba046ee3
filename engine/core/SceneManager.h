#pragma once
// Scenes built by name. A scene is registered as a builder function; loading one (at the end of the
// frame, the safe point) destroys every object of the current scene except those kept by
// KeepAcrossScenes, builds the new one and calls the scene-loaded callbacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class GameObject;
class Transform;

namespace detail {
class World;
class SceneLoader;
}  // namespace detail

class Scene {
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int RootCount() const { return static_cast<int>(roots_.size()); }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    // The roots as the scene keeps them, for per-frame walks that must not copy the list. Valid until the
    // scene's roots change.
    [[nodiscard]] const std::vector<Transform*>& Roots() const { return roots_; }

  private:
    friend class detail::World;
    friend class detail::SceneLoader;
    friend class Transform;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<Transform*> roots_;
};

// A scene load in progress. Loading "finishes" at the first end of frame (progress 0.9); the scene is
// then activated at that or a later end of frame once allowSceneActivation is true (progress 1, isDone,
// completed callbacks).
class AsyncOperation {
  public:
    bool allowSceneActivation = true;

    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    // Called once when done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

  private:
    friend class detail::SceneLoader;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    // Registering a name again replaces its builder.
    static void RegisterScene(std::string name, Builder builder);
    // Forgets a scene's builder (tests of what a missing scene does); an unknown name is ignored.
    static void UnregisterScene(std::string_view name);
    [[nodiscard]] static bool HasScene(std::string_view name);
    // Loads at the end of this frame. An unknown name logs one line and changes nothing.
    static void LoadScene(std::string_view name);
    // Null (and one log line) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    [[nodiscard]] static Scene& ActiveScene();
    // The scene of the objects that survive loads.
    [[nodiscard]] static Scene& PersistentScene();

    // Called after each load with the new scene; returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(std::function<void(Scene&)> callback);
    static void RemoveSceneLoaded(int id);
};

}  // namespace zeph::engine
