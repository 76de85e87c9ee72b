// The chips packet: the slider keeps to its x range; a release just inside half a unit of the
// marker opens the packet and completes once a second later, anything farther snaps everything
// back with input off for the way back; the crackle ticks every quarter unit; the first press
// ends the hint wiggle where it began; a packet without its parts is one error and takes no input.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/rub/ChipsOpening/ChipsDragManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::ChipsOpening::ChipsDragManager;

/// The turn from angle b to angle a, degrees in -180..180.
float Turn(float a, float b) { return std::remainder(a - b, 360.0f); }

class ChipsOpeningTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("ChipsOpening");
        chips = h->levelObject()->GetComponent<ChipsDragManager>();
        ASSERT_NE(chips, nullptr);
        slider = Obj("Slider")->transform();
    }
    engine::Vector3 Marker() const { return chips->activeRenderer->transform()->position(); }
    /// Presses the slider and carries the finger to x over `frames` frames, holding it there.
    void SlideTo(float x, int frames = 30) {
        const engine::Vector3 from = slider->position();
        const engine::Vector3 to(x, from.y, 0.0f);
        Down(from);
        for (int f = 1; f <= frames; ++f) MoveTo(from + (to - from) * (static_cast<float>(f) / frames));
    }
    int Plays(const std::string& clip) const {
        const auto& all = h->sounds();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& s) { return s.clip == clip; }));
    }
    ChipsDragManager* chips = nullptr;
    engine::Transform* slider = nullptr;
};

TEST_F(ChipsOpeningTest, TheSliderKeepsToItsRangeAndItsRow) {
    const float y = slider->position().y;
    for (const float x : {5.5f, -5.5f, 1.0f}) {
        SlideTo(x);
        EXPECT_FLOAT_EQ(slider->position().x, std::clamp(x, chips->minX, chips->maxX)) << "finger at " << x;
        EXPECT_FLOAT_EQ(slider->position().y, y);
        MoveTo({chips->minX, y, 0.0f}, 10);  // home again, so the release does not open it
        Up();
        h->Advance(0.5f);
    }
}

TEST_F(ChipsOpeningTest, OnlyAReleaseWithinHalfAUnitOfTheMarkerOpens) {
    struct Case { float away; bool opens; };
    for (const Case c : {Case{0.5f, false}, {0.4999f, true}, {0.0f, true}, {2.0f, false}}) {
        chips->selection = slider->gameObject();
        slider->SetPosition({Marker().x - c.away, Marker().y, slider->position().z});
        chips->CheckDistance();
        EXPECT_EQ(chips->isMoveBack, c.opens) << c.away << " units from the marker";
    }
    chips->selection = nullptr;
}

TEST_F(ChipsOpeningTest, AReleaseShortOfTheMarkerSnapsEverythingBackWithInputOffMeanwhile) {
    const engine::Vector3 home = slider->position();
    const float flap = chips->foldingObject->eulerAngles().z;
    SlideTo(1.0f);
    EXPECT_LT(Turn(chips->foldingObject->eulerAngles().z, flap), -1.0f) << "half way the flap did not fold";
    // Past its range the wrapper keeps the angle of the last frame inside it: within a frame's travel.
    EXPECT_NEAR(Turn(chips->wrappingObject->localEulerAngles().z, chips->wrappingMaxRotation), 0.0f, 1.0f);
    Up();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(Plays("chipsSlide"), 1);
    h->Advance(0.4f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_NEAR(slider->position().x, home.x, 1e-3f);
    EXPECT_NEAR(Turn(chips->foldingObject->eulerAngles().z, flap), 0.0f, 0.1f);
    EXPECT_NEAR(Turn(chips->wrappingObject->eulerAngles().z, chips->originalRotation2.z), 0.0f, 0.1f);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(chips->Completed());
}

TEST_F(ChipsOpeningTest, AReleaseOnTheMarkerOpensThePacketAndCompletesOnceASecondLater) {
    SlideTo(Marker().x);
    Up();
    EXPECT_TRUE(chips->Completed());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(uiHidden, 1);
    h->Advance(0.9f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ChipsOpeningTest, TheCrackleTicksEveryQuarterUnitAndStopsAfterASecondStill) {
    Down(slider->position());
    const engine::Vector3 from = slider->position();
    MoveTo(from + engine::Vector3(0.2f, 0.0f, 0.0f), 2);
    EXPECT_EQ(Plays("chipsPack"), 0) << "a fifth of a unit ticked";
    MoveTo(from + engine::Vector3(0.6f, 0.0f, 0.0f), 2);
    EXPECT_EQ(Plays("chipsPack"), 1);
    engine::LogCapture capture;
    MoveTo(slider->position(), 50);  // 0.83 s still
    EXPECT_FALSE(capture.Contains("Stationary phase detected"));
    MoveTo(slider->position(), 15);
    EXPECT_TRUE(capture.Contains("Stationary phase detected"));
    Up();
}

TEST_F(ChipsOpeningTest, TheFirstPressEndsTheHintWiggleWhereItBegan) {
    const float rest = chips->originalRotation2.z;
    h->Advance(0.2f);  // into the wiggle
    ASSERT_TRUE(chips->boneTweenStart.IsActive());
    EXPECT_GT(std::abs(Turn(chips->wrappingObject->eulerAngles().z, rest)), 0.5f) << "the wrapper does not wiggle";
    Down(slider->position());
    EXPECT_FALSE(chips->boneTweenStart.IsActive());
    EXPECT_NEAR(Turn(chips->wrappingObject->eulerAngles().z, rest), 0.0f, 1e-3f);
    Up();
}

TEST_F(ChipsOpeningTest, APacketWithoutItsPartsIsOneErrorAndTakesNoInput) {
    const auto flap = chips->foldingObject;
    const auto wrapper = chips->wrappingObject;
    const auto marker = chips->activeRenderer;
    const float minX = chips->minX, maxX = chips->maxX;
    const auto restore = [&] {
        chips->foldingObject = flap;
        chips->wrappingObject = wrapper;
        chips->activeRenderer = marker;
        chips->minX = minX;
        chips->maxX = maxX;
    };
    const auto noFlap = [](ChipsDragManager& m) { m.foldingObject = nullptr; };
    const auto noWrapper = [](ChipsDragManager& m) { m.wrappingObject = nullptr; };
    const auto noMarker = [](ChipsDragManager& m) { m.activeRenderer = nullptr; };
    const auto markerOutside = [](ChipsDragManager& m) { m.maxX = m.activeRenderer->transform()->position().x - 1.0f; };
    const auto rangeBackwards = [](ChipsDragManager& m) { std::swap(m.minX, m.maxX); };
    struct Case { const char* what; void (*breakIt)(ChipsDragManager&); };
    for (const Case c : {Case{"foldingObject", noFlap}, {"wrappingObject", noWrapper}, {"activeRenderer", noMarker},
                         {"lies outside", markerOutside}, {"is above its maxX", rangeBackwards}}) {
        c.breakIt(*chips);
        engine::LogCapture capture;
        EXPECT_FALSE(chips->CheckData()) << c.what;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(capture.Contains(c.what)) << c.what;
        restore();
    }
    EXPECT_TRUE(chips->CheckData());
}

}  // namespace
