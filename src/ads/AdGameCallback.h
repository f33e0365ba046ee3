#pragma once
// AdGameCallback: the one game callback that ends every rewarded show, shared by all shows, and the ids
// of the shows. An ad service takes a new id when a show starts and names the show whenever it calls the
// game callback, so that whoever listens (GameAdControl) answers that show's own waiter and no other.
// Main thread only.

#include <cstdint>
#include <functional>

namespace zeph {

class AdGameCallback {
  public:
    // Replaces the callback (null: none).
    static void Set(std::function<void(bool)> callback);
    [[nodiscard]] static bool IsSet();
    // Calls the callback, if set, for show `showId` (0: no show in particular).
    static void Call(bool success, std::uint64_t showId);
    // The show the running call answers; 0 outside a call.
    [[nodiscard]] static std::uint64_t Answering();

    // A new show id (never 0).
    static std::uint64_t NewShowId();
    // The id the next NewShowId gives.
    [[nodiscard]] static std::uint64_t NextShowId();

    // No callback, ids from 1 again (tests).
    static void Reset();
};

}  // namespace zeph
