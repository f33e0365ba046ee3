#pragma once
// The failure an awaiting task sees when what it awaits was cancelled (its frame destroyed by an owner or
// a token, or a completion source cancelled). Forgotten tasks that end with it are not logged: cancelling
// is a normal way for a task to end.

#include <stdexcept>

namespace zeph::engine {

class TaskCanceledError : public std::runtime_error {
  public:
    TaskCanceledError() : std::runtime_error("task canceled") {}
};

}  // namespace zeph::engine
