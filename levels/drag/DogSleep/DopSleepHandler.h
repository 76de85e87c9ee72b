#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DogSleep {

/// Clip names of the level.
TRICKSET_ENUM(SFX, DogSleepDrag, DogSleepPlace, DogSleepSnore)

/// The general rail: each bone runs on an invisible straight rail from where it starts toward its
/// own target and follows the pointer only along it. Let go near enough its target it slides
/// onto it and locks; anywhere else it stays. Every bone locked completes the level.
class DopSleepHandler : public RailSliderCopy {
public:
    /// One bone, its rail and its target; heights and directions in the bone's parent space.
    struct BoneData {
        engine::Ref<engine::Transform> boneTf;
        /// Where the bone is picked.
        engine::Ref<engine::Collider2D> boneCol;
        engine::Ref<engine::Transform> targetTf;
        /// World units from the target at which a release locks the bone.
        float snapDistance = 0.35f;
        /// Above 0: the rail's length instead of the distance to the target.
        float maxTravelDistanceOverride = -1.0f;
        engine::Ref<engine::Transform> parentTf;
        /// One end of the rail: the bone's local position at level start.
        engine::Vector3 startLocalPos{0.0f};
        /// The rail's unit direction.
        engine::Vector2 moveDir{1.0f, 0.0f};
        /// The rail's length.
        float maxTravelDistance = 0.0f;
        bool isPlaced = false;

        engine::Transform* BoneTf() const { return boneTf.get(); }
        float SnapDistance() const { return snapDistance; }
        bool IsPlaced() const { return isPlaced; }

        void Init();
        bool IsReady() const { return boneTf && boneCol && targetTf; }
        /// Not placed, its enabled collider holding the world point.
        bool Contains(engine::Vector3 worldPoint) const;
        /// The world point in the parent's space (itself without a parent).
        engine::Vector3 GetLocalMousePoint(engine::Vector3 worldPoint) const;
        /// The bone put on its rail at the pointer's projection, held to the rail's ends.
        void DragTo(engine::Vector3 localMousePoint, engine::Vector3 localOffset);
        /// Ready, and within snapDistance of its target (in 3D).
        bool CanSnap() const;
        /// Slides onto the target over `duration` seconds, then locks and calls `onPlaced`.
        engine::TweenHandle SnapToTarget(float duration, engine::Ease ease, std::function<void()> onPlaced);
        void StopMotion();

        static void Describe(engine::Schema<BoneData>& s);

    private:
        engine::Vector2 TargetOffset() const;
        void ResolveMoveDirection();
        void ResolveMaxTravelDistance();
        void MarkPlaced();
    };

    std::vector<BoneData> bones;
    /// Seconds of the slide onto a target.
    float snapDuration = 0.2f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    /// Clips of "Sounds/Gameplay/"; blank: silent.
    std::string dragLoopSfxName;
    std::string placeSfxName;
    std::string completeSfxName;
    /// Seconds from the last lock to the completion request.
    float completeDelay = 0.5f;
    engine::SceneEvent onLevelCompleting;
    /// Index in bones of the bone dragged (-1: none).
    int activeBone = -1;
    /// From the pointer to the bone, in the bone's parent space, taken at the pick.
    engine::Vector3 dragOffsetLocal{0.0f};
    bool isLevelComplete = false;
    bool isDragSfxPlaying = false;

    /// The gameplay controller's camera (null without one; no fallback).
    engine::Camera* stepCamera() const;

    void TryPickBone();
    void DragActiveBone();
    void ReleaseBone();
    void TryCompleteLevel();
    engine::Vector3 GetMouseWorldPoint() const;
    /// Plays the clip on the channel; false, playing nothing, for a blank name or without the
    /// sound service.
    bool PlayGameplaySfx(Velmora::Core::AudioSources source, const std::string& sfxName, bool loop);

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isLevelComplete; }
    float CompletionSeconds() const override { return snapDuration + completeDelay; }

    static void Describe(engine::Schema<DopSleepHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartDragLoopSfx();
    void StopDragLoopSfx();
    void PlayPlaceSfx();
    void PlayCompleteSfx();
    void PlayPlacementHaptic();
};

}  // namespace Velmora::Trickset::DogSleep
