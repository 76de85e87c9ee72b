#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TapeOnCartonBoxes {

class Box;
class TapeOnCartonBoxManager;

/// The tape roller, dragged by its own collider: it only ever moves down, laying the strip
/// behind it; let go at the bottom it seals the box, which slides away, and rises back.
class TapeRoller : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<TapeOnCartonBoxManager> manager;
    engine::Ref<Box> currentBox;
    /// That box's tape strip.
    engine::Ref<engine::GameObject> maskObject;
    /// Runs after the roller is back at its start (the hand-over to the next box).
    std::function<void()> onTapeComplete;
    /// Lowest world y of the roller.
    float _endPosY = -3.35f;
    /// Highest world y: where it starts.
    float _startPosY = 0.0f;
    /// The roller keeps this x and z.
    engine::Vector3 _initialPos{0.0f, 0.0f, 0.0f};
    /// Lowest y reached on this box.
    float _lastY = 0.0f;
    bool _isDragging = false;
    bool _hasCompleted = false;
    /// A release at or below _endPosY + this seals the box (world units).
    float _completeThreshold = 0.05f;
    /// World units per frame above which the roller counts as moving.
    float _movementThreshold = 0.005f;
    /// Seconds without movement; after _idleThreshold the rolling sound stops.
    float _idleTime = 0.0f;
    float _idleThreshold = 0.1f;
    bool _isSoundPlaying = false;
    /// The roller's y on the previous frame of the drag.
    float _previousY = 0.0f;

    /// Back to the start in 0.4 s; the sealed box's strip cleared; then `callback`.
    void ResetRoller(std::function<void()> callback);

    static void Describe(engine::Schema<TapeRoller>& s);

protected:
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void DragStep();
    void RollingSound(float y);
    void LayTape(float y);
    void StopRollingSound();

    engine::Camera* _cam = nullptr;
};

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
