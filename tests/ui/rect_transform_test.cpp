// Rect transform layout under the canvas scaler, how the layout and the transform follow each
// other, and screen points in rectangles.
#include <cmath>

#include <fmt/format.h>

#include "UiFixture.h"
#include "engine/data/ObjectReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace uitest {
namespace {

// Lays out small canvases built in code or from JSON and compares element rectangles, positions
// and corners with worked-out pixel or world values. A ScreenCase feeds one screen size, match
// value and expected scale into the parameterised test, while the other tests share the plain
// fixture. Sizes and offsets are given in canvas units, and ScreenRect or Centre reads back where
// they landed, so an expected pixel is the canvas value times the scale factor. Several tests
// write one side, the transform or the layout, and read the other. A change of resolution, parent
// or canvas mode is followed by a Frame before positions are checked.
struct ScreenCase {
    int width, height;
    float match;
    float scale;  // expected canvas scale factor
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " match " << c.match; }

// WithParamInterface adds GetParam to a fixture that already has its own base. The alias that
// follows adds no behaviour; it gives the unparameterised tests a suite name of their own.
class ScaledLayoutTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};
using RectLayoutTest = UiTest;

TEST_P(ScaledLayoutTest, ElementsLandWhereTheirAnchorsSay) {
    const ScreenCase sc = GetParam();
    Screen::SetResolution(sc.width, sc.height);
    Canvas* canvas = MakeCanvas("Canvas", sc.match);
    Transform* root = canvas->transform();
    RectTransform* full = MakeRect(root, "Full", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* margins = MakeRect(root, "Margins", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // With anchors on the parent's corners, the offsets are distances from those corners. A
    // minimum of (100, 200) and a maximum of (-100, -200) take 200 units off the width and 400 off
    // the height.
    margins->SetOffsetMin({100, 200});
    margins->SetOffsetMax({-100, -200});
    RectTransform* topLeft = MakeRect(root, "TopLeft", {0, 1}, {0, 1}, {50, -60}, {200, 100}, {0, 1});
    RectTransform* centre = MakeRect(root, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {400, 200});
    // The x anchors stretch, so the size is relative to the anchor span: -100 makes the element
    // 100 units narrower than the canvas. Pivot 0.5 splits that into 50 on both sides, which is
    // why the expected left edge is 50 * s.
    RectTransform* bottom = MakeRect(root, "Bottom", {0, 0}, {1, 0}, {0, 230}, {-100, 80}, {0.5f, 0});
    RectTransform* nested = MakeRect(centre->transform(), "Nested", {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1, 0});
    Frame();

    // Expected values are in pixels from the bottom-left. For 720 x 1280 with s = 2/3, TopLeft
    // starts at x = 33.3, and its bottom edge is at 1280 - 160 * 2/3 = 1173.3.
    const float s = sc.scale, W = static_cast<float>(sc.width), H = static_cast<float>(sc.height);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-3f);
    EXPECT_TRUE(RectNear(ScreenRect(*full), {0, 0, W, H}));
    EXPECT_TRUE(RectNear(ScreenRect(*margins), {100 * s, 200 * s, W - 200 * s, H - 400 * s}));
    EXPECT_TRUE(RectNear(ScreenRect(*topLeft), {50 * s, H - 60 * s - 100 * s, 200 * s, 100 * s}));
    EXPECT_TRUE(RectNear(ScreenRect(*centre), {W / 2 - 200 * s, H / 2 + 300 * s - 100 * s, 400 * s, 200 * s}));
    EXPECT_TRUE(RectNear(ScreenRect(*bottom), {50 * s, 230 * s, W - 100 * s, 80 * s}));
    // Pinned 10 units in from the centre box's bottom-right corner.
    const Rect c = ScreenRect(*centre);
    // The pivot is the bottom-right corner, so the left edge lies 10 units of inset plus 50 of
    // width from the parent's right edge, 60 in all.
    EXPECT_TRUE(RectNear(ScreenRect(*nested), {c.x + c.width - 60 * s, c.y + 10 * s, 50 * s, 50 * s}));
    // The canvas's own rectangle is the screen in canvas units.
    EXPECT_NEAR(canvas->rectTransform()->rect().width, W / s, 0.01f);
    EXPECT_NEAR(canvas->rectTransform()->rect().height, H / s, 0.01f);
}

// The 720 x 1280 screen has the reference's proportions, so both match values give 2/3. On the
// tablet the two ratios differ, 1536/1080 = 1.4222 and 2048/1920 = 1.0667, and match 0.5 gives
// their geometric mean, 1.2317, not the arithmetic 1.2444.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledLayoutTest,
                         ::testing::Values(ScreenCase{1080, 1920, 0.0f, 1.0f},  // the reference phone
                                           ScreenCase{720, 1280, 0.0f, 2.0f / 3.0f},
                                           ScreenCase{720, 1280, 1.0f, 2.0f / 3.0f},
                                           ScreenCase{1536, 2048, 0.0f, 1.422222f},  // tablet, width
                                           ScreenCase{1536, 2048, 1.0f, 1.066667f},  // tablet, height
                                           ScreenCase{1536, 2048, 0.5f, 1.231680f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and needs them unique. Multiplying the match by ten avoids a
                             // decimal point, so 0.5 gives 1536x2048_match5.
                             return fmt::format("{}x{}_match{}", info.param.width, info.param.height,
                                                static_cast<int>(info.param.match * 10));
                         });

// The scale comes straight from the given factor, not from the screen and reference sizes: offset
// 10 becomes pixel 20 and size 20 becomes 40.
TEST_F(RectLayoutTest, ConstantPixelSizeUsesTheGivenFactor) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    RectTransform* box = MakeRect(canvas->transform(), "Box", {0, 0}, {0, 0}, {10, 10}, {20, 20}, {0, 0});
    Frame();
    EXPECT_TRUE(RectNear(ScreenRect(*box), {20, 20, 40, 40}));
}

TEST_F(RectLayoutTest, AScreenResizeKeepsAnchoredOffsets) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner = MakeRect(canvas->transform(), "Corner", {1, 1}, {1, 1}, {-20, -30}, {100, 100}, {1, 1});
    Frame();
    // Both pivot and anchor are the top-right corner, so the left edge is 1080 - 20 - 100 and the
    // bottom edge is 1920 - 30 - 100.
    EXPECT_TRUE(RectNear(ScreenRect(*corner), {1080 - 120, 1920 - 130, 100, 100}));
    Screen::SetResolution(2160, 3840);  // twice the reference: everything doubles
    Frame();
    EXPECT_FLOAT_EQ(corner->anchoredPosition().x, -20.0f);
    EXPECT_TRUE(RectNear(ScreenRect(*corner), {2160 - 240, 3840 - 260, 200, 200}));
}

// No frame runs between the writes and the reads, so transform and layout must agree at once in
// both directions. The anchor is the canvas's bottom-left corner, (-540, -960) in local space, so
// local (-240, -560) reads back as (300, 400).
TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect(canvas->transform(), "Box", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    Frame();
    // The canvas's local space has its origin at the screen centre (pivot 0.5).
    box->transform()->SetLocalPosition({-540 + 300, -960 + 400, 0});
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(box->anchoredPosition().y, 400.0f);
    box->SetAnchoredPosition({10, 20});
    EXPECT_NEAR(box->transform()->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(box->transform()->position().y, 20.0f, 1e-3f);
}

// The position is set while the object has a plain transform. Gaining the rect transform must not
// move it: the anchored position is derived from where it stands, 700 - 540 = 160 from the canvas
// centre.
TEST_F(RectLayoutTest, ANewRectTransformAdoptsWhereItsTransformStands) {
    Canvas* canvas = MakeCanvas();
    Frame();
    GameObject* go = GameObject::Create("Placed", canvas->transform());
    go->transform()->SetPosition({700, 300, 0});
    Image* image = go->AddComponent<Image>();  // brings a rect transform along
    Frame();
    RectTransform* rt = image->rectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_NEAR(Centre(*rt).x, 700.0f, 1e-3f);
    EXPECT_NEAR(Centre(*rt).y, 300.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().x, 700.0f - 540.0f, 1e-3f);
}

TEST_F(RectLayoutTest, ReparentingKeepsEitherTheWorldPlaceOrTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* left = MakeRect(canvas->transform(), "Left", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    RectTransform* right = MakeRect(canvas->transform(), "Right", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* a = MakeRect(left->transform(), "A", {0, 0}, {0, 0}, {100, 100}, {10, 10});
    RectTransform* b = MakeRect(left->transform(), "B", {0, 0}, {0, 0}, {100, 100}, {10, 10});
    Frame();
    // The second argument picks what survives. With true, A stays at pixel 100 and its offset is
    // recomputed against Right's corner at 540, giving -440. With false, B keeps offset 100 and
    // moves to pixel 640.
    a->transform()->SetParent(right->transform(), true);
    b->transform()->SetParent(right->transform(), false);
    Frame();
    EXPECT_NEAR(Centre(*a).x, 100.0f, 1e-3f);          // stayed on screen
    EXPECT_NEAR(a->anchoredPosition().x, -440.0f, 1e-3f);  // now measured from the right half's corner
    EXPECT_NEAR(Centre(*b).x, 540.0f + 100.0f, 1e-3f);  // kept its offset from the new corner
    EXPECT_NEAR(b->anchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(RectLayoutTest, CopiesKeepTheirLayoutUnlessPlacedExplicitly) {
    Canvas* canvas = MakeCanvas();
    RectTransform* area = MakeRect(canvas->transform(), "Area", {0, 0}, {0, 0}, {500, 500}, {400, 400}, {0, 0});
    RectTransform* item = MakeRect(canvas->transform(), "Item", {0, 0}, {0, 0}, {30, 40}, {10, 10});
    Frame();
    // The parent's corner is at 500. The copy without a position keeps the item's offset of 30 and
    // lands at 530, while the copy with a world position stays at 700 and has its offset derived
    // as 200.
    GameObject* kept = Instantiate(item->gameObject(), area->transform());
    GameObject* placed = Instantiate(item->gameObject(), Vector3(700, 800, 0), Quaternion(1, 0, 0, 0), area->transform());
    Frame();
    auto* keptRt = kept->GetComponent<RectTransform>();
    auto* placedRt = placed->GetComponent<RectTransform>();
    EXPECT_NEAR(keptRt->anchoredPosition().x, 30.0f, 1e-3f);
    EXPECT_NEAR(Centre(*keptRt).x, 530.0f, 1e-3f);
    EXPECT_NEAR(Centre(*placedRt).x, 700.0f, 1e-3f);
    EXPECT_NEAR(Centre(*placedRt).y, 800.0f, 1e-3f);
    EXPECT_NEAR(placedRt->anchoredPosition().x, 200.0f, 1e-3f);
}

TEST_F(RectLayoutTest, ScreenPointsMapIntoRectangles) {
    Canvas* canvas = MakeCanvas();
    // The pivot is the box's middle, so at scale 2 it covers x from 100 to 300 and y from 250 to
    // 350. That puts 299 just inside and 301 just outside, and turns the point (250, 310) into
    // local (25, 5).
    RectTransform* box = MakeRect(canvas->transform(), "Box", {0, 0}, {0, 0}, {200, 300}, {100, 50});
    box->transform()->SetLocalScale({2, 2, 1});
    Frame();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {250, 310}, nullptr, local));
    EXPECT_NEAR(local.x, 25.0f, 1e-3f);  // 50 px right of the pivot at scale 2
    EXPECT_NEAR(local.y, 5.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {299, 300}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {301, 300}, nullptr));
}

TEST_F(RectLayoutTest, ACameraCanvasFillsItsCameraView) {
    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5.0f;
    camGo->transform()->SetPosition({3, 4, -10});
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10.0f;
    // The pivot lands on pixel (980, 1820). The view is 10 world units high over 1920 pixels, so
    // this is about (5.292, 8.479) in the world.
    RectTransform* box = MakeRect(canvas->transform(), "Box", {1, 1}, {1, 1}, {-100, -100}, {200, 200});
    Frame();

    Vector3 corners[4];
    canvas->rectTransform()->GetWorldCorners(corners);
    // The orthographic size is half the view height, so the half width is 5 * 1080/1920 = 2.8125.
    // Around the camera at (3, 4), the canvas runs from y = -1 to 9, at z = -10 + 10 = 0. Corner 0
    // is the bottom-left and corner 2 the top-right.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    EXPECT_NEAR(corners[0].x, 3 - halfWidth, 1e-3f);
    EXPECT_NEAR(corners[0].y, -1.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 9.0f, 1e-3f);
    EXPECT_NEAR(corners[0].z, 0.0f, 1e-3f);
    // The element's world pose (what a 2D collider on it follows) matches its screen place.
    const Vector3 expected = cam->ScreenToWorldPoint({1080 - 100, 1920 - 100, 10});
    EXPECT_NEAR(box->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(box->transform()->position().y, expected.y, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {1080 - 50, 1920 - 100}, cam, local));
    EXPECT_NEAR(local.x, 50.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-2f);

    // Switching to world space keeps the canvas where it was.
    canvas->renderMode = RenderMode::WorldSpace;
    // A canvas still tied to the camera would follow this move. The unchanged left corner shows
    // that the last pose was kept.
    camGo->transform()->SetPosition({100, 100, -10});
    Frame();
    canvas->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 3 - halfWidth, 1e-3f);
}

TEST_F(RectLayoutTest, PreserveAspectFitsTheSpriteInsideOnThePivotSide) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas->transform(), "Wide", {0, 0}, {400, 400});
    // The 2:1 size is what matters here, not the pixels. In a 400 x 400 rectangle it fits as 400 x
    // 200, centred for pivot 0.5 and along the bottom edge for pivot (0, 0). The drawn rectangle
    // is measured from the pivot.
    image->SetSprite(Sprite::Create(gl::Texture::FromImage(gl::Image(200, 100)), gl::RectInt{0, 0, 200, 100}));
    EXPECT_TRUE(RectNear(image->drawnRect(), {-200, -200, 400, 400}));
    image->preserveAspect = true;
    EXPECT_TRUE(RectNear(image->drawnRect(), {-200, -100, 400, 200}));
    image->rectTransform()->SetPivot({0, 0});
    EXPECT_TRUE(RectNear(image->drawnRect(), {0, 0, 400, 200}));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().width, 200.0f);
    EXPECT_EQ(image->rectTransform()->rect().height, 100.0f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Data that gives anchors but no anchored position puts the element on its anchor, as a new
// element made in code would be.
TEST_F(RectLayoutTest, DataWithoutAnAnchoredPositionSitsOnItsAnchor) {
    // The JSON is parsed into a template and a copy is laid out. TopLeft has its anchor and pivot
    // on the same corner, so a missing anchored position read as zero puts its 100-unit square
    // flush in that corner, with its centre at (50, 1870).
    GameObject* root = ObjectReader::ParsePrefab(R"({"name": "Canvas",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                      "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
      "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "TopLeft", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 100]}]}]}]})",
                                                 "corner");
    ASSERT_NE(root, nullptr);
    GameObject* canvas = Instantiate(root);
    Frame();
    auto* rt = canvas->transform()->Find("Panel/TopLeft")->gameObject()->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Centre(*rt).x, 50.0f, 1e-3f);
    EXPECT_NEAR(Centre(*rt).y, 1920.0f - 50.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest
