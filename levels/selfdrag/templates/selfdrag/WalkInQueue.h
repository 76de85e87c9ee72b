#pragma once
// The walk-in queue: a manager brings characters on stage one at a time, each walking in along
// x, serves it, and walks it out again before the next one comes. The walked-out character stays
// where it went (off-stage); the queue neither hides nor destroys it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Velmora::Trickset {

/// A copy's walk: where characters appear and how they walk in and out.
struct WalkInRow {
    /// Spawn at `spawnAt` (true) or at the template's own position.
    bool fixedSpawn = false;
    engine::Vector3 spawnAt{0.0f};
    /// Walk in: x, seconds, ease.
    float inX = 0.0f;
    float inSeconds = 1.0f;
    engine::Ease inEase = engine::Ease::OutQuad;
    /// Walk out: x, seconds, ease.
    float outX = -20.0f;
    float outSeconds = 1.0f;
    engine::Ease outEase = engine::Ease::OutQuad;
    /// Bobbing while walking: y = start y + bobHeight × sin(bobRate × game time) on every update
    /// of the move, back to the start y at its end (0: no bobbing). World units, radians a second.
    float bobHeight = 0.0f;
    float bobRate = 10.0f;
};

/// The walk moves of one manager; every tween it starts is the manager's and dies with it.
class WalkInQueue {
public:
    explicit WalkInQueue(WalkInRow row = {}) : row_(row) {}

    /// Makes the next character: a copy of `characterTemplate` as a child of `owner`'s object,
    /// at the row's spawn point (or the template's position), unrotated, active. Null (and
    /// nothing made) without a template.
    engine::GameObject* Spawn(engine::Component* owner, const engine::GameObject* characterTemplate) const;
    /// Walks `character` to x `to` in `seconds` with `ease` (bobbing as the row says) and calls
    /// `done`, when given, once the move has completed.
    engine::TweenHandle Walk(engine::Component* owner, engine::Transform* character, float to, float seconds,
                             engine::Ease ease, std::function<void()> done = {}) const;
    /// The row's walk in and walk out.
    engine::TweenHandle WalkIn(engine::Component* owner, engine::Transform* character, std::function<void()> arrived) const;
    engine::TweenHandle WalkOut(engine::Component* owner, engine::Transform* character, std::function<void()> left) const;

    const WalkInRow& row() const { return row_; }

private:
    WalkInRow row_;
};

}  // namespace Velmora::Trickset
