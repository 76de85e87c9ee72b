// GlassRemover: the pull is measured from the lip (so the first held frame may already stretch),
// it pops strictly past 4, an early release restores the scale and stops the stretch sound at
// once, and (as the level always did) a release after the pop cuts the pop sound too.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/GlassRemover/LongLip.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::GlassRemover;
using Velmora::Core::AudioSources;

class GlassRemoverTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("GlassRemover");
        lip = h->levelObject()->GetComponentInChildren<LongLip>();
        ASSERT_NE(lip, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        at = lip->transform()->position();
    }
    float ScaleX() const { return lip->lip->localScale().x; }
    bool Playing(AudioSources channel) const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(channel);
    }
    /// Finger 0 down `from` the lip's position, then held `to` (offsets in x, world units).
    void Hold(float from, float to) {
        ASSERT_TRUE(drag_test::HoldMove(*h, at + engine::Vector3(from, 0.0f, 0.0f), at + engine::Vector3(to, 0.0f, 0.0f), 8));
    }
    LongLip* lip = nullptr;
    engine::Vector3 at{0.0f};
};

TEST_F(GlassRemoverTest, ThePullIsMeasuredFromTheLipAndPopsOnlyPastFour) {
    struct Case {
        float press, hold;
        bool pops;
    };
    for (const Case c : {Case{2.3f, 2.3f, false}, Case{0.5f, 3.9f, false}, Case{0.5f, 4.1f, true}}) {
        const float orig = lip->originalScale.x;
        Hold(c.press, c.hold);
        EXPECT_EQ(lip->HasPopped(), c.pops) << c.hold;
        if (!c.pops) {
            EXPECT_NEAR(ScaleX(), orig + c.hold, 0.05f) << "the scale follows the pull from the lip";
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        if (!c.pops) {
            EXPECT_NEAR(ScaleX(), orig, 1e-4f);
        }
    }
}

TEST_F(GlassRemoverTest, AnEarlyReleaseRestoresTheScaleAndStopsTheStretchSoundInTheSameFrame) {
    Hold(0.5f, 3.0f);
    ASSERT_TRUE(Playing(AudioSources::gameplaySounds));
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(Playing(AudioSources::gameplaySounds));
    EXPECT_NEAR(ScaleX(), lip->originalScale.x, 1e-4f);
    EXPECT_FALSE(lip->HasPopped());
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(GlassRemoverTest, AReleaseRightAfterThePopCutsThePopSoundAsTheLevelAlwaysDid) {
    Hold(0.5f, 4.3f);
    ASSERT_TRUE(lip->HasPopped());
    EXPECT_EQ(h->soundsPlayed("MouthPop"), 1);
    EXPECT_FALSE(lip->lipRenderer->enabled());
    EXPECT_NEAR(ScaleX(), lip->originalScale.x, 1e-4f) << "the pop puts the scale back before hiding the lip";
    ASSERT_TRUE(Playing(AudioSources::gameplaySounds));
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(Playing(AudioSources::gameplaySounds));
    h->Advance(0.6f);
    EXPECT_LT(lip->transform()->position().y, -24.9f);
    h->Advance(1.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
