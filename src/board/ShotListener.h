#pragma once
// ShotListener: what a shot's resolution asks of the balls on screen, told the moment the rules decide
// it, so that the balls' own random draws (a falling ball's scatter and push) come in the rules' order.
// Every method has an empty default; the board component plays them, tests and benchmarks record them.

#include "board/BallState.h"
#include "engine/core/Math.h"

namespace zeph {

// The removal steps a ball can be scheduled for, by the kind of the ball that caught it.
enum class RemovalStep { Boom, Flash, Arrows, Laser, Colourful };

class ShotListener {
  public:
    virtual ~ShotListener() = default;

    // The ball's node jiggles: out to `offset` in 0.15 / h s after h x 0.025 s, back in 0.15 x h s.
    virtual void OnJiggle(BallId, engine::Vec3 /*offset*/, int /*h*/) {}
    // The ball's collider goes off (it left the board).
    virtual void OnColliderOff(BallId) {}
    // The ball's removal step runs after `delay` s.
    virtual void OnScheduleRemoval(BallId, RemovalStep, float /*delay*/) {}
    // A flash removal shows the ball's debris at once.
    virtual void OnFlashDebris(BallId) {}
    // The removal of a ball caught by colouring: its own effect, or it vanishes.
    virtual void OnRemoveOther(BallId) {}
    // The ball falls with physics; pushed away from `centre` when `push` is set (a matched ball).
    virtual void OnFall(BallId, bool /*push*/, engine::Vec3 /*centre*/) {}
    // A double ball lost `removed` (doubleball when it kept both) and scored; it stays where it is.
    virtual void OnDoubleLost(BallId, BallColor /*removed*/) {}
    // The ball's cloud goes, with the fade and its effect when `animate` is set.
    virtual void OnCloudOff(BallId, bool /*animate*/) {}
    // Colouring painted the ball: cloud off at once, the colouring effect, then the new kind.
    virtual void OnPainted(BallId, BallColor /*kind*/) {}
    // An ice ball took a colour (its cloud off at once, the ice effect).
    virtual void OnIceChanged(BallId, BallColor /*kind*/) {}
    // An arrows ball turned to the direction at `index`.
    virtual void OnArrowsTurned(BallId, int /*index*/) {}
    // A ball that was not kept goes back to the pool at once (a lost shot, a discarded occupant).
    virtual void OnDiscard(BallId) {}
    // A line for the log, in the game's own words.
    virtual void OnLog(const char* /*text*/, CellIndex /*cell*/) {}
};

}  // namespace zeph
