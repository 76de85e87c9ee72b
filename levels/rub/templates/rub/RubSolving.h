#pragma once
// Moves shared by the rub family's solver and the rub levels' own solutions: where a card's
// surface lies, how wide its brush is in the world, a zig-zag over it that the brush covers, a
// grid of taps (the completion watch is the harness's).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchSources.h"
#include "levels/rub/templates/rub/RubKit.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"

namespace levels::rub {

/// A rub that a player would do briskly: world units a second.
inline constexpr float kRubSpeed = 14.0f;

using harness::CompletionWatch;

/// The world rectangle a card's surface covers (empty without a surface).
inline engine::Rect SurfaceArea(const ScratchCard& card) {
    engine::Transform* surface = card.Surface.get();
    auto* sprite = surface ? surface->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return {};
    const engine::Bounds b = sprite->bounds();
    return {b.min().x, b.min().y, b.size().x, b.size().y};
}

/// The brush's size in world units on that card's surface.
inline engine::Vector2 BrushWorldSize(const ScratchCard& card) {
    const engine::ScratchBrush* brush = card.brush();
    if (!brush || card.imageSize.x <= 0.0f || card.imageSize.y <= 0.0f) return {0.5f, 0.5f};
    return {static_cast<float>(brush->width) * card.BrushScale.x / card.imageSize.x * card.boundsSize.x,
            static_cast<float>(brush->height) * card.BrushScale.y / card.imageSize.y * card.boundsSize.y};
}

/// Zig-zags over the card's surface as an object, which must be seen where the rub starts, with
/// bands a little narrower than the brush, so the strokes overlap, the whole path walked at
/// kRubSpeed; the finger `reach` (world) short of where the card paints, for a tool held off it.
inline bool RubSurface(harness::Harness& h, const ScratchCard& card, engine::Vector2 reach) {
    engine::Transform* surface = card.Surface.get();
    const engine::Rect area = SurfaceArea(card);
    if (!surface || !(area.height > 0.0f)) return false;
    const engine::Vector2 brush = BrushWorldSize(card);
    const int passes = std::max(1, static_cast<int>(std::ceil(area.height / (0.75f * brush.y))));
    const float seconds = static_cast<float>(passes) * area.width / kRubSpeed;
    return h.rub(surface->gameObject(), passes, std::max(seconds, 0.2f), reach);
}

/// The fraction of the surface's screen box (sampled on a grid) where the topmost
/// thing seen draws the surface's own picture (the surface, or a copy of its art laid over it).
inline float ShownFraction(const ScratchCard& card) {
    engine::Transform* surface = card.Surface.get();
    auto* sprite = surface ? surface->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!sprite || !sprite->sprite || !camera) return 0.0f;
    const harness::PlayerView view(*camera);
    const engine::Bounds b = sprite->bounds();
    const engine::Vector2 lo = view.ToScreen(b.min()), hi = view.ToScreen(b.max());
    constexpr int kSide = 12;  // samples per side of the box
    int shown = 0, all = 0;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j, ++all) {
            const engine::Vector2 f((static_cast<float>(i) + 0.5f) / kSide, (static_cast<float>(j) + 0.5f) / kSide);
            const harness::Seen top = view.TopmostAt(lo + (hi - lo) * f);
            const auto* r = top.object && !top.interface ? top.object->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (r && (r->sprite == sprite->sprite ||
                      (!r->sprite.path().empty() && r->sprite.path() == sprite->sprite.path())))
                ++shown;
        }
    return all ? static_cast<float>(shown) / static_cast<float>(all) : 0.0f;
}

/// Taps every point of a grid over the card's surface spaced `step` apart (world) where the
/// surface shows, each tap a point that must show it, stopping once `done`.
template <typename Done>
bool TapOver(harness::Harness& h, const ScratchCard& card, float step, Done done) {
    engine::Transform* surface = card.Surface.get();
    const engine::Rect area = SurfaceArea(card);
    engine::Camera* camera = engine::Camera::main();
    if (!surface || !camera) return false;
    engine::GameObject* object = surface->gameObject();
    for (float y = area.y + step * 0.5f; y < area.y + area.height; y += step)
        for (float x = area.x + step * 0.5f; x < area.x + area.width; x += step) {
            if (done()) return true;
            const engine::Vector3 at(x, y, 0.0f);
            // A player bites where the surface shows, not the corners of its box (the press on
            // the surface before it found it seen).
            const harness::PlayerView view(*camera);
            if (!view.Shows(*object, view.ToScreen(at))) continue;
            if (!h.tap(harness::Target::On(object, at))) return false;
        }
    return true;
}

/// The corners of a zig-zag over `area` (world): bands of `band` height from the top, the
/// strokes alternating in direction and reaching the sides.
inline std::vector<engine::Vector3> ZigZag(engine::Rect area, float band) {
    std::vector<engine::Vector3> points;
    const int passes = std::max(1, static_cast<int>(std::ceil(area.height / band)));
    const float step = area.height / static_cast<float>(passes);
    for (int i = 0; i < passes; ++i) {
        const float y = area.y + area.height - (static_cast<float>(i) + 0.5f) * step;
        const bool rightwards = i % 2 == 0;
        points.emplace_back(rightwards ? area.x : area.x + area.width, y, 0.0f);
        points.emplace_back(rightwards ? area.x + area.width : area.x, y, 0.0f);
    }
    return points;
}

/// Holds finger 0 down on `grip` (the tool the player takes, where it is seen) and walks it along
/// the polyline from its first point at kRubSpeed, one frame a sample, stopping early once
/// `done`; then lifts it.
template <typename Done>
bool HeldPath(harness::Harness& h, const harness::Target& grip, const std::vector<engine::Vector3>& points, Done done) {
    if (points.empty()) return false;
    h.SetPointer(harness::PointerDevice::Touch);
    if (!h.touchDown(0, grip)) return false;
    h.Step();
    const float perFrame = kRubSpeed * h.config().frameSeconds;
    for (size_t i = 1; i < points.size() && !done(); ++i) {
        const engine::Vector3 a = points[i - 1], b = points[i];
        const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / perFrame)));
        for (int k = 1; k <= frames && !done(); ++k) {
            if (!h.touchMove(0, a + (b - a) * (static_cast<float>(k) / static_cast<float>(frames)))) return false;
            h.Step();
        }
    }
    const bool lifted = h.touchUp(0);
    h.Step();
    return lifted;
}

/// What a press on the card's surface shows: where the card stamps relative to the finger.
struct SourceProbe {
    /// False (one logged error) when the surface or the tool that paints it is not seen.
    bool ok = false;
    /// The active source's world point minus the finger's; nothing when no source is set (tap mode).
    std::optional<engine::Vector2> reach;
};

/// Presses the card's surface where it is seen and holds it two frames. A tool that paints away
/// from the finger (a roller) must be seen where it paints: something other than the surface is
/// on top there.
inline SourceProbe ProbeSource(harness::Harness& h, const ScratchCard& card) {
    engine::Transform* surface = card.Surface.get();
    if (!surface || !h.press(surface->gameObject())) return {};
    h.Step(2);
    SourceProbe probe{true, std::nullopt};
    engine::Camera* camera = Velmora::Trickset::Rub::GameplayCamera();
    if (const auto source = Rubwick::Core::ActiveScratchSource(); source && camera) {
        const engine::Vector2 finger = engine::Input::PrimaryPointer().position;
        const engine::Vector3 world = camera->ScreenToWorldPoint({source->x, source->y, 10.0f});
        const engine::Vector3 pressed = camera->ScreenToWorldPoint({finger.x, finger.y, 10.0f});
        probe.reach = engine::Vector2(world.x - pressed.x, world.y - pressed.y);
        const engine::Vector2 brush = BrushWorldSize(card);
        if (glm::length(*probe.reach) > 0.5f * std::min(brush.x, brush.y)) {
            const harness::PlayerView view(*camera);
            const harness::Seen top = view.TopmostAt(*source);
            bool onSurface = false;
            for (const engine::Transform* t = top.object ? top.object->transform() : nullptr; t; t = t->parent())
                onSurface = onSurface || t == surface;
            if (!top.object || onSurface) {
                engine::LogError("rub: nothing of the tool is seen where it paints '{}' (pixel ({:.0f}, {:.0f}))",
                                 harness::PlayerView::PathOf(*surface->gameObject()), source->x, source->y);
                probe.ok = false;
            }
        }
    }
    h.release();
    return probe;
}

}  // namespace levels::rub
