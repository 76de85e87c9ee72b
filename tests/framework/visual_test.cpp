// Small visual components: the chain trailing its two ends (and a middle link missing or at an
// end), the line through transforms, blinking eyes, the hammer hidden by a scene event, and the
// picture stepper (with an empty list or an index outside it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/LineRenderer.h"
#include "engine/ui/Image.h"
#include "framework/tweening/TweeningTypes.h"
#include "framework/visual/AssetViewHelper.h"
#include "framework/visual/ChainFollow.h"
#include "framework/visual/Hammer.h"
#include "framework/visual/LineRendererHandler.h"
#include "framework/visual/OpenCloseEyes.h"
#include "framework/visual/VisualTypes.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Velmora::Trickset::AssetViewHelper;

class VisualTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterVisualTypes();
    }
    /// A component on a new inactive object, so its fields can be set before it wakes.
    template <typename T> T* Make(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    engine::Transform* Point(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

// ---- ChainFollow ----

struct ChainCase {
    const char* what;
    int middle;  // index of blackDot in the links; -1: not one of them
    std::vector<Vector3> expected;
};

class ChainTest : public VisualTest, public ::testing::WithParamInterface<ChainCase> {};

// Links at x = 0, 1, 2; the charger below the first, the connector above the last. One frame of
// 1/60 s at speed 5 moves a far link 1/12 of the way to its leader.
TEST_P(ChainTest, EachSideTrailsItsEndFromTheMiddleOut) {
    const ChainCase& c = GetParam();
    engine::LogCapture log;
    auto* chain = Make<ChainFollow>("Cable");
    for (int i = 0; i < 3; ++i)
        chain->points.emplace_back(Point(("Link" + std::to_string(i)).c_str(), {static_cast<float>(i), 0, 0}));
    chain->charger = Point("Charger", {0, -6, 0});
    chain->cTypePoint = Point("Connector", {2, 6, 0});
    chain->blackDot = c.middle >= 0 ? chain->points[static_cast<size_t>(c.middle)].get() : Point("Loose", {9, 9, 0});
    chain->gameObject()->SetActive(true);
    engine.Step(kFrame);
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const Vector3 p = chain->points[i]->position();
        EXPECT_NEAR(p.x, c.expected[i].x, 1e-3f) << "link " << i;
        EXPECT_NEAR(p.y, c.expected[i].y, 1e-3f) << "link " << i;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Visual, ChainTest,
    ::testing::Values(
        // Link 0 trails the charger, link 2 the connector and then sits on it (nearest to it).
        ChainCase{"MiddleInside", 1, {{0, -0.5f, 0}, {1, 0, 0}, {2, 6, 0}}},
        // No links before the middle: only the connector's side moves; link 1 ends nearest.
        ChainCase{"MiddleFirst", 0, {{0, 0, 0}, {2, 6, 0}, {1.9236f, 0.0417f, 0}}},
        // No links after the middle: the charger's side moves; link 2 is the nearest.
        ChainCase{"MiddleLast", 2, {{0.0764f, -0.0417f, 0}, {0.9167f, -0.5f, 0}, {2, 6, 0}}},
        // No middle among the links: every link is on the connector's side.
        ChainCase{"MiddleMissing", -1, {{2, 6, 0}, {0.9306f, 0.0417f, 0}, {1.9109f, 0.0035f, 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(VisualTest, AChainWithinTheOffsetOfItsLeadersDoesNotMove) {
    auto* chain = Make<ChainFollow>("Cable");
    const std::vector<Vector3> at = {{0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0, 0}, {1.2f, 0, 0}, {1.6f, 0, 0}};
    for (const Vector3& p : at) chain->points.emplace_back(Point("Link", p));
    chain->blackDot = chain->points[2];
    chain->charger = Point("Charger", {0.4f, 0.3f, 0});
    chain->cTypePoint = Point("Connector", at.back());
    chain->gameObject()->SetActive(true);
    engine.Step(kFrame);
    engine.Step(kFrame);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(chain->points[i]->position(), at[i]) << i;
}

// ---- LineRendererHandler ----

TEST_F(VisualTest, TheLineRunsThroughItsTransformsAndAMismatchIsLoggedOnce) {
    engine::LogCapture log;
    auto* handler = Make<Velmora::Core::LineRendererHandler>("Wire");
    auto* line = handler->gameObject()->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    handler->lineRenderer = line;
    handler->linePoints = {Point("A", {1, 2, 0}), Point("B", {-3, 4, 1})};
    handler->gameObject()->SetActive(true);
    engine.Step(kFrame);
    EXPECT_EQ(line->positions, (std::vector<Vector3>{{1, 2, 0}, {-3, 4, 1}}));
    handler->linePoints[1]->SetPosition({5, 5, 5});
    engine.Step(kFrame);
    EXPECT_EQ(line->positions[1], Vector3(5, 5, 5));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    handler->linePoints.emplace_back(Point("C", {7, 7, 7}));
    Run(0.1f);
    EXPECT_EQ(line->positions, (std::vector<Vector3>{{1, 2, 0}, {5, 5, 5}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// ---- OpenCloseEyes ----

TEST_F(VisualTest, EyesStayOpenForTwoSecondsAndBlinkForAFraction) {
    auto* eyes = Make<OpenCloseEyes>("Face");
    GameObject* open = GameObject::Create("Open");
    GameObject* closed = GameObject::Create("Closed");
    eyes->openEyes = open;
    eyes->closeEyes = closed;
    eyes->gameObject()->SetActive(true);
    auto expectOpen = [&](bool isOpen, const char* when) {
        EXPECT_EQ(open->activeSelf(), isOpen) << when;
        EXPECT_EQ(closed->activeSelf(), !isOpen) << when;
    };
    engine.Step(kFrame);
    EXPECT_TRUE(eyes->isBlinking);
    expectOpen(true, "at the start");
    Run(1.9f);
    expectOpen(true, "at 1.9 s");
    Run(0.15f);
    expectOpen(false, "at 2.05 s");
    Run(0.15f);
    expectOpen(true, "at 2.2 s");
    Run(2.0f);
    expectOpen(false, "at 4.2 s");
}

TEST_F(VisualTest, DisablingTheEyesEndsTheBlinkingForGood) {
    auto* eyes = Make<OpenCloseEyes>("Face");
    GameObject* open = GameObject::Create("Open");
    GameObject* closed = GameObject::Create("Closed");
    eyes->openEyes = open;
    eyes->closeEyes = closed;
    eyes->gameObject()->SetActive(true);
    Run(1.0f);
    eyes->SetEnabled(false);
    EXPECT_FALSE(eyes->isBlinking);
    Run(1.1f);  // the open phase ends as usual ...
    EXPECT_FALSE(open->activeSelf());
    eyes->SetEnabled(true);
    Run(5.0f);  // ... and nothing reopens them
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
}

// ---- Hammer ----

TEST_F(VisualTest, TheHammerHidesWhenItsAnimationEndEventCallsIt) {
    RegisterTweeningTypes();
    GameObject* prefab = engine::ObjectReader::ParsePrefab(R"({"name": "Level", "children": [
        {"name": "Hammer", "components": [{"type": "Hammer"},
            {"type": "TransformTweener", "tweenType": "Scale", "duration": 0.1,
             "onComplete": [{"target": "Hammer", "component": "Hammer", "method": "OnHitComplete"}]}]}]})",
                                                           "hammer.json");
    ASSERT_NE(prefab, nullptr);
    GameObject* level = engine::Instantiate(prefab);
    GameObject* hammer = level->transform()->Find("Hammer")->gameObject();
    Run(0.05f);
    EXPECT_TRUE(hammer->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(hammer->activeSelf());
}

// ---- AssetViewHelper ----

struct StepCase {
    const char* what;
    int pictures;
    int start;
    const char* steps;       // N: next, P: previous
    std::vector<int> index;  // currentIndex after each step
    int shown;               // picture shown at the end; -1: none
};

class AssetViewTest : public VisualTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AssetViewTest, StepsWrapAroundTheListAndStepsOutsideItDoNothing) {
    const StepCase& c = GetParam();
    engine::LogCapture log;
    const char* art[] = {"shape:rect", "shape:circle", "shape:ellipse"};
    auto* helper = Make<AssetViewHelper>("Album");
    auto* renderer = helper->gameObject()->AddComponent<engine::SpriteRenderer>();
    helper->sprite = renderer;
    for (int i = 0; i < c.pictures; ++i) helper->spriteList.push_back(engine::Sprite::Load(art[i]));
    helper->currentIndex = c.start;
    helper->gameObject()->SetActive(true);
    for (size_t k = 0; c.steps[k]; ++k) {
        if (c.steps[k] == 'N') helper->ShowNextElement();
        else helper->ShowPreviousElement();
        EXPECT_EQ(helper->currentIndex, c.index[k]) << "after step " << k;
    }
    if (c.shown < 0) EXPECT_FALSE(renderer->sprite);
    else EXPECT_EQ(renderer->sprite, helper->spriteList[static_cast<size_t>(c.shown)]);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Visual, AssetViewTest,
                         ::testing::Values(StepCase{"NextWrapsToTheFirst", 3, 1, "NN", {2, 0}, 0},
                                           StepCase{"PreviousWrapsToTheLast", 3, 1, "NNP", {2, 0, 2}, 2},
                                           StepCase{"PreviousFromTheMiddle", 3, 1, "P", {0}, 0},
                                           StepCase{"OnePictureDefaultIndex", 1, 1, "NP", {1, 0}, 0},
                                           StepCase{"EmptyList", 0, 1, "NPPN", {1, 1, 1, 1}, -1},
                                           StepCase{"EmptyListAtZero", 0, 0, "PN", {0, 0}, -1},
                                           StepCase{"IndexOutsideTheList", 3, 5, "NP", {5, 5}, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(VisualTest, TheStepperShowsOnTheImageWhenAskedTo) {
    auto* helper = Make<AssetViewHelper>("Album");
    auto* renderer = helper->gameObject()->AddComponent<engine::SpriteRenderer>();
    GameObject* picture = GameObject::Create("Picture");
    auto* image = picture->AddComponent<engine::Image>();
    helper->isImage = true;
    helper->sprite = renderer;
    helper->image = image;
    helper->spriteList = {engine::Sprite::Load("shape:rect"), engine::Sprite::Load("shape:circle")};
    helper->gameObject()->SetActive(true);
    helper->ShowNextElement();  // 1 + 1 is the length: back to the first
    EXPECT_EQ(image->sprite, helper->spriteList[0]);
    EXPECT_FALSE(renderer->sprite);
}

}  // namespace
