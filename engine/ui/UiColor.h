#pragma once
// Straight (not premultiplied) RGBA, 0..1 per channel, as UI graphics carry it: the values of the
// renderer's Colour, converted by ui_detail::ToColour when a graphic fills the draw list.

namespace zeph::engine {

struct UiColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    friend bool operator==(const UiColor&, const UiColor&) = default;
    friend UiColor operator*(UiColor p, UiColor q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    [[nodiscard]] UiColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] static UiColor Lerp(UiColor p, UiColor q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }

    static constexpr UiColor White() { return {1, 1, 1, 1}; }
    static constexpr UiColor Black() { return {0, 0, 0, 1}; }
    static constexpr UiColor Clear() { return {0, 0, 0, 0}; }
};

}  // namespace zeph::engine
