// What MoffinEating adds to the self-drag family: pieces bound to places drawn at random, a drop
// on another piece's place bounces back, a placed piece ignores the pointer, and a level object
// with fewer places than spawn points is reported and plays with the pieces it can place.
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/MoffinEating/MoffinEatingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::MoffinEating::Broccoli;
using Velmora::Trickset::MoffinEating::MoffinEatingManager;

class MoffinEatingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MoffinEating");
        manager = h->levelObject()->GetComponent<MoffinEatingManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(manager->spawnedBroccoliList.size(), 4u);
    }
    Broccoli* Piece(size_t i) { return manager->spawnedBroccoliList[i].get(); }
    MoffinEatingManager* manager = nullptr;
};

TEST_F(MoffinEatingTest, EachPieceHasItsOwnPlace) {
    std::set<engine::Transform*> places;
    for (const auto& piece : manager->spawnedBroccoliList) places.insert(piece->targetPlace.get());
    EXPECT_EQ(places.size(), 4u);
}

TEST_F(MoffinEatingTest, ADropOnAnotherPiecesPlaceBouncesBackAndItsOwnPlaceTakesIt) {
    Broccoli* a = Piece(0);
    const engine::Vector3 home = a->transform()->position();
    ASSERT_TRUE(h->drag(a->gameObject(), Piece(1)->targetPlace->gameObject(), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(a->placed);
    EXPECT_NEAR(glm::distance(a->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("BroccoliMove"), 0);

    ASSERT_TRUE(h->drag(a->gameObject(), a->targetPlace->gameObject(), 0.3f));
    EXPECT_EQ(h->soundsPlayed("BroccoliMove"), 1);  // as the slide starts
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_TRUE(a->placed);

    // A placed piece ignores the pointer.
    const engine::Vector3 placed = a->transform()->position();
    const int clicks = h->soundsPlayed("Click");
    h->drag(placed, placed + engine::Vector3(0.0f, -3.0f, 0.0f), 0.3f);
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(a->transform()->position(), placed), 0.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("Click"), clicks);
    EXPECT_EQ(completions, 0);
}

TEST_F(MoffinEatingTest, FewerPlacesThanSpawnPointsIsReportedAndPlaysWhatFits) {
    engine::GameObject* level = h->levelObject();
    auto* fresh = level->AddComponent<MoffinEatingManager>();
    fresh->broccoliTemplate = manager->broccoliTemplate;
    fresh->broccoliSpawnPoints = manager->broccoliSpawnPoints;
    fresh->broccoliPlacedPoints = {manager->broccoliPlacedPoints[0], manager->broccoliPlacedPoints[1]};
    h->Step(2);
    EXPECT_EQ(fresh->spawnedBroccoliList.size(), 2u);
    bool named = false;
    for (const std::string& e : h->errors()) named |= e.find("broccoliPlacedPoints") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
