// The hide-and-seek level: heads pop one at a time and can be found only while up, by the held
// torch's beam; a find pauses the cycle 0.5 s, the last completes 0.75 s after it; the hint
// picture's input gate does not end the cycle; the torch stays above the banner.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/BannerSafe.h"
#include "levels/drag/HideAndSeek/HeadInfo.h"
#include "levels/drag/HideAndSeek/HideAndSeekHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::HideAndSeek::HeadInfo;
using Velmora::Trickset::HideAndSeek::headStatus;
using Velmora::Trickset::HideAndSeek::HideAndSeekHandler;

const char* const kHeads[] = {"Hides/Tree/Head", "Hides/Bush/Head", "Hides/Hut/Head", "Hides/Rock/Head"};

class HideAndSeekTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HideAndSeek");
        handler = h->levelObject()->GetComponent<HideAndSeekHandler>();
        ASSERT_NE(handler, nullptr);
        reach = Pos("Torch/Light/Spot") - Pos("Torch");
    }
    HeadInfo* Head(const char* path) const { return Obj(path)->GetComponent<HeadInfo>(); }
    /// Stops the random cycle and pops one head by hand (its own pop routine runs).
    void PopOnly(const char* path) {
        handler->StopAllCoroutines();
        for (const char* other : kHeads) Obj(other)->SetActive(false);
        Obj(path)->SetActive(true);
    }
    /// Holds the torch with its beam's spot on `world` (the finger below it by the beam's reach).
    void HoldBeamOn(engine::Vector3 world) {
        ASSERT_TRUE(h->touchDown(0, "Torch"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, world - reach));
        h->Step(2);
    }
    HideAndSeekHandler* handler = nullptr;
    engine::Vector3 reach{0.0f};
};

// Picks over 40 s (each pick changes the head picked last, since it never picks the same head
// twice in a row; a head still up when picked again does not pop anew): each within 3.5 s (and a
// frame) of the last, and the head picked shows up.
TEST_F(HideAndSeekTest, HeadsPopInTurnAtRandomGaps) {
    std::vector<const HeadInfo*> order;
    std::vector<float> at;
    for (int f = 0; f < 40 * 60; ++f) {
        h->Step();
        const HeadInfo* last = handler->lastPicked.get();
        if (last && (order.empty() || order.back() != last)) {
            order.push_back(last);
            at.push_back(Now());
            EXPECT_TRUE(last->gameObject()->activeSelf()) << "pick " << order.size();
        }
    }
    ASSERT_GE(order.size(), 12u);
    for (size_t k = 1; k < order.size(); ++k)
        EXPECT_LE(at[k] - at[k - 1], 3.5f + 2.5f / 60.0f) << "pick " << k;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::ranges::count(order, Head(kHeads[i])) > 0) << kHeads[i] << " never popped";
    EXPECT_EQ(completions, 0);
}

// The beam finds a head only while its trigger is on (rising and up for 1 s from the rise, not
// during the drop) and only while the torch is held.
TEST_F(HideAndSeekTest, ABeamFindsOnlyAHeadThatIsUp) {
    struct Case { const char* name; float after; bool held; bool found; };
    const Case cases[] = {{"rising", 0.2f, true, true},
                          {"up", 0.8f, true, true},
                          {"dropping", 1.05f, true, false},
                          {"up, the torch not held", 0.8f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play("HideAndSeek");
        handler = h->levelObject()->GetComponent<HideAndSeekHandler>();
        const char* path = kHeads[1];
        PopOnly(path);
        HeadInfo* head = Head(path);
        h->Advance(c.after);
        const int found = h->soundsPlayed("foundTamso");
        // The spot goes where the head shows at this moment.
        const engine::Vector3 spot = Pos(path);
        if (c.held) {
            HoldBeamOn(spot);
        } else {
            handler->lightObject->transform()->parent()->SetPosition(spot - reach);
            h->Step(2);
        }
        EXPECT_EQ(h->soundsPlayed("foundTamso") - found, c.found ? 1 : 0);
        EXPECT_EQ(head->headState == headStatus::occupied, c.found);
        EXPECT_EQ(std::ranges::count(handler->headInfos, engine::Ref<HeadInfo>(head)), c.found ? 0 : 1);
        if (c.held) {
            ASSERT_TRUE(h->touchUp(0));
            h->Step();
        }
        if (c.found) {
            h->Advance(1.5f);
            EXPECT_TRUE(Obj(path)->activeSelf()) << "a found head stays up";
            EXPECT_NEAR(Obj(path)->transform()->localPosition().y, HeadInfo::kUpY, 1e-4f);
        }
    }
}

// Each head found once; the cycle rests 0.5 s after each find; the last find completes the level
// 0.75 s after it, once, with the buttons hidden 0.25 s before.
TEST_F(HideAndSeekTest, TheLastFindCompletes) {
    float lastFind = 0.0f;
    for (const char* path : kHeads) {
        SCOPED_TRACE(path);
        PopOnly(path);
        h->Advance(0.3f);
        const int haptics = static_cast<int>(h->haptics().size());
        HoldBeamOn(Pos(path));
        lastFind = Now() - h->config().frameSeconds;
        EXPECT_EQ(Head(path)->headState, headStatus::occupied);
        EXPECT_EQ(static_cast<int>(h->haptics().size()), haptics + 1);
        // The beam passes again over the found head: nothing more.
        ASSERT_TRUE(h->touchMove(0, Pos(path) - reach + engine::Vector3(2.0f, 0.0f, 0.0f)));
        h->Step(2);
        ASSERT_TRUE(h->touchMove(0, Pos(path) - reach));
        h->Step(2);
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    EXPECT_EQ(h->soundsPlayed("foundTamso"), 4);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastFind, 0.75f, 0.05f);
    EXPECT_NEAR(completedAt - uiHiddenAt, 0.25f, 0.05f);
    EXPECT_TRUE(handler->isCompleting);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

// The hint picture sets the input gate for a while: the pop-up cycle goes on under it and after
// it, and the torch takes no touch meanwhile.
TEST_F(HideAndSeekTest, TheInputGateDoesNotEndTheCycle) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->touchDown(0, "Torch"));
    h->Step(3);
    EXPECT_FALSE(handler->isDragging);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(6.0f);
    GameBase::isInputDisabled = false;
    h->Step();
    const auto anyUp = [this] {
        return std::ranges::any_of(kHeads, [this](const char* p) { return Obj(p)->activeSelf(); });
    };
    ASSERT_TRUE(h->AdvanceUntil([&] { return !anyUp(); }, 3.0f));
    EXPECT_TRUE(h->AdvanceUntil(anyUp, 4.0f)) << "heads pop again once the gate is clear";
    EXPECT_FALSE(handler->isCompleting);
    EXPECT_EQ(completions, 0);
}

// The torch stays a half height above the real banner inset over the view's bottom, and a lost
// focus drops it with its beam off.
TEST_F(HideAndSeekTest, TheTorchKeepsAboveTheBannerAndDropsOnFocusLoss) {
    h->InstallAds();
    ASSERT_TRUE(h->touchDown(0, "Torch"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(0.0f, -10.6f, 0.0f)));
    h->Step(2);
    ASSERT_TRUE(handler->isDragging);
    EXPECT_TRUE(handler->lightObject->activeSelf());
    const engine::Camera* camera = GameManager::instance->mainCamera.get();
    namespace Common = Velmora::Trickset::Common;
    const float half = Common::TallestRendererHalfHeight(Obj("Torch"));  // the lit beam included
    EXPECT_GT(Common::BottomBannerInset(camera), 0.0f);
    EXPECT_NEAR(Pos("Torch").y, Common::BannerFloor(*camera, half), 0.05f);
    h->engine().SendApplicationFocus(false);
    h->Step();
    EXPECT_FALSE(handler->isDragging);
    EXPECT_FALSE(handler->lightObject->activeSelf());
    ASSERT_TRUE(h->touchUp(0));
    h->engine().SendApplicationFocus(true);
    h->Step();
}

}  // namespace
