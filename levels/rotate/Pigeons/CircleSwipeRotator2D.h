#pragma once
#include <string>

#include "engine/core/Event.h"
#include "levels/rotate/templates/rotate/HeldSwipeRotator.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Pigeons {

/// A pigeon turned by a finger swiping around its pivot, only along the shorter arc between its
/// starting angle and its right angle, one pigeon at a time (`activeRotator`). With
/// `rotateOnClick` a tap swings it home by itself. A pick sound plays when it is taken, a placed
/// sound when it has locked; `onCompleted` is raised once then.
class CircleSwipeRotator2D : public Rotate::HeldSwipeRotator {
public:
    /// A tap without turning swings the pigeon home.
    bool rotateOnClick = false;
    /// Clip on `gameplaySounds` when the pigeon is taken.
    std::string pickSfxName;
    /// Clip on `gameplaySounds2` when it has locked.
    std::string placedSfxName;

    /// Seconds the shown angle takes to follow the set one.
    static constexpr float smoothTime = 0.2f;

    /// The shorter arc from the starting angle to the right one, degrees.
    float minDragRotation = 0.0f;
    float maxDragRotation = 0.0f;

    /// The pigeon held now, if any (shared by every pigeon; cleared when a level starts).
    static inline engine::Ref<CircleSwipeRotator2D> activeRotator;
    /// Raised whenever any pigeon starts its snap.
    static inline engine::Event<> OnCompleteAnimationStarted;

    /// Lets go of the held pigeon, if any.
    static void ReleaseActiveRotator();
    /// Both statics back to none (the level start and the session reset).
    static void ResetShared();

    static void Describe(engine::Schema<CircleSwipeRotator2D>& s);
    static engine::Camera* InputCamera();

    bool TakesTurn() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void CompleteRotation() override;

    engine::Camera* PointerCamera() const override { return InputCamera(); }
    bool TapTurns() const override { return rotateOnClick; }
    bool MayTake() const override;
    void Taken() override;
    float LimitSetAngle(float angle) const override;
    void Released() override { ReleaseActiveRotatorIfOwned(); }
    void StartCompleteAnimation() override;

private:
    void ReleaseActiveRotatorIfOwned();
};

}  // namespace Velmora::Trickset::Pigeons
