// The spiders under the sofa: one copy per spawn point, its kind and looks from the data asset of
// its place (0, 1, then 2 for the rest), each with one circle collider fitted to its look at run
// time; a tap squashes a spider and takes that collider, so a squashed spider catches nothing; the
// swatter and its slap come with every gated tap, spiders take taps past the input gate; the last
// fade completes the level at once; too little data spawns nothing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SpiderUnderSofa/SpiderUnderSofa.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::SpiderUnderSofa;

class SpiderUnderSofaTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SpiderUnderSofa");
        sofa = h->levelObject()->GetComponent<SpiderUnderSofaManager>();
        ASSERT_NE(sofa, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_GE(sofa->spawnedSpiderList.size(), 4u);
        spiders = sofa->spawnedSpiderList;
        swatter = sofa->killingToolAnimator->gameObject();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// Taps spider i once the swatter is gone; returns the time of the press frame.
    float Tap(size_t i) {
        EXPECT_TRUE(h->AdvanceUntil([&] { return !swatter->activeSelf(); }, 1.0f));
        const float pressed = Now() + h->config().frameSeconds;
        EXPECT_TRUE(h->tap(spiders[i]->gameObject()));
        return pressed;
    }

    SpiderUnderSofaManager* sofa = nullptr;
    std::vector<engine::Ref<Spider>> spiders;
    engine::GameObject* swatter = nullptr;
};

TEST_F(SpiderUnderSofaTest, EachSpiderTakesItsPlacesDataAndOneCircleFittedToItsLook) {
    const SpiderType kinds[] = {SpiderType::Dad, SpiderType::Mama, SpiderType::Baby, SpiderType::Baby};
    for (size_t i = 0; i < spiders.size(); ++i) {
        Spider* s = spiders[i].get();
        EXPECT_EQ(s->spiderType, kinds[std::min<size_t>(i, 3)]) << i;
        EXPECT_EQ(s->spiderRenderer->sprite.get(), s->spiderSprites[0].get()) << i;
        const auto colliders = s->gameObject()->GetComponents<engine::Collider2D>();
        ASSERT_EQ(colliders.size(), 1u) << i;
        auto* circle = dynamic_cast<engine::CircleCollider2D*>(colliders[0]);
        ASSERT_NE(circle, nullptr) << i;
        EXPECT_EQ(s->spiderCollider.get(), circle);
        const engine::Vector2 size = s->spiderSprites[0]->size();
        EXPECT_NEAR(circle->radius(), 0.5f * std::max(size.x, size.y), 1e-4f) << i;
    }
    EXPECT_GT(spiders[0]->gameObject()->GetComponent<engine::CircleCollider2D>()->radius(),
              spiders[2]->gameObject()->GetComponent<engine::CircleCollider2D>()->radius())
        << "the father is bigger than a baby";
}

TEST_F(SpiderUnderSofaTest, ATapSquashesAndASquashedSpiderCatchesNothing) {
    Tap(0);
    Spider* s = spiders[0].get();
    EXPECT_EQ(s->currentSpriteIndex, 1);
    EXPECT_EQ(s->spiderRenderer->sprite.get(), s->spiderSprites[1].get());
    EXPECT_FALSE(s->spiderShadowRenderer->gameObject()->activeSelf());
    EXPECT_EQ(h->soundsPlayed("spiderblood"), 1);
    EXPECT_EQ(h->soundsPlayed("spiderhit"), 1);
    EXPECT_TRUE(swatter->activeSelf());
    h->Step();
    EXPECT_TRUE(s->gameObject()->GetComponents<engine::Collider2D>().empty()) << "the added circle is gone";
    // Tapped again where it lies: the slap comes, the spider stays squashed.
    const engine::Vector3 at = s->transform()->position();
    ASSERT_TRUE(h->AdvanceUntil([&] { return !swatter->activeSelf(); }, 1.0f));
    ASSERT_TRUE(h->tap(at));
    EXPECT_EQ(s->currentSpriteIndex, 1);
    EXPECT_EQ(h->soundsPlayed("spiderblood"), 1);
    EXPECT_EQ(h->soundsPlayed("spiderhit"), 2);
    h->Advance(2.0f);
    EXPECT_EQ(sofa->spawnedSpiderList.size(), spiders.size() - 1);
    EXPECT_NEAR(s->spiderRenderer->alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(SpiderUnderSofaTest, SpidersTakeTapsPastTheGateButTheSwatterDoesNot) {
    GameBase::isInputDisabled = true;
    Tap(1);
    EXPECT_EQ(spiders[1]->currentSpriteIndex, 1);
    EXPECT_EQ(h->soundsPlayed("spiderhit"), 0);
    EXPECT_FALSE(swatter->activeSelf());
}

TEST_F(SpiderUnderSofaTest, TheLastFadeCompletesAtOnce) {
    float last = 0.0f;
    for (size_t i = 0; i + 1 < spiders.size(); ++i) Tap(i);
    last = Tap(spiders.size() - 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - last, 0.5f + 1.0f, 0.05f);
    EXPECT_TRUE(sofa->spawnedSpiderList.empty());
    EXPECT_TRUE(GameBase::isInputDisabled);
}

TEST_F(SpiderUnderSofaTest, TooLittleDataSpawnsNothing) {
    engine::GameObject* other = h->LoadJson(R"({
      "name": "Sofa2",
      "components": [{"type": "Velmora.Trickset.SpiderUnderSofa.SpiderUnderSofaManager",
                      "spiderData": ["Data/SpiderUnderSofa/Dad", "Data/SpiderUnderSofa/Mama"],
                      "spiderPrefab": {"ref": "Template"}, "spiderSpawnPoints": [{"ref": "P"}]}],
      "children": [{"name": "P"},
                   {"name": "Template", "active": false,
                    "components": [{"type": "Velmora.Trickset.SpiderUnderSofa.Spider"}]}]
    })");
    ASSERT_NE(other, nullptr);
    h->Step(2);
    auto* manager = other->GetComponent<SpiderUnderSofaManager>();
    EXPECT_TRUE(manager->spawnedSpiderList.empty());
    const auto errors = h->errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Not enough spider data defined. Need at least 3 entries (Dad, Mama, Baby)."),
              errors.end());
}

}  // namespace
