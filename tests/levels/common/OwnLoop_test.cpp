// A level's own looping clip: it loops at the volume and pitch of each frame, stops while the
// sound switch is off and starts again when it comes back; no source or no clip does nothing.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "framework/state/SettingsState.h"
#include "levels/common/OwnLoop.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::Common::HoldOwnLoop;

// The harness loads a one-object level with a single source, and each test calls HoldOwnLoop by
// hand in place of a level's per-frame update.
class OwnLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsState::SetSoundState(true);
        // With playOnAwake off the source stays quiet after loading, so isPlaying can only turn
        // true through HoldOwnLoop.
        engine::GameObject* root = h.LoadJson(R"({"name": "Level", "components": [{"type": "AudioSource", "playOnAwake": false}]})");
        ASSERT_NE(root, nullptr);
        source = root->GetComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Create("hum", std::vector<float>(4800, 0.5f), 1, engine::Mixer::kRate);
    }
    void TearDown() override { SettingsState::SetSoundState(true); }

    harness::Harness h;
    // Points into the object that h loaded, so it must not be used once h is gone.
    engine::AudioSource* source = nullptr;
};

TEST_F(OwnLoopTest, LoopsAtEachFramesVolumeAndPitch) {
    HoldOwnLoop(source, 0.0f, 0.85f);
    EXPECT_TRUE(source->isPlaying()) << "a silent loop still plays";
    EXPECT_TRUE(source->loop);
    HoldOwnLoop(source, 0.6f, 1.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    // A volume of 3.0 is out of range and is stored as 1.0.
    HoldOwnLoop(source, 3.0f, 1.0f);
    EXPECT_FLOAT_EQ(source->volume, 1.0f) << "volume is kept in 0..1";
}

TEST_F(OwnLoopTest, ObeysTheSoundSwitch) {
    HoldOwnLoop(source, 0.5f, 1.0f);
    SettingsState::SetSoundState(false);
    // The helper has to be called again after each flip of the switch: that call is what stops or
    // restarts the source.
    HoldOwnLoop(source, 0.5f, 1.0f);
    EXPECT_FALSE(source->isPlaying());
    SettingsState::SetSoundState(true);
    HoldOwnLoop(source, 0.5f, 1.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(OwnLoopTest, NoSourceOrNoClipDoesNothing) {
    HoldOwnLoop(nullptr, 1.0f, 1.0f);
    // The source itself stays, so the second call meets a missing clip alone.
    source->clip.reset();
    HoldOwnLoop(source, 1.0f, 1.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
