// The wood block: a chunk of an inner layer waits for every layer before it, and a collider that
// is not a chunk's own does nothing; quick taps each chip their chunk but only the first strokes;
// a stroke shakes the camera, which comes back to rest; the figure pops out 0.25 s after the last
// chunk and the completion follows 1.6 s later, once; held input stops the tool and the taps.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/ParticleSystem.h"
#include "framework/events/GameBase.h"
#include "levels/tap/TungTungSahur/TungTungSahurLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::TungTungSahur::TungTungSahurLevelController;
using Velmora::Trickset::TungTungSahur::WoodChunk;

// Taps named chunks of the block and checks the controller's state, the tool, the camera and the
// sound log against each tap. Chunks are removed layer by layer: a chip waits for the tool to be
// idle, taps, and requires the removal to have happened by the time the tap returns. Tests that
// need a deeper layer must therefore chip the outer ones first, in order. The reveal and the
// completion run on timers after the last chunk, so those tests step time and compare moments.
class TungTungSahurTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TungTungSahur");
        level = h->levelObject()->GetComponent<TungTungSahurLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->woodLayers.size(), 3u);
        ASSERT_EQ(level->totalChunks, 7);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    WoodChunk* Chunk(const std::string& name) { return Obj("Block/" + name)->GetComponent<WoodChunk>(); }
    // The tool stays busy after the tap that started its stroke, so without this wait the next tap
    // would chip without a stroke of its own.
    void WaitTool() { ASSERT_TRUE(h->AdvanceUntil([this] { return !level->toolBusy; }, 2.0f)); }
    void Chip(const std::string& name) {
        WaitTool();
        ASSERT_TRUE(h->tap(Obj("Block/" + name)));
        ASSERT_TRUE(Chunk(name)->IsRemoved) << name;
    }
    // Earlier layers must be gone already, or the removal check in Chip fails on the first chunk.
    void ChipLayer(size_t i) {
        for (const auto& c : level->woodLayers[i].chunks) Chip(c->gameObject()->name);
    }
    int Scrapes() const { return h->soundsPlayed("TungTungSahurScrape"); }
    TungTungSahurLevelController* level = nullptr;
};

TEST_F(TungTungSahurTest, InnerChunksWaitForEveryLayerBeforeThem) {
    struct Case {
        size_t layersChipped;
        const char* tapped;
    } cases[] = {{0, "Core"}, {0, "MidTop"}, {1, "Core"}};
    // Kept across the cases, so layer 0 is chipped once, before the third case; the cases must
    // stay ordered by layersChipped.
    size_t chipped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        while (chipped < c.layersChipped) ChipLayer(chipped++);
        // A stroke left over from chipping the layer would make the busy check below fail.
        WaitTool();
        const int scrapes = Scrapes();
        ASSERT_TRUE(h->tap(Obj(std::string("Block/") + c.tapped)));
        EXPECT_FALSE(Chunk(c.tapped)->IsRemoved);
        EXPECT_FALSE(level->toolBusy) << "no stroke";
        EXPECT_EQ(Scrapes(), scrapes) << "no sound";
    }
    EXPECT_TRUE(level->woodLayers[0].isLayerGone);
    EXPECT_FALSE(level->woodLayers[1].isLayerGone);
    // The same Core that ignored two taps gives way once layer 1 is gone, so it was the order that
    // held it.
    ChipLayer(1);
    Chip("Core");
}

TEST_F(TungTungSahurTest, AColliderOnAChunksChildIsNoChunk) {
    engine::GameObject* splinter = engine::GameObject::Create("Splinter", Obj("Block/Bottom")->transform());
    splinter->transform()->SetPosition(engine::Vector3(-4.0f, -5.5f, 0.0f));
    splinter->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
    // Gives the physics time to take in the new collider before it is queried.
    h->Step(2);
    // Proves the tap will land on the splinter, so the test cannot pass by tapping empty space.
    ASSERT_EQ(engine::Physics2D::OverlapPoint(engine::Vector2(-4.0f, -5.5f)), splinter->GetComponent<engine::Collider2D>());
    ASSERT_TRUE(h->tap(engine::Vector3(-4.0f, -5.5f, 0.0f)));
    EXPECT_FALSE(level->toolBusy);
    EXPECT_EQ(Scrapes(), 0);
    EXPECT_EQ(level->totalChunksRemoved, 0);
}

TEST_F(TungTungSahurTest, QuickTapsEachChipButOnlyTheFirstStrokes) {
    auto* chips = Obj("Chips")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(h->tap(Obj("Block/Left")));
    ASSERT_TRUE(level->toolBusy);
    const engine::Vector3 left = Pos("Block/Left");
    EXPECT_NEAR(chips->transform()->position().x, left.x, 0.1f) << "the chips fly where the tap fell";
    ASSERT_TRUE(h->tap(Obj("Block/Right")));
    EXPECT_TRUE(Chunk("Left")->IsRemoved);
    EXPECT_TRUE(Chunk("Right")->IsRemoved);
    // The scrape goes with the chip, not with the stroke: two sounds, one stroke.
    EXPECT_EQ(Scrapes(), 2);
    EXPECT_GT(chips->transform()->position().x, 1.0f) << "and again for the second";
    WaitTool();
    // Had the second tap started a stroke, the tool would have ended near the right chunk instead.
    const engine::Vector3 tool = Pos("Tool");
    EXPECT_NEAR(tool.x, left.x + 0.3f, 0.15f) << "the one stroke was at the first chunk";
    EXPECT_NEAR(tool.y, left.y + 0.7f, 0.15f);
    EXPECT_EQ(level->totalChunksRemoved, 2);
    h->Advance(0.3f);
    EXPECT_FALSE(Obj("Block/Left")->activeSelf()) << "shrunk away and hidden";
}

TEST_F(TungTungSahurTest, StrokesShakeTheCameraWhichComesBackToRest) {
    engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vector3 rest = camera->position();
    ASSERT_TRUE(h->tap(Obj("Block/Top")));
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        h->Step();
        // A shake can cross the rest position on a given frame, so one frame off it is enough.
        moved = moved || camera->position() != rest;
    }
    EXPECT_TRUE(moved);
    h->Advance(0.5f);
    EXPECT_EQ(camera->position(), rest);
    // A second stroke while the first shake still runs starts over from rest.
    Chip("Left");
    h->Step(8);
    WaitTool();
    Chip("Right");
    h->Advance(0.6f);
    // Exact equality: a second shake that took a shaken position as its rest would leave the
    // camera offset here.
    EXPECT_EQ(camera->position(), rest);
}

TEST_F(TungTungSahurTest, TheFigurePopsOutAfterTheLastChunkAndCompletesOnce) {
    engine::GameObject* figure = level->tungTungReveal.get();
    EXPECT_FALSE(figure->activeSelf());
    for (size_t i = 0; i < 3; ++i) ChipLayer(i);
    const float last = Now();
    // The flag is set with the reveal, not by the last chunk.
    EXPECT_FALSE(level->isComplete);
    ASSERT_TRUE(h->AdvanceUntil([&] { return figure->activeSelf(); }, 1.0f));
    EXPECT_NEAR(Now() - last, 0.25f, 0.04f);
    EXPECT_TRUE(level->isComplete);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_LT(figure->transform()->localScale().x, 0.5f);
    EXPECT_EQ(h->soundsPlayed("TungTungSahurReveal"), 1);
    // Just past the 0.6 s the figure takes to grow to full size.
    h->Advance(0.65f);
    EXPECT_NEAR(figure->transform()->localScale().x, 1.0f, 1e-3f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    // 0.25 s until the reveal, 0.6 s of growing and 1 s of waiting: 1.85 s after the last chunk.
    EXPECT_NEAR(completedAt - last, 0.25f + 0.6f + 1.0f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TungTungSahurTest, LeavingBeforeTheRevealShowsAndCompletesNothing) {
    for (size_t i = 0; i < 3; ++i) ChipLayer(i);
    // Falls inside the 0.25 s before the reveal. From here level dangles, so only the fixture's
    // counter and the sound log are read.
    engine::Destroy(h->levelObject());
    // Well past the 1.85 s a full ending takes, so a timer that outlived the level would show.
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->soundsPlayed("TungTungSahurReveal"), 0);
}

TEST_F(TungTungSahurTest, HeldInputStopsTheToolAndTheTaps) {
    bool* gates[] = {&GameBase::isInputDisabled, &GameBase::isInternetPanel};
    for (bool* gate : gates) {
        SCOPED_TRACE(gate == &GameBase::isInputDisabled ? "input disabled" : "no-network notice");
        // The tool must be idle before the gate closes, so that its position is settled when
        // recorded.
        WaitTool();
        *gate = true;
        const engine::Vector3 tool = Pos("Tool");
        ASSERT_TRUE(h->tap(Obj("Block/Bottom")));
        EXPECT_FALSE(Chunk("Bottom")->IsRemoved);
        EXPECT_EQ(Pos("Tool"), tool) << "the tool stays put";
        *gate = false;
    }
    // The chunk that ignored both held taps chips once the gates are open, so the gates alone had
    // stopped it.
    Chip("Bottom");
}

TEST_F(TungTungSahurTest, TheSolutionChipsTheBlockAndRevealsTheFigure) {
    EXPECT_TRUE(Solve("TungTungSahur"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
