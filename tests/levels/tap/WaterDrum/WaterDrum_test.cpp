// The water-drum level: each taped hole lowers the water loop in steps of a quarter over 0.5 s;
// a covered hole pressed again does nothing; the holes are mirrored at random and the tapes
// tilted 80-100 degrees; the last hole stops the loop and completes 0.5 s later; mended:
// leaving during a volume step kills the step, so the loop's channel is back at full volume.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/tap/WaterDrum/WaterDrum.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::WaterDrum;

class WaterDrumTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("WaterDrum");
        drum = h->levelObject()->GetComponent<WaterDrumManager>();
        ASSERT_NE(drum, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(drum->spawnedHoles.size(), 4u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Press(int hole) {
        ASSERT_TRUE(h->tap("Hole" + std::to_string(hole)));
        h->Step();
    }
    float Volume() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->GetAudioSource(AudioSources::gameplaySounds2)->volume;
    }
    int Tapes(int hole) const {
        int n = 0;
        for (engine::Transform* c : Obj("Hole" + std::to_string(hole))->transform()->children())
            if (c->gameObject()->activeSelf() && c->gameObject()->name.starts_with("TapeTemplate")) ++n;
        return n;
    }

    WaterDrumManager* drum = nullptr;
};

TEST_F(WaterDrumTest, EachTapedHoleLowersTheWaterByAQuarter) {
    EXPECT_GE(h->soundsPlayed("DrumWatering"), 1);
    EXPECT_NEAR(Volume(), 1.0f, 1e-4f);
    const float steps[] = {0.75f, 0.5f, 0.25f};
    for (int hole = 1; hole <= 3; ++hole) {
        Press(hole);
        h->Advance(0.25f);
        EXPECT_GT(Volume(), steps[hole - 1] + 0.02f) << "over 0.5 s, not at once";
        h->Advance(0.45f);
        EXPECT_NEAR(Volume(), steps[hole - 1], 0.01f) << hole;
    }
    Press(4);
    const float last = Now() - 2 * h->config().frameSeconds;
    EXPECT_TRUE(Obj("Done")->activeSelf());
    EXPECT_FALSE(Obj("Hole1")->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - last, 0.5f, 0.04f);
}

TEST_F(WaterDrumTest, ACoveredHolePressedAgainDoesNothing) {
    Press(2);
    EXPECT_FALSE(Obj("Hole2/Jet")->activeSelf());
    h->Advance(0.2f);
    Press(2);
    EXPECT_EQ(h->soundsPlayed("Drumslap"), 1);
    EXPECT_EQ(Tapes(2), 1);
    EXPECT_EQ(drum->coveredHoles, 1);
}

TEST_F(WaterDrumTest, HolesAreMirroredAndTapesTiltedWithinTheirRanges) {
    for (int hole = 1; hole <= 4; ++hole) {
        const float y = Obj("Hole" + std::to_string(hole))->transform()->eulerAngles().y;
        EXPECT_TRUE(std::abs(y) < 0.01f || std::abs(y - 180.0f) < 0.01f) << y;
        Press(hole);
        h->Advance(0.1f);
    }
    for (int hole = 1; hole <= 3; ++hole)
        for (engine::Transform* c : Obj("Hole" + std::to_string(hole))->transform()->children())
            if (c->gameObject()->name.starts_with("TapeTemplate") && c->gameObject()->activeSelf()) {
                const float z = c->eulerAngles().z;
                EXPECT_GE(z, 80.0f - 0.01f);
                EXPECT_LE(z, 100.0f + 0.01f);
            }
}

// Mended: the volume step went on after the level was disabled and set 0.75 over the restored 1.
TEST_F(WaterDrumTest, LeavingDuringAVolumeStepRestoresFullVolume) {
    Press(1);
    h->Step(3);
    h->levelObject()->SetActive(false);
    h->Advance(1.0f);
    EXPECT_NEAR(Volume(), 1.0f, 1e-4f);
}

}  // namespace
