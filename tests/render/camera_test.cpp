// Camera conversions between world, viewport and screen points, and camera lookup.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// Checks camera conversions first against numbers worked out by hand, then as general properties
// over a table of views, and finally checks how cameras are looked up. The z of a screen or
// viewport point is the distance in front of the camera in world units, so with the camera at z
// -10 a depth of 10 lies on the plane z = 0. Screen size is shared state that the fixture resets
// around each test, and a camera's aspect follows it even when it changes after the camera is
// made.
constexpr float kTol = 1e-3f;  // world units or pixels

// Each point is evaluated once, into a local, and compared axis by axis so that a failure names
// the axis. The do/while makes it a single statement. Commas inside bare braces would split an
// argument, so braced points must stand inside a call's parentheses.
#define EXPECT_VEC3_NEAR(a, b, tol)          \
    do {                                     \
        const Vector3 va_ = (a), vb_ = (b);  \
        EXPECT_NEAR(va_.x, vb_.x, tol);      \
        EXPECT_NEAR(va_.y, vb_.y, tol);      \
        EXPECT_NEAR(va_.z, vb_.z, tol);      \
    } while (0)

class CameraTest : public ::testing::Test {
protected:
    // The hand-worked numbers rely on the size that a reset gives, 1080 x 1920.
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }

    // The default tag keeps a camera out of Camera::main(), so lookup tests must pass the main tag
    // explicitly.
    Camera* MakeCamera(Vector3 position = {0, 0, -10}, float zDegrees = 0, const std::string& tag = "Untagged") {
        auto* go = GameObject::Create("Camera");
        go->tag = tag;
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(math::AngleZ(zDegrees));
        return go->AddComponent<Camera>();
    }

    Engine engine;
};

// ---- concrete numbers ----

TEST_F(CameraTest, PortraitPhoneScreenCornersAreTheViewEdges) {
    Camera* cam = MakeCamera();  // size 5, 1080 x 1920: half width 5 * 1080 / 1920 = 2.8125
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({0, 0, 10}), Vector3(-2.8125f, -5, 0), kTol);
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({1080, 1920, 10}), Vector3(2.8125f, 5, 0), kTol);
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({540, 960, 10}), Vector3(0, 0, 0), kTol);
    // Origin is bottom-left: a point above the camera lands in the upper half of the screen.
    EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({0, 2.5f, 0}), Vector3(540, 1440, 10), kTol);
    EXPECT_EQ(cam->pixelWidth(), 1080);
    EXPECT_EQ(cam->pixelHeight(), 1920);
}

TEST_F(CameraTest, TallPhoneFittedToTwentyTwoUnitsHasItsBottomEdgeAtMinusEleven) {
    Screen::SetResolution(1080, 2340);
    Camera* cam = MakeCamera({0, 0, -10});
    cam->orthographicSize = 11;
    EXPECT_NEAR(cam->aspect(), 1080.0f / 2340.0f, 1e-6f);
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({540, 0, 10}), Vector3(0, -11, 0), kTol);
    // The middle of the right edge, so x is half the view width: 11 * 1080 / 2340 is about 5.08.
    const Vector3 right = cam->ScreenToWorldPoint({1080, 1170, 10});
    EXPECT_NEAR(2 * right.x, 22.0f * 1080.0f / 2340.0f, kTol);  // view width about 10.15
}

TEST_F(CameraTest, CameraTurnedAboutZMapsScreenRightToItsOwnRight) {
    Camera* cam = MakeCamera({10, 20, -10}, 90);  // its right is world +y
    // Half the view width now runs along y: 20 + 2.8125 = 22.8125.
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({1080, 960, 10}), Vector3(10, 22.8125f, 0), kTol);
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({540, 1920, 10}), Vector3(5, 20, 0), kTol);  // its up is world -x
    EXPECT_VEC3_NEAR(cam->WorldToScreenPoint({10, 22.8125f, 0}), Vector3(1080, 960, 10), kTol);
}

TEST_F(CameraTest, ViewportRectSetsPixelRectAndAspect) {
    Camera* cam = MakeCamera({0, 0, -10});
    // Fractions of the screen: x 0.5 * 1080 = 540, y 0.25 * 1920 = 480, width 540 and height 960.
    // The aspect equals the full screen's, so the view corners stay at 2.8125 and 5.
    cam->rect = {0.5f, 0.25f, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), (Rect{540, 480, 540, 960}));
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
    // The rect's bottom-left pixel is the view's bottom-left corner.
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({540, 480, 10}), Vector3(-2.8125f, -5, 0), kTol);
    // Relative to the camera's own rect: (810 - 540) / 540 and (960 - 480) / 960 are both 0.5.
    // Depth passes through unchanged.
    EXPECT_VEC3_NEAR(cam->ScreenToViewportPoint({810, 960, 3}), Vector3(0.5f, 0.5f, 3), 1e-5f);

    // The right side would reach pixel 1350, so the width is cut from 540 to 270; the bottom would
    // start at -960, so half of the height of 1920 is lost.
    cam->rect = {0.75f, -0.5f, 0.5f, 1.0f};  // clipped to the screen
    EXPECT_EQ(cam->pixelRect(), (Rect{810, 0, 270, 960}));
}

TEST_F(CameraTest, AspectFollowsThePixelRectUntilSetAndAfterReset) {
    Camera* cam = MakeCamera();
    cam->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Half width is 5 * 2 = 10, and it is stretched over the unchanged 1080 pixels.
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({1080, 960, 10}), Vector3(10, 0, 0), kTol);
    Screen::SetResolution(1536, 2048);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // Back to the current screen, 1536 / 2048 = 0.75, not the size in force when the aspect was
    // set.
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
}

TEST_F(CameraTest, TargetTextureSizeReplacesTheScreenOnlyWhileATargetIsSet) {
    Camera* cam = MakeCamera();
    EXPECT_EQ(cam->pixelWidth(), 1080);  // no target yet
    cam->targetTexture = RenderTexture::Create(512, 256);
    EXPECT_EQ(cam->pixelWidth(), 512);
    EXPECT_EQ(cam->pixelHeight(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The target's top right pixel: half height 5 times aspect 2 gives x = 10.
    EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint({512, 256, 10}), Vector3(10, 5, 0), kTol);
}

TEST_F(CameraTest, DegenerateViewsGiveFiniteNumbers) {
    Camera* cam = MakeCamera();
    // An empty rect and a zero size would both lead to division by zero. Only finite results are
    // required, not particular values.
    cam->rect = {0, 0, 0, 0};
    cam->orthographicSize = 0;
    const Vector3 v = cam->WorldToViewportPoint({1, 1, 0});
    const Vector3 s = cam->ScreenToWorldPoint({10, 10, 10});
    for (float f : {v.x, v.y, v.z, s.x, s.y, s.z}) EXPECT_TRUE(std::isfinite(f));
}

TEST_F(CameraTest, PerspectiveRaysLeaveTheNearPlaneThroughThePoint) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->orthographic = false;
    const Ray centre = cam->ScreenPointToRay(Vector2(540, 960));
    EXPECT_VEC3_NEAR(centre.origin, Vector3(0, 0, -10 + cam->nearClipPlane), kTol);
    EXPECT_VEC3_NEAR(centre.direction, Vector3(0, 0, 1), 1e-5f);
    // The top edge is half the field of view above forward.
    const Ray top = cam->ScreenPointToRay(Vector2(540, 1920));
    // The angle above forward is half the vertical field of view, so this relies on the camera's
    // default of 60 degrees.
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * math::Rad2Deg, 30.0f, 1e-3f);
    EXPECT_NEAR(glm::length(top.direction), 1.0f, 1e-5f);
}

TEST_F(CameraTest, OrthographicRayStartsOnTheNearPlaneUnderThePointer) {
    // Turning about z moves the screen corners but leaves the viewing direction at +z.
    Camera* cam = MakeCamera({3, 4, -10}, 30);
    const Ray ray = cam->ScreenPointToRay(Vector3(1080, 1920, 99));  // z is ignored
    EXPECT_VEC3_NEAR(ray.origin, cam->ScreenToWorldPoint({1080, 1920, cam->nearClipPlane}), kTol);
    EXPECT_VEC3_NEAR(ray.direction, Vector3(0, 0, 1), 1e-5f);
    // The ray already starts nearClipPlane in front of the camera, so that much is taken off to
    // reach depth 10.
    EXPECT_VEC3_NEAR(ray.GetPoint(10 - cam->nearClipPlane), cam->ScreenToWorldPoint({1080, 1920, 10}), kTol);
}

// ---- one table of configurations, the same checks on each ----

struct ViewCase {
    const char* name;
    int screenW, screenH;
    // In fractions of the screen, not pixels.
    Rect rect;
    bool orthographic;
    float size;  // orthographic size or vertical field of view in degrees
    Vector3 position;
    float zDegrees;
};

// GoogleTest finds this by overload and prints the case name in failures instead of the raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class CameraViewTest : public CameraTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // Builds the camera for the current table row; the row's size goes to the field that its
    // projection uses.
    Camera* MakeView() {
        const ViewCase& c = GetParam();
        Screen::SetResolution(c.screenW, c.screenH);
        Camera* cam = MakeCamera(c.position, c.zDegrees);
        cam->rect = c.rect;
        cam->orthographic = c.orthographic;
        if (c.orthographic) cam->orthographicSize = c.size;
        else cam->fieldOfView = c.size;
        return cam;
    }
};

TEST_P(CameraViewTest, WorldScreenRoundTrips) {
    Camera* cam = MakeView();
    const Vector3 p = GetParam().position;
    // Offsets are added in world axes, without the camera's turn. Each has a positive z, which
    // keeps the point in front of the camera, as the perspective divide needs.
    for (Vector3 offset : {Vector3(0, 0, 10), Vector3(1.5f, -2.25f, 10), Vector3(-4, 3, 25), Vector3(0.1f, 0.2f, 1)}) {
        const Vector3 world = p + offset;
        const Vector3 screen = cam->WorldToScreenPoint(world);
        EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint(screen), world, kTol);
        EXPECT_VEC3_NEAR(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, kTol);
    }
    // Some of these lie outside the smaller viewports: the side viewport starts at x = 1170.
    // Conversions must carry on past the rect without clamping.
    for (Vector3 screen : {Vector3(0, 0, 10), Vector3(123, 456, 10), Vector3(700, 50, 3)}) {
        // Looser than kTol because this compares pixels: world rounding errors are multiplied by
        // the pixels per unit.
        EXPECT_VEC3_NEAR(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen, 5e-3f);
        EXPECT_VEC3_NEAR(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(screen)), screen, 5e-3f);
    }
}

TEST_P(CameraViewTest, PixelRectCornersAreTheViewCorners) {
    const ViewCase& c = GetParam();
    Camera* cam = MakeView();
    const float px = c.rect.x * c.screenW, py = c.rect.y * c.screenH;
    const float pw = c.rect.width * c.screenW, ph = c.rect.height * c.screenH;
    const float depth = 10;
    // Orthographic half height is the same at every depth; in perspective it grows with depth, and
    // 60 degrees at depth 10 gives 10 * tan(30) = 5.77.
    const float hh = c.orthographic ? c.size : depth * std::tan(c.size * 0.5f * math::Deg2Rad);
    // Uses the rect's shape, not the screen's: 540 x 1536 pixels with half height 11 gives about
    // 3.87.
    const float hw = hh * pw / ph;
    const Quaternion q = math::AngleZ(c.zDegrees);
    const struct { Vector2 screen; Vector2 local; } corners[] = {
        {{px, py}, {-hw, -hh}}, {{px + pw, py}, {hw, -hh}}, {{px, py + ph}, {-hw, hh}}, {{px + pw, py + ph}, {hw, hh}}};
    for (const auto& k : corners) {
        // The turn is about z, so it swings the corner around the view axis and leaves its depth
        // alone.
        const Vector3 expected = c.position + q * Vector3(k.local, depth);
        EXPECT_VEC3_NEAR(cam->ScreenToWorldPoint(Vector3(k.screen, depth)), expected, kTol);
    }
}

TEST_P(CameraViewTest, MatricesAgreeWithTheViewportConversion) {
    Camera* cam = MakeView();
    const Matrix4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix();
    const Vector3 p = GetParam().position;
    for (Vector3 offset : {Vector3(0, 0, 10), Vector3(1.5f, -2.25f, 10), Vector3(-4, 3, 25)}) {
        const Vector3 world = p + offset;
        const Vector4 h = clip * Vector4(world, 1);
        // The divide by w matters for perspective rows; with an orthographic projection w is 1.
        const Vector3 ndc = Vector3(h) / h.w;
        const Vector3 viewport = cam->WorldToViewportPoint(world);
        // Clip space runs from -1 to 1 and the viewport from 0 to 1, so -1 maps to 0 and 1 to 1.
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
        // Camera space looks down its negative z axis, hence the sign. Viewport z is this
        // distance, not the normalised depth in ndc.z.
        EXPECT_NEAR(-(cam->worldToCameraMatrix() * Vector4(world, 1)).z, viewport.z, 1e-4f);
    }
}

TEST_P(CameraViewTest, RayThroughAScreenPointHitsItsWorldPoints) {
    Camera* cam = MakeView();
    const Vector2 s(300, 400);
    const Ray ray = cam->ScreenPointToRay(s);
    EXPECT_VEC3_NEAR(ray.origin, cam->ScreenToWorldPoint(Vector3(s, cam->nearClipPlane)), kTol);
    const Vector3 far = cam->ScreenToWorldPoint(Vector3(s, 20));
    const Vector3 along = far - ray.origin;
    // In perspective a slanted ray travels farther than the difference in depth, so the real
    // length is used. The check holds only if the direction has unit length.
    EXPECT_VEC3_NEAR(ray.GetPoint(glm::length(along)), far, kTol);
}

const ViewCase kViews[] = {
    {"PhonePortrait", 1080, 1920, {0, 0, 1, 1}, true, 5, {0, 0, -10}, 0},
    {"TabletAwayFromOrigin", 1536, 2048, {0, 0, 1, 1}, true, 9, {3, -2, -10}, 0},
    {"LandscapeTurned90", 1920, 1080, {0, 0, 1, 1}, true, 11, {-5, 7, -10}, 90},
    {"PhoneHalfViewportTurned30", 1080, 1920, {0.25f, 0.1f, 0.5f, 0.8f}, true, 11, {1, 2, -10}, 30},
    {"TabletPerspectiveTurned45", 1536, 2048, {0, 0, 1, 1}, false, 60, {0, 1, -10}, 45},
    {"LandscapePerspectiveSideViewport", 2340, 1080, {0.5f, 0, 0.5f, 1}, false, 40, {2, 0, -5}, -20},
};

// The row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Views, CameraViewTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// ---- lookup ----

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({0, 0, -10}, 0, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* a = MakeCamera({0, 0, -10}, 0, Camera::kMainCameraTag);
    Camera* b = MakeCamera({0, 0, -10}, 0, Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), a);
    // Re-enabling puts a behind b in enabling order; the hierarchy still decides.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);

    // The component itself stays enabled here; an inactive object is enough to rule its camera
    // out.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    Destroy(b->gameObject());
    // The destroyed object is looked for only after a step. With a inactive and b gone, nothing is
    // left to find.
    engine.Step(1.0f / 60);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TemplatesAndKeptObjectsFollowTheSceneRules) {
    Camera* kept = MakeCamera({0, 0, -10}, 0, Camera::kMainCameraTag);
    DontDestroyOnLoad(kept->gameObject());
    Camera* scene = MakeCamera({0, 0, -10}, 0, Camera::kMainCameraTag);
    // The kept camera was made first, so creation order alone would have chosen it.
    EXPECT_EQ(Camera::main(), scene);  // the kept scene comes last

    // The copy carries the main tag too, so it would be a candidate if detached objects counted.
    GameObject* copy = CloneDetached(scene->gameObject());
    ASSERT_NE(copy, nullptr);
    Destroy(scene->gameObject());
    engine.Step(1.0f / 60);
    EXPECT_EQ(Camera::main(), kept);  // the detached template never counts
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepth) {
    Camera* a = MakeCamera();
    Camera* b = MakeCamera();
    Camera* c = MakeCamera();
    Camera* d = MakeCamera();
    a->depth = 2;
    b->depth = -1;
    c->depth = 2;
    d->depth = 0;
    d->SetEnabled(false);
    // Lowest depth first. The tie at 2 keeps a before c, and d, whose depth 0 would put it second,
    // is left out because it is disabled.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

}  // namespace
