// What every canvas drag shares, played through input on each level of the family in the
// manifest: a piece dropped on its own place is counted, one dropped on another's place or on
// nothing is not; the gates hold input; every piece but one placed never completes, and the last
// completes once, on time. Then the kit's pointer conversion: a carried piece stays under the
// finger on an overlay, on a canvas seen through a camera (moved and zoomed too) and on a
// world-space canvas.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/GameBase.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Harness.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::CanvasDragLevel;
using Velmora::Trickset::CanvasMove;
using Velmora::Trickset::GameBase;

class CanvasDragFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        copy = h->levelObject()->GetComponent<CanvasDragLevel>();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_GE(copy->RemainingMoves().size(), 2u);
    }
    /// Drags the piece onto the target and waits for whatever it does to settle.
    bool Drop(const CanvasMove& m, engine::GameObject* onto) {
        if (!h->drag(m.piece.get(), onto, 0.4f, engine::Ease::OutQuad)) return false;
        h->Advance(1.0f);
        return true;
    }
    CanvasDragLevel* copy = nullptr;
};

TEST_P(CanvasDragFamilyTest, APieceOnAnothersPlaceIsNotCounted) {
    const auto moves = copy->RemainingMoves();
    ASSERT_TRUE(Drop(moves[0], moves[1].place.get()));
    EXPECT_EQ(copy->RemainingMoves().size(), moves.size());
    EXPECT_EQ(completions, 0);
}

TEST_P(CanvasDragFamilyTest, APieceOnItsOwnPlaceIsCountedOnce) {
    const auto moves = copy->RemainingMoves();
    ASSERT_TRUE(Drop(moves[0], moves[0].place.get()));
    EXPECT_EQ(copy->RemainingMoves().size(), moves.size() - 1);
    // Picked up and put back on its place, it is still one (where a placed piece takes touches).
    const auto* picture = moves[0].piece->GetComponent<engine::Graphic>();
    if (!picture || !picture->raycastTarget) return;
    ASSERT_TRUE(Drop(moves[0], moves[0].place.get()));
    EXPECT_EQ(copy->RemainingMoves().size(), moves.size() - 1);
}

TEST_P(CanvasDragFamilyTest, TheGatesHoldInput) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        const auto moves = copy->RemainingMoves();
        const engine::Vector3 before = moves[0].piece->transform()->position();
        *gate = true;
        ASSERT_TRUE(h->drag(moves[0].piece.get(), moves[0].place.get(), 0.4f));
        *gate = false;
        h->Advance(1.0f);
        EXPECT_NEAR(glm::distance(moves[0].piece->transform()->position(), before), 0.0f, 1e-3f);
        EXPECT_EQ(copy->RemainingMoves().size(), moves.size());
    }
}

TEST_P(CanvasDragFamilyTest, EveryPieceButOnePlacedNeverCompletesAndTheLastCompletesOnce) {
    while (copy->RemainingMoves().size() > 1) {
        const auto moves = copy->RemainingMoves();
        ASSERT_TRUE(Drop(moves[0], moves[0].place.get()));
        ASSERT_LT(copy->RemainingMoves().size(), moves.size());
    }
    h->Advance(2.0f);
    EXPECT_FALSE(copy->LevelWon());
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Solve(GetParam()));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(CanvasDragFamily, CanvasDragFamilyTest, ::testing::ValuesIn(harness::ProjectFamily("canvasdrag")),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CanvasDragFamilyTest);

/// A piece that follows the pointer the way the family's pieces do: its anchored position is the
/// pointer's point in the canvas plus the offset taken at the press.
class FollowPiece : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    void OnPointerDown(engine::PointerEventData& e) override {
        engine::Vector2 p;
        if (Velmora::Trickset::CanvasDrag::PointInCanvas(canvas.get(), e, p))
            offset_ = GetComponent<engine::RectTransform>()->anchoredPosition() - p;
    }
    void OnDrag(engine::PointerEventData& e) override {
        engine::Vector2 p;
        if (Velmora::Trickset::CanvasDrag::PointInCanvas(canvas.get(), e, p))
            GetComponent<engine::RectTransform>()->SetAnchoredPosition(p + offset_);
    }
    static void Describe(engine::Schema<FollowPiece>& s) {
        s.Base<engine::Behaviour>();
        s.Field("canvas", &FollowPiece::canvas);
    }

private:
    engine::Vector2 offset_{0.0f};
};

/// Counts the trigger entries its object hears.
class EntryCount : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    int entered = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++entered; }
    static void Describe(engine::Schema<EntryCount>& s) { s.Base<engine::Behaviour>(); }
};

struct CanvasCase {
    const char* name;
    const char* canvas;  // the Canvas component's fields
    engine::Vector3 cameraAt;
    float cameraSize;  // orthographic half height, world units
    float canvasScale;
};

class CanvasDragPointer : public ::testing::TestWithParam<CanvasCase> {
protected:
    void SetUp() override {
        const CanvasCase& c = GetParam();
        engine::RegisterComponent<FollowPiece>("Test.CanvasFollowPiece");
        engine::RegisterComponent<EntryCount>("Test.CanvasEntryCount");
        engine::RegisterUiTypes();  // the plain harness has no interface
        h.camera()->transform()->SetPosition(c.cameraAt);
        h.camera()->orthographicSize = c.cameraSize;
        const std::string scale = std::to_string(c.canvasScale);
        const std::string prefab =
            R"({"name": "Kit", "children": [{"name": "Canvas", "transform": {"scale": [)" + scale + ", " + scale +
            R"(, 1]}, "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, )" + c.canvas +
            R"(, {"type": "GraphicRaycaster"}],
      "children": [{"name": "Piece", "transform": {"rotation": [0, 0, 20]}, "components": [
        {"type": "RectTransform", "anchoredPosition": [120, -200], "sizeDelta": [200, 200]},
        {"type": "Image", "sprite": "white"}, {"type": "BoxCollider2D", "size": [200, 200]},
        {"type": "Test.CanvasFollowPiece", "canvas": {"ref": "Canvas"}}]},
        {"name": "Spot", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 300], "sizeDelta": [100, 100]},
        {"type": "BoxCollider2D", "size": [100, 100], "isTrigger": true}, {"type": "Test.CanvasEntryCount"}]}]}]})";
        ASSERT_NE(h.LoadJson(prefab, "canvasfollow.json"), nullptr);
        canvas = h.Find("Canvas")->GetComponent<engine::Canvas>();
        if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) canvas->worldCamera = h.camera();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        h.Step(2);
        piece = h.Find("Piece");
    }
    engine::Vector2 ScreenOf(const engine::GameObject* object) const {
        const engine::Camera* cam = canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : h.camera();
        return engine::RectTransformUtility::WorldToScreenPoint(cam, object->transform()->position());
    }
    engine::Vector3 World(engine::Vector2 screen) const {
        const engine::Vector3 w = h.camera()->ScreenToWorldPoint(engine::Vector3(screen, 10.0f));
        return {w.x, w.y, 0.0f};
    }
    /// The element's drawn corners against its collider's shape: each corner just inside is in it,
    /// just outside is not (world units).
    void ExpectColliderOnRect(const engine::GameObject* object) const {
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const auto* collider = object->GetComponent<engine::Collider2D>();
        const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        for (const engine::Vector3& corner : corners) {
            const engine::Vector3 in = corner + (middle - corner) * 0.05f, out = corner + (corner - middle) * 0.05f;
            EXPECT_TRUE(collider->OverlapPoint(engine::Vector2(in))) << object->name << " corner " << corner.x << "," << corner.y;
            EXPECT_FALSE(collider->OverlapPoint(engine::Vector2(out))) << object->name << " corner " << corner.x << "," << corner.y;
        }
    }
    harness::Harness h;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* piece = nullptr;
};

TEST_P(CanvasDragPointer, ACarriedPieceStaysUnderTheFinger) {
    const engine::Vector2 start = ScreenOf(piece);
    const engine::Vector2 grip = start + engine::Vector2(30.0f, -20.0f);
    const engine::Vector2 moved = grip + engine::Vector2(-260.0f, 410.0f);
    ASSERT_TRUE(h.touchDown(0, World(grip)));
    h.Step();
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(h.touchMove(0, World(grip + (moved - grip) * (static_cast<float>(k) / 8.0f))));
        h.Step();
    }
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
    const engine::Vector2 end = ScreenOf(piece);
    EXPECT_NEAR(end.x - start.x, moved.x - grip.x, 1.0f);
    EXPECT_NEAR(end.y - start.y, moved.y - grip.y, 1.0f);
}

TEST_P(CanvasDragPointer, AnElementsColliderLiesWhereItIsDrawnAndMeetsATriggerThere) {
    ExpectColliderOnRect(piece);
    ExpectColliderOnRect(h.Find("Spot"));
    EXPECT_EQ(h.Find("Spot")->GetComponent<EntryCount>()->entered, 0);
    // Carried onto the spot through its anchored position, its collider follows at the next step.
    piece->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(-300, 300));
    h.Step(2);
    ExpectColliderOnRect(piece);
    EXPECT_EQ(h.Find("Spot")->GetComponent<EntryCount>()->entered, 1);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasModes, CanvasDragPointer,
    ::testing::Values(
        CanvasCase{"Overlay", R"({"type": "Canvas", "renderMode": "ScreenSpaceOverlay"})", {0, 0, -10}, 11.0f, 1.0f},
        CanvasCase{"CameraCanvas", R"({"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5})",
                   {0, 0, -10}, 11.0f, 1.0f},
        CanvasCase{"CameraCanvasMovedAndZoomed", R"({"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5})",
                   {3, -2, -10}, 7.0f, 1.0f},
        CanvasCase{"WorldCanvas", R"({"type": "Canvas", "renderMode": "WorldSpace"})", {1, 1, -10}, 11.0f, 0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
