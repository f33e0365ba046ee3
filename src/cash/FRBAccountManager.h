#pragma once
// FRBAccountManager: the practice balance. Nothing sets the practice account up, so every grant is 0
// until it is built.

namespace zeph {

class FRBAccountManager {
  public:
    enum class AddType { Normal = 0 };
    [[nodiscard]] static int GetValue(AddType type);
    // Pays the pending practice grant.
    static void AddValue();
};

}  // namespace zeph
