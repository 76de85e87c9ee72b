// The fan: the tap on the grille also runs the release step on it while it slides off, and no
// tool turn ends there; a blob touched twice by one tool counts once; a tool let go early goes
// home and keeps its count for its next drag; each turn gives the blobs the next look and the
// third hides the dust; the finale spins the blades without end and completes once, 2 s later.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/CleaningGame/FanCleaning.h"
#include "levels/rub/CleaningGame/FoamBlob.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace CG = Velmora::Trickset::CleaningGame;

class CleaningGameTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("CleaningGame");
        fan = h->levelObject()->GetComponent<CG::FanCleaning>();
        ASSERT_NE(fan, nullptr);
        ASSERT_EQ(fan->foamBlobs.size(), 4u);
        ASSERT_EQ(fan->toolsTransforms.size(), 3u);
    }
    engine::Vector3 At(const engine::GameObject* go) const { return go->transform()->position(); }
    engine::Vector3 Blob(size_t i) const { return At(fan->foamBlobs[i]->gameObject()); }
    engine::GameObject* Tool() const { return fan->toolsTransforms[static_cast<size_t>(fan->toolCounter)].get(); }
    void TapGrille() {
        Down(At(fan->fanFrontHanger.get()));
        Up();
        h->Advance(2.2f);  // swell and slide off
    }
    /// Presses the tool in use, carries it over the blobs named, lets go and waits for it to settle.
    void Carry(std::initializer_list<size_t> blobs) {
        Down(At(Tool()));
        for (size_t i : blobs) MoveTo(Blob(i), 8);
        Up();
        h->Advance(0.5f);
    }

    CG::FanCleaning* fan = nullptr;
};

TEST_F(CleaningGameTest, TheGrilleTapAlsoRunsTheReleaseOnItAndEndsNoTurn) {
    engine::GameObject* grille = fan->fanFrontHanger.get();
    Down(At(grille));
    Up();
    EXPECT_EQ(grille->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5) << "the release step ran on the grille";
    EXPECT_FALSE(grille->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(fan->toolsTransforms[0]->GetComponent<engine::Collider2D>()->enabled()) << "tools wait for the grille";
    h->Advance(2.2f);
    EXPECT_GT(At(grille).x, 20.0f) << "slid off to the side";
    EXPECT_EQ(fan->toolCounter, 0);
    EXPECT_TRUE(fan->toolsTransforms[0]->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(CleaningGameTest, ABlobCountsOncePerToolAndAnEarlyLetGoKeepsTheCount) {
    TapGrille();
    const engine::Vector3 home = At(Tool());
    Carry({0, 1, 0, 1});  // two blobs, each twice
    EXPECT_EQ(fan->bolbCounter, 2);
    EXPECT_EQ(fan->toolCounter, 0) << "released before every blob: the same tool";
    EXPECT_NEAR(At(Tool()).x, home.x, 1e-3f);
    EXPECT_NEAR(At(Tool()).y, home.y, 1e-3f);
    Carry({2, 3});
    EXPECT_EQ(fan->toolCounter, 1) << "the count carried over: the turn ends";
    EXPECT_EQ(fan->bolbCounter, 0);
}

struct TurnCase {
    int turnsDone;
    CG::BlobType type;  // of every blob once those turns are done
    bool dustShown;
};

TEST_F(CleaningGameTest, EachTurnGivesTheBlobsTheNextLookAndTheFinaleSpinsTheFanAndCompletesOnce) {
    TapGrille();
    const TurnCase turns[] = {{1, CG::BlobType::Soap, true}, {2, CG::BlobType::Shine, false}};
    for (const TurnCase& c : turns) {
        Carry({0, 1, 2, 3});
        EXPECT_EQ(fan->toolCounter, c.turnsDone);
        for (const auto& b : fan->foamBlobs) {
            EXPECT_EQ(b->blobType, c.type) << "after turn " << c.turnsDone;
            EXPECT_TRUE(b->GetComponent<engine::Collider2D>()->enabled()) << "open again for the next tool";
        }
        EXPECT_EQ(fan->dusts[0]->activeSelf(), c.dustShown) << "after turn " << c.turnsDone;
        h->Advance(0.5f);
    }
    Carry({0, 1, 2, 3});
    EXPECT_EQ(fan->toolCounter, 3);
    EXPECT_EQ(uiHidden, 1);
    h->Advance(1.1f);  // the grille is back; the fan starts
    EXPECT_NEAR(fan->fanFrontHanger->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    auto turn = [&] { return fan->fanRing->transform()->localEulerAngles().z; };
    const float a = turn();
    h->Advance(0.1f);
    const float b = turn();
    EXPECT_GT(std::abs(std::remainder(a - b, 360.0f)), 30.0f) << "the blades turn";
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    const float c = turn();
    h->Advance(0.1f);
    EXPECT_GT(std::abs(std::remainder(c - turn(), 360.0f)), 30.0f) << "still turning after many loops";
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
