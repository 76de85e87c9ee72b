// The pull-off level: an item pulled off flies to its own place at its resting size, one without
// a place stays where it came off, and a released item springs back to its resting size.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/rub/PantStealPullOff/PantStealHandler.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace PS = Velmora::Trickset::PantSteal;

class PullOffTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("PantStealPullOff");
        h->Advance(0.6f);  // past the start-up guard
        handler = h->levelRoot()->GetComponent<PS::PantStealHandler>();
        ASSERT_NE(handler, nullptr);
    }
    void Pull(engine::GameObject* item, float up, int frames) {
        // The start is read once, before the press, so each move is measured from there and not
        // from an item that shifts or stretches while held. With 3.0 units over 24 frames the
        // finger rises 0.125 a frame and ends exactly 3.0 up. With 0 frames it is only a press and
        // a release.
        const engine::Vector3 at = item->transform()->position();
        Down(at);
        for (int i = 1; i <= frames; ++i)
            MoveTo(at + engine::Vector3(0.0f, up * static_cast<float>(i) / static_cast<float>(frames), 0.0f));
        Up();
    }
    PS::PantStealHandler* handler = nullptr;
};

TEST_F(PullOffTest, APulledItemFliesToItsPlaceAtItsRestingSize) {
    engine::GameObject* hat = Obj("Snowman/Hat");
    // Taken before the pull, because a held item stretches and its resting size could not be read
    // afterwards.
    const engine::Vector3 scale = hat->transform()->localScale();
    Pull(hat, 3.0f, 24);
    h->Advance(0.7f);
    EXPECT_FALSE(hat->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_NEAR(glm::distance(hat->transform()->position(), Obj("Basket/Spot1")->transform()->position()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hat->transform()->localScale(), scale), 0.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("itemequip"), 1);
}

TEST_F(PullOffTest, AnItemWithoutAPlaceStaysWhereItCameOff) {
    handler->hairTargets.resize(1);  // only the hat has a place
    // Has to follow the cut of the list, so that the states are set up with no place for the
    // glasses.
    handler->InitializeHairStates();
    engine::GameObject* glasses = Obj("Snowman/Glasses");
    Pull(glasses, 3.0f, 24);
    const engine::Vector3 off = glasses->transform()->position();
    // Shows that the glasses did come off; without this, an item that never left the snowman would
    // pass the position check too.
    EXPECT_FALSE(glasses->GetComponent<engine::Collider2D>()->enabled());
    h->Advance(0.7f);
    EXPECT_NEAR(glm::distance(glasses->transform()->position(), off), 0.0f, 1e-3f);
}

TEST_F(PullOffTest, AShortPullStretchesTheItemWhichSpringsBackOnRelease) {
    engine::GameObject* scarf = Obj("Snowman/Scarf");
    const float rest = scarf->transform()->localScale().y;
    const engine::Vector3 at = scarf->transform()->position();
    Down(at);
    // 0.45 units is far less than the 3.0 used to pull an item off, and holding for 20 frames
    // gives the stretch time to show.
    MoveTo(at + engine::Vector3(0.0f, 0.45f, 0.0f), 20);
    EXPECT_GT(scarf->transform()->localScale().y, rest * 1.05f);
    // The stretch may reach 1.75 times the resting height; the small extra allows for float
    // rounding.
    EXPECT_LE(scarf->transform()->localScale().y, rest * 1.75f + 1e-4f);
    Up();
    h->Advance(0.4f);
    EXPECT_NEAR(scarf->transform()->localScale().y, rest, 1e-3f);
    // A collider still enabled means the scarf was not counted as pulled off, unlike the hat and
    // the glasses above.
    EXPECT_TRUE(scarf->GetComponent<engine::Collider2D>()->enabled());
}

}  // namespace
