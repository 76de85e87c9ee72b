/*
 * Runs a harness on a live engine with levels written as JSON and checks its gestures, clock,
 * waits and recordings. Taps, drags and the other pointer gestures step the engine themselves,
 * while a probe component in the level samples the primary pointer in each frame, and the tests
 * compare those world points with the objects' positions. One level is plain; a second is laid out
 * with covers, masks and canvases so that its objects are seen or hidden for known reasons.
 * Refused gestures show in the harness's error list and in a frame count that has not moved. The
 * test components must be registered before a level is loaded, because the JSON names them by
 * string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ads/AdsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/data/SceneEvent.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "tools/harness/Harness.h"
#include "tools/harness/TapConditions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using harness::Harness;
using harness::HarnessConfig;
using harness::PointerDevice;
using harness::Target;

// This is less than a tenth of a pixel, so the comparisons hold only while pointer positions keep
// their fractions of a pixel. Rounding x = -3 to a whole pixel would already shift it by about
// 0.002 units.
constexpr float kNear = 1e-3f;  // world units; a pixel is about 0.011 units on the default screen

// ---- test components ----

/// Records what the primary pointer does each frame, in world points through the main camera.
class PointerProbe : public engine::Behaviour {
public:
    // One frame of the pointer. A press frame is both down and held, and a release frame is up but
    // no longer held. The held counts in the tests below rest on this.
    struct Sample {
        Vector3 world;
        bool down, held, up, isTouch;
    };
    // Grows over all gestures of a test in frame order. A test that wants to count a second
    // gesture on its own clears it first.
    std::vector<Sample> samples;

    static void Describe(engine::Schema<PointerProbe>& s) { s.Base<engine::Behaviour>(); }

    // The pointer to member picks which flag to filter by, so one loop serves presses, held frames
    // and releases. Order is kept, so entry k of held() is the k-th held frame.
    std::vector<Vector3> Where(bool Sample::*flag) const {
        std::vector<Vector3> out;
        for (const auto& s : samples)
            if (s.*flag) out.push_back(s.world);
        return out;
    }
    std::vector<Vector3> presses() const { return Where(&Sample::down); }
    std::vector<Vector3> held() const { return Where(&Sample::held); }
    std::vector<Vector3> releases() const { return Where(&Sample::up); }

protected:
    void Update() override {
        const engine::PointerState p = engine::Input::PrimaryPointer();
        // Frames without pointer activity are left out. An untouched level thus leaves samples
        // empty, and an index into held() counts frames of the gesture and not frames since the
        // start.
        if (!p.down && !p.held && !p.up) return;
        const engine::Camera* cam = engine::Camera::main();
        // ScreenToWorldPoint needs the distance from the camera. With the camera at z = -10 the
        // depth is 10, which puts the result on the plane where the level's objects lie.
        const float depth = -cam->transform()->position().z;  // the z = 0 plane
        const Vector3 world = cam->ScreenToWorldPoint(Vector3(p.position, depth));
        samples.push_back({world, p.down, p.held, p.up, p.isTouch});
    }
};

/// Rings a chime through its object's audio source and raises onRing.
class Bell : public engine::Behaviour {
public:
    engine::SceneEvent onRing;
    // Built in memory from 4800 constant mono samples, so the sound tests need no audio file. The
    // clip's name, "chime", is what the recording is looked up by.
    std::shared_ptr<engine::AudioClip> chime =
        engine::AudioClip::Create("chime", std::vector<float>(4800, 0.5f), 1, engine::Mixer::kRate);

    static void Describe(engine::Schema<Bell>& s) {
        s.Base<engine::Behaviour>();
        // The name given here is the key under which the level JSON wires the listener, and also
        // the field name that the scene event recording is expected to report.
        s.Field("onRing", &Bell::onRing);
    }

    // Plays the chime in one of two ways, then raises onRing in both. The component has to sit on
    // an object with an AudioSource, as the level's Bell does.
    void Ring(bool oneShot) {
        auto* source = GetComponent<engine::AudioSource>();
        if (oneShot) {
            source->PlayOneShot(chime);
        } else {
            // Play() takes no clip and uses the one set on the source, so the clip has to be
            // assigned first. PlayOneShot gets it as an argument and needs no such step.
            source->clip = chime;
            source->Play();
        }
        onRing.Invoke();
    }
};

// Called before each load of a level that uses these types. The strings must match the "type"
// entries in the JSON. It runs again for each test, so the same names are registered repeatedly
// within one process.
void RegisterTestTypes() {
    engine::RegisterComponent<PointerProbe>("Tests.PointerProbe");
    engine::RegisterComponent<Bell>("Tests.Bell");
}

// Shape sizes are in pixels, 100 to a unit: the 400x200 Glass is 4 x 2 units, like its collider.
// Mirror has no size of its own, is 1 x 1 unit and is scaled to 3 x 2. Dial's radius of 3.2 units
// leaves room for the arc test's 3-unit circle to start on the dial. Lamp draws nothing and has no
// collider, which the rub refusal needs, and it is also what the Bell's event switches off.
constexpr const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Probe", "components": [{"type": "Tests.PointerProbe"}]},
    {"name": "Shoe", "transform": {"position": [-3, -4, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60"}]},
    {"name": "Feet", "children": [{"name": "Foot1", "transform": {"position": [2.5, 6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60"}]}]},
    {"name": "Dial", "transform": {"position": [1, 2, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=320"}]},
    {"name": "Glass", "transform": {"position": [1, 1, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=400x200"},
                    {"type": "BoxCollider2D", "size": [4, 2]}]},
    {"name": "Mirror", "transform": {"position": [-4, 3, 0], "scale": [3, 2, 1]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect"}]},
    {"name": "Bell", "components": [
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "Tests.Bell",
       "onRing": [{"target": "Lamp", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
    {"name": "Lamp"}
  ]
})";

/// A harness with the fixture level loaded.
class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        ASSERT_NE(h.LoadJson(kLevel, "level.json"), nullptr);
        probe = h.Find("Probe")->GetComponent<PointerProbe>();
        ASSERT_NE(probe, nullptr);
        // One frame is run before the test body, so the tests take their frame counts relative to
        // h.frame() and do not assume that it starts at zero.
        h.Step();
        // The streamed message is evaluated only when the assertion fails, so front() is called
        // only on a list that has an entry.
        ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    }
    // Reads the position at the moment of the call. Where an object moves during a gesture, the
    // old place has to be taken before it. The name must exist, as the result of Find is used
    // directly.
    Vector3 At(const char* name) { return h.Find(name)->transform()->position(); }

    Harness h;
    // Points at a component inside the level that h holds, so it is good for as long as that level
    // stays loaded. It is not owned here.
    PointerProbe* probe = nullptr;
};

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = kNear) {
    // The distance covers all three axes, so a point off the z = 0 plane fails as well as one that
    // is off in x or y. A distance equal to the tolerance still passes.
    if (glm::distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not near (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// ---- set-up ----

struct SetupCase {
    const char* name;
    HarnessConfig config;
};

// GoogleTest finds this overload by the argument's type when it prints a parameter. Without it a
// failure would show the struct's raw bytes. The other case types below have one for the same
// reason.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class HarnessSetupTest : public ::testing::TestWithParam<SetupCase> {};

// Builds a harness from a configuration and reads the values back from the engine's own global
// state, not from the harness, since game code sees the screen and the camera through the former.
TEST_P(HarnessSetupTest, FixesScreenCameraAndSilentAudio) {
    const HarnessConfig& c = GetParam().config;
    Harness h(c);
    EXPECT_EQ(engine::Screen::width(), c.screenWidth);
    EXPECT_EQ(engine::Screen::height(), c.screenHeight);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), c.dpi);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The camera that game code finds as the main one has to be the harness's own, because
    // gestures turn world points into pixels through it.
    EXPECT_EQ(cam, h.camera());
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -10.0f);
    // The view is orthographicSize * 2 units tall, centred on the origin.
    const Vector3 centre = cam->WorldToScreenPoint(Vector3(0, 0, 0));
    // On the default screen of 1080 x 1920 pixels with a view 22 units tall, the origin lands at
    // (540, 960) and y = 11 at the top edge, 1920. A wrong view size would leave the centre right
    // and only move this point.
    const Vector3 top = cam->WorldToScreenPoint(Vector3(0, c.orthographicSize, 0));
    EXPECT_NEAR(centre.x, c.screenWidth / 2.0f, 1e-2);
    EXPECT_NEAR(centre.y, c.screenHeight / 2.0f, 1e-2);
    EXPECT_NEAR(top.y, static_cast<float>(c.screenHeight), 1e-2);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().backend(), engine::AudioBackend::Null);
    EXPECT_TRUE(h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Configs, HarnessSetupTest,
                         ::testing::Values(SetupCase{"PhoneByDefault", {}},
                                           SetupCase{"Custom", {720, 1280, 160.0f, 5.0f, 1.0f / 30.0f, {}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HarnessSetup, DefaultScreenIsAPhone) {
    Harness h;
    // The default screen's 1080 x 1920 pixels have a diagonal of about 2203 pixels, so the default
    // dpi has to stay above 315 for this to hold.
    EXPECT_LT(engine::Screen::diagonalInches(), 7.0f);
}

// ---- loading and finding ----

TEST_F(HarnessTest, FindsObjectsByPathOrName) {
    // A query may be a path below the level, a bare name at some depth, or a path that begins with
    // the level's own name. The camera is found too, though it is no part of the level's JSON. A
    // path whose first part exists and whose last does not gives null, not the parent.
    struct Case {
        const char* query;
        const char* expected;  // null: not found
    } cases[] = {
        {"Feet/Foot1", "Foot1"}, {"Foot1", "Foot1"},   {"Level/Feet/Foot1", "Foot1"}, {"Level", "Level"},
        {"Main Camera", "Main Camera"},                {"Feet/Nope", nullptr},        {"Nope", nullptr},
    };
    for (const auto& c : cases) {
        engine::GameObject* go = h.Find(c.query);
        if (!c.expected) {
            EXPECT_EQ(go, nullptr) << c.query;
        } else {
            ASSERT_NE(go, nullptr) << c.query;
            EXPECT_EQ(go->name, c.expected) << c.query;
        }
    }
    // Compares the objects themselves, since an equal name alone could belong to a different
    // object.
    EXPECT_EQ(h.Find("Foot1"), h.level()->transform()->Find("Feet/Foot1")->gameObject());
    // Two of the lookups above found nothing, so this also fixes that a failed Find gives null
    // without logging an error.
    EXPECT_TRUE(h.errors().empty());
}

TEST(HarnessLoad, LoadsAPrefabByResourcePath) {
    // A scratch assets folder; the environment variable would win over the harness's root.
    std::optional<std::string> savedEnv;
    // The value is copied into a string at once, because the pointer from getenv need not stay
    // good after the environment is changed on the next line.
    if (const char* env = std::getenv("TRICKSET_ASSETS_DIR")) savedEnv = env;
    unsetenv("TRICKSET_ASSETS_DIR");
    // The process id keeps test processes that run at the same time from sharing, and then
    // deleting, one folder.
    const auto root = std::filesystem::temp_directory_path() / ("trickset-harness-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Level3.json") << R"({"name": "Level3", "children": [{"name": "Bulb"}]})";
    {
        HarnessConfig config;
        config.assetsRoot = root;
        Harness h(config);
        engine::GameObject* level = h.Load("Prefabs/Level3");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(h.level(), level);
        EXPECT_TRUE(level->activeInHierarchy());
        EXPECT_NE(h.Find("Bulb"), nullptr);

        EXPECT_EQ(h.Load("Prefabs/Nope"), nullptr);
        EXPECT_EQ(h.LoadJson("{\"name\": ", "broken.json"), nullptr);
        // Neither a missing prefab nor broken JSON replaces the current level: after two failed
        // loads the harness still holds the one loaded first.
        EXPECT_EQ(h.level(), level);
        // The missing settings file, the missing prefab and the broken text.
        EXPECT_EQ(h.errors().size(), 3u);
    }
    // The harness lived in the block above and is gone by now, so the engine no longer has the
    // folder in use when it is deleted.
    std::filesystem::remove_all(root);
    // The variable is written back only if it was set before. Setting it to an empty string
    // instead would leave a different environment for later tests.
    if (savedEnv) setenv("TRICKSET_ASSETS_DIR", savedEnv->c_str(), 1);
}

// ---- the clock ----

TEST_F(HarnessTest, ClockStepsWholeFrames) {
    const int start = h.frame();
    h.Step(3);
    EXPECT_EQ(h.frame(), start + 3);
    // One second is 60 frames at the default rate, so with the three steps above the count stands
    // at start + 63.
    h.Advance(1.0f);
    EXPECT_EQ(h.frame(), start + 63);

    const int until = h.frame() + 10;
    // The condition is tested between frames, so the wait ends exactly on the frame where it first
    // holds and does not use up the second it was given.
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.frame() >= until; }, 1.0f));
    EXPECT_EQ(h.frame(), until);
    const int before = h.frame();
    // A condition that never holds uses the whole time: half a second is 30 frames, and the result
    // is false.
    EXPECT_FALSE(h.AdvanceUntil([] { return false; }, 0.5f));
    EXPECT_EQ(h.frame(), before + 30);
}

// ---- named waits ----

/// Waits a second in a routine of its own.
class Waiter : public engine::Behaviour {
public:
    // The routine is started on the component, which ties it to the level the component is in.
    // That is what makes the harness count it when it asks whether the level is idle.
    void Begin() { StartCoroutine(Wait()); }
    // Static, so the coroutine holds no pointer to the component. It needs nothing from it but the
    // wait.
    static engine::Routine Wait() { co_await engine::WaitForSeconds(1.0f); }
};

// The level settles once its last tween and its last routine have ended, and not before.
TEST_F(HarnessTest, IdleWaitsForTheLevelsTweensAndRoutines) {
    EXPECT_TRUE(h.LevelIdle());
    engine::GameObject* goal = h.Find("Shoe");
    ASSERT_NE(goal, nullptr);
    // Half a second of tween against one second of routine: if only tweens were counted, the wait
    // below would end after about 30 frames and the time check would fail.
    engine::tweens::Move(goal->transform(), Vector3(1, 1, 0), 0.5f);
    auto* waiter = goal->AddComponent<Waiter>();
    waiter->Begin();
    h.Step();
    EXPECT_FALSE(h.LevelIdle());
    const int start = h.frame();
    ASSERT_TRUE(h.WaitUntilIdle(2.0f));
    // The routine began before the single step above, so a little under 60 frames are left when
    // counting starts. Two frames of tolerance take up that difference.
    EXPECT_NEAR((h.frame() - start) / 60.0f, 1.0f, 2.0f / 60.0f);  // the routine outlasts the tween
    // Something outside the level does not hold it.
    engine::GameObject* outside = engine::GameObject::Create("Outside");
    engine::tweens::Move(outside->transform(), Vector3(3, 0, 0), 5.0f);
    // The tween on the outside object still has five seconds to run here, yet the level counts as
    // idle, so idleness has to be judged by the owner of the tween.
    EXPECT_TRUE(h.LevelIdle());
}

TEST_F(HarnessTest, ReadinessComesFromTheProbeAndATimeoutIsOneError) {
    bool ready = false;
    // The first function supplies the level and the second says whether it is ready. The second
    // captures the flag by reference, so setting ready to true below takes effect without
    // installing the probe again.
    h.SetLevelProbe([&] { return h.level(); }, [&] { return ready; });
    EXPECT_FALSE(h.WaitForLevelReady(0.2f));
    // The wait polled for 0.2 seconds, about 12 frames, and still logged a single error at its
    // end.
    EXPECT_EQ(h.errors().size(), 1u);
    ready = true;
    EXPECT_TRUE(h.WaitForLevelReady(0.2f));
    h.SetLevelProbe([] { return nullptr; }, nullptr);  // no level at all: never ready
    EXPECT_FALSE(h.WaitForLevelReady(0.1f));
}

// ---- gestures ----

struct TapCase {
    const char* name;
    PointerDevice device;
    harness::Target target;
    Vector3 expected;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test through HarnessTest, so the parameter comes in
// through WithParamInterface. TestWithParam would bring in a second Test base.
class HarnessTapTest : public HarnessTest, public ::testing::WithParamInterface<TapCase> {};

// Both devices go through the same primary pointer, so one test serves touch and mouse. Only the
// isTouch flag tells them apart, and it has to be right in the release frame as well as in the
// press frame.
TEST_P(HarnessTapTest, LandsOnTheTargetsWorldPoint) {
    const TapCase& c = GetParam();
    h.SetPointer(c.device);
    const int start = h.frame();
    ASSERT_TRUE(h.tap(c.target));
    EXPECT_EQ(h.frame(), start + 2);  // the press and the release each get a frame
    ASSERT_EQ(probe->presses().size(), 1u);
    ASSERT_EQ(probe->releases().size(), 1u);
    EXPECT_TRUE(Near(probe->presses()[0], c.expected));
    EXPECT_TRUE(Near(probe->releases()[0], c.expected));
    for (const auto& s : probe->samples) EXPECT_EQ(s.isTouch, c.device == PointerDevice::Touch);
    EXPECT_FALSE(h.pressed());
    EXPECT_TRUE(h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, HarnessTapTest,
    ::testing::Values(TapCase{"TouchByName", PointerDevice::Touch, "Shoe", {-3, -4, 0}},
                      TapCase{"TouchByPath", PointerDevice::Touch, "Feet/Foot1", {2.5f, 6, 0}},
                      TapCase{"TouchWorldPoint", PointerDevice::Touch, Vector2(1.5f, -2.25f), {1.5f, -2.25f, 0}},
                      TapCase{"MouseByName", PointerDevice::Mouse, "Shoe", {-3, -4, 0}},
                      TapCase{"MouseWorldPoint", PointerDevice::Mouse, Vector2(-5, 9), {-5, 9, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class HarnessDragTest : public HarnessTest, public ::testing::WithParamInterface<engine::Ease> {};

TEST_P(HarnessDragTest, PassesThroughEasedSamplesAndEndsOnTheTarget) {
    const engine::Ease ease = GetParam();
    // The end points are read before the drag starts, so the expected path does not depend on
    // anything the drag might do to the objects.
    const Vector3 from = At("Shoe"), to = At("Feet/Foot1");
    ASSERT_TRUE(h.drag("Shoe", "Feet/Foot1", 0.25f, ease));  // 15 frames of moves
    const auto held = probe->held();
    ASSERT_EQ(held.size(), 16u);  // the press frame, then one per move
    for (size_t k = 0; k < held.size(); ++k) {
        // Sample k is taken at k / 15 of the time: the press, k = 0, is on the start and the last
        // move, k = 15, on the target. OutBack runs past 1 on the way, so the expected points go
        // beyond the target and come back, and clamping the eased value would fail that case.
        const float t = engine::EvaluateEase(ease, static_cast<float>(k) / 15.0f);
        EXPECT_TRUE(Near(held[k], from + (to - from) * t)) << "sample " << k;
    }
    ASSERT_EQ(probe->releases().size(), 1u);
    // The release has to come at the target itself, with no extra move in its frame: a drop is
    // judged by where the pointer comes up.
    EXPECT_TRUE(Near(probe->releases()[0], to));
    EXPECT_TRUE(h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Eases, HarnessDragTest,
                         ::testing::Values(engine::Ease::Linear, engine::Ease::InOutQuad, engine::Ease::OutBack),
                         [](const auto& info) { return std::string(engine::EaseName(info.param)); });

TEST_F(HarnessTest, SwipeGoesTheDistanceAlongTheDirection) {
    ASSERT_TRUE(h.swipe("Shoe", Vector2(3, 4), 2.5f, 0.2f));
    // The direction is only a direction: (3, 4) has length 5, so it becomes (0.6, 0.8), and 2.5
    // units along it give (1.5, 2.0).
    const Vector3 end = At("Shoe") + Vector3(1.5f, 2.0f, 0);
    ASSERT_EQ(probe->releases().size(), 1u);
    EXPECT_TRUE(Near(probe->releases()[0], end));
    for (const auto& p : probe->held()) {
        const Vector3 d = p - At("Shoe");
        // The cross product of the offset with (3, 4) is zero on the line. At the end point it is
        // 1.5 * 4 - 2 * 3 = 0. It is five times the distance from the line, so the tolerance
        // allows about 0.002 units.
        EXPECT_NEAR(d.x * 4 - d.y * 3, 0.0f, 1e-2) << "off the line";
    }
}

TEST_F(HarnessTest, ArcSamplesLieOnTheCircleAndTurnTheWholeAngle) {
    const Vector3 pivot = At("Dial");
    ASSERT_TRUE(h.arc("Dial", 3.0f, 30.0f, 300.0f, 0.5f));
    const auto held = probe->held();
    // The press frame and 30 moves, half a second at 60 frames a second.
    ASSERT_EQ(held.size(), 31u);
    // Below the smallest wrapped angle, 0, so the first sample passes the test for growth.
    float previous = -1.0f;
    for (const auto& p : held) {
        EXPECT_NEAR(glm::distance(p, pivot), 3.0f, kNear);
        float angle = std::atan2(p.y - pivot.y, p.x - pivot.x) * engine::math::Rad2Deg;
        // atan2 gives -180 to 180 degrees, so the last part of the arc comes out negative: 300
        // degrees is reported as -60. Adding a full turn keeps the sequence rising. This works
        // because the arc ends before 360 degrees, where the angle would drop back to 0.
        if (angle < 0) angle += 360.0f;
        EXPECT_GT(angle, previous) << "the arc turns counter-clockwise";
        previous = angle;
    }
    EXPECT_NEAR(std::atan2(held.front().y - pivot.y, held.front().x - pivot.x) * engine::math::Rad2Deg, 30.0f, 0.05f);
    EXPECT_NEAR(previous, 300.0f, 0.05f);
}

struct RubCase {
    const char* name;
    std::function<bool(Harness&)> rub;
    // Where the finger itself must stay. With a tool offset this differs from the area that is
    // being rubbed.
    engine::Rect area;
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

class HarnessRubTest : public HarnessTest, public ::testing::WithParamInterface<RubCase> {};

TEST_P(HarnessRubTest, ZigZagStaysInsideAndCoversTheArea) {
    const RubCase& c = GetParam();
    ASSERT_TRUE(c.rub(h));
    const auto held = probe->held();
    ASSERT_FALSE(held.empty());
    // Every cell of a 4 x 4 grid over the area is crossed; nothing falls outside it.
    constexpr int kCells = 4;
    bool hit[kCells][kCells] = {};
    for (const auto& p : held) {
        // Maps a point to fractions of the area, 0 at its lower left corner and 1 at its upper
        // right. For Glass, with its corner at (-1, 0) and a size of 4 x 2, the point (1, 1) gives
        // u = v = 0.5.
        const float u = (p.x - c.area.x) / c.area.width, v = (p.y - c.area.y) / c.area.height;
        // This must be an assertion that ends the test, since the next line uses u and v as array
        // indices. With both strictly between 0 and 1 the index stays within 0 to 3.
        ASSERT_TRUE(u > 0 && u < 1 && v > 0 && v < 1) << "(" << p.x << ", " << p.y << ") is outside";
        hit[static_cast<int>(u * kCells)][static_cast<int>(v * kCells)] = true;
    }
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) EXPECT_TRUE(hit[i][j]) << "cell " << i << ", " << j << " missed";
    EXPECT_TRUE(h.errors().empty());
}

// The expected areas follow from the level. Glass at (1, 1) reaches from (-1, 0) to (3, 2). Mirror
// at (-4, 3), 3 x 2 units in size, starts at (-5.5, 2). With the tool 1.5 units above the finger,
// the area of Glass moves down from y = 0..2 to y = -1.5..0.5.
INSTANTIATE_TEST_SUITE_P(
    Areas, HarnessRubTest,
    ::testing::Values(
        RubCase{"Rect", [](Harness& h) { return h.rub(engine::Rect{-2, -1, 4, 2}, 4, 1.0f); }, {-2, -1, 4, 2}},
        // Glass: a 4 x 2 box collider at (1, 1).
        RubCase{"ObjectCollider", [](Harness& h) { return h.rub("Glass", 6, 1.5f); }, {-1, 0, 4, 2}},
        // Mirror: a 1 x 1 unit picture scaled to 3 x 2 at (-4, 3).
        RubCase{"ObjectRenderer", [](Harness& h) { return h.rub("Mirror", 4, 1.0f); }, {-5.5f, 2, 3, 2}},
        // A tool held 1.5 units above the finger rubs the glass: the finger goes that far below it.
        RubCase{"ToolAboveTheFinger", [](Harness& h) { return h.rub("Glass", 6, 1.5f, Vector2(0, 1.5f)); },
                {-1, -1.5f, 4, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HarnessTest, FingersMoveTogetherWithinAFrame) {
    // The finger calls only queue their change and do not step a frame, unlike tap or drag. Both
    // fingers therefore go down in the same frame, the one stepped below.
    ASSERT_TRUE(h.touchDown(0, "Shoe"));
    ASSERT_TRUE(h.touchDown(1, "Feet/Foot1"));
    h.Step();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    const engine::Camera* cam = h.camera();
    // The 10 is the camera's distance from the z = 0 plane. The index is the place in the engine's
    // touch list, which here matches the finger number because finger 0 went down first.
    auto world = [&](int i) { return cam->ScreenToWorldPoint(Vector3(engine::Input::GetTouch(i).position, 10)); };
    EXPECT_TRUE(Near(world(0), At("Shoe")));
    EXPECT_TRUE(Near(world(1), At("Feet/Foot1")));

    ASSERT_TRUE(h.touchMove(0, Vector2(0, 0)));
    ASSERT_TRUE(h.touchMove(1, Vector2(1, 1)));
    h.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Moved);
    EXPECT_TRUE(Near(world(1), Vector3(1, 1, 0)));

    ASSERT_TRUE(h.touchUp(0));
    ASSERT_TRUE(h.touchUp(1));
    h.Step();
    // A lifted finger is still reported for one frame, with the phase Ended, and the touch list is
    // empty only after the next step. Game code that reacts to the end of a touch relies on that
    // frame.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_TRUE(h.errors().empty());
}

/// A gesture that must be refused: false, one error containing `error`, no frame stepped.
struct Refusal {
    const char* name;
    std::function<bool(Harness&)> gesture;
    const char* error;
};

// Runs the cases one after another on the same harness, so the error count and the frame are taken
// anew before each case. A refused gesture must also leave the pointer as it was, or the next case
// would fail for the wrong reason.
void ExpectEachRefused(Harness& h, const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = h.errors().size();
        const int frame = h.frame();
        EXPECT_FALSE(c.gesture(h));
        EXPECT_EQ(h.frame(), frame) << "nothing is stepped";
        // An assertion that ends the helper, since back() below needs at least one entry. An exact
        // count also rules out a gesture that logs a second error while it gives up.
        ASSERT_EQ(h.errors().size(), before + 1);
        EXPECT_NE(h.errors().back().find(c.error), std::string::npos) << h.errors().back();
    }
}

// The targets are looked up before anything is pressed: a drag whose start exists and whose end
// does not is refused as a whole, and the pointer never goes down on the start.
TEST_F(HarnessTest, BadGesturesLogOneErrorAndStepNothing) {
    ExpectEachRefused(h, {
        {"missing target", [](Harness& h) { return h.tap("Nope"); }, "'Nope'"},
        {"missing drag end", [](Harness& h) { return h.drag("Shoe", "Feet/Nope", 0.1f); }, "'Feet/Nope'"},
        {"release without press", [](Harness& h) { return h.release(); }, "not down"},
        {"zero swipe", [](Harness& h) { return h.swipe("Shoe", Vector2(0, 0), 1.0f, 0.1f); }, "direction"},
        {"no passes", [](Harness& h) { return h.rub(engine::Rect{0, 0, 1, 1}, 0, 0.5f); }, "pass"},
        {"rub without an area", [](Harness& h) { return h.rub("Lamp", 2, 0.5f); }, "collider or renderer"},
        {"rub a point", [](Harness& h) { return h.rub(Vector2(1, 1), 2, 0.5f); }, "no object"},
        {"finger not down", [](Harness& h) { return h.touchUp(3); }, "finger 3"},
    });
    EXPECT_TRUE(probe->samples.empty());
}

// ---- tap gestures ----

TEST_F(HarnessTest, TapTimesTapsWithAGapAndFollowsAMovingTarget) {
    const int start = h.frame();
    ASSERT_TRUE(h.tapTimes("Shoe", 3, 0.05f));  // 3 frames between a release and the next press
    // Twelve frames in all: three taps of a press and a release frame, and the two gaps between
    // them. No gap follows the last tap.
    EXPECT_EQ(h.frame(), start + 3 * 2 + 2 * 3);
    ASSERT_EQ(probe->presses().size(), 3u);
    ASSERT_EQ(probe->releases().size(), 3u);
    for (const Vector3& p : probe->presses()) EXPECT_TRUE(Near(p, At("Shoe")));

    // The shoe slides away while it is tapped: every tap aims at it where it is then.
    probe->samples.clear();
    // Six units in 0.15 seconds is 9 frames at about 0.67 units each. Taps begin 5 frames apart,
    // so the second one aims some 3.3 units further right, and the third comes after the tween has
    // ended, at exactly (3, -4).
    engine::tweens::Move(h.Find("Shoe")->transform(), Vector3(3, -4, 0), 0.15f).SetEase(engine::Ease::Linear);
    ASSERT_TRUE(h.tapTimes("Shoe", 3, 0.05f));
    ASSERT_EQ(probe->presses().size(), 3u);
    EXPECT_GT(probe->presses()[1].x, probe->presses()[0].x + 0.5f);
    EXPECT_TRUE(Near(probe->presses()[2], Vector3(3, -4, 0)));
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(HarnessTest, HoldKeepsThePointerStillForTheDuration) {
    ASSERT_TRUE(h.hold("Shoe", 0.5f));  // 30 frames after the press frame
    EXPECT_EQ(probe->held().size(), 31u);
    for (const Vector3& p : probe->held()) EXPECT_TRUE(Near(p, At("Shoe")));
    EXPECT_EQ(probe->releases().size(), 1u);
    EXPECT_FALSE(h.pressed());
}

TEST_F(HarnessTest, HoldUntilReleasesAtTheConditionOrAfterOneErrorAtTheTimeOut) {
    const int start = h.frame();
    ASSERT_TRUE(h.holdUntil("Shoe", [&] { return h.frame() >= start + 10; }, 2.0f));
    // The press is in frame start + 1 and the condition first holds in frame start + 10, so the
    // pointer is held for 10 frames. The release comes in a frame of its own after that.
    EXPECT_EQ(probe->held().size(), 10u);
    EXPECT_FALSE(h.pressed());
    EXPECT_TRUE(h.errors().empty());

    EXPECT_FALSE(h.holdUntil("Shoe", [] { return false; }, 0.1f));
    EXPECT_FALSE(h.pressed()) << "the finger is lifted on a time-out too";
    // The successful hold above logged nothing, so the one error is the time-out's, and it names
    // the target that was being held.
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find("Shoe"), std::string::npos);
}

// A piece tweened across the screen is tapped the frame it reaches the window, where it is then.
TEST_F(HarnessTest, TapWhenWaitsForTheMomentAndTapsWhereTheTargetIsThen) {
    engine::Transform* shoe = h.Find("Shoe")->transform();
    engine::tweens::Move(shoe, Vector3(3, -4, 0), 1.0f).SetEase(engine::Ease::Linear);
    // The shoe covers 6 units in 60 frames, 0.1 units a frame. The window on x, from 0 to 0.2, is
    // two such steps wide, so the shoe cannot jump over it between two checks.
    ASSERT_TRUE(h.tapWhen("Shoe", harness::WithinRange(h, "Shoe", 0, 0.0f, 0.2f), 2.0f));
    ASSERT_EQ(probe->presses().size(), 1u);
    const Vector3 pressed = probe->presses()[0];
    EXPECT_GE(pressed.x, -0.05f);
    EXPECT_LE(pressed.x, 0.3f);
    // The tap itself takes two frames, in which the shoe moves on, so the distance allowed here is
    // larger than the window. The condition is a function and is called on the spot, while tapWhen
    // calls it once per frame.
    EXPECT_TRUE(harness::NearPoint(h, "Shoe", pressed, 0.35f)()) << "two frames of 0.1 units later";

    EXPECT_FALSE(h.tapWhen("Shoe", harness::NearPoint(h, "Shoe", Vector3(9, 9, 0), 0.1f), 0.1f));
    EXPECT_EQ(probe->presses().size(), 1u) << "no tap after a time-out";
    EXPECT_EQ(h.errors().size(), 1u);
    // Even a radius of 100 units around the origin, wider than the whole view, does not hold for
    // an object that is not there. A wait on a misspelt name therefore times out and never taps.
    EXPECT_FALSE(harness::NearPoint(h, "Nope", Vector3(0), 100.0f)()) << "a missing object never holds";
}

// One press, a frame on each object in turn, one release: a held pointer seen on every object.
TEST_F(HarnessTest, SweepHoldsThePointerAcrossEachObjectInTurn) {
    ASSERT_TRUE(h.sweep({"Shoe", "Feet/Foot1", "Glass"}, 2));
    ASSERT_EQ(probe->presses().size(), 1u);
    const auto held = probe->held();
    ASSERT_EQ(held.size(), 5u);  // the press, then two frames to each next object
    EXPECT_TRUE(Near(held[0], At("Shoe")));
    // The moves are evenly spaced: the first of the two frames from (-3, -4) to (2.5, 6) is
    // halfway, at (-0.25, 1), and the second is on the object.
    EXPECT_TRUE(Near(held[1], (At("Shoe") + At("Feet/Foot1")) * 0.5f));
    EXPECT_TRUE(Near(held[2], At("Feet/Foot1")));
    EXPECT_TRUE(Near(held[4], At("Glass")));
    ASSERT_EQ(probe->releases().size(), 1u);
    EXPECT_TRUE(Near(probe->releases()[0], At("Glass")));
    EXPECT_TRUE(h.errors().empty());
}

// A sweep looks up its whole list before it presses. With "Nope" second in the list, the pointer
// must not go down on "Shoe" first.
TEST_F(HarnessTest, BadTapGesturesLogOneErrorAndStepNothing) {
    ExpectEachRefused(h, {
        {"no taps", [](Harness& h) { return h.tapTimes("Shoe", 0); }, "at least one"},
        {"tap a missing object", [](Harness& h) { return h.tapTimes("Nope", 2); }, "'Nope'"},
        {"hold a missing object", [](Harness& h) { return h.hold("Nope", 1.0f); }, "'Nope'"},
        {"empty sweep", [](Harness& h) { return h.sweep({}); }, "needs a target"},
        {"sweep onto a missing object", [](Harness& h) { return h.sweep({"Shoe", "Nope"}); }, "'Nope'"},
    });
    EXPECT_TRUE(probe->samples.empty());
}

// ---- what the player sees ----

// Sprites over sprites (orders 1 under 5), a faint veil, a ring with a clear middle, a speck, things off the
// 22-unit view, a slot under the piece carried to it and an interface banner over the bottom edge.
constexpr const char* kSightLevel = R"({
  "name": "Sight",
  "children": [
    {"name": "Probe", "components": [{"type": "Tests.PointerProbe"}]},
    {"name": "Backdrop", "components": [
      {"type": "SpriteRenderer", "sprite": "shape:rect;size=1400x2400;fill=#ffffff", "sortingOrder": -10}]},
    {"name": "Hidden", "transform": {"position": [-3, -6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1}]},
    {"name": "Lid", "transform": {"position": [-3, -6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=200x200", "sortingOrder": 5}]},
    {"name": "Peeking", "transform": {"position": [3, -6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=100", "sortingOrder": 1}]},
    {"name": "Flap", "transform": {"position": [2.5, -6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=200x300", "sortingOrder": 5}]},
    {"name": "Veiled", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1}]},
    {"name": "Veil", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=200x200", "sortingOrder": 5,
                     "color": [1, 1, 1, 0.1]}]},
    {"name": "Ring", "transform": {"position": [3, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:ring;r=60;thickness=15", "sortingOrder": 1}]},
    {"name": "Aloft", "transform": {"position": [0, 13, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60"}]},
    {"name": "Wide", "transform": {"position": [5.7, 3, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60"}]},
    {"name": "Ghost", "transform": {"position": [0, 3, 0]}},
    {"name": "Hatch", "transform": {"position": [2, -10, 0]}},
    {"name": "Slot", "transform": {"position": [0, 6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1}]},
    {"name": "Carried", "transform": {"position": [0, 6, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=70", "sortingOrder": 5}]},
    {"name": "Knob", "transform": {"position": [0, -2, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1}]},
    {"name": "Speck", "transform": {"position": [-3, 3, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=10", "sortingOrder": 1}]},
    {"name": "Buttoned", "transform": {"position": [0, -9.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1}]},
    {"name": "Torchlit", "transform": {"position": [-3, 9, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1,
                     "maskInteraction": "VisibleInsideMask"}]},
    {"name": "Torch", "transform": {"position": [-1, 9, 0]},
     "components": [{"type": "SpriteMask", "sprite": "shape:circle;r=60"}]},
    {"name": "Lit", "transform": {"position": [3, 9, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=100", "sortingOrder": 1,
                     "maskInteraction": "VisibleInsideMask"}]},
    {"name": "Lamp", "transform": {"position": [4.2, 9, 0]},
     "components": [{"type": "SpriteMask", "sprite": "shape:circle;r=100"}]},
    {"name": "Shaded", "transform": {"position": [0, -4, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60", "sortingOrder": 1,
                     "maskInteraction": "VisibleOutsideMask"}]},
    {"name": "Blot", "transform": {"position": [0, -4, 0]},
     "components": [{"type": "SpriteMask", "sprite": "shape:circle;r=30"}]},
    {"name": "Crate", "transform": {"position": [-4.5, -3.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=160x160", "sortingOrder": 1}],
     "children": [{"name": "Spot"}]},
    {"name": "Bin", "transform": {"position": [4.5, -3.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=160x160", "sortingOrder": 1}],
     "children": [{"name": "Spot"}]},
    {"name": "Tarp", "transform": {"position": [4.6, -3.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=200x200", "sortingOrder": 5}]},
    {"name": "Hamper", "transform": {"position": [-4.5, 5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=160x160", "sortingOrder": 1,
                     "color": [1, 1, 1, 0]}],
     "children": [{"name": "Spot"}]},
    {"name": "Board", "transform": {"position": [-4.5, 7.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=160x160", "sortingOrder": 1}],
     "children": [{"name": "Point"}]},
    {"name": "Dish", "transform": {"position": [-4.5, 7.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=70", "sortingOrder": 5}]},
    {"name": "Owner", "transform": {"position": [1.5, 1.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=100x100", "sortingOrder": 1}],
     "children": [{"name": "Arm", "active": false, "transform": {"position": [0, 1.5, 0]},
       "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=20x100", "sortingOrder": 1}],
       "children": [{"name": "Hand", "transform": {"position": [0, 1, 0]}}]}]}
  ]
})";

/// A canvas with a raycaster; a camera canvas sorts among the camera's sprites at `order`.
engine::Canvas* MakeCanvas(const char* name, engine::Camera* camera = nullptr, int order = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    // Without a camera the canvas keeps its default render mode and the order is not used.
    // HarnessSight makes its overlay canvas that way.
    if (camera) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->sortingOrder = order;
    }
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

/// A square image `size` pixels across at `at` pixels from its parent's middle.
engine::Image* MakeButton(const char* name, engine::Transform* parent, Vector2 at, float size = 200.0f) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // The size is set before the position, and both are in pixels of the canvas. The anchors keep
    // their default in the middle of the parent, so (0, 0) would be its centre.
    rect->SetSizeDelta({size, size});
    rect->SetAnchoredPosition(at);
    // The image is returned and not its object, so that a caller can change the colour at once, as
    // is done for "Clear".
    return go->AddComponent<engine::Image>();
}

/// The sight level on a screen, with an overlay canvas whose 300-pixel banner (a raycast target)
/// runs along the bottom edge, over "Buttoned", a button too small for a thumb, a clear button and
/// one in a faded group; and two camera canvases with a key each, one sorted behind the backdrop
/// (order -10), one in front of it. A pixel is 22 / 1920 units; a 200-pixel key 2.3 units across.
class HarnessSight {
public:
    explicit HarnessSight(HarnessConfig config = {}) : h(config) {
        // Both registrations have to come before the load and before the canvases are built. The
        // interface is then made in code, outside the loaded level, so a gesture on "Pip" or "Key"
        // also shows that targets are found beyond the level.
        RegisterTestTypes();
        engine::RegisterUiTypes();
        h.LoadJson(kSightLevel, "sight.json");
        probe = h.Find("Probe")->GetComponent<PointerProbe>();
        engine::Transform* canvas = MakeCanvas("Canvas")->transform();
        engine::GameObject* banner = engine::GameObject::Create("Banner", canvas);
        auto* rt = banner->AddComponent<engine::RectTransform>();
        // Anchored from the left to the right end of the bottom edge with its pivot on that edge,
        // so the size delta adds nothing to the width and 300 is the height. That is about 3.4
        // units, from y = -11 up to about -7.6.
        rt->SetAnchors(Vector2(0.0f), Vector2(1.0f, 0.0f));
        rt->SetPivot(Vector2(0.5f, 0.0f));
        rt->SetSizeDelta({0, 300});
        banner->AddComponent<engine::Image>();
        // A 20-pixel button right of the middle, over nothing of the level: 1.4 mm on the phone.
        MakeButton("Pip", canvas, {450, 0}, 20.0f);
        MakeButton("Clear", canvas, {-300, -300})->color.a = 0.0f;
        engine::GameObject* faded = engine::GameObject::Create("Faded", canvas);
        faded->AddComponent<engine::RectTransform>();
        // The group's alpha multiplies that of the images below it. Dim itself stays opaque, so
        // the harness reports 0.10 for it only if it takes the parents into account.
        faded->AddComponent<engine::CanvasGroup>()->alpha = 0.1f;
        MakeButton("Dim", faded->transform(), {300, -300});
        // The backdrop's sorting order is -10, so at -20 this key lies behind it and cannot be
        // seen. The next canvas has the same kind of key at order 0, which is drawn in front.
        MakeButton("Key", MakeCanvas("Keyboard", h.camera(), -20)->transform(), {-300, 600});
        MakeButton("Enter", MakeCanvas("Keypad", h.camera(), 0)->transform(), {300, 600});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        h.Step();
    }
    Harness h;
    PointerProbe* probe = nullptr;
};

// Checks both that such gestures are refused and that the message is exact enough to act on. It
// starts with the gesture at fault and names what is in the way. A tap reports itself as "press",
// while a drag says "drag" whether its start or its end is hidden.
TEST(HarnessSightTest, AGestureOnWhatThePlayerCannotSeeIsRefusedNamingWhatIsWrong) {
    HarnessSight s;
    ASSERT_TRUE(s.h.errors().empty()) << s.h.errors().front();
    // The positions give the reasons. Buttoned reaches from y = -10.1 to -8.9, wholly within the
    // banner. A swipe of 10 units to the left from x = -3 ends at -13, far outside the half-width
    // of 6.2. The arc of radius 3 about Knob starts at (3, -2), while Knob is only 0.6 units in
    // radius.
    ExpectEachRefused(s.h, {
        {"covered", [](Harness& h) { return h.tap("Hidden"); }, "press: 'Hidden' is covered by the sprite 'Lid'"},
        {"covered piece", [](Harness& h) { return h.drag("Hidden", "Slot", 0.2f); },
         "drag: 'Hidden' is covered by the sprite 'Lid'"},
        {"slot under another piece", [](Harness& h) { return h.drag("Veiled", "Slot", 0.2f); },
         "drag: 'Slot' is covered by the sprite 'Carried'"},
        {"off the screen", [](Harness& h) { return h.tap("Aloft"); }, "'Aloft' is off the screen"},
        {"drop off the screen", [](Harness& h) { return h.drag("Veiled", "Aloft", 0.2f); },
         "drag: 'Aloft' is off the screen"},
        {"point off the screen", [](Harness& h) { return h.tap(Vector2(0, 12)); }, "off the screen"},
        {"not drawn", [](Harness& h) { return h.tap("Ghost"); }, "'Ghost' is not drawn"},
        // 0.2 units across: a speck of 1.2 mm on the phone.
        {"a speck", [](Harness& h) { return h.tap("Speck"); }, "press: 'Speck' is seen 1.3 mm across (a thumb needs 7 mm)"},
        {"a speck of a place", [](Harness& h) { return h.drag("Veiled", "Speck", 0.2f); }, "drag: 'Speck' is seen"},
        {"a speck of a button", [](Harness& h) { return h.tap("Pip"); }, "press: 'Pip' is seen 1.4 mm across"},
        {"under the interface", [](Harness& h) { return h.tap("Buttoned"); },
         "'Buttoned' is covered by the interface element 'Banner'"},
        {"swipe off the edge", [](Harness& h) { return h.swipe("Veiled", Vector2(-1, 0), 10.0f, 0.2f); },
         "swipe: the stroke leaves the screen"},
        {"arc beside its pivot", [](Harness& h) { return h.arc("Knob", 3.0f, 0.0f, 90.0f, 0.2f); },
         "arc: the stroke does not start on what it aims at"},
        {"rub under a lid", [](Harness& h) { return h.rub("Hidden", 2, 0.2f); }, "'Hidden' is covered by the sprite 'Lid'"},
        {"finger on a covered object", [](Harness& h) { return h.touchDown(1, "Hidden"); },
         "touchDown: 'Hidden' is covered by the sprite 'Lid'"},
        // A press the level takes anywhere still needs what it changes seen.
        {"anywhere, what it changes covered", [](Harness& h) { return h.tap(Target::Anywhere("Hidden")); },
         "press: a press anywhere needs what it changes seen: 'Hidden' is covered by the sprite 'Lid'"},
        {"anywhere, what it changes off the screen", [](Harness& h) { return h.tap(Target::Anywhere("Aloft")); },
         "a press anywhere needs what it changes seen: 'Aloft' is off the screen"},
        {"anywhere, what it changes not drawn", [](Harness& h) { return h.tap(Target::Anywhere("Ghost")); },
         "a press anywhere needs what it changes seen: 'Ghost' is not drawn"},
        {"anywhere naming a point", [](Harness& h) { return h.tap(Target::Anywhere(Vector2(0, 0))); },
         "a press anywhere names the object it changes, not a point"},
        // A point of an object must show it.
        {"a point in a ring's clear middle", [](Harness& h) { return h.tap(Target::On("Ring", {3, 0, 0})); },
         "press: 'Ring' is not drawn at pixel"},
        {"a point of a covered object", [](Harness& h) { return h.tap(Target::On("Hidden", {-3, -6, 0})); },
         "press: 'Hidden' is covered by the sprite 'Lid'"},
        {"a point of an object off the screen", [](Harness& h) { return h.tap(Target::On("Aloft", {0, 13, 0})); },
         "press: 'Aloft' is off the screen"},
        {"a point of a speck", [](Harness& h) { return h.tap(Target::On("Speck", {-3, 3, 0})); },
         "press: 'Speck' is seen"},
        {"key of a canvas behind the backdrop", [](Harness& h) { return h.tap("Key"); },
         "press: 'Key' is covered by the sprite 'Backdrop'"},
        {"clear button", [](Harness& h) { return h.tap("Clear"); }, "press: 'Clear' is not seen: it is drawn at alpha 0.00"},
        {"button in a faded group", [](Harness& h) { return h.tap("Faded/Dim"); },
         "press: 'Faded/Dim' is not seen: it is drawn at alpha 0.10"},
        {"outside its mask", [](Harness& h) { return h.tap("Torchlit"); },
         "press: 'Torchlit' is not seen: its sprite masks hide it wherever it is drawn"},
        {"drop where the place's drawn parent is covered", [](Harness& h) { return h.drag("Veiled", "Bin/Spot", 0.2f); },
         "drag: 'Bin/Spot' draws nothing of its own, and where it lies 'Bin' is covered by the sprite 'Tarp'"},
        {"drop on an undrawn zone under the interface", [](Harness& h) { return h.drag("Veiled", "Hatch", 0.2f); },
         "drag: 'Hatch' is covered by the interface element 'Banner'"},
        {"drop where the place's drawn parent is hidden", [](Harness& h) { return h.drag("Veiled", "Hamper/Spot", 0.2f); },
         "drag: 'Hamper/Spot' draws nothing of its own, and 'Hamper', which it lies in, is hidden"},
        // A hand held out over the knob, not the bare backdrop: nothing there is its owner's.
        {"drop beside its owner over another sprite", [](Harness& h) {
             // The arm is inactive in the level, so the path also shows that Find reaches objects
             // that are not active.
             engine::Transform* hand = h.Find("Owner/Arm/Hand")->transform();
             const Vector3 was = hand->position();
             // Moves the hand onto Knob's position, so that a sprite other than the backdrop lies
             // beneath it. The cases share one harness, so the hand is put back after the gesture,
             // before the result is returned.
             hand->SetPosition(Vector3(0, -2, 0));
             const bool dropped = h.drag("Veiled", "Owner/Arm/Hand", 0.2f);
             hand->SetPosition(was);
             return dropped;
         },
         "drag: 'Owner/Arm/Hand' draws nothing of its own, and where it lies 'Owner' is not drawn at pixel"},
    });
    EXPECT_TRUE(s.probe->samples.empty());
}

struct AimCase {
    const char* name;
    std::function<bool(Harness&)> gesture;
    /// Whether the pointer went down (press) or came up (release) where it should.
    std::function<bool(Vector3 press, Vector3 release)> where;
};

void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

// Derives from TestWithParam directly: the sight level is built in the test body by HarnessSight,
// and the plain level of HarnessTest would be in the way.
class HarnessAimTest : public ::testing::TestWithParam<AimCase> {};

// Each case gets a harness of its own, so a piece dropped or a pointer moved in one case cannot
// change what the next one sees. The gesture must succeed without an error, with exactly one press
// and one release.
TEST_P(HarnessAimTest, TouchesTheSeenPointClosestToThePosition) {
    HarnessSight s;
    ASSERT_TRUE(GetParam().gesture(s.h));
    EXPECT_TRUE(s.h.errors().empty()) << s.h.errors().front();
    ASSERT_EQ(s.probe->presses().size(), 1u);
    ASSERT_EQ(s.probe->releases().size(), 1u);
    const Vector3 press = s.probe->presses()[0], release = s.probe->releases()[0];
    EXPECT_TRUE(GetParam().where(press, release))
        << "pressed at (" << press.x << ", " << press.y << "), released at (" << release.x << ", " << release.y << ")";
}

// The expected points follow from the level. The hand lies at (1.5, 1.5 + 1.5 + 1), so its drop is
// due at (1.5, 4). An arc of radius 0.3 starts on Knob, whose radius is 0.6, and is therefore
// allowed. After 90 degrees it has gone from (0.3, -2) to (0, -1.7).
INSTANTIATE_TEST_SUITE_P(
    Sight, HarnessAimTest,
    ::testing::Values(
        // A tenth-opaque veil hides nothing: the position itself.
        AimCase{"ThroughAFaintVeil", [](Harness& h) { return h.tap("Veiled"); },
                [](Vector3 p, Vector3) { return Near(p, {-3, 0, 0}); }},
        // The flap hides x < 3.5 of the circle about (3, -6) of radius 1: just right of its edge.
        AimCase{"BesideACover", [](Harness& h) { return h.tap("Peeking"); },
                [](Vector3 p, Vector3) { return p.x > 3.5f && p.x < 3.75f && std::abs(p.y + 6.0f) < 0.2f; }},
        // Nothing is drawn in the ring's middle: a point on its band, 0.45 to 0.6 units out.
        AimCase{"OnARingsBand", [](Harness& h) { return h.tap("Ring"); },
                [](Vector3 p, Vector3) {
                    // Pressing the ring's own position would give r = 0 and fail. The bounds leave
                    // 0.01 units, about a pixel, on either side of the band.
                    const float r = glm::distance(p, Vector3(3, 0, 0));
                    return r > 0.44f && r < 0.61f;
                }},
        // The carried piece covers its slot by design: the drop goes to the slot's position.
        AimCase{"DropUnderTheCarriedPiece", [](Harness& h) { return h.drag("Carried", "Slot", 0.2f); },
                [](Vector3, Vector3 r) { return Near(r, {0, 6, 0}); }},

        // A key of a camera canvas sorted in front of the backdrop: its middle, 300 x 600 pixels out.
        AimCase{"KeyInFrontOfTheBackdrop", [](Harness& h) { return h.tap("Enter"); },
                [](Vector3 p, Vector3) { return Near(p, {300 * 22 / 1920.0f, 600 * 22 / 1920.0f, 0}, 0.02f); }},
        // Drawn only inside the lamp's mask about (4.2, 9): a point of both circles.
        AimCase{"InsideItsMask", [](Harness& h) { return h.tap("Lit"); },
                [](Vector3 p, Vector3) {
                    // Both circles have a radius of 1 and their centres are 1.2 units apart, so
                    // they overlap only between x = 3.2 and 4.0. The position of Lit at x = 3 is
                    // outside the mask, and a press there would fail the second test.
                    return glm::distance(p, Vector3(3, 9, 0)) < 1.0f && glm::distance(p, Vector3(4.2f, 9, 0)) < 1.0f;
                }},
        // Drawn only outside the blot over its middle: its band 0.3 to 0.6 units out.
        AimCase{"OutsideItsMask", [](Harness& h) { return h.tap("Shaded"); },
                [](Vector3 p, Vector3) {
                    const float r = glm::distance(p, Vector3(0, -4, 0));
                    return r > 0.29f && r < 0.61f;
                }},
        // A drop zone that draws nothing and lies in nothing drawn takes the drop at its position.
        AimCase{"DropOnAnUndrawnZone", [](Harness& h) { return h.drag("Veiled", "Ghost", 0.2f); },
                [](Vector3, Vector3 r) { return Near(r, {0, 3, 0}); }},
        // A speck the level does not need touched: the press goes where it is seen.
        AimCase{"AnywhereSeeingASpeck", [](Harness& h) { return h.tap(Target::Anywhere("Speck")); },
                [](Vector3 p, Vector3) { return Near(p, {-3, 3, 0}, 0.1f); }},
        AimCase{"OnAPointOfARingsBand", [](Harness& h) { return h.tap(Target::On("Ring", {3.52f, 0, 0})); },
                [](Vector3 p, Vector3) { return Near(p, {3.52f, 0, 0}, 0.02f); }},
        // A piece held off its middle is looked through at its drop, like one held at its middle.
        AimCase{"DropFromAPointOfTheCarriedPiece",
                [](Harness& h) { return h.drag(Target::On("Carried", {0.3f, 6, 0}), "Slot", 0.2f); },
                [](Vector3 p, Vector3 r) { return Near(p, {0.3f, 6, 0}, 0.02f) && Near(r, {0, 6, 0}); }},
        // An empty place in a drawn crate takes the drop at its position.
        AimCase{"DropOnAPlaceInADrawnCrate", [](Harness& h) { return h.drag("Veiled", "Crate/Spot", 0.2f); },
                [](Vector3, Vector3 r) { return Near(r, {-4.5f, -3.5f, 0}); }},
        // The dish lying on the board's point shows the place.
        AimCase{"DropOnAPieceLyingOnThePlace", [](Harness& h) { return h.drag("Veiled", "Board/Point", 0.2f); },
                [](Vector3, Vector3 r) { return Near(r, {-4.5f, 7.5f, 0}); }},
        // The hand of an arm not shown yet, held out over the bare backdrop beside its seen owner.
        AimCase{"DropBesideItsOwner", [](Harness& h) { return h.drag("Veiled", "Owner/Arm/Hand", 0.2f); },
                [](Vector3, Vector3 r) { return Near(r, {1.5f, 4, 0}); }},
        AimCase{"ArcOnItsPivot", [](Harness& h) { return h.arc("Knob", 0.3f, 0.0f, 90.0f, 0.2f); },
                [](Vector3 p, Vector3 r) { return Near(p, {0.3f, -2, 0}) && Near(r, {0, -1.7f, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The view is 22 units tall on every phone, so a taller screen shows less width: x = 5.6 is on the
// 1080 x 1920 screen (half-width 6.2 units) and off the 1080 x 2340 one (5.1).
TEST(HarnessSightTest, WhatIsOnTheScreenDependsOnItsShape) {
    {
        HarnessSight s;
        // Half the width of the default view is 11 * 1080 / 1920, about 6.19 units, so the
        // object's position at x = 5.7 is on the screen.
        EXPECT_TRUE(s.h.tap("Wide"));
    }
    {
        HarnessConfig tall;
        tall.screenHeight = 2340;
        tall.dpi = 400.0f;
        HarnessSight s(tall);
        // Here half the width is 11 * 1080 / 2340, about 5.08 units. The object's left edge is at
        // 5.7 - 0.6 = 5.1, so no part of it is left on the screen to aim at.
        EXPECT_FALSE(s.h.tap("Wide"));
        ASSERT_EQ(s.h.errors().size(), 1u);
        EXPECT_NE(s.h.errors()[0].find("'Wide' is off the screen"), std::string::npos) << s.h.errors()[0];
    }
}

// The ad network draws the bottom banner over the game while the game wants one; the fixture
// level has no interface of its own.
TEST_F(HarnessTest, TheBannerTheGameWantsCoversTheBottomOfTheScreen) {
    // The object is created in code, outside the level. Setting the flag is enough for the harness
    // to treat the strip at the bottom as covered, and no picture of a banner is needed.
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    ads->isBannerWanted = true;
    // 0.5 units (44 pixels) above the bottom edge: under the banner on every phone.
    h.Find("Shoe")->transform()->SetPosition(Vector3(-3, -10.5f, 0));
    h.Step();
    // The shoe's radius is 0.6, so it reaches up to y = -9.9. The banner has to cover it up to
    // there, since the harness would otherwise judge by the part still seen.
    ExpectEachRefused(h, {
        {"tap under the banner", [](Harness& h) { return h.tap("Shoe"); }, "press: 'Shoe' is covered by the banner"},
        {"drop under the banner", [](Harness& h) { return h.drag("Feet/Foot1", "Shoe", 0.2f); },
         "drag: 'Shoe' is covered by the banner"},
    });
    EXPECT_TRUE(probe->samples.empty());
    ads->isBannerWanted = false;
    // No frame is stepped between clearing the flag and this tap, so the flag has to be read when
    // the gesture is made.
    EXPECT_TRUE(h.tap("Shoe")) << "no banner while the game wants none";
}

// While the primary pointer is down, three things are refused with one error each: another tap, a
// change of device and a touch with finger 0. The first press survives them, so the release below
// still succeeds.
TEST_F(HarnessTest, PointerStateGuardsOverlappingPresses) {
    ASSERT_TRUE(h.press("Shoe"));
    EXPECT_FALSE(h.tap("Shoe"));
    h.SetPointer(PointerDevice::Mouse);  // refused while down
    EXPECT_EQ(h.pointer(), PointerDevice::Touch);
    EXPECT_FALSE(h.touchDown(0, "Shoe"));  // finger 0 is the primary pointer's
    EXPECT_EQ(h.errors().size(), 3u);
    ASSERT_TRUE(h.release());
    // The refused tap must not have reached the engine: there is still a single press, matched by
    // a single release.
    EXPECT_EQ(probe->presses().size(), 1u);
    EXPECT_EQ(probe->releases().size(), 1u);
}

// ---- recordings ----

class HarnessSoundTest : public HarnessTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HarnessSoundTest, RecordsClipSourceKindAndFrame) {
    const bool oneShot = GetParam();
    // The bell is rung between frames and not from an Update, so the frame on the record can be
    // compared directly with h.frame().
    h.Find("Bell")->GetComponent<Bell>()->Ring(oneShot);
    ASSERT_EQ(h.sounds().size(), 1u);
    const harness::SoundPlay& s = h.sounds()[0];
    EXPECT_EQ(s.clip, "chime");
    EXPECT_EQ(s.source.get(), h.Find("Bell"));
    // The name is recorded apart from the reference to the object, so both are checked.
    EXPECT_EQ(s.sourceName, "Bell");
    EXPECT_EQ(s.oneShot, oneShot);
    EXPECT_EQ(s.frame, h.frame());
    EXPECT_EQ(h.soundsPlayed("chime"), 1);
    EXPECT_EQ(h.soundsPlayed("other"), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HarnessSoundTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OneShot" : "Play"; });

TEST_F(HarnessTest, RecordsHapticsAndLogLines) {
    // Moves the clock on first, so that a record with a frame fixed at an early value would not
    // match by chance.
    h.Step(2);
    engine::Haptics::Play(engine::HapticType::Success);
    engine::LogError("boom {}", 1);
    engine::LogWarning("careful");
    ASSERT_EQ(h.haptics().size(), 1u);
    EXPECT_EQ(h.haptics()[0].type, engine::HapticType::Success);
    EXPECT_EQ(h.haptics()[0].frame, h.frame());
    // The line is recorded with its argument already filled in. Comparing whole lists also shows
    // that the warning did not end up among the errors, nor the error among the warnings.
    EXPECT_EQ(h.errors(), std::vector<std::string>{"boom 1"});
    EXPECT_EQ(h.warnings(), std::vector<std::string>{"careful"});
}

TEST_F(HarnessTest, RecordsSceneEventRaisesWithFieldAndOwner) {
    Bell* bell = h.Find("Bell")->GetComponent<Bell>();
    bell->Ring(true);
    // The level wires onRing to switch Lamp off. This shows that recording a raise does not take
    // the place of calling the listeners.
    EXPECT_FALSE(h.Find("Lamp")->activeSelf()) << "the listener ran";
    // This event is no described field of a component, so the harness has no name or owner for it.
    // It is recorded all the same, with an empty field and a null owner.
    engine::SceneEvent local;
    local.Invoke();

    ASSERT_EQ(h.sceneEvents().size(), 2u);
    EXPECT_EQ(h.sceneEvents()[0].field, "onRing");
    EXPECT_EQ(h.sceneEvents()[0].owner.get(), bell);
    EXPECT_EQ(h.sceneEvents()[0].ownerType, "Tests.Bell");
    EXPECT_EQ(h.sceneEvents()[0].frame, h.frame());
    EXPECT_EQ(h.sceneEvents()[1].field, "");
    EXPECT_EQ(h.sceneEvents()[1].owner.get(), nullptr);
    EXPECT_EQ(h.raised("onRing"), 1);
    EXPECT_EQ(h.raised("onComplete"), 0);
    // Without a field name the raises of the given owner are counted whatever their field. The
    // ownerless event above must not be added to the bell's count.
    EXPECT_EQ(h.raisedBy(bell), 1);
    EXPECT_EQ(h.raisedBy(bell, "onRing"), 1);
    EXPECT_EQ(h.raisedBy(probe), 0);
}

}  // namespace
