/*
 * Serves saved progress and daily tasks from plain fields and maps, so nothing outlives the
 * process. The setters write a line to the call log they share, and a change sets the `dirty` mark
 * of its own object. The saved record clears its mark in SaveIfDirty, the tasks clear theirs on
 * each Tick.
 */
#include "board/InMemoryProgress.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/GameContext.h"

#include <algorithm>

namespace zeph {

// Logged even when there is nothing to save; `saves` counts just the calls that found the mark
// set.
void InMemoryDataSave::SaveIfDirty() {
    Record(calls_, "DataSave.SaveIfDirty");
    if (!dirty) return;
    dirty = false;
    ++saves;
}

void InMemoryDataSave::SetLv(int level) {
    Record(calls_, "DataSave.SetLv " + std::to_string(level));
    lv = level;
    dirty = true;
}

void InMemoryDataSave::SetLevelStars(int level, int count) {
    Record(calls_, "DataSave.SetLevelStars " + std::to_string(level) + " " + std::to_string(count));
    const std::string key = "star_" + std::to_string(level);
    const auto it = stars.find(key);
    // With 2 stars stored, a count of 1 or 2 changes nothing and leaves `dirty` as it was; 3
    // replaces it.
    if (it != stars.end() && it->second >= count) return;
    stars[key] = count;
    dirty = true;
}

int InMemoryDataSave::GetPropCount(PropType prop) {
    return props.try_emplace("prop_" + std::string(PropTypeName(prop)), 0).first->second;
}

void InMemoryDataSave::AddProp(PropType prop, int count, bool notify) {
    if (prop == PropType::Other) return;
    // Returning before Record keeps ignored calls out of the log. On the free-prop level gains
    // still count, spending does not.
    if (count < 0 && GameContext::IsFreePropLevel()) return;
    Record(calls_, "DataSave.AddProp " + std::string(PropTypeName(prop)) + " " + std::to_string(count));
    props["prop_" + std::string(PropTypeName(prop))] += count;
    dirty = true;
    if (notify) GlobalEvent::Dispatcher(GameEvents::PropData_Dirty);
}

// Looks up with find, so unlike GetPropCount it adds no entry for an absent prop.
bool InMemoryDataSave::HasProp(PropType prop) {
    if (GameContext::IsFreePropLevel()) return true;
    const auto it = props.find("prop_" + std::string(PropTypeName(prop)));
    return it != props.end() && it->second > 0;
}

void InMemoryDataSave::ClearFirstGame() {
    Record(calls_, "DataSave.ClearFirstGame");
    firstGame = false;
    dirty = true;
}

void InMemoryTasks::Reset() {
    Record(calls_, "TaskManager.Reset");
    progress.clear();
    onlineSeconds = 0;
    dirty = true;
}

void InMemoryTasks::Tick(float deltaTime) {
    Record(calls_, "TaskManager.Tick");
    onlineSeconds += deltaTime;
    dirty = false;  // saved when dirty
}

void InMemoryTasks::AddProgress(TaskType type) {
    Record(calls_, "TaskManager.AddProgress " + std::to_string(static_cast<int>(type)));
    ++progress[type];
    dirty = true;
}

}  // namespace zeph
