#pragma once
// Shared by the shot-rule tests: boards written as level-string rows, a listener that records what the
// rules ask of the balls (by cell key, in order), and a shot helper.

#include "board/BallCode.h"
#include "board/ShotBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zeph::testing {

// Rows of a level string; each is padded to 11 characters ("0" past its end).
inline std::string Rows(std::initializer_list<std::string> rows) {
    std::string map;
    for (std::string row : rows) {
        row.resize(11, '0');
        map += row;
    }
    return map;
}

inline std::string K(CellIndex c) {
    return c == kNoCell ? "none" : BoardGrid::Key(c);
}
inline CellIndex C(const std::string& key) {
    return BoardGrid::Parse(key).value_or(kNoCell);
}

struct Recorder : ShotListener {
    const ShotBoard* board = nullptr;
    std::vector<std::string> log;            // every call, in order
    std::map<std::string, float> scheduled;  // key -> delay of its removal step
    std::vector<std::string> drops;          // matched balls pushed into the pots
    std::vector<std::string> falls;          // balls that lost their hold
    std::vector<std::string> discards;
    std::vector<std::string> jiggles;

    std::string Key(BallId id) const { return K(board->Ball(id).cell); }
    void OnJiggle(BallId id, engine::Vec3, int h) override {
        jiggles.push_back(Key(id) + "@" + std::to_string(h));
    }
    void OnScheduleRemoval(BallId id, RemovalStep step, float delay) override {
        scheduled[Key(id)] = delay;
        log.push_back("schedule " + Key(id) + " " + std::to_string(static_cast<int>(step)));
    }
    void OnRemoveOther(BallId id) override { log.push_back("other " + Key(id)); }
    void OnFall(BallId id, bool push, engine::Vec3) override { (push ? drops : falls).push_back(Key(id)); }
    void OnDoubleLost(BallId id, BallColor removed) override {
        log.push_back("double " + Key(id) + " " + std::to_string(ball_kind::Value(removed)));
    }
    void OnCloudOff(BallId id, bool animate) override {
        log.push_back(std::string(animate ? "cloud~ " : "cloud ") + Key(id));
    }
    void OnPainted(BallId id, BallColor k) override {
        log.push_back("paint " + Key(id) + " " + std::to_string(ball_kind::Value(k)));
    }
    void OnIceChanged(BallId id, BallColor k) override {
        log.push_back("ice " + Key(id) + " " + std::to_string(ball_kind::Value(k)));
    }
    void OnDiscard(BallId id) override { discards.push_back(Key(id)); }
    void OnLog(const char* text, CellIndex cell) override {
        log.push_back(std::string(text) + (cell == kNoCell ? "" : K(cell)));
    }
};

class ShotTest : public ::testing::Test {
  protected:
    ShotBoard board;
    Recorder rec;
    PlainShotPlay play;

    void SetUp() override {
        rec.board = &board;
        board.SetListener(&rec);
        board.SetPlay(&play);
        board.startPos = {0.0f, 0.0f, 0.0f};
        board.viewTopY = 0.0f;  // every row in view
        board.launcherPos = {4.84f, -12.0f, 0.0f};
    }

    // Fills the board; a "z" takes the double colours given (red and blue by default).
    void Fill(const std::string& map, BallColor d1 = BallColor::red, BallColor d2 = BallColor::blue) {
        board.Clear();
        for (std::size_t i = 0; i < map.size(); ++i) {
            const CellIndex cell = BoardGrid::CellOfChar(static_cast<int>(i));
            if (map[i] == '0' || cell == kNoCell) continue;
            const BallId id = board.NewBall(BallCode::ToColor(map[i]));
            BallState& b = board.Ball(id);
            b.cloud = BallCode::IsCloud(map[i]);
            if (b.kind == BallColor::doubleball) {
                b.doubleColor1 = d1;
                b.doubleColor2 = d2;
            }
            board.Place(cell, id);
        }
    }
    BallState& At(const std::string& key) { return board.Ball(board.At(C(key))); }
    bool Has(const std::string& key) { return board.At(C(key)) != kNoBall; }

    // A ball of `kind` shot to arrive at the centre of `key`.
    ShotBoard::Landing Shoot(const std::string& key, BallColor kind) {
        const BallId id = board.NewBall(kind);
        board.ResetAllBallStorageColor();
        return board.ResetBallPos(id, board.Centre(C(key)));
    }
};

}  // namespace zeph::testing
