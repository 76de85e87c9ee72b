// The flask-blast level: the tube's first touch of the flask stops the drag and runs the pour and
// the blast by themselves; a release before it sends the tube back; the pour runs once however
// often it is started.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/FlaskBlast/FlaskBlastManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FlaskBlast::FlaskBlastManager;

// 0.5 s pose, 4 pour frames of 0.15 s, 0.5 s aside, 4 blast frames of 0.1 s, 2 s.
constexpr float kContactToCompletion = 0.5f + 4 * 0.15f + 0.5f + 4 * 0.1f + 2.0f;

class FlaskBlastTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FlaskBlast");
        manager = h->levelObject()->GetComponent<FlaskBlastManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("Tube")->transform()->localPosition();
    }
    /// Drags the tube onto the flask and keeps holding; returns the moment of the contact.
    float TouchTheFlask() {
        EXPECT_TRUE(h->touchDown(0, "Tube"));
        h->Step();
        EXPECT_TRUE(h->touchMove(0, "Flask"));
        EXPECT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 1.0f));
        return Now();
    }
    const engine::Sprite* BlastSprite() const {
        return Obj("BlastFlask")->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }
    FlaskBlastManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

// Releases short of the flask: the tube glides back in 0.25 s, nothing pours.
TEST_F(FlaskBlastTest, AReleaseBeforeTheContactSendsTheTubeBack) {
    struct Case { const char* name; engine::Vector3 drop; };
    const Case cases[] = {{"beside the flask", {-3.8f, 1.0f, 0.0f}}, {"low on the table", {2.5f, -6.5f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->drag("Tube", c.drop, 0.3f));
        EXPECT_FALSE(manager->selectedGameObject);
        h->Advance(0.15f);
        EXPECT_GT(glm::distance(Obj("Tube")->transform()->localPosition(), home), 0.05f) << "still gliding";
        h->Advance(0.15f);
        EXPECT_NEAR(glm::distance(Obj("Tube")->transform()->localPosition(), home), 0.0f, 1e-3f);
    }
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("flaskPour"), 0);
    h->Advance(4.0f);
    EXPECT_EQ(completions, 0);
}

// The contact ends the drag while the finger still holds: the tube no longer follows, loses its
// collider, is posed and the sequence completes on its own, each clip once.
TEST_F(FlaskBlastTest, TheContactRunsThePourAndBlastByThemselves) {
    const float contact = TouchTheFlask();
    h->Step();
    EXPECT_EQ(Obj("Tube")->GetComponent<engine::BoxCollider2D>(), nullptr) << "no second contact";
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(-4.0f, -7.0f, 0.0f)));
    h->Advance(0.55f);
    EXPECT_FALSE(Obj("Tube")->activeSelf()) << "posed, then handed to the pour";
    EXPECT_TRUE(Obj("FlaskTube")->activeSelf());
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - contact, kContactToCompletion, 0.1f);
    EXPECT_EQ(h->soundsPlayed("flaskPour"), 1);
    EXPECT_EQ(h->soundsPlayed("flaskBlast"), 1);
    EXPECT_FALSE(Obj("Flask")->activeSelf());
    EXPECT_FALSE(Obj("FlaskTube")->activeSelf());
    EXPECT_TRUE(Obj("BlastFlask")->activeSelf());
    EXPECT_EQ(BlastSprite(), manager->blastSprites.front().get()) << "back on the first blast frame";
    EXPECT_NEAR(glm::distance(Obj("EmptyTube")->transform()->localPosition(), engine::Vector3(25.0f, 0.0f, 0.0f)),
                0.0f, 1e-3f);
}

// A scene call of pouringStarted beside the contact (before, during or after it) pours once.
TEST_F(FlaskBlastTest, APourStartedTwiceRunsOnce) {
    manager->pouringStarted();
    TouchTheFlask();
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(1.0f);
    manager->pouringStarted();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 6.0f));
    h->Advance(4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("flaskPour"), 1);
    EXPECT_EQ(h->soundsPlayed("flaskBlast"), 1);
}

// Without frames both animations end at once and the sequence goes straight on.
TEST_F(FlaskBlastTest, EmptyFrameListsGoStraightOn) {
    manager->flaskTubeSprites.clear();
    manager->blastSprites.clear();
    const float contact = TouchTheFlask();
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - contact, 0.5f + 0.5f + 0.2f + 2.0f, 0.1f);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
