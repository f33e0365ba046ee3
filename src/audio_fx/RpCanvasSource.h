#pragma once
// The game canvas of the red-bag effect controller, as the flying rewards read it: UIRBFlyItem sizes
// every copy it takes by this canvas's scale factor. The cash layer's controller (OSRpCtr) implements it
// and registers itself as the instance; tests register their own.

namespace zeph {

class RpCanvasSource {
  public:
    RpCanvasSource() = default;
    RpCanvasSource(const RpCanvasSource&) = delete;
    RpCanvasSource& operator=(const RpCanvasSource&) = delete;
    // Forgets itself when it is the instance, so a dead controller is never read.
    virtual ~RpCanvasSource();

    // Screen pixels per unit of the game canvas.
    [[nodiscard]] virtual float CanvasScaleFactor() const = 0;

    // The registered instance, or null.
    [[nodiscard]] static RpCanvasSource* Instance();
    // Null clears it.
    static void SetInstance(RpCanvasSource* source);
};

}  // namespace zeph
