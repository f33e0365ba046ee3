#pragma once
// Shared by the core tests: a fixture that starts each case from an empty world at time 0, a one-frame
// stepper in the player loop's order, and a component that records its hooks.

#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::engine::testing {

using testsupport::StepFrame;
using testsupport::StepFrames;

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Frame::ResetWorld();
        Time::Reset();
        Events().clear();
    }
    void TearDown() override {
        Frame::ResetWorld();
        Time::Reset();
        Events().clear();
    }
};

// Writes "<id>.<Hook>" for each hook; per-frame hooks only while recordFrames is set.
class Recorder : public ComponentT<Recorder> {
  public:
    explicit Recorder(std::string id = "r") : id(std::move(id)) {}
    std::string id;
    bool recordFrames = true;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }

  private:
    void Note(const char* hook) { Events().push_back(id + "." + hook); }
};

}  // namespace zeph::engine::testing
