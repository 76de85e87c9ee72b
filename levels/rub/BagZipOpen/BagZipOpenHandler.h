#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/BagZipOpen/BoneValues.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class GameObject;
class Path2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BagZipOpen {

/// The bag zips level: each puller, held, keeps to its zip's track while the flaps bend apart; a
/// puller let go before the end slides back; every zip open completes the level.
class BagZipOpenHandler : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// The track of each zip, by zip index.
    std::vector<engine::Ref<engine::Path2D>> pathofZip;
    /// The puller of each zip, by zip index.
    std::vector<engine::Ref<engine::GameObject>> ZipMetal;
    /// Per zip: the puller's angle at the track's start (x) and end (y), degrees about the view axis.
    std::vector<engine::Vector2> rotationValues;
    /// World y at which the last pulse was considered.
    float previousProgress = 0.0f;
    engine::Ref<engine::Path2D> currentPath;
    bool isDragging = false;
    /// The puller in hand.
    engine::Ref<engine::GameObject> selection;
    /// Layers the press can pick (the pullers').
    engine::LayerMask componentsLayer;
    /// Pixels per frame that still count as resting.
    float stationaryThreshold = 0.07f;
    float stationaryTime = 0.0f;
    /// Seconds of rest before the zipper sound stops.
    float stationaryDuration = 0.5f;
    /// Pointer screen position of the previous frame, pixels.
    engine::Vector3 lastMousePosition{0.0f};
    /// Puller position at the last sound and pulse check.
    engine::Vector3 previousMovePosition{0.0f};
    /// World units of puller travel between sound and pulse checks.
    float movementThreshold = 0.25f;
    /// Index of the zip in hand.
    int currentObject = 0;
    /// Per-zip flap data, by zip index.
    std::vector<BoneValues> boneRotateAndMove;

    static void Describe(engine::Schema<BagZipOpenHandler>& s);

    /// Zips the lists describe alike (the shortest list's length once checked at start).
    int ZipCount() const { return zipCount_; }
    /// Checks the zip lists against each other: lists of other lengths or a missing track or
    /// puller are one logged error each, and the zips past them are not played.
    void CheckLists();
    void MoveObject();
    /// Puts the puller in hand at the track point closest to the pointer; the flaps follow.
    void MousePos();

    // The family solver's plan: each zip still closed, its puller pulled to its end marker.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return completed_; }

protected:
    void Start() override;
    void Update() override;

private:
    void PlayDragSfx();
    void CheckAndTriggerHapticFeedback(float y);
    void onActivityCompleted();
    void SlideBack();

    int zipCount_ = 0;
    bool completed_ = false;
};

/// On the end marker of a track: a puller on it marks the zip in hand open.
class BagZipCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<BagZipOpenHandler> handler;

    static void Describe(engine::Schema<BagZipCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void Mark(engine::Collider2D* other, bool done);
};

}  // namespace Velmora::Trickset::BagZipOpen
