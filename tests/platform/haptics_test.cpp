// Haptics: the global switch and the pulse history.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"

using namespace engine;

namespace {

// Plays pulses with the switch on and off and compares the history, where an entry holds the type,
// whether it was silenced and the frame. Switch and history belong to the current engine.
TEST(Haptics, SwitchSilencesPulsesAndHistoryKeepsEveryOne) {
    Engine engine;
    EXPECT_TRUE(Haptics::enabled());
    engine.Step(1.0f / 60);  // frame 1
    Haptics::Play(HapticType::Soft);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticType::Heavy);
    engine.Step(1.0f / 60);  // frame 2
    Haptics::Play(HapticType::Failure);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticType::Success);
    // Heavy carries frame 1 because it was played before the second step.
    EXPECT_EQ(Haptics::history(), (std::vector<HapticPulse>{{HapticType::Soft, false, 1},
                                                             {HapticType::Heavy, true, 1},
                                                             {HapticType::Failure, true, 2},
                                                             {HapticType::Success, false, 2}}));
    Haptics::ClearHistory();
    EXPECT_TRUE(Haptics::history().empty());
    // Clearing does not stop the recording: the next pulse gives a size of 1, not 5.
    Haptics::Play(HapticType::Medium);
    EXPECT_EQ(Haptics::history().size(), 1u);
}

TEST(Haptics, StateBelongsToItsEngine) {
    {
        Engine engine;
        Haptics::SetEnabled(false);
        Haptics::Play(HapticType::Soft);
    }
    Engine next;
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_TRUE(Haptics::history().empty());
}

// Without an engine enabled() reads false, unlike in a new engine, and switching it on has no
// effect.
TEST(Haptics, WithoutAnEngineNothingHappens) {
    Haptics::SetEnabled(true);
    Haptics::Play(HapticType::Heavy);
    EXPECT_FALSE(Haptics::enabled());
    EXPECT_TRUE(Haptics::history().empty());
}

}  // namespace
