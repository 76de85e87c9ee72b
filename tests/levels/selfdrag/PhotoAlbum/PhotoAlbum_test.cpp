// What PhotoAlbum adds to the self-drag family: a touch of the right visitor places the photo
// while the finger is still down, another visitor's photo goes back to the table, the visitor
// leaves 1.5 s after the photo has landed and the next walks in only once it has gone; and the
// leave waits die with the level.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/PhotoAlbum/PhotoAlbumManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace P = Velmora::Trickset::PhotoAlbum;

class PhotoAlbumTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PhotoAlbum");
        manager = h->levelObject()->GetComponent<P::PhotoAlbumManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(h->WaitUntilIdle());  // the first visitor has walked in
        visitor = manager->currentSpawnCharacter.get();
        ASSERT_NE(visitor, nullptr);
        ASSERT_NEAR(visitor->transform()->position().x, 0.0f, 1e-4f);
    }
    P::CharacterPhoto* PhotoOf(bool same) {
        const P::PhotoAlbumType type = visitor->GetComponent<P::OldCharacter>()->photoAlbumType;
        for (P::CharacterPhoto* p : manager->GetComponentsInChildren<P::CharacterPhoto>())
            if ((p->photoAlbumType == type) == same) return p;
        return nullptr;
    }
    P::PhotoAlbumManager* manager = nullptr;
    engine::GameObject* visitor = nullptr;
};

TEST_F(PhotoAlbumTest, AnotherVisitorsPhotoGoesBackToTheTable) {
    P::CharacterPhoto* wrong = PhotoOf(false);
    ASSERT_NE(wrong, nullptr);
    const engine::Vector3 home = wrong->transform()->position();
    ASSERT_TRUE(h->drag(wrong->gameObject(), visitor, 0.4f));
    h->Advance(0.7f);
    EXPECT_FALSE(wrong->_isPlaced);
    EXPECT_NEAR(glm::distance(wrong->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_EQ(manager->currentSpawnCharacter.get(), visitor);
    EXPECT_EQ(h->soundsPlayed("Photo2"), 0);
}

TEST_F(PhotoAlbumTest, TouchingTheRightVisitorPlacesThePhotoBeforeTheFingerLifts) {
    P::CharacterPhoto* right = PhotoOf(true);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(h->touchDown(0, right->gameObject()));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, visitor));
    h->Step(3);
    EXPECT_TRUE(right->_isPlaced);
    EXPECT_FALSE(right->pressed);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();

    // Lands in 0.3 s; the visitor leaves 1.5 s later, the next one comes when it has gone.
    h->Advance(0.35f);
    EXPECT_EQ(h->soundsPlayed("Photo2"), 1);
    h->Advance(1.4f);
    EXPECT_NEAR(visitor->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_EQ(manager->currentCharacterIndex, 1);
    h->Advance(0.5f);
    EXPECT_LT(visitor->transform()->position().x, -1.0f);
    EXPECT_EQ(manager->currentCharacterIndex, 1);
    h->Advance(0.5f);
    EXPECT_NEAR(visitor->transform()->position().x, -20.0f, 1e-3f);
    EXPECT_TRUE(visitor->activeInHierarchy());  // walked out, not hidden
    EXPECT_EQ(manager->currentCharacterIndex, 2);
    EXPECT_NE(manager->currentSpawnCharacter.get(), visitor);
}

TEST_F(PhotoAlbumTest, TheLeaveWaitDiesWithTheLevel) {
    P::CharacterPhoto* right = PhotoOf(true);
    ASSERT_TRUE(h->drag(right->gameObject(), visitor, 0.4f));
    h->Advance(0.5f);
    engine::Destroy(h->levelObject());
    h->Advance(3.0f);
    EXPECT_TRUE(h->errors().empty());
    EXPECT_EQ(h->Find("Level33"), nullptr);
    EXPECT_EQ(completions, 0);
}

}  // namespace
