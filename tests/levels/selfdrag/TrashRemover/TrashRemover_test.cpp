// What TrashRemover adds to the self-drag family: a fling instead of a target. A press that
// travels no more than 0.2 units leaves the piece as it was; a longer drag throws it; the press
// over overlapping pieces takes the one spawned last; the ring lights 0.5 s after the last piece
// has flown and the level completes 0.5 s after that, on calls tied to the level object.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/TrashRemover/TrashRemoverManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace T = Velmora::Trickset::TrashRemover;

class TrashRemoverTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TrashRemover");
        manager = h->levelObject()->GetComponent<T::TrashRemoverManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(manager->spawnedTrashes.size(), manager->trashSpawnPoints.size());
    }
    /// Removes every piece but the last spawned, as if each had been thrown.
    T::Trash* LeaveOnlyTheTop() {
        while (manager->spawnedTrashes.size() > 1) {
            T::Trash* piece = manager->spawnedTrashes.front().get();
            manager->spawnedTrashes.erase(manager->spawnedTrashes.begin());
            engine::Destroy(piece->gameObject());
        }
        h->Step();
        return manager->spawnedTrashes.front().get();
    }
    T::TrashRemoverManager* manager = nullptr;
};

struct DragCase {
    const char* name;
    float distance;  // world units the finger travels
    bool thrown;
};

class TrashRemoverDrag : public TrashRemoverTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TrashRemoverDrag, OnlyADragOfMoreThanAFifthOfAUnitThrows) {
    T::Trash* piece = manager->spawnedTrashes.back().get();
    const engine::Vector3 start = piece->transform()->position();
    const int order = piece->renderer->sortingOrder;
    const engine::Vector3 scale = piece->transform()->localScale();
    const size_t before = manager->spawnedTrashes.size();
    ASSERT_TRUE(h->drag(piece->gameObject(), start + engine::Vector3(GetParam().distance, 0.0f, 0.0f), 0.2f));
    h->Advance(0.7f);
    if (GetParam().thrown) {
        EXPECT_EQ(manager->spawnedTrashes.size(), before - 1);
        EXPECT_EQ(h->soundsPlayed("TrashRemover_trashmove"), 1);
    } else {
        ASSERT_EQ(manager->spawnedTrashes.size(), before);
        EXPECT_NEAR(glm::distance(piece->transform()->position(), start + engine::Vector3(GetParam().distance, 0, 0)),
                    0.0f, 1e-3f);
        EXPECT_EQ(piece->renderer->sortingOrder, order);
        EXPECT_NEAR(glm::distance(piece->transform()->localScale(), scale), 0.0f, 1e-4f);
        EXPECT_EQ(h->soundsPlayed("TrashRemover_trashmove"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TrashRemoverDrag,
                         ::testing::Values(DragCase{"tap", 0.0f, false}, DragCase{"nudge", 0.15f, false},
                                           DragCase{"fling", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrashRemoverTest, LaterPiecesLieNearerTheCameraAndTakeThePress) {
    const auto& list = manager->spawnedTrashes;
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(list[i]->transform()->position().z, list[i - 1]->transform()->position().z);
    // Two overlapping pieces: the press goes to the one spawned later.
    T::Trash* below = list[list.size() - 2].get();
    T::Trash* above = list.back().get();
    above->transform()->SetPosition({0.0f, -3.0f, above->transform()->position().z});
    below->transform()->SetPosition({0.3f, -3.0f, below->transform()->position().z});
    h->Step();
    ASSERT_TRUE(h->press(engine::Vector3(0.15f, -3.0f, 0.0f)));
    EXPECT_TRUE(above->pressed);
    EXPECT_FALSE(below->pressed);
    ASSERT_TRUE(h->release());
}

TEST_F(TrashRemoverTest, TheRingLightsHalfASecondAfterTheLastFlightAndTheLevelCompletesHalfASecondLater) {
    T::Trash* last = LeaveOnlyTheTop();
    const engine::Vector3 at = last->transform()->position();
    ASSERT_TRUE(h->drag(last->gameObject(), at + engine::Vector3(2.0f, 0.0f, 0.0f), 0.2f));
    const float thrownAt = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->ringGlow->gameObject()->activeSelf(); }, 2.0f));
    EXPECT_NEAR(Now() - thrownAt, 1.0f, 0.05f);  // the 0.5 s flight, then 0.5 s
    EXPECT_EQ(h->soundsPlayed("TrashRemover_diamondfound"), 1);
    h->Advance(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - thrownAt, 1.5f, 0.05f);
}

TEST_F(TrashRemoverTest, LeavingBeforeTheRingLightsNothingAndCompletesNothing) {
    T::Trash* last = LeaveOnlyTheTop();
    ASSERT_TRUE(h->drag(last->gameObject(), last->transform()->position() + engine::Vector3(2.0f, 0.0f, 0.0f), 0.2f));
    h->Advance(0.7f);  // flown, the ring not yet lit
    ASSERT_TRUE(manager->spawnedTrashes.empty());
    engine::Destroy(h->levelObject());
    h->Advance(1.5f);
    EXPECT_EQ(h->soundsPlayed("TrashRemover_diamondfound"), 0);
    EXPECT_EQ(completions, 0);
}

}  // namespace
