// The squirrel level: acorns into the hollows of the squirrel's tree, the open mouth while one is
// held, the squirrel's picture per acorn given, and a counter that is never reset.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/Squirrel/AcornDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::Squirrel::AcornDragManager;

class SquirrelTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Squirrel");
        manager = h->levelObject()->GetComponent<AcornDragManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_FALSE(Obj("Hearts")->activeSelf());  // shown only at the goal
    }
    /// The place of "AcornN" is "PlaceN".
    static std::string PlaceOf(const std::string& acorn) { return "Place" + acorn.substr(5); }
    /// Drags an acorn into its own place and waits for the landing to end.
    void Place(const std::string& item) {
        ASSERT_TRUE(h->drag(item, PlaceOf(item), 0.3f));
        h->Advance(0.55f);
    }
    /// The squirrel's current picture.
    const std::string& Picture() const { return Obj("Squirrel")->GetComponent<engine::SpriteRenderer>()->sprite.path(); }
    bool MouthOpen() const { return Obj("OpenMouth")->activeSelf(); }

    AcornDragManager* manager = nullptr;
};

// Each acorn fits one hollow only, so each must look unlike the others and its hollow show it.
TEST_F(SquirrelTest, EachAcornLooksUnlikeTheOthersAndItsHollowShowsIt) {
    std::set<std::string> pictures;
    for (const std::string item : {"Acorn1", "Acorn2", "Acorn3"}) {
        SCOPED_TRACE(item);
        const std::string picture = Obj(item)->GetComponent<engine::SpriteRenderer>()->sprite.path();
        EXPECT_EQ(Obj(PlaceOf(item))->GetComponent<engine::SpriteRenderer>()->sprite.path(), picture);
        EXPECT_TRUE(pictures.insert(picture).second) << picture << " is shared";
    }
}

TEST_F(SquirrelTest, AHeldAcornOpensTheMouthGrowsAndIsLifted) {
    EXPECT_FALSE(MouthOpen());
    ASSERT_TRUE(h->press("Acorn1"));
    h->Advance(0.3f);
    EXPECT_TRUE(MouthOpen());
    EXPECT_TRUE(manager->isDragging);
    EXPECT_EQ(Layer("Acorn1"), "Picked");
    EXPECT_NEAR(Obj("Acorn1")->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(manager->activeRenderer.get(), Obj("Place1"));
}

// Releases that must not place: the acorn stays where it was dropped and the mouth closes.
TEST_F(SquirrelTest, AMissLeavesTheAcornWhereItWasDropped) {
    struct Case { const char* name; Vector3 offset; const char* place; };
    const Case cases[] = {
        {"just beyond the distance", {0.6f, 0.0f, 0.0f}, "Place1"},
        {"far away", {2.0f, -1.0f, 0.0f}, "Place1"},
        {"on another acorn's place", {0.0f, 0.0f, 0.0f}, "Place3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 drop = Pos(c.place) + c.offset;
        ASSERT_TRUE(h->drag("Acorn1", drop, 0.3f));
        EXPECT_FALSE(MouthOpen());
        h->Advance(0.4f);
        EXPECT_NEAR(Pos("Acorn1").x, drop.x, 0.02f);
        EXPECT_NEAR(Pos("Acorn1").y, drop.y, 0.02f);
        EXPECT_NEAR(Obj("Acorn1")->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(Layer("Acorn1"), "Default");
        EXPECT_FALSE(manager->activeRenderer);
    }
    EXPECT_EQ(manager->counter, 0);
    EXPECT_EQ(h->soundsPlayed("shoeDrop"), 0);
    // Still in play: picked again and placed.
    Place("Acorn1");
    EXPECT_EQ(manager->counter, 1);
}

TEST_F(SquirrelTest, TheSquirrelShowsThePictureForTheAcornsGivenSoFar) {
    const std::string first = Picture();
    EXPECT_EQ(first, manager->squirrelSprites[0].path());
    Place("Acorn1");
    EXPECT_EQ(Picture(), manager->squirrelSprites[1].path());
    Place("Acorn3");
    EXPECT_EQ(Picture(), manager->squirrelSprites[2].path());
    // Past the last picture the picture stays, and the mouth still closes when nothing is held.
    manager->counter = static_cast<int>(manager->squirrelSprites.size());
    manager->ChangeMouthShape(true);
    manager->UpdateSquirrel();
    EXPECT_EQ(Picture(), manager->squirrelSprites[2].path());
    EXPECT_FALSE(MouthOpen());
}

// Two overlapping landings, the second being the last acorn: both end past the goal, so the
// completion event is raised twice while the level completes once.
TEST_F(SquirrelTest, OverlappingLastLandingsRaiseTheEventTwiceAndCompleteOnce) {
    Place("Acorn1");
    ASSERT_TRUE(h->drag("Acorn2", "Place2", 0.1f));
    ASSERT_TRUE(h->drag("Acorn3", "Place3", 0.1f));  // released before the second acorn lands
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 3);
    EXPECT_EQ(h->raisedBy(manager, "onComplete"), 2);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

// The swap to the place picture at the end of a landing needs a picture on the place.
TEST_F(SquirrelTest, TheSwapToThePlacePictureNeedsARendererOnThePlace) {
    struct Case { const char* item; bool placeHasPicture; };
    const Case cases[] = {{"Acorn1", true}, {"Acorn3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        engine::GameObject* place = Obj(PlaceOf(c.item));
        if (!c.placeHasPicture) engine::Destroy(place->GetComponent<engine::SpriteRenderer>());
        place->SetActive(false);
        h->Step();  // the renderer goes at the end of the frame
        Obj(c.item)->GetComponent<Velmora::Trickset::Squirrel::AcornInfo>()->enableNailObj = true;
        Place(c.item);
        EXPECT_EQ(place->activeSelf(), c.placeHasPicture);
        EXPECT_EQ(Obj(c.item)->activeSelf(), !c.placeHasPicture);
    }
}

}  // namespace
