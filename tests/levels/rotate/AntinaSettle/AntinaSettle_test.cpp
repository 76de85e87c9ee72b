// The antenna: a sideways drag on it turns it at the pointer's speed (leftward up), within ±30
// degrees, sliding the dial's marker from -0.7 to -2.5; the band of 18..26 degrees plays the
// tuning once a visit, 20..22 the music and the notes once a visit, and leaving it brings the
// static back; a release in the band wins, 1.2 s later the static is hidden and the level
// completes.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/AntinaSettle/AntennaRotation.h"
#include "tests/levels/common/PixelFingerTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::AntinaSettle::AntennaRotation;

class AntinaSettleTest : public level_test::PixelFingerTest {
protected:
    void SetUp() override {
        PixelFingerTest::SetUp();
        PlayLevel("AntinaSettle");
        antenna = Obj("Antenna")->GetComponent<AntennaRotation>();
        ASSERT_NE(antenna, nullptr);
        h->Advance(0.2f);  // the static has started
    }
    float Tilt() const {
        const float z = antenna->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    void SetTilt(float degrees) { antenna->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees)); }
    /// Down on the rod's middle.
    void Down() {
        const engine::Vector2 offset = antenna->GetComponent<engine::Collider2D>()->offset();
        PixelFingerTest::Down(Pixels(antenna->transform()->TransformPoint(engine::Vector3(offset, 0.0f))));
    }
    float MarkerX() const { return Obj("Marker")->transform()->localPosition().x; }
    bool NotesShown() const { return Obj("Notes")->activeSelf(); }

    AntennaRotation* antenna = nullptr;
};

// About 0.1 degree a pixel at a steady frame rate; leftward travel tilts it up.
TEST_F(AntinaSettleTest, TheBandTunesOnceTheSweetSpotPlaysOnceAndLeavingBringsTheStaticBack) {
    EXPECT_EQ(h->soundsPlayed("antennaRadioNoise"), 1);
    SetTilt(17.0f);
    Down();
    Move(-5.0f, 4);  // 17 → 19
    EXPECT_NEAR(Tilt(), 19.0f, 0.05f);
    EXPECT_TRUE(antenna->AntennaSettled);
    EXPECT_EQ(h->soundsPlayed("antennaRadioTuning"), 1);
    EXPECT_FALSE(NotesShown());
    Move(-5.0f, 4);  // → 21
    EXPECT_EQ(h->soundsPlayed("antennaRadioMusic"), 1);
    EXPECT_EQ(h->soundsPlayed("antennaRadioTuning"), 1);
    EXPECT_TRUE(NotesShown());
    Move(-5.0f, 2);  // → 22, still the sweet spot: nothing again
    EXPECT_EQ(h->soundsPlayed("antennaRadioMusic"), 1);
    Move(-5.0f, 12);  // → 28, out of the band
    EXPECT_FALSE(antenna->AntennaSettled);
    EXPECT_FALSE(NotesShown());
    EXPECT_EQ(h->soundsPlayed("antennaRadioNoise"), 2);
    Move(5.0f, 6);  // back to 25: the tuning again
    EXPECT_EQ(h->soundsPlayed("antennaRadioTuning"), 2);
    Move(-5.0f, 10);  // out again, then let go there
    Lift();
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
}

struct ReleaseCase {
    const char* name;
    float from;  // degrees, set before a 1-degree drag upward
    bool wins;
};

class AntennaRelease : public AntinaSettleTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(AntennaRelease, OnlyALetGoInTheBandWins) {
    const ReleaseCase& c = GetParam();
    SetTilt(c.from);
    Down();
    Move(-5.0f, 2);
    Lift();
    EXPECT_EQ(GameBase::isInputDisabled, c.wins);
    const float releasedAt = Now();
    h->Advance(2.0f);
    EXPECT_EQ(completions, c.wins ? 1 : 0);
    EXPECT_EQ(Obj("Static")->activeSelf(), !c.wins);
    if (c.wins) {
        EXPECT_NEAR(completedAt - releasedAt, 1.2f, 3.0f * h->config().frameSeconds);
        EXPECT_TRUE(NotesShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AntennaRelease,
                         ::testing::Values(ReleaseCase{"BandLow", 17.5f, true}, ReleaseCase{"SweetSpot", 20.0f, true},
                                           ReleaseCase{"BandOutsideTheSweetSpot", 23.0f, true},
                                           ReleaseCase{"JustAbove", 26.2f, false}, ReleaseCase{"FarBelow", -5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AntinaSettleTest, TheAntennaStopsAtThirtyEitherWayAndTheMarkerSpansTheDial) {
    SetTilt(25.0f);
    Down();
    Move(-10.0f, 12);
    EXPECT_FLOAT_EQ(Tilt(), 30.0f);
    EXPECT_NEAR(MarkerX(), -2.5f, 1e-4f);
    Lift();
    SetTilt(-25.0f);
    Down();
    Move(10.0f, 12);
    EXPECT_FLOAT_EQ(Tilt(), -30.0f);
    EXPECT_NEAR(MarkerX(), -0.7f, 1e-4f);
    Lift();
}

TEST_F(AntinaSettleTest, APressOffTheAntennaTurnsNothing) {
    const float before = Tilt();
    PixelFingerTest::Down(Pixels(engine::Vector3(3.5f, 3.0f, 0.0f)));
    Move(-10.0f, 10);
    Lift();
    EXPECT_FLOAT_EQ(Tilt(), before);
}

TEST_F(AntinaSettleTest, TheSolutionTunesInAndCompletes) {
    EXPECT_TRUE(Solve("AntinaSettle"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
