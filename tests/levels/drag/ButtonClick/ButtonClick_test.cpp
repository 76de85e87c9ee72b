// The button-click level: the press fires while the finger is held, as soon as it comes within
// 1.25 of the button; the finger is held to a band of world y; only the finger's distance counts.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/ButtonClick/ButtonPressManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::ButtonClick::ButtonPressManager;

class ButtonClickTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ButtonClick");
        manager = h->levelObject()->GetComponent<ButtonPressManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("Finger")->transform()->localPosition();
    }
    /// A point at `distance` from the button on the lowest line the finger reaches (y = -0.5).
    engine::Vector3 AtDistance(float distance) const {
        const engine::Vector3 b = Pos("Button");
        const float dy = -0.5f - b.y;
        return {b.x + std::sqrt(distance * distance - dy * dy), -0.5f, 0.0f};
    }
    bool Lit() const {
        return Obj("Button")->GetComponent<engine::SpriteRenderer>()->sprite.get() == manager->onSprite.get();
    }
    ButtonPressManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

// Just outside the distance the release sends the finger back in 0.25 s; just inside, the press
// fires while the finger is still held.
TEST_F(ButtonClickTest, ThePressFiresBelowTheDistanceWithoutARelease) {
    struct Case { float distance; bool presses; };
    for (const Case c : {Case{1.26f, false}, Case{1.24f, true}}) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(h->touchDown(0, "Finger"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, AtDistance(c.distance)));
        h->Step(3);
        EXPECT_EQ(GameBase::isInputDisabled, c.presses);
        EXPECT_EQ(h->soundsPlayed("btnPress"), c.presses ? 1 : 0);
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.3f);
        if (!c.presses) EXPECT_NEAR(glm::distance(Obj("Finger")->transform()->localPosition(), home), 0.0f, 1e-3f);
    }
}

// The finger stays between world y -0.5 and 6.5 while x follows freely.
TEST_F(ButtonClickTest, TheFingerIsHeldToItsBand) {
    struct Case { const char* name; engine::Vector3 to; float y; };
    const Case cases[] = {{"below", {3.5f, -6.0f, 0.0f}, -0.5f}, {"above", {3.5f, 8.5f, 0.0f}, 6.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->touchDown(0, "Finger"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, c.to));
        h->Step(2);
        EXPECT_NEAR(Pos("Finger").y, c.y, 1e-3f);
        EXPECT_NEAR(Pos("Finger").x, c.to.x, 0.02f);
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.3f);
    }
    EXPECT_EQ(completions, 0);
}

// Another object carried onto the button presses nothing: the distance is the finger's.
TEST_F(ButtonClickTest, OnlyTheFingersDistanceCounts) {
    engine::GameObject* decoy = engine::GameObject::Create("Decoy");
    decoy->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.5f, 1.5f));
    decoy->transform()->SetPosition(engine::Vector3(-3.5f, 4.0f, 0.0f));
    h->Step();
    ASSERT_TRUE(h->drag(engine::Vector3(-3.5f, 4.0f, 0.0f), AtDistance(1.15f), 0.3f));
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_FALSE(Lit());
}

// The press: the finger takes its pose, the clip plays, the button lights 0.1 s in and the
// level completes once, 1.1 s after the press.
TEST_F(ButtonClickTest, ThePressLightsTheButtonAndCompletesOnce) {
    ASSERT_TRUE(h->touchDown(0, "Finger"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, "Button"));
    ASSERT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 1.0f));
    const float pressed = Now();
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_FALSE(Lit());
    ASSERT_TRUE(h->AdvanceUntil([&] { return Lit(); }, 1.0f));
    EXPECT_NEAR(Now() - pressed, 0.1f, 0.04f);
    EXPECT_NEAR(glm::distance(Obj("Finger")->transform()->localPosition(), engine::Vector3(-1.0f, -0.5f, 0.0f)), 0.0f,
                1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - pressed, 1.1f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("btnPress"), 1);
}

}  // namespace
