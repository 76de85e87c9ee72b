// A clip on a short-lived source of its own: a child of the level object with the name given,
// gone 0.1 s after the clip ends; several sound at once; nothing with the sound switch off, no
// parent or no clip.
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/state/SettingsState.h"
#include "levels/common/OwnSfx.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::Common::PlayOnNewSource;

class OwnSfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsState::SetSoundState(true);
        // The level object has no components and no children, so a source or child found later was
        // made by PlayOnNewSource.
        root = h.LoadJson(R"({"name": "Level"})");
        ASSERT_NE(root, nullptr);
        // 0.2 s of sound.
        clip = engine::AudioClip::Create("chirp", std::vector<float>(engine::Mixer::kRate / 5, 0.5f), 1, engine::Mixer::kRate);
    }
    void TearDown() override { SettingsState::SetSoundState(true); }

    harness::Harness h;
    engine::GameObject* root = nullptr;
    // Shared ownership lets two sources play this one clip at once while the fixture keeps it for
    // further calls.
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(OwnSfxTest, PlaysOnAChildThatGoesAwayJustAfterTheClip) {
    engine::GameObject* first = PlayOnNewSource(root, "Level SFX - chirp", clip);
    engine::GameObject* second = PlayOnNewSource(root, "Level SFX - chirp", clip);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "each clip has a source of its own";
    EXPECT_EQ(first->name, "Level SFX - chirp");
    EXPECT_EQ(first->transform()->parent(), root->transform());
    auto* source = first->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->loop);
    // The count goes by clip name and covers both sources.
    EXPECT_EQ(h.soundsPlayed("chirp"), 2);
    // The raw pointer would dangle once the child is destroyed, whereas the Ref then tests false.
    const engine::Ref<engine::GameObject> watched(first);
    // The child is due to go at 0.2 + 0.1 = 0.3 s. The first advance ends at 0.2 s, before that
    // moment, and the second at 0.4 s, past it.
    h.Advance(0.2f);
    EXPECT_TRUE(watched) << "kept while the clip plays";
    h.Advance(0.2f);
    EXPECT_FALSE(watched) << "destroyed 0.1 s after the clip ends";
}

TEST_F(OwnSfxTest, NothingWithTheSoundOffNoParentOrNoClip) {
    SettingsState::SetSoundState(false);
    EXPECT_EQ(PlayOnNewSource(root, "a", clip), nullptr);
    // Sound is back on so that each of the next two calls has just one reason to return null.
    SettingsState::SetSoundState(true);
    EXPECT_EQ(PlayOnNewSource(nullptr, "b", clip), nullptr);
    EXPECT_EQ(PlayOnNewSource(root, "c", nullptr), nullptr);
    EXPECT_EQ(h.soundsPlayed("chirp"), 0);
    // Checks that a refused call leaves no silent child behind either.
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
