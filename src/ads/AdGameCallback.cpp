/*
 * Keeps the game callback, the id counter and the id being answered in one shared state. Call
 * publishes the show's id around the callback, which takes only the success flag and reads the id
 * through Answering.
 */
#include "ads/AdGameCallback.h"

#include <utility>

namespace zeph {

namespace {

struct State {
    std::function<void(bool)> callback;
    std::uint64_t answering = 0;
    std::uint64_t next = 1;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AdGameCallback::Set(std::function<void(bool)> callback) {
    S().callback = std::move(callback);
}

bool AdGameCallback::IsSet() {
    return static_cast<bool>(S().callback);
}

void AdGameCallback::Call(bool success, std::uint64_t showId) {
    // A copy: the callback may register itself again while it runs.
    const std::function<void(bool)> callback = S().callback;
    if (!callback) return;
    // Calls may nest: if the callback for show 4 triggers a call for show 5, Answering must give 4
    // again once the inner call returns.
    const std::uint64_t outer = S().answering;
    S().answering = showId;
    callback(success);
    S().answering = outer;
}

std::uint64_t AdGameCallback::Answering() {
    return S().answering;
}

std::uint64_t AdGameCallback::NewShowId() {
    return S().next++;
}

std::uint64_t AdGameCallback::NextShowId() {
    return S().next;
}

void AdGameCallback::Reset() {
    S() = State{};
}

}  // namespace zeph
