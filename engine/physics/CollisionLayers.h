#pragma once
// The 32 physics layers: a name per layer and the symmetric matrix of which layers collide. Queries take
// a mask with one bit per layer; GetMask builds one from names.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zeph::engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class CollisionLayers {
  public:
    static constexpr int kCount = 32;

    // Layer 0 is "Default"; every pair of layers collides.
    CollisionLayers();

    [[nodiscard]] static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

    void SetName(int layer, std::string_view name);
    [[nodiscard]] std::string_view Name(int layer) const;
    // -1 when no layer has the name.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    // Unknown names are logged and leave no bit.
    [[nodiscard]] std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    [[nodiscard]] bool Collide(int a, int b) const;

  private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> matrix_;  // bit b of row a: layers a and b collide
};

}  // namespace zeph::engine
