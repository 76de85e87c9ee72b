#include "tools/levelcheck/LayoutCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/AdaptiveBanner.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/service/ServiceManager.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/PlayerView.h"
#include "tools/harness/SeenCamera.h"

namespace levelcheck {

namespace {

constexpr float kSlackPx = 2.0f;          // overlaps and overhangs this small are rounding
constexpr float kWallShare = 0.9f;        // a collider this much of the view across is a wall
constexpr float kPointPx = 3.0f * kSlackPx;  // a point aimed at, measured as a box this wide
constexpr float kMovingUnitsPerSecond = 0.1f;  // a body faster than this is under way

/// The screen box of an interface element as laid out now; nothing when it is missing.
std::optional<engine::Rect> ScreenBox(harness::GameplayHarness& h, const char* path) {
    engine::GameObject* go = h.Find(path);
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);  // an overlay canvas's world is the screen
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

/// The overlap of two boxes, pixels each way (negative when apart).
engine::Vector2 Overlap(const engine::Rect& a, const engine::Rect& b) {
    return {std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x),
            std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y)};
}

/// True when a sprite of the object or its children shows.
bool Draws(const engine::GameObject& go) {
    for (engine::SpriteRenderer* r : go.GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->isActiveAndEnabled() && r->sprite && r->color.a > 0.0f) return true;
    return false;
}

harness::GameplayConfig LayoutConfig(const Options& options, const Screen& screen) {
    harness::GameplayConfig config;
    config.overlayRoot = options.overlayRoot;
    config.harness.screenWidth = screen.width;
    config.harness.screenHeight = screen.height;
    if (screen.dpi > 0.0f) config.harness.dpi = screen.dpi;
    config.harness.desktopWindow = screen.window;
    return config;
}

}  // namespace

std::vector<Screen> LayoutScreens() {
    const float window = engine::Screen::kDefaultDpi;
    return {{1080, 1920, 0.0f, false},  {1080, 2340, 400.0f, false}, {1536, 2048, 264.0f, false},
            {540, 960, window, true},   {540, 1170, window, true},   {768, 1024, window, true}};
}

std::vector<HudArea> HudAreas(harness::GameplayHarness& h) {
    if (engine::UiSystem* ui = engine::UiSystem::find()) ui->UpdateLayout();
    std::vector<HudArea> areas;
    const std::pair<const char*, const char*> buttons[] = {
        {"Home", "Canvas/HomeAndSkip/HomeButton"},
        {"Skip", "Canvas/HomeAndSkip/SkipButton"},
        {"the hint bulb", "Canvas/HintHolder"},
        {"the hint bulb's badge", "Canvas/HintHolder/HintButton/AdMark"},
    };
    for (const auto& [name, path] : buttons)
        if (const auto box = ScreenBox(h, path)) areas.push_back({name, *box});
    const float banner = std::max(engine::AdaptiveBanner::HeightPixelsForScreen(), harness::PlayerView::kLeastBannerPx);
    areas.push_back({"the banner", {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), banner}});
    return areas;
}

std::vector<std::string> LayoutFaults(harness::GameplayHarness& h, const std::vector<HudArea>& hud,
                                      const std::set<const engine::GameObject*>* placed) {
    std::vector<std::string> faults;
    engine::GameObject* level = h.levelObject();
    engine::Camera* camera = harness::SeenCamera();
    if (!level || !camera) return {"no level object or no camera to measure with"};
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float unitsPerPx = 2.0f * camera->orthographicSize / height;
    const auto measureBox = [&](const engine::Rect& box, const std::string& name) {
        const auto past = [&](float px, const char* edge) {
            if (px > kSlackPx)
                faults.push_back(fmt::format("{} reaches {:.2f} units past the view's {} edge", name, px * unitsPerPx, edge));
        };
        past(-box.x, "left");
        past(box.x + box.width - width, "right");
        past(-box.y, "bottom");
        past(box.y + box.height - height, "top");
        for (const HudArea& area : hud) {
            const engine::Vector2 o = Overlap(box, area.rect);
            if (o.x > kSlackPx && o.y > kSlackPx) faults.push_back(fmt::format("{} lies under {}", name, area.name));
        }
    };
    const auto measure = [&](const engine::Bounds& b, const std::string& name) {
        const engine::Vector3 lo = camera->WorldToScreenPoint(b.min());
        const engine::Vector3 hi = camera->WorldToScreenPoint(b.max());
        measureBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, name);
    };
    for (engine::Collider2D* collider : level->GetComponentsInChildren<engine::Collider2D>()) {
        if (!collider->isActiveAndEnabled()) continue;
        if (placed && !placed->contains(collider->gameObject())) continue;
        // A piece in flight (a falling drop, a thrown knife) is motion, not layout.
        if (const engine::Rigidbody2D* body = collider->attachedRigidbody();
            body && glm::length(body->velocity()) > kMovingUnitsPerSecond)
            continue;
        engine::Bounds b = collider->bounds();
        const engine::Vector3 size = camera->WorldToScreenPoint(b.max()) - camera->WorldToScreenPoint(b.min());
        if (size.x >= kWallShare * width || size.y >= kWallShare * height) continue;
        // A touch area or drop zone drawn by nothing is aimed at its centre, as the harness does.
        if (!Draws(*collider->gameObject())) b = engine::Bounds(b.center, engine::Vector3(kPointPx * unitsPerPx));
        measure(b, fmt::format("'{}'", harness::PlayerView::PathOf(*collider->gameObject())));
    }
    // What a player taps on the level's own canvases: keys and buttons, by their rectangles.
    for (engine::Graphic* g : level->GetComponentsInChildren<engine::Graphic>()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (placed && !placed->contains(g->gameObject())) continue;
        engine::Vector2 lo, hi;
        if (!harness::PlayerView::InterfaceRect(*g->gameObject(), lo, hi)) continue;
        if (hi.x - lo.x >= kWallShare * width || hi.y - lo.y >= kWallShare * height) continue;
        measureBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, fmt::format("'{}'", harness::PlayerView::PathOf(*g->gameObject())));
    }
    // The level's words: its title and labels are text sprites.
    for (engine::SpriteRenderer* r : level->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->sprite || !r->sprite.path().starts_with("text:")) continue;
        if (placed && !placed->contains(r->gameObject())) continue;
        measure(r->bounds(), fmt::format("the text '{}'", harness::PlayerView::PathOf(*r->gameObject())));
    }
    return faults;
}

/// The lines of the list of open layout faults (none when it is not given; '#' starts a comment).
static std::set<std::string> ReadOpenFaults(const std::filesystem::path& file) {
    std::set<std::string> open;
    if (file.empty()) return open;
    std::ifstream in(file);
    if (!in) {
        engine::LogError("levelcheck: cannot read the list of open layout faults '{}'", file.string());
        return open;
    }
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') open.insert(line);
    return open;
}

int CheckLayout(const Options& options, std::ostream& out) {
    const std::vector<Screen> screens = options.screens.empty() ? LayoutScreens() : options.screens;
    const std::vector<int> levels = options.level ? std::vector<int>{*options.level} : CatalogLevels(options);
    const std::set<std::string> open = ReadOpenFaults(options.openLayoutFaults);
    std::set<std::string> found;
    std::set<std::string> measured;  // "level N" + " at WxH" of each level and screen measured
    int faults = 0, listed = 0;
    for (const Screen& screen : screens) {
        harness::GameplayHarness h(LayoutConfig(options, screen));
        const std::string at = fmt::format("{}x{}", h.config().screenWidth, h.config().screenHeight);
        for (int level : levels) {
            measured.insert(fmt::format("level {} at {}", level, at));
            const auto report = [&](const std::string& name, const std::string& fault) {
                const std::string line = fmt::format("level {} ({}) at {}: {}", level, name, at, fault);
                found.insert(line);
                if (open.contains(line)) {
                    ++listed;
                    return;
                }
                out << line << '\n';
                ++faults;
            };
            if (!h.PlayLevel(level)) {
                report("", "its level object was not placed");
                continue;
            }
            // What the level object holds as placed; what its spawners add later (rain, walkers
            // at random places) comes and goes, and is no layout.
            std::vector<engine::Ref<engine::GameObject>> keep;
            std::set<const engine::GameObject*> placed;
            for (engine::Transform* t : h.levelObject()->GetComponentsInChildren<engine::Transform>(true)) {
                keep.emplace_back(t->gameObject());
                placed.insert(t->gameObject());
            }
            h.WaitForLevelReady();
            if (!h.levelObject()) {
                report("", "its level object went away before it could be measured");
                continue;
            }
            const std::string name = LevelName(*h.levelObject());
            for (const std::string& fault : LayoutFaults(h, HudAreas(h), &placed)) report(name, fault);
        }
    }
    // A listed fault that no longer shows was mended: the list must say so.
    int mended = 0;
    for (const std::string& line : open) {
        const size_t name = line.find(" ("), at = line.find(") at "), colon = line.find(": ", at == std::string::npos ? 0 : at);
        if (name == std::string::npos || at == std::string::npos || colon == std::string::npos) continue;
        const std::string key = line.substr(0, name) + line.substr(at + 1, colon - at - 1);
        if (!measured.contains(key) || found.contains(line)) continue;
        out << "mended, take it off the list of open faults: " << line << '\n';
        ++mended;
    }
    out << fmt::format("{} levels at {} screens, {} layout faults ({} more listed as open), {} listed faults mended",
                       levels.size(), screens.size(), faults, listed, mended)
        << '\n'
        << std::flush;
    return faults == 0 && mended == 0 ? 0 : 1;
}

}  // namespace levelcheck
