#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlyOnBread {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, flySwat = 1, flyGone = 2)

/// A fly loops between the bread and the sides of the screen; every tap swats the arm, and after
/// a drawn number of completed swats (4 to 7) the fly flees off the top-left corner, which wins.
/// Swats never hit: only their number counts. Taps during a swat or the flight away are ignored.
class FlyOnBreadLevelController : public engine::Behaviour {
public:
    enum class FlyState { Looping = 0, Fleeing = 1, Done = 2 };

    engine::Ref<engine::Transform> flyRoot;
    engine::Ref<engine::Transform> backWing;
    engine::Ref<engine::Transform> frontWing;
    engine::Ref<engine::Transform> armRoot;
    engine::Ref<engine::Transform> biteRoot;
    /// Centre of the fallback flight area when there is no main camera.
    engine::Ref<engine::Transform> hoverAnchor;
    /// The fly's home on the bread and the floor of the flight area.
    engine::Ref<engine::Transform> landAnchor;
    /// Seconds (each drawn a little longer or shorter per loop).
    float breadApproachDuration = 1.25f;
    float breadHoverDuration = 0.35f;
    float riseDuration = 1.15f;
    float screenPassDuration = 1.9f;
    float highHoverDuration = 0.45f;
    /// World units of sideways and upward bend of each pass.
    float flightWanderDistance = 0.22f;
    float flightArcLift = 0.14f;
    /// Degrees and seconds of one wobble swing of the body.
    float flightWobbleAngle = 5.0f;
    float flightWobbleDuration = 0.32f;
    /// Margins of the flight area, as fractions of the screen.
    float flightSideViewportInset = 0.08f;
    float flightBottomUiViewportInset = 0.12f;
    float flightTopUiViewportInset = 0.18f;
    /// World units: the flight area stays this far above the landing point.
    float breadMinFlightOffset = 0.05f;
    int minExitTaps = 4;
    int maxExitTaps = 7;
    /// Degrees about z; the swing takes `armSwatDuration` seconds, the way back 0.75 of it.
    float armSwatAngle = -110.0f;
    float armSwatDuration = 0.18f;
    /// Degrees and seconds of one wing swing.
    float wingFlapAngle = 28.0f;
    float wingFlapDuration = 0.12f;
    /// Seconds of the flight off screen, and from the fly gone to the completion.
    float fleeDuration = 0.8f;
    float completeDelay = 0.4f;
    std::string interactSfxName;
    std::string completeSfxName;
    /// The fly's buzz, on the level's own source.
    engine::Ref<engine::AudioSource> flyLoopSource;
    engine::SceneEvent onLevelCompleteStarted;
    FlyState flyState = FlyState::Looping;
    bool isComplete = false;
    /// Completed swats.
    int taps = 0;
    int requiredExitTaps = 0;
    bool isSwatting = false;
    engine::Quaternion armRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion flyRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::TweenHandle backWingTween;
    engine::TweenHandle frontWingTween;
    engine::TweenHandle flyWobbleTween;
    engine::TweenHandle flightSeq;
    engine::TweenHandle armSeq;

    static void Describe(engine::Schema<FlyOnBreadLevelController>& s);

    /// The flight area at depth `z`, in world units.
    engine::Rect GetFlightArea(float z) const;
    /// A point of the flight area on one side, clear of the screen's middle.
    engine::Vector3 GetScreenFlightPoint(bool rightSide, float z) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartWingFlap(float duration);
    void StartFlightLoop();
    void PlayNextFlightLoop();
    engine::TweenHandle CreateFlightPass(engine::Vector3 start, engine::Vector3 target, float lateralOffset,
                                         float arcLift, float duration);
    void AnimateFlightAccent();
    void OnTap();
    void SwatArm(std::function<void()> onComplete);
    void CountSwat();
    void Flee();
    void LevelComplete();
    void StartFlyLoopSfx();
    void StopFlyLoopSfx();
    void PlayGameplaySfx(const std::string& sfxName) const;
};

}  // namespace Velmora::Trickset::FlyOnBread
