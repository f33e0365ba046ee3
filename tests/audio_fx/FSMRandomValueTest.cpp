// The random animator parameter: drawn once on entering a state that does not loop, and on each frame
// of the first tenth of every repetition after the first of a state that loops.

#include "AudioFxFixture.h"
#include "audio_fx/FSMRandomValue.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <set>
#include <vector>

namespace zeph::testing {
namespace {

using engine::Animator;
using engine::AnimatorController;

class FSMRandomValueTest : public AudioFxFixture {
  protected:
    // One state of 1 s with the behaviour drawing "blink" from [2, 5]; a second, plain state to leave to.
    Animator* MakeAnimator(bool loop) {
        auto random = std::make_shared<FSMRandomValue>();
        random->floatKey = "blink";
        random->minValue = 2;
        random->maxValue = 5;
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{.name = "blink"}};
        controller->states = {{.name = "Shine", .length = 1, .loop = loop, .behaviours = {random}},
                              {.name = "Rest", .length = 1}};
        return engine::GameObject::Create("Star")->AddComponent<Animator>(std::move(controller));
    }
};

TEST_F(FSMRandomValueTest, ALoopingStateDrawsInTheFirstTenthOfEachRepetitionFromTheSecondOn) {
    Animator* animator = MakeAnimator(true);
    float last = animator->GetFloat("blink");
    EXPECT_EQ(last, 0) << "nothing drawn on entering a looping state";
    std::set<int> drawnOn;
    for (int frame = 1; frame <= 150; ++frame) {
        Frames(1);
        const float value = animator->GetFloat("blink");
        if (value != last) {
            drawnOn.insert(frame);
            EXPECT_GE(value, 2);
            EXPECT_LE(value, 5);
        }
        last = value;
    }
    // Frame n ends at n/60 of a second into the state: repetition 2 starts at frame 60, 3 at frame 120.
    for (const int frame : drawnOn) {
        const bool second = frame >= 60 && frame <= 66;
        const bool third = frame >= 120 && frame <= 126;
        EXPECT_TRUE(second || third) << "drawn on frame " << frame;
    }
    for (const int frame : {60, 61, 62, 63, 64, 65, 120, 121, 122, 123, 124, 125})
        EXPECT_TRUE(drawnOn.contains(frame)) << "no draw on frame " << frame;
}

TEST_F(FSMRandomValueTest, AStateThatDoesNotLoopDrawsOnceOnEachEntry) {
    Animator* animator = MakeAnimator(false);
    const float first = animator->GetFloat("blink");
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 5);
    Frames(90);  // past its end: updates draw nothing
    EXPECT_EQ(animator->GetFloat("blink"), first);
    animator->Play("Rest");
    Frames(1);
    EXPECT_EQ(animator->GetFloat("blink"), first);
    animator->Play("Shine");
    const float second = animator->GetFloat("blink");
    EXPECT_NE(second, first);
    EXPECT_GE(second, 2);
    EXPECT_LE(second, 5);
}

}  // namespace
}  // namespace zeph::testing
