// The hidden sheep: a press beyond a unit from the trimmer takes nothing, a carried trimmer
// cuts only what is within its reach and glides home on release; the eighth of ten
// pieces starts the automatic fall of the last two 0.03 s apart, without a cut sound, and the
// completion is scheduled at the tenth; the sweat shows only past seven tenths; a trimmer at
// x >= 0 leaves to the right, else to the left; a missing piece in the list is reported and left out.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/HidingSheep/HidingSheepLevelController.h"
#include "levels/rub/HidingSheep/WoolPiece.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::HidingSheep::HidingSheepLevelController;
using Velmora::Trickset::HidingSheep::WoolPiece;

class HidingSheepTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("HidingSheep");
        sheep = h->levelObject()->GetComponent<HidingSheepLevelController>();
        ASSERT_NE(sheep, nullptr);
        ASSERT_EQ(sheep->woolPieces.size(), 10u);
        trimmer = sheep->trimmerRoot.get();
        ASSERT_NE(trimmer, nullptr);
    }
    int Cuts() const {
        int n = 0;
        for (const harness::SoundPlay& s : h->sounds()) n += s.clip == sheep->trimSfxName ? 1 : 0;
        return n;
    }
    HidingSheepLevelController* sheep = nullptr;
    engine::Transform* trimmer = nullptr;
};

TEST_F(HidingSheepTest, APressBeyondAUnitFromTheTrimmerTakesNothing) {
    const engine::Vector3 rest = trimmer->position();
    Down(rest + engine::Vector3(-1.2f, 0.0f, 0.0f));
    MoveTo(sheep->woolPieces[0]->transform()->position(), 20);
    Up();
    EXPECT_FALSE(sheep->isDragging);
    EXPECT_EQ(sheep->fallenCount, 0);
    EXPECT_NEAR(trimmer->position().x, rest.x, 1e-4f);
}

TEST_F(HidingSheepTest, ShearingCarriesTheTrimmerAndCutsOnlyWithinItsReach) {
    const engine::Vector3 first = sheep->woolPieces[0]->transform()->position();
    Down(trimmer->position());
    MoveTo(first + engine::Vector3(0.0f, 3.0f, 0.0f), 20);  // above the heap, out of reach
    EXPECT_TRUE(sheep->isDragging);
    EXPECT_EQ(sheep->fallenCount, 0);
    MoveTo(first + engine::Vector3(0.0f, 0.55f, 0.0f), 20);  // within 0.6 of the first piece only
    EXPECT_EQ(sheep->fallenCount, 1);
    EXPECT_TRUE(sheep->woolPieces[0]->HasFallen());
    EXPECT_EQ(Cuts(), 1);
    Up();
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(trimmer->position(), sheep->trimmerRestPoint->position()), 0.0f, 1e-3f);
}

TEST_F(HidingSheepTest, TheEighthPieceStartsTheCascadeAndTheTenthSchedulesTheCompletion) {
    for (size_t i = 0; i < 7; ++i) sheep->DropWool(sheep->woolPieces[i].get(), true, 0.0f);
    EXPECT_FALSE(sheep->isAutoClearing);
    h->Advance(0.3f);
    EXPECT_NEAR(sheep->sweatRenderer->alpha(), 0.0f, 1e-4f) << "seven tenths off: no sweat yet";
    EXPECT_NEAR(sheep->sheepRenderer->alpha(), 0.7f, 1e-4f);
    sheep->DropWool(sheep->woolPieces[0].get(), true, 0.0f);  // fallen already: counts nothing
    EXPECT_EQ(sheep->fallenCount, 7);
    EXPECT_EQ(Cuts(), 7);
    const float y9 = sheep->woolPieces[8]->transform()->position().y, y10 = sheep->woolPieces[9]->transform()->position().y;
    const float exitFrom = trimmer->position().x;
    sheep->DropWool(sheep->woolPieces[7].get(), true, 0.0f);
    ASSERT_TRUE(sheep->isAutoClearing);
    EXPECT_TRUE(sheep->isComplete) << "the tenth fall starts at once and completes";
    EXPECT_EQ(sheep->fallenCount, 10);
    EXPECT_EQ(Cuts(), 8) << "the automatic falls make no cut sound";
    // The last two fall 0.03 s apart: the ninth moves on the next frame, the tenth a frame later.
    h->Step();
    EXPECT_LT(sheep->woolPieces[8]->transform()->position().y, y9);
    EXPECT_FLOAT_EQ(sheep->woolPieces[9]->transform()->position().y, y10);
    h->Advance(0.5f);
    EXPECT_NEAR(trimmer->position().x, exitFrom + (exitFrom >= 0.0f ? 6.0f : -6.0f), 1e-3f)
        << "the trimmer leaves on its own side, the right from x = 0";
    EXPECT_NEAR(sheep->sheepRenderer->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(sheep->sweatRenderer->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(HidingSheepData, AMissingPieceIsReportedAndLeftOutSoTheRestStillCompletes) {
    // The level object's data check runs at start: see the lint for the catalog's own data.
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Level");
    auto* c = go->AddComponent<HidingSheepLevelController>();
    auto* wool = engine::GameObject::Create("Wool")->AddComponent<WoolPiece>();
    c->woolPieces = {engine::Ref<WoolPiece>(wool), engine::Ref<WoolPiece>()};
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("HidingSheepLevelController.woolPieces has 1 missing entries"));
    EXPECT_EQ(c->woolPieces.size(), 1u);
    c->DropWool(wool, false, 0.0f);
    EXPECT_TRUE(c->isComplete);
}

}  // namespace
