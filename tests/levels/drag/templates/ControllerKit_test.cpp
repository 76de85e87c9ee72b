// The level controller kit's sound routines: blank names play nothing, a name plays on channel 2,
// and a level's own audio source obeys the sound switch.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/state/SettingsState.h"
#include "levels/LevelTypes.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using Velmora::Trickset::Controller::PlayGameplaySfx;
using Velmora::Trickset::Controller::PlayOwnSource;

// Three kinds of blank are tried: the empty string, a single space, and a mix of space, tab and
// newline, so a name made only of whitespace must count as no name.
TEST(ControllerKitSound, BlankNamesPlayNothingAndANamePlaysOnTheSecondGameplayChannel) {
    RegisterLevelTypes();
    harness::GameplayHarness h;
    h.Step();
    for (const char* blank : {"", " ", " \t\n"}) {
        PlayGameplaySfx(blank);
        h.Step();
    }
    // The sound list keeps growing through the test, so one check after the loop covers all three
    // blanks. It also makes index 0 below certain to be the named sound.
    EXPECT_EQ(h.sounds().size(), 0u);
    PlayGameplaySfx("Tap");
    h.Step();
    ASSERT_EQ(h.sounds().size(), 1u);
    EXPECT_EQ(h.sounds()[0].clip, "Tap");
    EXPECT_EQ(h.sounds()[0].sourceName, "gameplaySounds2");
}

TEST(ControllerKitSound, ALevelsOwnSourceIsSilentWhileTheSoundSwitchIsOff) {
    RegisterLevelTypes();
    harness::GameplayHarness h;
    h.Step();
    const int before = static_cast<int>(h.sounds().size());
    // With playOnAwake off, loading the object adds no sound of its own, so the count can move
    // only through PlayOwnSource.
    ASSERT_NE(h.LoadJson(R"({"name": "Own", "components": [{"type": "AudioSource", "clip": "Sounds/Gameplay/Tap",
                              "playOnAwake": false}]})"),
              nullptr);
    auto* source = h.Find("Own")->GetComponent<engine::AudioSource>();
    Velmora::Core::SettingsState::SetSoundState(false);
    PlayOwnSource(source);
    h.Step();
    EXPECT_EQ(static_cast<int>(h.sounds().size()), before);
    // The switch is static and outlives this harness, so it must be on again before the test ends.
    Velmora::Core::SettingsState::SetSoundState(true);
    PlayOwnSource(source);
    h.Step();
    EXPECT_EQ(static_cast<int>(h.sounds().size()), before + 1);
}

}  // namespace
