#pragma once
// RecordFlushRegistry: every holder of a saved record registers here how to write its record when dirty.
// Flush writes them all, in the order registered, and then saves the preference store, so quitting or
// restarting never leaves a change that only the per-frame ticks would have written. Install hooks it
// into the application's quit and restart.

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class RecordFlushRegistry {
  public:
    // A name for the log, and the holder's "save if dirty". Registering a name again replaces its flush.
    static void Register(std::string name, std::function<void()> saveIfDirty);
    static void Unregister(const std::string& name);
    // Writes every registered record that is dirty, then saves the store; false when the store's save
    // failed (or there is no store). A throwing flush is logged and the others still run.
    static bool Flush();
    // Adds Flush to the application's flush hooks; the program calls it once at start-up.
    static void Install();
    [[nodiscard]] static std::vector<std::string> Names();
    // Forgets every registration (tests).
    static void Clear();
};

}  // namespace zeph
