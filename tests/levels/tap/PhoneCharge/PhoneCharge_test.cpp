// Phone charging: the cable is a line through its anchors that follows them each frame (the plug
// is the last); the plug dropped within 0.8 units of the port snaps in with its sound, swaps for
// the plugged picture and completes the level 1 s later, once; dropped elsewhere it slides back.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/fx/LineRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/interaction/DraggableObject.h"
#include "levels/tap/PhoneCharge/LineRenderHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::PhoneCharge::LineRenderHandler;

class PhoneChargeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PhoneCharge");
        ASSERT_TRUE(h->WaitForLevelReady());
        cable = h->levelObject()->GetComponent<LineRenderHandler>();
        plug = Obj("Plug");
        ASSERT_TRUE(cable && cable->lineRenderer && plug);
        draggable = plug->GetComponent<DraggableObject>();
        ASSERT_TRUE(draggable && draggable->dropTarget);
    }
    engine::Vector3 End() const { return cable->lineRenderer->GetPosition(cable->lineRenderer->positionCount() - 1); }
    /// The port's place offset by `dx` world units.
    engine::Vector3 Port(float dx) const { return draggable->dropTarget->position() + engine::Vector3(dx, 0.0f, 0.0f); }

    LineRenderHandler* cable = nullptr;
    engine::GameObject* plug = nullptr;
    DraggableObject* draggable = nullptr;
};

TEST_F(PhoneChargeTest, TheCableRunsThroughEveryAnchorAndFollowsThePlug) {
    ASSERT_EQ(cable->lineRenderer->positionCount(), static_cast<int>(cable->linePoints.size()));
    for (size_t i = 0; i < cable->linePoints.size(); ++i)
        EXPECT_EQ(cable->lineRenderer->GetPosition(static_cast<int>(i)), cable->linePoints[i]->position()) << i;
    ASSERT_TRUE(h->touchDown(0, plug));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(1.0f, -3.0f, 0.0f)));
    h->Step(2);
    EXPECT_LT(glm::distance(End(), plug->transform()->position()), 1e-4f);
    EXPECT_LT(glm::distance(End(), engine::Vector3(1.0f, -3.0f, 0.0f)), 0.05f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// An anchor added after start is drawn only once the count includes it; without a line the
// handler does nothing.
TEST_F(PhoneChargeTest, OnlyCountedPointsAreDrawnAndNoLineDoesNothing) {
    engine::GameObject* extra = Obj("CableRest1");
    const engine::Vector3 before = End();
    cable->linePoints.push_back(engine::Ref<engine::Transform>(extra->transform()));
    h->Step();
    EXPECT_EQ(cable->lineRenderer->positionCount(), 4);
    EXPECT_EQ(End(), before);
    cable->lineRenderer->SetPositionCount(5);
    h->Step();
    EXPECT_EQ(End(), extra->transform()->position());

    engine::LineRenderer* line = cable->lineRenderer.get();
    cable->lineRenderer.reset();
    const engine::Vector3 kept = line->GetPosition(3);
    plug->transform()->SetPosition(engine::Vector3(2.0f, -2.0f, 0.0f));
    h->Step();
    EXPECT_EQ(line->GetPosition(3), kept);
    EXPECT_TRUE(h->errors().empty());

    // A missing anchor is named once at start; the others are still drawn.
    auto* second = h->levelObject()->AddComponent<LineRenderHandler>();
    second->lineRenderer = engine::Ref<engine::LineRenderer>(line);
    second->linePoints = {engine::Ref<engine::Transform>(), engine::Ref<engine::Transform>(plug->transform())};
    h->Step(2);
    ASSERT_EQ(h->errors().size(), 1u);
    EXPECT_NE(h->errors()[0].find("linePoints[0] is missing"), std::string::npos) << h->errors()[0];
    EXPECT_EQ(line->GetPosition(1), plug->transform()->position());
}

struct DropCase {
    float dx;  // world units from the port
    bool snaps;
};

// Dropped within 0.8 units of the port the plug snaps in; further away it slides back home and
// nothing counts.
TEST_F(PhoneChargeTest, ThePlugSnapsOnlyNearThePort) {
    const DropCase cases[] = {{2.5f, false}, {0.9f, false}, {0.7f, true}};
    const engine::Vector3 home = plug->transform()->position();
    for (const DropCase& c : cases) {
        ASSERT_TRUE(h->drag(plug, Port(c.dx), 0.4f));
        h->Advance(0.5f);
        if (!c.snaps) {
            EXPECT_LT(glm::distance(plug->transform()->position(), home), 1e-3f) << c.dx;
            EXPECT_TRUE(plug->activeSelf()) << c.dx;
            EXPECT_EQ(h->soundsPlayed("PhoneChargeSnap"), 0) << c.dx;
            continue;
        }
        EXPECT_FALSE(plug->activeSelf());
        EXPECT_TRUE(draggable->dropTarget->gameObject()->activeSelf());
        EXPECT_FALSE(Obj("Phone/Empty")->activeSelf());
        EXPECT_EQ(h->soundsPlayed("PhoneChargeSnap"), 1);
        EXPECT_LT(glm::distance(End(), draggable->dropTarget->position()), 1e-3f) << "the cable stays on the port";
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(PhoneChargeTest, TheSnapCompletesTheLevelOneSecondLaterOnce) {
    ASSERT_TRUE(h->drag(plug, Port(0.0f), 0.4f));
    const float dropped = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - dropped, draggable->dropMoveDuration + 1.0f, 0.05f);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
