#include "QelUtils/AutoTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>

namespace zeph {

namespace {

engine::Routine ClearAtEndOfFrame(std::shared_ptr<std::vector<std::string>> flags) {
    co_await engine::WaitEndOfFrame{};
    flags->clear();
}

}  // namespace

AutoTrigger::AutoTrigger(engine::GameObject* obj)
    : _boolCaches(std::make_shared<std::vector<std::string>>()) {
    if (obj && obj->ComponentCount() > 0) mono = obj->GetComponentAt(0);
    engine::Component* owner = mono.Get();
    if (!owner || !owner->IsActiveAndEnabled()) {
        engine::log::Warn("AutoTrigger: no active component on {} to clear the first frame's flags",
                          obj ? obj->Name() : std::string("(none)"));
        return;
    }
    owner->StartCoroutine(ClearAtEndOfFrame(_boolCaches));
}

void AutoTrigger::SetTrigger(std::string_view name) {
    if (!GetTrigger(name)) _boolCaches->emplace_back(name);
}

bool AutoTrigger::GetTrigger(std::string_view name) const {
    return std::find(_boolCaches->begin(), _boolCaches->end(), name) != _boolCaches->end();
}

}  // namespace zeph
