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
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchSources.h"
#include "levels/rub/templates/rub/RubKit.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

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

/// Zig-zags over `area` (world) with bands a little narrower than the brush, so the strokes
/// overlap, the whole path walked at kRubSpeed.
inline bool RubOver(harness::Harness& h, engine::Rect area, engine::Vector2 brush) {
    const int passes = std::max(1, static_cast<int>(std::ceil(area.height / (0.75f * brush.y))));
    const float seconds = static_cast<float>(passes) * area.width / kRubSpeed;
    return h.rub(area, passes, std::max(seconds, 0.2f));
}

/// Taps every point of a grid over `area` spaced `step` apart (world), stopping once `done`.
template <typename Done>
bool TapOver(harness::Harness& h, engine::Rect area, float step, Done done) {
    for (float y = area.y + step * 0.5f; y < area.y + area.height; y += step)
        for (float x = area.x + step * 0.5f; x < area.x + area.width; x += step) {
            if (done()) return true;
            if (!h.tap(engine::Vector3(x, y, 0.0f))) return false;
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

/// Holds finger 0 down from the first point and walks it along the polyline at kRubSpeed, one
/// frame a sample, stopping early once `done`; then lifts it.
template <typename Done>
bool HeldPath(harness::Harness& h, const std::vector<engine::Vector3>& points, Done done) {
    if (points.empty()) return false;
    h.SetPointer(harness::PointerDevice::Touch);
    if (!h.touchDown(0, points.front())) return false;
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

/// Where the cards stamp relative to the pointer while it is held at `at` (world): the active
/// source's world point minus the pointer's; nothing when no source is set (tap mode).
inline std::optional<engine::Vector2> ProbeSourceOffset(harness::Harness& h, engine::Vector3 at) {
    if (!h.press(at)) return std::nullopt;
    h.Step(2);
    std::optional<engine::Vector2> offset;
    engine::Camera* camera = Velmora::Trickset::Rub::GameplayCamera();
    if (const auto source = Rubwick::Core::ActiveScratchSource(); source && camera) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({source->x, source->y, 10.0f});
        offset = engine::Vector2(world.x - at.x, world.y - at.y);
    }
    h.release();
    return offset;
}

}  // namespace levels::rub
