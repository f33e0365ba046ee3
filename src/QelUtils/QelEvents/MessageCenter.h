#pragma once
// MessageCenter: a second event hub, independent of GlobalEvent, with one list of no-argument actions
// and one list of EventData actions per key. Kept for completeness; the game talks through GlobalEvent.

#include "QelUtils/QelEvents/EventListener.h"
#include "QelUtils/Singleton.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace zeph {

namespace MessageConfig {
inline constexpr std::string_view GAME_START = "_$_attack";
}

class MessageCenter : public Singleton<MessageCenter> {
  public:
    // Five untyped values. The conversions read ints, floats, doubles, bools and texts (numbers from
    // text in the fixed culture); a value that does not convert is logged and gives the type's zero.
    struct EventData {
        std::any param0, param1, param2, param3, param4;

        void SetData(std::any p0, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}, std::any p4 = {});
        // param1..param4 for id 1..4, param0 for any other id.
        [[nodiscard]] const std::any& GetObject(int id) const;
        [[nodiscard]] std::string CorventToString(int id) const;
        [[nodiscard]] int CorventToInt(int id) const;
        [[nodiscard]] float CorventToFloat(int id) const;
        [[nodiscard]] bool CorventToBool(int id) const;
    };

    // An event list: actions taking no argument (EventListener::Of<>) or one EventData
    // (EventListener::Of<EventData>).
    using CommonEvent = std::vector<EventListener>;

    void Init() { ClearAll(); }
    void ClearAll();
    CommonEvent& GetAddAction0(const std::string& key) { return events0_[key]; }
    CommonEvent& GetAddAction1(const std::string& key) { return events1_[key]; }
    // Goes to the no-argument or the EventData map by the action's signature.
    void On(const std::string& key, const EventListener& action);
    void Emit(const std::string& key);
    void Emit(const std::string& key, const EventData& data);
    void Off(const std::string& key, const EventListener& action);
    void Remove(const std::string& key);

  private:
    std::map<std::string, CommonEvent, std::less<>> events0_;
    std::map<std::string, CommonEvent, std::less<>> events1_;
};

}  // namespace zeph
