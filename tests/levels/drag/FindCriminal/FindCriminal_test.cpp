// The find-criminal level: disguise items onto the suspect, the open mouth while one is held, the
// suspect's picture per item given, and a counter that is never reset.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/FindCriminal/ItemDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::FindCriminal::ItemDragManager;

class FindCriminalTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FindCriminal");
        manager = h->levelObject()->GetComponent<ItemDragManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_FALSE(Obj("Caught")->activeSelf());  // shown only at the goal
    }
    /// Drags an item onto its own place and waits for the landing to end.
    void Place(const std::string& item) {
        ASSERT_TRUE(h->drag(item, item + "Place", 0.3f));
        h->Advance(0.55f);
    }
    /// The suspect's current picture.
    const std::string& Picture() const { return Obj("Suspect")->GetComponent<engine::SpriteRenderer>()->sprite.path(); }
    bool MouthOpen() const { return Obj("OpenMouth")->activeSelf(); }

    ItemDragManager* manager = nullptr;
};

TEST_F(FindCriminalTest, AHeldItemOpensTheMouthGrowsAndIsLifted) {
    EXPECT_FALSE(MouthOpen());
    ASSERT_TRUE(h->press("Hat"));
    h->Advance(0.3f);
    EXPECT_TRUE(MouthOpen());
    EXPECT_TRUE(manager->isDragging);
    EXPECT_EQ(Layer("Hat"), "Picked");
    EXPECT_NEAR(Obj("Hat")->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(manager->activeRenderer.get(), Obj("HatPlace"));
}

// Releases that must not place: the item stays where it was dropped and the mouth closes.
TEST_F(FindCriminalTest, AMissLeavesTheItemWhereItWasDropped) {
    struct Case { const char* name; Vector3 offset; const char* place; };
    const Case cases[] = {
        {"just beyond the distance", {0.6f, 0.0f, 0.0f}, "HatPlace"},
        {"far away", {2.0f, -1.0f, 0.0f}, "HatPlace"},
        {"on another item's place", {0.0f, 0.0f, 0.0f}, "ScarfPlace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 drop = Pos(c.place) + c.offset;
        ASSERT_TRUE(h->drag("Hat", drop, 0.3f));
        EXPECT_FALSE(MouthOpen());
        h->Advance(0.4f);
        EXPECT_NEAR(Pos("Hat").x, drop.x, 0.02f);
        EXPECT_NEAR(Pos("Hat").y, drop.y, 0.02f);
        EXPECT_NEAR(Obj("Hat")->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(Layer("Hat"), "Default");
        EXPECT_FALSE(manager->activeRenderer);
    }
    EXPECT_EQ(manager->counter, 0);
    EXPECT_EQ(h->soundsPlayed("shoeDrop"), 0);
    // Still in play: picked again and placed.
    Place("Hat");
    EXPECT_EQ(manager->counter, 1);
}

TEST_F(FindCriminalTest, TheSuspectShowsThePictureForTheItemsGivenSoFar) {
    const std::string first = Picture();
    EXPECT_EQ(first, manager->squirrelSprites[0].path());
    Place("Hat");
    EXPECT_EQ(Picture(), manager->squirrelSprites[1].path());
    Place("Scarf");
    EXPECT_EQ(Picture(), manager->squirrelSprites[2].path());
    // Past the last picture the picture stays, and the mouth still closes when nothing is held.
    manager->counter = static_cast<int>(manager->squirrelSprites.size());
    manager->ChangeMouthShape(true);
    manager->UpdateSquirrel();
    EXPECT_EQ(Picture(), manager->squirrelSprites[2].path());
    EXPECT_FALSE(MouthOpen());
}

// Two overlapping landings, the second being the last item: both end past the goal, so the
// completion event is raised twice while the level completes once.
TEST_F(FindCriminalTest, OverlappingLastLandingsRaiseTheEventTwiceAndCompleteOnce) {
    Place("Hat");
    ASSERT_TRUE(h->drag("Glasses", "GlassesPlace", 0.1f));
    ASSERT_TRUE(h->drag("Scarf", "ScarfPlace", 0.1f));  // released before the glasses land
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 3);
    EXPECT_EQ(h->raisedBy(manager, "onComplete"), 2);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

// The swap to the place picture at the end of a landing needs a picture on the place.
TEST_F(FindCriminalTest, TheSwapToThePlacePictureNeedsARendererOnThePlace) {
    struct Case { const char* item; bool placeHasPicture; };
    const Case cases[] = {{"Hat", true}, {"Scarf", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        engine::GameObject* place = Obj(std::string(c.item) + "Place");
        if (!c.placeHasPicture) engine::Destroy(place->GetComponent<engine::SpriteRenderer>());
        place->SetActive(false);
        h->Step();  // the renderer goes at the end of the frame
        Obj(c.item)->GetComponent<Velmora::Trickset::FindCriminal::ItemInfo>()->enableNailObj = true;
        // The hidden place shows nothing to aim at: a release at its point.
        ASSERT_TRUE(h->drag(c.item, engine::Vector2(place->transform()->position()), 0.3f));
        h->Advance(0.55f);
        EXPECT_EQ(place->activeSelf(), c.placeHasPicture);
        EXPECT_EQ(Obj(c.item)->activeSelf(), !c.placeHasPicture);
    }
}

}  // namespace
