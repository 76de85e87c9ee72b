#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "tools/harness/Recorder.h"
#include "tools/harness/Target.h"

namespace harness {

class PlayerView;

/// The fixed world a level is played in.
struct HarnessConfig {
    /// Screen size in pixels.
    int screenWidth = engine::Screen::kDefaultWidth;
    int screenHeight = engine::Screen::kDefaultHeight;
    /// Pixels per inch; twice the app's density, so 1080 x 1920 measures 6 inches (a phone).
    float dpi = 2.0f * engine::Screen::kDefaultDpi;
    /// Half the view height in world units (11: the phone view, 22 units tall).
    float orthographicSize = 11.0f;
    /// Seconds per frame of the fixed clock.
    float frameSeconds = 1.0f / 60.0f;
    /// The assets folder; empty uses the project's own assets/ ($TRICKSET_ASSETS_DIR still wins).
    std::filesystem::path assetsRoot;
    /// The screen is a desktop window at `dpi` (Screen::SetWindowDpi) rather than a device.
    bool desktopWindow = false;
};

/// Which device plays the primary pointer.
enum class PointerDevice { Touch, Mouse };

/// A level under test: an engine on a fixed screen with the null audio back end, the data types
/// registered, the project settings loaded and an orthographic main camera at z = -10. It loads a
/// prefab, steps a fixed clock, drives the primary pointer (finger 0, or the left mouse button)
/// through gestures on named objects or world points, and records sounds, haptics, log lines and
/// scene-event raises from the moment it is built.
///
/// Every gesture steps the clock: one frame for the press, one per sample of a stroke, one for
/// the release, so each phase is seen by a frame of its own. Targets are looked up when the
/// gesture starts and placed on the screen through the main camera, as a player would touch them
/// (PlayerView): an object where it is seen, its position when that is seen, else the seen point
/// of it closest to its position; a drop target the same, looking through the held piece, or at
/// its position when it draws nothing of its own; a press anywhere (Target::Anywhere) where the
/// object it changes is seen, at any size; a point of an object (Target::On) at the point, which
/// must show the object. Every point of a stroke lies on the screen. A gesture whose target is missing, not drawn, off the screen or
/// covered by another sprite or an interface element logs one error naming it (and what covers
/// it), steps nothing and returns false. Pointer callbacks on 2D colliders are installed. There is
/// one engine at a time: do not make another one.
class Harness {
public:
    explicit Harness(HarnessConfig config = {});
    /// Drives an engine that is already running (the game's window): the same gestures, clock and
    /// recordings, but the engine, its screen, assets, settings and cameras stay its owner's.
    /// Only the screen size, frame time and assets root of `config` are read.
    Harness(engine::Engine& running, HarnessConfig config);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return engine_; }
    /// True when the harness made its own engine (false: it drives a running one).
    bool ownsEngine() const { return owned_ != nullptr; }
    const HarnessConfig& config() const { return config_; }
    /// The camera the harness made (null once destroyed).
    engine::Camera* camera() const { return camera_.get(); }

    // ---- the level ----
    /// Instantiates the prefab at a resource path ("Prefabs/Level3") into the scene and makes it
    /// the level; null (after the loader's error) when it is missing or broken.
    engine::GameObject* Load(std::string_view resourcePath);
    /// The same from prefab JSON text; `file` names it in messages.
    engine::GameObject* LoadJson(std::string_view json, std::string_view file = "inline prefab");
    /// The root of the last loaded prefab (null before, or once destroyed).
    engine::GameObject* level() const { return level_.get(); }
    /// An object by path below the level root ("Feet/Foot1", the root's own name allowed first)
    /// or by name anywhere in the level (depth first, the root included); failing that, the same
    /// below every root of the loaded scenes. Inactive objects count. Null when absent (no log).
    engine::GameObject* Find(std::string_view pathOrName) const;
    /// The world point of a target (an object's world position); nothing when the object is missing.
    std::optional<engine::Vector3> WorldPoint(const Target& target) const;

    // ---- the clock ----
    /// Steps `frames` frames of the fixed frame time.
    void Step(int frames = 1);
    /// Steps whole frames covering `seconds`.
    void Advance(float seconds);
    /// Steps frame by frame until `done` holds (checked before the first frame too) or `timeout`
    /// seconds have passed; returns whether it held.
    bool AdvanceUntil(const std::function<bool()>& done, float timeout);
    /// From now on (until called with false), once an error is logged every wait returns false at
    /// once: a run that already failed gains nothing by waiting out its time limits.
    void StopWaitingAfterAnError(bool stop = true);
    /// True when an error was logged since StopWaitingAfterAnError armed it.
    bool FailedSinceArmed();
    /// AdvanceUntil with each frame also lasting its length in real time (a wall-clock sleep), so
    /// answers that come on another thread in real time (a transfer, a simulated service) get as
    /// long as the game would give them.
    bool AdvanceUntilPaced(const std::function<bool()>& done, float timeout);
    /// Frames stepped since the engine started.
    int frame() const;

    // ---- named waits ----
    /// Tells the waits below what the level is: its root object, and whether it takes input
    /// (interface faded in, no gate held). Without them the root is level() and it is ready once
    /// it exists. The gameplay harness fills both in.
    void SetLevelProbe(std::function<engine::GameObject*()> root, std::function<bool()> ready);
    /// The level's root (null when none).
    engine::GameObject* levelRoot() const;
    /// Steps until the level takes input; false (one logged error) after `timeout` seconds.
    bool WaitForLevelReady(float timeout = 5.0f);
    /// Steps until nothing of the level moves: no tween on its objects or their components and no
    /// routine of its behaviours; false (one logged error) after `timeout` seconds. A level with an
    /// endless tween or routine never settles: its solution waits for its own condition instead.
    bool WaitUntilIdle(float timeout = 5.0f);
    /// True when nothing of the level moves now (see WaitUntilIdle); true without a level.
    bool LevelIdle() const;

    // ---- the primary pointer ----
    /// Switches between touch (finger 0) and the left mouse button; refused while pressed.
    void SetPointer(PointerDevice device);
    PointerDevice pointer() const { return device_; }
    /// True while the primary pointer is down.
    bool pressed() const { return injector_->pressed(); }
    /// Puts the pointer down on the target (one frame).
    bool press(const Target& target);
    /// Lifts the pointer where it is (one frame).
    bool release();
    /// Press, then release on the same point (two frames).
    bool tap(const Target& target);
    /// Press on `from`, move to `to` in frames covering `seconds` (sample k of n at
    /// ease(k / n) of the way, the last exactly on `to`), release there. `to` is aimed at looking
    /// through `from`, which the player carries over it.
    bool drag(const Target& from, const Target& to, float seconds = 0.5f, engine::Ease ease = engine::Ease::Linear);
    /// A drag from where `from` is touched along `direction` (world, any length but zero) for
    /// `distance` world units.
    bool swipe(const Target& from, engine::Vector2 direction, float distance, float seconds,
               engine::Ease ease = engine::Ease::Linear);
    /// Press on the circle of `radius` (world units) about `pivot` at `fromDegrees`
    /// (counter-clockwise from +x), move along it to `toDegrees` (eased like drag), release. A
    /// pivot object must be seen where the finger goes down.
    bool arc(const Target& pivot, float radius, float fromDegrees, float toDegrees, float seconds,
             engine::Ease ease = engine::Ease::Linear);
    /// Zig-zags over a world area (x, y: its bottom-left corner): `passes` strokes across it,
    /// alternating in direction, one through the middle of each of `passes` equal bands from top
    /// to bottom, ending half a band (at most a quarter of the width) short of the sides; the
    /// whole path is walked at an even pace over frames covering `seconds`.
    bool rub(engine::Rect area, int passes, float seconds);
    /// The same over an object's bounds (its 2D collider's, else its renderer's), starting where
    /// the object is seen as a press aims (refused when it is not, or too small for a thumb). With
    /// a `reach` (world units), what rubs is a tool the level holds that far from the finger (a
    /// roller's paint above its grip): the tool's point starts on the object and walks the
    /// zig-zag, the finger `reach` short of it, every finger point on the screen.
    bool rub(const Target& object, int passes, float seconds, engine::Vector2 reach = engine::Vector2(0.0f));

    // ---- tap gestures (tap, timing and sweep levels) ----
    /// Taps the target `count` times, `gapSeconds` between a release and the next press (at
    /// least one frame); the target is aimed at again before each tap, so a moving one is
    /// followed. Stops at the first refused tap.
    bool tapTimes(const Target& target, int count, float gapSeconds = 0.1f);
    /// Presses the target and keeps the pointer still on it for frames covering `seconds` after
    /// the press frame, then releases.
    bool hold(const Target& target, float seconds);
    /// Presses the target and keeps it held until `done` holds (checked after each held frame)
    /// or `timeout` seconds pass, then releases; false (one logged error) on the time-out.
    bool holdUntil(const Target& target, const std::function<bool()>& done, float timeout);
    /// Steps until `ready` holds (checked before the first frame too), then taps the target
    /// where it is at that moment; false (one logged error) when it does not hold within
    /// `timeout` seconds.
    bool tapWhen(const Target& target, const std::function<bool()>& ready, float timeout);
    /// One held stroke across several objects: the press on the first, then `framesPerTarget`
    /// frames moving straight to each next one (the last frame on it), the release on the last.
    /// Every target is aimed at when the stroke starts; each must be seen there.
    bool sweep(const std::vector<Target>& targets, int framesPerTarget = 1);

    // ---- more fingers (touch only) ----
    // These queue one event each for the next frame and do not step: queue several, then Step().
    // Finger 0 is the primary pointer's in touch mode; do not mix the two on it.
    /// Puts `finger` down on the target.
    bool touchDown(int finger, const Target& target);
    /// Moves a finger that is down to the target (aimed at looking through what it went down on).
    bool touchMove(int finger, const Target& target);
    /// Lifts a finger where it is.
    bool touchUp(int finger);

    // ---- recordings ----
    /// Every sound started, in order.
    const std::vector<SoundPlay>& sounds() const { return recorder_->sounds(); }
    /// Sounds started of the clip named `clip`.
    int soundsPlayed(std::string_view clip) const { return recorder_->soundsPlayed(clip); }
    /// Every haptic pulse asked for, silenced ones included.
    const std::vector<engine::HapticPulse>& haptics() const;
    /// Every log line, in order.
    const std::vector<engine::LogCapture::Line>& logs() const { return recorder_->logs(); }
    /// Captured log lines whose text is exactly `text`.
    int LogCount(std::string_view text) const;
    /// Haptic pulses of `type` played so far.
    int HapticCount(engine::HapticType type) const;
    /// The error lines, in order.
    std::vector<std::string> errors() const { return recorder_->Lines(engine::LogLevel::Error); }
    /// The warning lines, in order.
    std::vector<std::string> warnings() const { return recorder_->Lines(engine::LogLevel::Warning); }
    /// Every scene-event raise, in order.
    const std::vector<EventRaise>& sceneEvents() const { return recorder_->raises(); }
    /// Raises of events held in a field of that name ("onComplete").
    int raised(std::string_view field) const { return recorder_->Raised(field); }
    /// Raises of events held by `owner` (any field, or the one named).
    int raisedBy(const engine::Component* owner, std::string_view field = {}) const {
        return recorder_->RaisedBy(owner, field);
    }

    /// Renders the current frame again and saves it as a PNG through the render system; false
    /// (nothing written, nothing logged) without a GL device, as in headless runs.
    bool Screenshot(const std::filesystem::path& png);

    /// The target's object (null for a point or a missing object).
    engine::GameObject* ObjectOf(const Target& target) const;

private:
    /// The camera screen points are computed through: the main camera, else the harness's own.
    engine::Camera* ViewCamera(const char* what) const;
    /// WorldPoint with one logged error naming the gesture when the target is missing.
    std::optional<engine::Vector3> Resolve(const Target& target, const char* what) const;
    /// Where the player touches the target (screen pixels): PlayerView::AimAt, or for a `drop`
    /// PlayerView::DropAt looking through `held`; nothing, after one logged error naming the
    /// gesture, when it is missing, off the screen, covered or (unless anywhere) too small for a thumb.
    std::optional<engine::Vector2> Aim(const PlayerView& view, const Target& target, const char* what, bool drop,
                                       const engine::GameObject* held = nullptr) const;
    /// False (after one error) when a point leaves the screen.
    bool OnScreen(const PlayerView& view, const std::vector<engine::Vector2>& points, const char* what) const;
    /// False (after one error) when the target is an object not seen at `start`.
    bool StartsOn(const PlayerView& view, const Target& target, engine::Vector2 start, const char* what) const;
    /// Press at path(0), a frame at each eased sample path(ease(k / n)) for k = 1..n, release;
    /// screen points, all of them on the screen.
    bool Stroke(const char* what, const PlayerView& view, const std::function<engine::Vector2(float)>& path,
                float seconds, engine::Ease ease);
    /// Press at the first point, walk the polyline at an even pace over `seconds`, release; world
    /// points, all on the screen.
    bool Polyline(const char* what, const std::vector<engine::Vector3>& points, float seconds);
    /// rub over an area with the finger `reach` short of it, starting where `object` is seen (as
    /// a press aims) when one is given.
    bool Rub(engine::Rect area, int passes, float seconds, const Target* object,
             engine::Vector2 reach = engine::Vector2(0.0f));
    /// Frames covering `seconds`, at least one.
    int FramesFor(float seconds) const;
    /// False (after one error) while the primary pointer is down.
    bool CheckReleased(const char* what) const;
    /// False (after one error) when finger 0 is held by the multi-finger calls in touch mode.
    bool CheckPrimaryFree(const char* what) const;

    HarnessConfig config_;
    std::unique_ptr<engine::Engine> owned_;  // null when driving a running engine
    engine::Engine& engine_;
    std::unique_ptr<Recorder> recorder_;  // after the engine: it listens to the engine's systems
    bool stopAfterError_ = false;
    bool failedSinceArmed_ = false;
    size_t logsScanned_ = 0;  // log lines already looked at for an error
    std::unique_ptr<engine::InputInjector> injector_;
    PointerDevice device_ = PointerDevice::Touch;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::GameObject> level_;
    /// A finger down through touchDown: where it is (screen pixels) and what it went down on.
    struct Finger {
        engine::Vector2 screen;
        engine::Ref<engine::GameObject> held;
    };
    std::map<int, Finger> fingers_;
    std::function<engine::GameObject*()> levelRoot_;
    std::function<bool()> levelReady_;
};

}  // namespace harness
