// The click-item levels: each item is taken once, by a tap on its own collider; a tap elsewhere,
// on a taken item or during an arm's flight does nothing; the completion comes 0.5 s after the
// last item is done (ZombieArm: when its arm arrives, 0.25 s after the tap).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/templates/clickitem/ClickItemController.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::ClickItemController;
using Velmora::Trickset::GameBase;

struct ClickItemCase {
    const char* level;
    /// Seconds from the last tap to the completion request.
    float completionAfterTap;
    /// The clip each taken tap plays.
    const char* tapClip;
};

void PrintTo(const ClickItemCase& c, std::ostream* os) { *os << c.level; }

const ClickItemCase kCases[] = {
    {"ZombieArm", 0.75f, "ZombieArmTap"},
    {"PopcornClouds", 0.5f, "PopcornCloudsPop"},
};

/// The rows of the levels the manifest lists, in its order.
std::vector<ClickItemCase> ListedCases() {
    std::vector<ClickItemCase> out;
    for (const std::string& level : harness::ProjectFamily("clickitem"))
        for (const ClickItemCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class ClickItemFamilyTest : public level_test::GameplayLevelTest,
                            public ::testing::WithParamInterface<ClickItemCase> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam().level);
        level = h->levelObject()->GetComponent<ClickItemController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_GE(level->ItemCount(), 2);
    }
    engine::GameObject* Area(int i) const { return level->ItemCollider(i)->gameObject(); }
    bool TapItem(int i) { return h->tap(Area(i)); }
    int Taken() const {
        int n = 0;
        for (int i = 0; i < level->ItemCount(); ++i) n += level->ItemTaken(i) ? 1 : 0;
        return n;
    }

    ClickItemController* level = nullptr;
};

TEST_P(ClickItemFamilyTest, ATapTakesItsItemOnceAndATapElsewhereNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(0.0f, -8.0f, 0.0f)));
    EXPECT_EQ(Taken(), 0);
    ASSERT_TRUE(TapItem(0));
    EXPECT_TRUE(level->ItemTaken(0));
    EXPECT_FALSE(level->ItemCollider(0)->enabled());
    EXPECT_EQ(Taken(), 1);
    // Again at once (an arm still in flight) and after it settled: nothing more.
    ASSERT_TRUE(h->tap(level->ItemCollider(0)->bounds().center));
    h->Advance(1.0f);
    ASSERT_TRUE(h->tap(level->ItemCollider(0)->bounds().center));
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(h->soundsPlayed(GetParam().tapClip), 1);
    EXPECT_EQ(h->haptics().size(), 1u);
    EXPECT_EQ(h->haptics()[0].type, engine::HapticType::Medium);
}

TEST_P(ClickItemFamilyTest, TheLastItemCompletesOnceAfterItsDelay) {
    const int n = level->ItemCount();
    for (int i = 0; i + 1 < n; ++i) {
        ASSERT_TRUE(TapItem(i));
        h->Step();
    }
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(level->isLevelCompleted);
    ASSERT_TRUE(TapItem(n - 1));
    const float tapped = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - tapped, GetParam().completionAfterTap, 0.05f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_P(ClickItemFamilyTest, TheGatesHoldTaps) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(TapItem(0));
        *gate = false;
        EXPECT_EQ(Taken(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ClickItem, ClickItemFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ClickItemFamilyTest);

TEST(ClickItemFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("clickitem"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
