#pragma once
// FSMMessagePass: attached to a state of an animator's state graph, turns the animator's enter, update
// and exit notifications for that state into messages by method name ("On" + state name + "Enter",
// "Update" or "Exit") sent to the parent of the animated object. The animation system calls the three
// notifications with the animated object.

#include <string>

namespace zeph::engine {
class GameObject;
}

namespace zeph {

class FSMMessagePass {
  public:
    void OnStateEnter(engine::GameObject* animated);
    void OnStateUpdate(engine::GameObject* animated);
    void OnStateExit(engine::GameObject* animated);

    // Empty sends nothing.
    std::string StateName;
    bool enter = true;
    bool update = false;
    bool exit = false;

  private:
    void Send(engine::GameObject* animated, const char* suffix) const;
};

}  // namespace zeph
