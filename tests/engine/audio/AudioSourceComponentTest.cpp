/*
 * Checks how an AudioSourceComponent ties its sound to the life of its GameObject: activation,
 * deactivation, destruction and cloning. The object's state is changed first, then the component's
 * Source and the device records are compared, since the number of records tells a new play from
 * one that went on.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "AudioFixture.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace zeph::engine::testing {
namespace {

class AudioSourceComponentTest : public AudioTest {
  protected:
    void SetUp() override {
        Frame::ResetWorld();
        AudioTest::SetUp();
    }
    // The reverse order of SetUp: the objects go first, so their components end their sounds while
    // the audio system is still up.
    void TearDown() override {
        Frame::ResetWorld();
        AudioTest::TearDown();
    }
};

TEST_F(AudioSourceComponentTest, PlaysOnAwakeWhenActiveAndStopsWhenDisabled) {
    GameObject* object = GameObject::Create("speaker");
    // Switched off before the component is added; on an active object playOnAwake could start the
    // clip at once.
    object->SetActive(false);
    auto* speaker = object->AddComponent<AudioSourceComponent>(
        AudioSourceDef{.clip = AudioSystem::LoadClip("se/half"), .loop = true, .playOnAwake = true});
    EXPECT_TRUE(AudioSystem::Recorded().empty()) << "played on an inactive object";

    object->SetActive(true);
    EXPECT_TRUE(speaker->Source().IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(speaker->Source().IsPlaying());
    object->SetActive(true);
    // Each activation starts a new sound, so two activations leave two records.
    EXPECT_EQ(AudioSystem::Recorded().size(), 2u);

    DestroyImmediate(object);
    EXPECT_TRUE(Last().stopped);
    // Destroying the object ends the second sound and must not start a third.
    EXPECT_EQ(AudioSystem::Recorded().size(), 2u);
}

TEST_F(AudioSourceComponentTest, WithoutTheFlagItWaitsForPlayAndClonesKeepSettings) {
    GameObject* object = GameObject::Create("speaker");
    auto* speaker = object->AddComponent<AudioSourceComponent>(
        AudioSourceDef{.clip = AudioSystem::LoadClip("se/half"), .volume = 0.25f});
    EXPECT_TRUE(AudioSystem::Recorded().empty());
    // Started before cloning, so the checks below can show that the clone takes the settings but
    // not the playing state.
    speaker->Source().Play();

    GameObject* clone = Instantiate(object);
    auto* copy = clone->GetComponent<AudioSourceComponent>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Source().Volume(), 0.25f);
    EXPECT_EQ(copy->Source().Clip().Name(), "se/half");
    EXPECT_FALSE(copy->Source().IsPlaying());
    EXPECT_TRUE(speaker->Source().IsPlaying());
}

}  // namespace
}  // namespace zeph::engine::testing
