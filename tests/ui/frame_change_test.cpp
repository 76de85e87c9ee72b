// Frames are drawn only when something on screen may have changed: a settled scene of sprites, an
// interface, particles, an animator and a behaviour presents no new frame, and each kind of change
// (a pose, a drawn field, enabling, objects made or destroyed, a tween, a routine, a delayed call,
// particles, an animator's clip, interface elements, input, texture pixels, the screen) draws the
// next one. Runs on the offscreen GL driver.
#include <memory>
#include <ostream>

#include "UiFixture.h"
#include "engine/core/Invocations.h"
#include "engine/core/Routine.h"
#include "engine/data/Json.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/render/fx/AnimatorController.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Counts presented frames around single changes to a settled scene, so that a missed redraw and a
// needless one both fail. The fixture builds one scene, runs ten frames so that set-up work is
// over, and keeps pointers to its parts in a Stage that the table's lambdas change. The
// parameterised test reads the render system's frame counter before a change, after three frames
// and again after two more. The IdleFrameTest cases reuse the scene to check pixels, the
// drawOnlyChanges switch and screenshots.
constexpr int kW = 108, kH = 192;  // screen pixels
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Idle holds no keys; Nod moves the animated object for two frames, then goes back to Idle.
constexpr const char* kController = R"({
  "parameters": [{"name": "nod", "type": "Trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Nod", "clip": {"length": 0.03,
        "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 0], [0.03, 1]]}]}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Nod", "conditions": [{"parameter": "nod"}]},
    {"from": "Nod", "to": "Idle", "exitTime": 1}
  ]})";

/// Runs routines and delayed calls for the cases.
class Actor : public Behaviour {
public:
    // Suspends once and ends when resumed, so the routine case has something run in a later frame
    // and then leaves nothing pending.
    Routine WaitOneFrame() { co_await NextFrame(); }
};

/// A settled scene with one of everything that can change the picture.
struct Stage {
    // The raw pointers own nothing: the objects live in the engine until TearDown calls
    // DestroyAll, or until a case destroys one itself.
    Camera* camera = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* painted = nullptr;  // shows `texture`
    // Shared with the sprite shown by `painted`, so a case can upload new pixels to it or cut
    // another sprite from it.
    std::shared_ptr<gl::Texture> texture;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    ParticleSystem* particles = nullptr;
    Animator* animator = nullptr;
    Actor* actor = nullptr;
};

struct ChangeCase {
    const char* what;
    // A plain function pointer, so a row's lambda may capture nothing and reaches the scene
    // through its Stage argument.
    void (*change)(Stage&);
    bool draws;
};

// GoogleTest prints the parameter of a failing case through this operator, so the report names the
// change.
std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.what; }

class FrameChangeTest : public UiTest, public ::testing::WithParamInterface<ChangeCase> {
protected:
    // The device comes before Build, because Build creates a GL texture and that needs a context.
    void SetUp() override {
        UiTest::SetUp();
        device = gl::Device::CreateHeadless(kW, kH);
        // A fatal failure here ends SetUp early and GoogleTest then skips the test body, but it
        // still runs TearDown.
        ASSERT_NE(device, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
        Screen::SetResolution(kW, kH);
        RegisterComponent<Actor>("Test.Actor");
        Build();
        Frame(10);  // art made, layout done, the first frames drawn
    }
    void TearDown() override {
        // The scene goes first, while the base fixture is still set up and the device, a member of
        // this object, still exists.
        engine.DestroyAll();
        UiTest::TearDown();
    }

    void Build() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        s.camera = cam->AddComponent<Camera>();
        s.camera->orthographicSize = 5.0f;
        s.camera->backgroundColor = Color(0, 0, 0, 1);

        GameObject* square = GameObject::Create("Square");
        // Left at the origin in front of the camera, so it covers the screen's centre pixel, which
        // the IdleFrameTest cases read.
        square->transform()->SetLocalScale({4, 4, 1});
        s.sprite = square->AddComponent<SpriteRenderer>();
        s.sprite->SetSprite(Sprite::White());
        s.sprite->color = kRed;

        gl::Image pixels(4, 4);
        pixels.Fill(kGreen);
        s.texture = gl::Texture::FromImage(pixels);
        GameObject* painted = GameObject::Create("Painted");
        // Kept off the centre: this sprite is green, the colour the picture test waits for there,
        // so in the middle it could hide whether the square was redrawn.
        painted->transform()->SetPosition({0, 3, 0});
        s.painted = painted->AddComponent<SpriteRenderer>();
        s.painted->SetSprite(Sprite::Create(s.texture, gl::RectInt{0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f));

        s.canvas = MakeCanvas();
        s.group = s.canvas->gameObject()->AddComponent<CanvasGroup>();
        // The panel sits 600 units below the centre and the label 600 above it, so neither covers
        // the pixel that is read back.
        s.image = MakeImage(s.canvas->transform(), "Panel", {0, -600}, {400, 200});
        RectTransform* label = MakeRect(s.canvas->transform(), "Label", Vector2(0.5f), Vector2(0.5f), {0, 600}, {600, 200});
        s.text = label->gameObject()->AddComponent<Text>();
        s.text->text = "12";
        s.text->fontSize = 80;

        GameObject* sparks = GameObject::Create("Sparks");
        s.particles = sparks->AddComponent<ParticleSystem>();
        s.particles->main.startLifetime = 0.02f;  // gone a frame after they are made
        // Emission is stopped from the start, otherwise the scene would never settle; particles
        // then come from the explicit Emit call in the table.
        s.particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);

        GameObject* nodder = GameObject::Create("Nodder");
        s.animator = nodder->AddComponent<Animator>();
        // Idle loops without end, so the animator is playing in every settled frame. The scene can
        // still be idle because that clip has no curves to write.
        s.animator->SetController(AnimatorController::FromJson(Json::parse(kController), "test.controller.json"));

        s.actor = GameObject::Create("Actor")->AddComponent<Actor>();
    }

    // A running total, so the tests take one reading before and one after and compare them.
    unsigned long long drawn() { return engine.GetSystem<RenderSystem>().framesDrawn(); }

    // Declared before `s` and so destroyed after it: the stage's share of the texture is released
    // while the device still exists.
    std::unique_ptr<gl::Device> device;
    Stage s;
};

TEST_P(FrameChangeTest, AChangeDrawsTheFramesItNeedsAndThenTheSceneIsIdleAgain) {
    const ChangeCase& c = GetParam();
    const unsigned long long before = drawn();
    Frame();
    // Fatal, because if the scene was still drawing by itself, a higher count later would prove
    // nothing about the change.
    ASSERT_EQ(drawn(), before) << "the settled scene drew a frame";

    c.change(s);
    Frame(3);  // time for what a change sets off: a destruction at the frame's end, a routine's resume
    // Asks for more frames and not for an exact number, since a new colour may need one frame
    // while the Nod clip needs several.
    if (c.draws) EXPECT_GT(drawn(), before) << "no frame was drawn after the change";
    else EXPECT_EQ(drawn(), before) << "a frame was drawn with nothing changed";

    // The second reading is taken after three frames, about 0.05 s at 60 frames a second, so each
    // change in the table must be over by then. The 1/60 s tween, the 0.02 s particles and the
    // 0.03 s Nod clip all fit; a longer one would fail the check below.
    const unsigned long long settled = drawn();
    Frame(2);
    EXPECT_EQ(drawn(), settled) << "the scene kept drawing once the change was over";
}

// The first three rows do nothing or write the value already there, and expect no frame: a write
// alone is no change. The other rows expect at least one. Some of those leave the picture as it
// was, such as the delayed call with an empty body or the routine that only waits, because code
// that ran might have changed something.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameChangeTest,
    ::testing::Values(
        ChangeCase{"nothing", [](Stage&) {}, false},
        ChangeCase{"a pose set to what it is",
                   [](Stage& s) { s.sprite->transform()->SetLocalScale({4, 4, 1}); }, false},
        ChangeCase{"a colour written as it was", [](Stage& s) { s.sprite->color = kRed; }, false},
        ChangeCase{"a pose moves", [](Stage& s) { s.sprite->transform()->SetPosition({1, 0, 0}); }, true},
        ChangeCase{"siblings reordered", [](Stage& s) { s.image->transform()->SetAsLastSibling(); }, true},
        ChangeCase{"a sprite's colour", [](Stage& s) { s.sprite->color = kGreen; }, true},
        ChangeCase{"a sprite's picture", [](Stage& s) { s.sprite->SetSprite(Sprite::Create(s.texture, gl::RectInt{0, 0, 2, 2})); }, true},
        ChangeCase{"a sprite flipped", [](Stage& s) { s.sprite->flipX = true; }, true},
        ChangeCase{"a sorting order", [](Stage& s) { s.sprite->sortingOrder = 3; }, true},
        ChangeCase{"a renderer disabled", [](Stage& s) { s.sprite->SetEnabled(false); }, true},
        ChangeCase{"an object deactivated", [](Stage& s) { s.sprite->gameObject()->SetActive(false); }, true},
        ChangeCase{"an object made",
                   [](Stage&) { GameObject::Create("New")->AddComponent<SpriteRenderer>()->SetSprite(Sprite::White()); },
                   true},
        ChangeCase{"an object destroyed", [](Stage& s) { Destroy(s.sprite->gameObject()); }, true},
        ChangeCase{"the camera's background", [](Stage& s) { s.camera->backgroundColor = kGreen; }, true},
        ChangeCase{"the camera zooms", [](Stage& s) { s.camera->orthographicSize = 4.0f; }, true},
        ChangeCase{"a tween runs", [](Stage& s) { tweens::Move(s.sprite->transform(), {0, -1, 0}, 1.0f / 60.0f); }, true},
        ChangeCase{"a routine runs and ends", [](Stage& s) { s.actor->StartCoroutine(s.actor->WaitOneFrame()); }, true},
        ChangeCase{"a delayed call fires", [](Stage& s) { Invocations::Invoke(s.actor, "Later", 1.0f / 60.0f, [] {}); },
                   true},
        ChangeCase{"particles are emitted", [](Stage& s) { s.particles->Emit(3); }, true},
        ChangeCase{"an animator plays a clip", [](Stage& s) { s.animator->SetTrigger("nod"); }, true},
        ChangeCase{"an interface image's colour", [](Stage& s) { s.image->color = kGreen; }, true},
        ChangeCase{"an interface image's fill", [](Stage& s) { s.image->fillAmount = 0.5f; }, true},
        ChangeCase{"an interface text", [](Stage& s) { s.text->text = "13"; }, true},
        ChangeCase{"an element resized", [](Stage& s) { s.image->rectTransform()->SetSizeDelta({300, 200}); }, true},
        ChangeCase{"an element moved", [](Stage& s) { s.image->rectTransform()->SetAnchoredPosition({0, -500}); },
                   true},
        ChangeCase{"a canvas group fades", [](Stage& s) { s.group->alpha = 0.5f; }, true},
        ChangeCase{"a button tints its graphic", [](Stage& s) { s.image->SetTint(kRed); }, true},
        ChangeCase{"the pointer moves", [](Stage&) { Input::InjectMouseMove({10, 10}); }, true},
        ChangeCase{"new pixels on a shown texture",
                   [](Stage& s) {
                       // Same size as the old picture, and neither the sprite nor its renderer is
                       // touched, so the upload to the texture is the one thing that can cause the
                       // redraw.
                       gl::Image red(4, 4);
                       red.Fill(kRed);
                       s.texture->Upload(red);
                   },
                   true},
        ChangeCase{"the screen resized", [](Stage&) { Screen::SetResolution(kW, kH - 2); }, true},
        ChangeCase{"a frame forced", [](Stage&) { RenderSystem::current()->ForceFrame(); }, true}));

// Gives the same scene to plain TEST_F cases. They run without a table row, so they must not call
// GetParam.
class IdleFrameTest : public FrameChangeTest {};

TEST_F(IdleFrameTest, FramesNotDrawnLeaveTheLastPictureAndTheNextDrawnOneShowsTheChange) {
    const Color before = device->screen().ReadPixels().GetPixel(kW / 2, kH / 2);
    // Skipped frames must not clear or swap away what is on the screen, so the same pixel has to
    // read the same afterwards.
    Frame(3);
    EXPECT_EQ(device->screen().ReadPixels().GetPixel(kW / 2, kH / 2), before);
    s.sprite->color = kGreen;
    // One frame is enough: the change has to show in the very next picture, not a frame late.
    Frame();
    const Color after = device->screen().ReadPixels().GetPixel(kW / 2, kH / 2);
    EXPECT_GT(after.g, 0.9f);
    EXPECT_LT(after.r, 0.1f);
}

TEST_F(IdleFrameTest, EveryFrameIsDrawnWhenAskedOrWhileSomethingMoves) {
    // With the switch off, the count must rise by exactly one a frame, even though nothing in the
    // scene changes.
    engine.GetSystem<RenderSystem>().drawOnlyChanges = false;
    unsigned long long before = drawn();
    Frame(3);
    EXPECT_EQ(drawn(), before + 3);

    engine.GetSystem<RenderSystem>().drawOnlyChanges = true;
    // Half a second is about 30 frames at 60 a second, so the ten counted below all fall inside
    // the tween and each must be drawn.
    tweens::Move(s.sprite->transform(), {0, -1, 0}, 0.5f);
    before = drawn();
    Frame(10);
    EXPECT_EQ(drawn(), before + 10) << "a running tween draws each of its frames";
}

TEST_F(IdleFrameTest, ScreenshotsStillDrawWhenTheSceneIsIdle) {
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    const unsigned long long before = drawn();
    device->screen().Bind();
    // Blue appears nowhere in the scene, so a red centre afterwards can only come from the
    // screenshot drawing the scene again, not from pixels left by an earlier frame.
    device->screen().Clear(Color(0, 0, 1, 1));
    const std::string path = ::testing::TempDir() + "idle_frame.png";
    ASSERT_TRUE(render.CaptureScreenshot(path));
    const Color centre = device->screen().ReadPixels().GetPixel(kW / 2, kH / 2);
    EXPECT_GT(centre.r, 0.9f) << "the screenshot drew the scene over the cleared screen";
    EXPECT_EQ(drawn(), before) << "a screenshot is no presented frame";
}

}  // namespace
}  // namespace uitest
