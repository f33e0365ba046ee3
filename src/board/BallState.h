#pragma once
// BallState: what the shot rules know of one ball: its kind and the kind's details, the per-shot match
// notes, its removal schedule and where it sits. The ball component mirrors it on screen.

#include "board/BallColor.h"
#include "board/BoardGrid.h"
#include "board/ChessStatus.h"

#include <array>
#include <cstdint>

namespace zeph {

// A ball of a ShotBoard; -1 for none.
using BallId = std::int32_t;
inline constexpr BallId kNoBall = -1;

struct BallState {
    // The arrow directions in degrees about the screen axis (0 points up the board).
    static constexpr std::array<float, 4> kArrowsAngles{-90.0f, 90.0f, 45.0f, -45.0f};

    BallColor doubleColor1 = BallColor::other;
    BallColor doubleColor2 = BallColor::other;
    BallColor doubleRemoveColor = BallColor::other;  // the colour a double ball was matched by
    BallColor almightyColor = BallColor::other;      // the colour a figure ball stood in for
    BallColor colourfulColor = BallColor::other;     // the colour a colourful ball clears
    BallColor iceColor = BallColor::other;           // the colour an ice ball is to take
    int figureBallNum = 3;
    int arrowsDirIndex = 0;
    bool arrowsArmed = false;
    BallColor kind = BallColor::other;
    int removeScore = 0;
    bool cloud = false;
    bool redPacket = false;
    ChessStatus status = ChessStatus::idle;
    float removeAwaitTime = 0.0f;  // the delay of the scheduled removal; 0 when none is scheduled
    bool removedByMatch = false;
    bool fallFromRemove = false;
    CellIndex cell = kNoCell;  // the cell it sits in or last sat in (DicKey)

    void ResetStorageColor() {
        removedByMatch = false;
        doubleRemoveColor = almightyColor = colourfulColor = iceColor = BallColor::other;
    }
    // The way the arrow points, as a unit vector in the board's plane.
    [[nodiscard]] engine::Vec2 ArrowsDirection() const;
};

}  // namespace zeph
