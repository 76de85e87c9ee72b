/*
 * Steps an engine frame by frame and plays it as a finger or mouse would, judged by what the
 * camera shows. A gesture that aims finds the view camera, checks that its pointer is free and
 * works out its pixels before it injects input, so a refused one logs the reason, returns false
 * and leaves the pointer up. The waits share AdvanceUntil, which steps the clock and polls a
 * condition. The primary pointer runs through the injector and further fingers through fingers_,
 * with checks that keep both from holding finger 0. Global engine settings are set and reset only
 * for an engine owned here.
 */
#include "tools/harness/Harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/DataTypes.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/SpriteColliderShape.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/tween/TweenSystem.h"
#include "tools/harness/PlayerView.h"
#include "tools/harness/SeenCamera.h"

namespace harness {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCameraZ = -10.0f;  // world units; the camera looks along +z at the z = 0 plane
constexpr float kMmPerInch = 25.4f;

/// `path` below `root`: a child path, the root itself, or the root's name followed by a path.
GameObject* FindBelow(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (root->name == path) return root;
    const std::string p(path);
    if (engine::Transform* t = root->transform()->Find(p)) return t->gameObject();
    // For a root named "Level", "Level/Box" is looked up as "Box". The slash in the prefix keeps
    // "LevelTwo/Box" from matching. A child path that fits as written was already preferred above.
    const std::string prefix = root->name + "/";
    if (p.starts_with(prefix))
        if (engine::Transform* t = root->transform()->Find(p.substr(prefix.size()))) return t->gameObject();
    return nullptr;
}

/// The first object named `name` in `root`'s subtree, depth first, the root included.
GameObject* FindNamed(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    std::vector<engine::Transform*> nodes;
    root->transform()->CollectSubtree(nodes);
    for (engine::Transform* n : nodes)
        if (n->gameObject()->name == name) return n->gameObject();
    return nullptr;
}

GameObject* FindIn(GameObject* root, std::string_view pathOrName) {
    // A slash asks for an exact path from the root, while a bare name is found at any depth.
    if (pathOrName.find('/') != std::string_view::npos) return FindBelow(root, pathOrName);
    return FindNamed(root, pathOrName);
}

}  // namespace

// engine_ refers to the engine that owned_ holds, so the other methods work alike for an owned and
// a borrowed engine. Only the destructor looks at owned_.
Harness::Harness(HarnessConfig config)
    : config_(std::move(config)), owned_(std::make_unique<engine::Engine>()), engine_(*owned_) {
    // Written as a negation so that NaN falls back to 60 frames a second too, along with zero and
    // negative values. Later divisions rely on a positive frame length.
    if (!(config_.frameSeconds > 0.0f)) config_.frameSeconds = 1.0f / 60.0f;
    recorder_ = std::make_unique<Recorder>(engine_);

    engine::Screen::Reset();
    engine::Screen::SetResolution(config_.screenWidth, config_.screenHeight);
    if (config_.desktopWindow) engine::Screen::SetWindowDpi(config_.dpi);
    else engine::Screen::SetDpi(config_.dpi);

    engine::Resources::SetRoot(config_.assetsRoot.empty() ? std::filesystem::path(TRICKSET_ASSETS_DIR)
                                                          : config_.assetsRoot);
    engine::RegisterDataTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    // These settings are shared by the whole process, so what an earlier harness left is cleared
    // before loading.
    engine::ProjectSettings::Reset();
    engine::ProjectSettings::Load();

    engine_.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Null);
    engine::ColliderPointer::Install(engine_);
    engine::InstallSpriteColliderShapes();
    injector_ = std::make_unique<engine::InputInjector>(engine_, engine::InputInjector::Device::Touch, 0,
                                                        config_.frameSeconds);

    GameObject* go = GameObject::Create("Main Camera");
    go->tag = engine::Camera::kMainCameraTag;
    go->transform()->SetPosition(Vector3(0, 0, kCameraZ));
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = config_.orthographicSize;
    // ViewCamera falls back to this camera when SeenCamera() finds none.
    camera_ = cam;
}

// Joins an engine that already runs: only the recorder, the pointer and the frame length are set
// up. Screen, assets root and registered types stay as they are, and camera_ stays empty, so
// aiming depends wholly on SeenCamera().
Harness::Harness(engine::Engine& running, HarnessConfig config) : config_(std::move(config)), engine_(running) {
    if (!(config_.frameSeconds > 0.0f)) config_.frameSeconds = 1.0f / 60.0f;
    recorder_ = std::make_unique<Recorder>(engine_);
    injector_ = std::make_unique<engine::InputInjector>(engine_, engine::InputInjector::Device::Touch, 0,
                                                        config_.frameSeconds);
}

Harness::~Harness() {
    recorder_.reset();  // stops listening while the engine's systems still exist
    if (!owned_) return;  // the running engine's owner keeps its settings
    // The settings made by the owning constructor are global. They are put back so that the next
    // harness in this process does not start from them.
    engine::ProjectSettings::Reset();
    engine::Resources::SetRoot({});
    engine::Screen::Reset();
}

// ---- the level ----

GameObject* Harness::Load(std::string_view resourcePath) {
    auto prefab = engine::Resources::Load<GameObject>(resourcePath);
    // A failed load leaves level_ on the level loaded before.
    if (!prefab) return nullptr;
    GameObject* root = engine::Instantiate(prefab.get());
    level_ = root;
    return root;
}

GameObject* Harness::LoadJson(std::string_view json, std::string_view file) {
    GameObject* prefab = engine::ObjectReader::ParsePrefab(json, file);
    if (!prefab) return nullptr;
    GameObject* root = engine::Instantiate(prefab);
    // The parsed object served as a template only. It is destroyed after the copy is made, and
    // level_ refers to the copy.
    engine_.DestroyImmediate(prefab);
    level_ = root;
    return root;
}

GameObject* Harness::Find(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    // The loaded level is searched first, so a name that also occurs elsewhere in the scene
    // resolves to the level's own object.
    if (GameObject* found = FindIn(level_.get(), pathOrName)) return found;
    GameObject* found = nullptr;
    engine::ForEachGameObject(
        [&](GameObject* go) {
            // Only root objects are searched, since FindIn covers everything below them. Returning
            // true goes on to the next object and false ends the walk.
            if (go->transform()->parent()) return true;
            found = FindIn(go, pathOrName);
            return found == nullptr;
        },
        true);
    return found;
}

std::optional<Vector3> Harness::WorldPoint(const Target& target) const {
    // A target on an object gives the named point, not the object's position.
    if (target.isPoint() || target.isOn()) return target.point();
    GameObject* go = target.isObject() ? target.object() : Find(target.name());
    if (!go) return std::nullopt;
    return go->transform()->position();
}

std::optional<Vector3> Harness::Resolve(const Target& target, const char* what) const {
    auto p = WorldPoint(target);
    if (!p) engine::LogError("Harness: {}: no object {}", what, target.Describe());
    return p;
}

// ---- the clock ----

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(config_.frameSeconds);
}

void Harness::Advance(float seconds) { engine_.Advance(seconds, config_.frameSeconds); }

bool Harness::AdvanceUntil(const std::function<bool()>& done, float timeout) {
    // A condition that already holds costs no frame.
    if (done()) return true;
    // The small subtraction absorbs rounding: 5 s at 1/60 s may divide to slightly over 300, which
    // ceil would turn into 301 frames. A timeout of 0.01 s still gives one frame, and a timeout of
    // 0 gives none.
    const int frames = static_cast<int>(std::ceil(timeout / config_.frameSeconds - 1e-4f));
    for (int i = 0; i < frames && !FailedSinceArmed(); ++i) {
        Step();
        // Checked before the loop looks for errors again, so a condition met in the same frame as
        // a logged error still counts as success.
        if (done()) return true;
    }
    return false;
}

void Harness::StopWaitingAfterAnError(bool stop) {
    stopAfterError_ = stop;
    failedSinceArmed_ = false;
    // Lines logged before this call do not count. Calling it again forgets an earlier failure and
    // starts from the present end of the log.
    logsScanned_ = recorder_->logs().size();
}

bool Harness::FailedSinceArmed() {
    if (!stopAfterError_) return false;
    const auto& lines = recorder_->logs();
    // The scan resumes where the last one stopped, so each line is read once however often a wait
    // polls. A found error stays in force until StopWaitingAfterAnError is called again.
    for (; logsScanned_ < lines.size(); ++logsScanned_)
        if (lines[logsScanned_].level == engine::LogLevel::Error) failedSinceArmed_ = true;
    return failedSinceArmed_;
}

bool Harness::AdvanceUntilPaced(const std::function<bool()>& done, float timeout) {
    const auto frameLength = std::chrono::duration<float>(config_.frameSeconds);
    return AdvanceUntil(
        [&] {
            if (done()) return true;
            // The plain wait runs simulated frames as fast as it can. Sleeping one frame length
            // after each failed check gives work on other threads or on a socket real time to
            // finish before the timeout is used up.
            std::this_thread::sleep_for(frameLength);
            return false;
        },
        timeout);
}

int Harness::frame() const { return engine::Time::frameCount(); }

// ---- named waits ----

void Harness::SetLevelProbe(std::function<GameObject*()> root, std::function<bool()> ready) {
    levelRoot_ = std::move(root);
    levelReady_ = std::move(ready);
}

// A root set through SetLevelProbe replaces the level from Load, even while it returns null.
GameObject* Harness::levelRoot() const { return levelRoot_ ? levelRoot_() : level(); }

bool Harness::WaitForLevelReady(float timeout) {
    // Without a ready probe it is enough that the level exists.
    const auto ready = [this] { return levelRoot() && (!levelReady_ || levelReady_()); };
    if (AdvanceUntil(ready, timeout)) return true;
    engine::LogError("Harness: the level did not become ready for input within {} s", timeout);
    return false;
}

// The level is idle when no tween and no routine runs on its objects. Movement outside its subtree
// is not seen, and a tween or routine that never ends keeps it from ever being idle.
bool Harness::LevelIdle() const {
    GameObject* root = levelRoot();
    // No level means nothing is moving, so WaitUntilIdle succeeds at once.
    if (!root) return true;
    // The tween system may be absent, in which case only routines are checked.
    engine::TweenSystem* tweens = engine_.FindSystem<engine::TweenSystem>();
    std::vector<engine::Transform*> nodes;
    root->transform()->CollectSubtree(nodes);
    for (engine::Transform* node : nodes) {
        GameObject* go = node->gameObject();
        if (tweens && tweens->IsTweening(go)) return false;
        for (engine::Component* c : go->components()) {
            if (!c) continue;
            // A tween may be tied to a component rather than to its object, so both are asked.
            if (tweens && tweens->IsTweening(c)) return false;
            if (auto* b = dynamic_cast<engine::Behaviour*>(c); b && b->hasRunningRoutines()) return false;
        }
    }
    return true;
}

bool Harness::WaitUntilIdle(float timeout) {
    if (AdvanceUntil([this] { return LevelIdle(); }, timeout)) return true;
    engine::LogError("Harness: the level was still moving after {} s", timeout);
    return false;
}

int Harness::FramesFor(float seconds) const {
    // At 1/60 s a frame, 0.25 s is 15 frames. 0.001 s rounds to 0 and is raised to 1, so a stroke
    // has at least one move.
    return std::max(1, static_cast<int>(std::lround(seconds / config_.frameSeconds)));
}

// ---- the primary pointer ----

void Harness::SetPointer(PointerDevice device) {
    // Asking for the current device is accepted even while the pointer is down, because nothing
    // changes.
    if (device == device_) return;
    // Swapping the injector during a press would lose the press it has to release.
    if (!CheckReleased("SetPointer")) return;
    device_ = device;
    const auto d = device == PointerDevice::Touch ? engine::InputInjector::Device::Touch
                                                  : engine::InputInjector::Device::Mouse;
    injector_ = std::make_unique<engine::InputInjector>(engine_, d, 0, config_.frameSeconds);
}

engine::Camera* Harness::ViewCamera(const char* what) const {
    // The camera the player sees through comes first, since a level may be shown by another camera
    // than the harness's own.
    if (engine::Camera* seen = SeenCamera()) return seen;
    if (engine::Camera* own = camera_.get()) return own;
    engine::LogError("Harness: {}: no camera to place the pointer with", what);
    return nullptr;
}

bool Harness::CheckReleased(const char* what) const {
    if (!injector_->pressed()) return true;
    engine::LogError("Harness: {}: the pointer is already down", what);
    return false;
}

bool Harness::CheckPrimaryFree(const char* what) const {
    // Touch input from the injector and from touchDown would meet on finger 0. A mouse pointer has
    // no such clash.
    if (device_ != PointerDevice::Touch || !fingers_.contains(0)) return true;
    engine::LogError("Harness: {}: finger 0 is down through touchDown", what);
    return false;
}

// Null both for a bare point, which names no object, and for a name that is not found.
GameObject* Harness::ObjectOf(const Target& target) const {
    if (target.isPoint()) return nullptr;
    return target.isObject() ? target.object() : Find(target.name());
}

// Turns a target into the pixel to press, or logs why it cannot. A bare point only has to be on
// the screen; an object must be seen there and, unless it is pressed anywhere, be wide enough for
// a thumb. For a drop, the check looks through the held piece.
std::optional<Vector2> Harness::Aim(const PlayerView& view, const Target& target, const char* what, bool drop,
                                    const GameObject* held) const {
    if (target.isAnywhere() && (target.isPoint() || target.isOn())) {
        engine::LogError("Harness: {}: a press anywhere names the object it changes, not a point ({})", what,
                         target.Describe());
        return std::nullopt;
    }
    if (target.isPoint()) {
        const Vector2 screen = view.ToScreen(target.point());
        if (view.OnScreen(screen)) return screen;
        engine::LogError("Harness: {}: the point {} is off the screen (pixel ({:.0f}, {:.0f}))", what,
                         target.Describe(), screen.x, screen.y);
        return std::nullopt;
    }
    GameObject* go = ObjectOf(target);
    if (!go) {
        engine::LogError("Harness: {}: no object {}", what, target.Describe());
        return std::nullopt;
    }
    // At a first press nothing is carried yet, so whatever covers the target counts as covering
    // it.
    const GameObject* through = drop ? held : nullptr;
    std::optional<Vector2> at;
    if (target.isOn()) {
        const Vector2 screen = view.ToScreen(target.point());
        if (const std::string why = view.WhyNotSeen(*go, screen, through); !why.empty()) {
            engine::LogError("Harness: {}: {}", what, why);
            return std::nullopt;
        }
        at = screen;
    } else {
        const harness::Aim aim = drop ? view.DropAt(*go, held) : view.AimAt(*go);
        if (!aim.screen) {
            if (target.isAnywhere())
                engine::LogError("Harness: {}: a press anywhere needs what it changes seen: {}", what, aim.refusal);
            else
                engine::LogError("Harness: {}: {}", what, aim.refusal);
            return std::nullopt;
        }
        // The level takes the press anywhere: the object only shows that it does, at any size.
        if (target.isAnywhere()) return aim.screen;
        at = aim.screen;
    }
    // One seen pixel is not a target: a thumb must see what it aims at (a place that draws
    // nothing is a drop zone, measured by the lint).
    const float mmPerPixel = kMmPerInch / engine::Screen::dpi();
    // At 254 dpi a pixel is 25.4 / 254 = 0.1 mm, so an object seen 40 pixels wide measures 4 mm,
    // which is then compared with kThumbMm.
    if (const auto extent = view.SeenExtent(*go, through); extent && *extent * mmPerPixel < PlayerView::kThumbMm) {
        engine::LogError("Harness: {}: '{}' is seen {:.1f} mm across (a thumb needs {:.0f} mm)", what,
                         PlayerView::PathOf(*go), *extent * mmPerPixel, PlayerView::kThumbMm);
        return std::nullopt;
    }
    return at;
}

bool Harness::OnScreen(const PlayerView& view, const std::vector<Vector2>& points, const char* what) const {
    for (Vector2 p : points) {
        if (view.OnScreen(p)) continue;
        engine::LogError("Harness: {}: the stroke leaves the screen (pixel ({:.0f}, {:.0f}) of {} x {})", what, p.x,
                         p.y, engine::Screen::width(), engine::Screen::height());
        return false;
    }
    return true;
}

bool Harness::StartsOn(const PlayerView& view, const Target& target, Vector2 start, const char* what) const {
    GameObject* go = ObjectOf(target);
    // An object that cannot be found passes here as well, so the caller must have resolved the
    // target before.
    if (!go) return true;  // a point: nothing to see there
    const std::string why = view.WhyNotSeen(*go, start);
    if (why.empty()) return true;
    engine::LogError("Harness: {}: the stroke does not start on what it aims at: {}", what, why);
    return false;
}

bool Harness::press(const Target& target) {
    engine::Camera* cam = ViewCamera("press");
    if (!cam || !CheckReleased("press") || !CheckPrimaryFree("press")) return false;
    const PlayerView view(*cam);
    // The pixel is settled now, from the view at this moment. The pointer then stays down until
    // release().
    const auto p = Aim(view, target, "press", false);
    if (!p) return false;
    injector_->Press(*p);
    return true;
}

bool Harness::release() {
    if (!injector_->pressed()) {
        engine::LogError("Harness: release: the pointer is not down");
        return false;
    }
    injector_->Release();
    return true;
}

// A refused press is not followed by a release, so only the reason for the refusal is logged.
bool Harness::tap(const Target& target) { return press(target) && release(); }

bool Harness::Stroke(const char* what, const PlayerView& view, const std::function<Vector2(float)>& path,
                     float seconds, engine::Ease ease) {
    // The path is sampled at n + 1 points: at 60 frames a second 0.25 s gives the press and 15
    // moves.
    const int n = FramesFor(seconds);
    std::vector<Vector2> points{path(0.0f)};
    for (int k = 1; k <= n; ++k) {
        // The last sample lands exactly on the end, whatever the ease does in between.
        const float t = k == n ? 1.0f : engine::EvaluateEase(ease, static_cast<float>(k) / static_cast<float>(n));
        points.push_back(path(t));
    }
    // Every sample is checked before the press, so a stroke that would leave the screen is refused
    // whole instead of stopping with the pointer down. This includes samples where an ease
    // overshoots the end.
    if (!OnScreen(view, points, what)) return false;
    injector_->Press(points.front());
    for (size_t k = 1; k < points.size(); ++k) injector_->MoveTo(points[k]);
    injector_->Release();
    return true;
}

bool Harness::drag(const Target& from, const Target& to, float seconds, engine::Ease ease) {
    engine::Camera* cam = ViewCamera("drag");
    if (!cam || !CheckReleased("drag") || !CheckPrimaryFree("drag")) return false;
    const PlayerView view(*cam);
    // Both ends are fixed before the finger goes down, so a target that moves during the drag is
    // not followed.
    const auto a = Aim(view, from, "drag", false);
    // The held piece is drawn over the drop point by design: look through it there.
    const auto b = a ? Aim(view, to, "drag", true, ObjectOf(from)) : std::nullopt;
    // When the start is refused, b is empty too, and only the first error is logged.
    if (!b) return false;
    return Stroke("drag", view, [a = *a, b = *b](float t) { return a + (b - a) * t; }, seconds, ease);
}

bool Harness::swipe(const Target& from, Vector2 direction, float distance, float seconds, engine::Ease ease) {
    // A zero direction cannot be normalised. The negated test rejects NaN as well.
    if (!(glm::length(direction) > 0.0f)) {
        engine::LogError("Harness: swipe: the direction is zero");
        return false;
    }
    engine::Camera* cam = ViewCamera("swipe");
    if (!cam || !CheckReleased("swipe") || !CheckPrimaryFree("swipe")) return false;
    const PlayerView view(*cam);
    const auto a = Aim(view, from, "swipe", false);
    if (!a) return false;
    // The world offset on the screen (the same everywhere in an orthographic view).
    const Vector3 origin = *WorldPoint(from);
    // The distance is in world units, so it is projected as the difference of two screen points.
    // Aim has already found the target, which is why the origin above can be read without a check.
    const Vector2 offset =
        view.ToScreen(origin + Vector3(glm::normalize(direction) * distance, 0.0f)) - view.ToScreen(origin);
    // The stroke starts at the aimed pixel, which need not be the object's centre, and keeps the
    // full offset from there.
    return Stroke("swipe", view, [a = *a, offset](float t) { return a + offset * t; }, seconds, ease);
}

bool Harness::arc(const Target& pivot, float radius, float fromDegrees, float toDegrees, float seconds,
                  engine::Ease ease) {
    auto c = Resolve(pivot, "arc");
    // An unknown pivot skips the camera lookup, so only Resolve's error is logged.
    engine::Camera* cam = c ? ViewCamera("arc") : nullptr;
    if (!cam || !CheckReleased("arc") || !CheckPrimaryFree("arc")) return false;
    const PlayerView view(*cam);
    // Angles run from +x towards +y: with radius 2, going from 0 to 90 degrees starts at (2, 0)
    // from the pivot and ends at (0, 2). If toDegrees is the smaller, the finger goes round the
    // other way.
    const auto at = [&view, c = *c, radius, fromDegrees, toDegrees](float t) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * t) * engine::math::Deg2Rad;
        return view.ToScreen(c + Vector3(std::cos(a), std::sin(a), 0.0f) * radius);
    };
    // The pivot is not touched; the finger goes down on the circle, which must show the pivot's object.
    if (view.OnScreen(at(0.0f)) && !StartsOn(view, pivot, at(0.0f), "arc")) return false;
    // A start off the screen skips the check above and is refused here, with the message about
    // leaving the screen.
    return Stroke("arc", view, at, seconds, ease);
}

bool Harness::Polyline(const char* what, const std::vector<Vector3>& points, float seconds) {
    engine::Camera* cam = ViewCamera(what);
    if (!cam || !CheckReleased(what) || !CheckPrimaryFree(what)) return false;
    const PlayerView view(*cam);
    std::vector<Vector2> screen;
    for (const Vector3& p : points) screen.push_back(view.ToScreen(p));
    // Checking the corners is enough: the screen is a rectangle, so a straight segment between two
    // points on it stays on it.
    if (!OnScreen(view, screen, what)) return false;
    // Needs at least one point. Rub supplies two for each pass and refuses fewer than one pass.
    injector_->Press(screen.front());
    injector_->DragAlong(std::vector<Vector2>(screen.begin() + 1, screen.end()), FramesFor(seconds));
    injector_->Release();
    return true;
}

// A bare area has no object to aim at, so nothing has to be seen under the finger; the path only
// has to stay on the screen.
bool Harness::rub(engine::Rect area, int passes, float seconds) { return Rub(area, passes, seconds, nullptr); }

bool Harness::Rub(engine::Rect area, int passes, float seconds, const Target* object, Vector2 reach) {
    if (!(area.width > 0.0f && area.height > 0.0f) || passes < 1) {
        engine::LogError("Harness: rub: needs an area of positive size and at least one pass (got {} x {}, {})",
                         area.width, area.height, passes);
        return false;
    }
    const float band = area.height / static_cast<float>(passes);
    // An area 4 wide and 2 high with 4 passes has bands of 0.5 and an inset of 0.25, so x runs
    // from 0.25 to 3.75 inside it. The quarter-width limit keeps left below right in a narrow
    // area: a width of 0.4 gives an inset of 0.1.
    const float inset = std::min(band * 0.5f, area.width * 0.25f);
    const float left = area.x + inset, right = area.x + area.width - inset;
    std::vector<Vector3> points;
    if (object) {
        // The finger goes down where the player sees the object (the tool's point there), as a
        // thumb aims, then zig-zags over it.
        engine::Camera* cam = ViewCamera("rub");
        if (!cam) return false;
        const PlayerView view(*cam);
        const auto at = Aim(view, *object, "rub", false);
        if (!at) return false;
        // Polyline takes world points, so the aimed pixel goes back to the z = 0 plane. The depth
        // is the camera's distance from it, 10 for a camera at z = -10.
        const Vector3 world = cam->ScreenToWorldPoint(Vector3(*at, -cam->transform()->position().z));
        // With a reach of (0.5, 0) the tool works half a unit to the right of the finger, so to
        // touch x = 2 the finger goes to 1.5.
        points.emplace_back(world.x - reach.x, world.y - reach.y, 0.0f);
    }
    for (int i = 0; i < passes; ++i) {
        // Passes run along the middle of their bands from the top down: a height of 2 with 4
        // passes gives 1.75, 1.25, 0.75 and 0.25 above the lower edge.
        const float y = area.y + area.height - (static_cast<float>(i) + 0.5f) * band;
        // Alternate passes go back the other way, so the finger only steps down one band between
        // them.
        const bool rightwards = i % 2 == 0;
        // The finger goes where the tool's point must be, less the tool's reach.
        points.emplace_back((rightwards ? left : right) - reach.x, y - reach.y, 0.0f);
        points.emplace_back((rightwards ? right : left) - reach.x, y - reach.y, 0.0f);
    }
    return Polyline("rub", points, seconds);
}

bool Harness::rub(const Target& object, int passes, float seconds, Vector2 reach) {
    GameObject* go = ObjectOf(object);
    if (!go) {
        engine::LogError("Harness: rub: no object {}", object.Describe());
        return false;
    }
    engine::Bounds b;
    // The collider decides the area where there is one, and the renderer is only the substitute.
    if (auto* collider = go->GetComponent<engine::Collider2D>()) b = collider->bounds();
    else if (auto* renderer = go->GetComponent<engine::Renderer>()) b = renderer->bounds();
    else {
        engine::LogError("Harness: rub: '{}' has no 2D collider or renderer to take the area from", go->name);
        return false;
    }
    const Vector3 lo = b.min(), size = b.size();
    // The object already found becomes the target, so a name is not looked up twice. A target on a
    // point loses that point here: the rub starts wherever Aim sees the object.
    const Target self(go);
    return Rub(engine::Rect{lo.x, lo.y, size.x, size.y}, passes, seconds, &self, reach);
}

// ---- more fingers ----

bool Harness::touchDown(int finger, const Target& target) {
    engine::Camera* cam = ViewCamera("touchDown");
    if (!cam) return false;
    // Finger 0 may also be held by the injector's own touch, which fingers_ does not know about.
    if (fingers_.contains(finger) || (finger == 0 && device_ == PointerDevice::Touch && injector_->pressed())) {
        engine::LogError("Harness: touchDown: finger {} is already down", finger);
        return false;
    }
    const PlayerView view(*cam);
    const auto p = Aim(view, target, "touchDown", false);
    if (!p) return false;
    // Remembers the last pixel, which touchUp needs because it takes no target, and the object
    // under the finger, which touchMove looks through.
    fingers_[finger] = {*p, ObjectOf(target)};
    engine::Input::InjectTouchDown(finger, *p);
    return true;
}

bool Harness::touchMove(int finger, const Target& target) {
    engine::Camera* cam = ViewCamera("touchMove");
    if (!cam) return false;
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        engine::LogError("Harness: touchMove: finger {} is not down", finger);
        return false;
    }
    // What the finger went down on may be carried along, over the target: look through it.
    const PlayerView view(*cam);
    const auto p = Aim(view, target, "touchMove", true, it->second.held.get());
    // A refused move leaves the finger down at its last pixel, so the caller still has to lift it.
    if (!p) return false;
    it->second.screen = *p;
    engine::Input::InjectTouchMove(finger, *p);
    return true;
}

bool Harness::touchUp(int finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        engine::LogError("Harness: touchUp: finger {} is not down", finger);
        return false;
    }
    // Lifts where the finger last was. The entry is erased afterwards because the pixel is read
    // from it, and the finger number is then free again.
    engine::Input::InjectTouchUp(finger, it->second.screen);
    fingers_.erase(it);
    return true;
}

// ---- recordings ----

const std::vector<engine::HapticPulse>& Harness::haptics() const { return engine::Haptics::history(); }

int Harness::LogCount(std::string_view text) const {
    int n = 0;
    // The whole line must be equal; a line that merely contains the text is not counted.
    for (const auto& line : logs()) n += line.text == text;
    return n;
}

int Harness::HapticCount(engine::HapticType type) const {
    int n = 0;
    for (const auto& pulse : haptics()) n += pulse.type == type;
    return n;
}

bool Harness::Screenshot(const std::filesystem::path& png) {
    // Headless runs have no GL device: nothing to capture, and not an error of the level.
    if (!engine::gl::Device::current()) return false;
    // Lives to the end of the function and so is in place during the capture.
    const BannerStandIn banner;
    return engine_.GetSystem<engine::RenderSystem>().CaptureScreenshot(png.string());
}

}  // namespace harness
