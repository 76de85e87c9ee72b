// Find the fox: the flock stands on its spots and the fox on one of its dens, any of them over
// the plays; sheep taps only bleat; the fox's tap completes 1.3 s later, once.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "levels/tap/FoxFinding/Animal.h"
#include "levels/tap/FoxFinding/FoxFindingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::FoxFinding::Animal;
using Velmora::Trickset::FoxFinding::AnimalType;
using Velmora::Trickset::FoxFinding::FoxFindingManager;

class FoxFindingTest : public level_test::GameplayLevelTest {
protected:
    void Start(int seed) {
        engine::Random::InitState(seed);
        Play("FoxFinding");
        manager = h->levelObject()->GetComponent<FoxFindingManager>();
        ASSERT_NE(manager, nullptr);
        fox = nullptr;
        sheep.clear();
        for (Animal* a : h->levelObject()->GetComponentsInChildren<Animal>()) {
            if (!a->foxFindingManager) continue;
            if (a->animalType == AnimalType::Fox) fox = a;
            else sheep.push_back(a);
        }
        ASSERT_NE(fox, nullptr);
    }
    FoxFindingManager* manager = nullptr;
    Animal* fox = nullptr;
    std::vector<Animal*> sheep;
};

// One sheep per spot, one fox; over a few plays the fox uses more than one den, always a den.
TEST_F(FoxFindingTest, TheFoxHidesAtOneOfItsDens) {
    std::set<int> dens;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Start(seed);
        EXPECT_EQ(sheep.size(), manager->spawnPoints.size());
        int at = -1;
        for (size_t i = 0; i < manager->foxSpawnPoints.size(); ++i)
            if (glm::distance(fox->transform()->position(), manager->foxSpawnPoints[i]->position()) < 1e-3f)
                at = static_cast<int>(i);
        EXPECT_GE(at, 0) << "the fox stands on a den";
        dens.insert(at);
    }
    EXPECT_GE(dens.size(), 2u);
}

// Sheep taps, any number, only bleat; the fox's tap yelps and completes 1.3 s later; a second
// tap on the fox meanwhile does nothing.
TEST_F(FoxFindingTest, OnlyTheFoxCompletesOnce) {
    Start(3);
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(h->tap(sheep[static_cast<size_t>(n) % sheep.size()]->gameObject()));
        h->Step(3);
    }
    EXPECT_EQ(h->soundsPlayed("Sheep"), 4);
    EXPECT_FALSE(manager->isComplete);
    ASSERT_TRUE(h->tap(fox->gameObject()));
    const float tapped = Now();
    EXPECT_TRUE(manager->isComplete);
    h->Step(10);
    ASSERT_TRUE(h->tap(fox->gameObject()));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - tapped, 1.3f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("Fox"), 1);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
