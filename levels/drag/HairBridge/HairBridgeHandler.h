#pragma once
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

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::HairBridge {

/// Clip names of the level.
TRICKSET_ENUM(SFX, stretch, squirrelMove)

/// A strand of hair stretched from its start along a straight line onto its target, so that it
/// bridges a gap. It follows the pointer eased (after a little travel), only along the line; let go
/// before it arrives, it springs back to its start. Its arrival starts the squirrel's hops through
/// the scene data, whose end calls CompleteLevel.
class HairBridgeHandler : public RailSliderCopy {
public:
    /// Where the strand is grabbed; off once it arrives.
    engine::Ref<engine::Collider2D> interactionCollider;
    /// The strand's moving end.
    engine::Ref<engine::Transform> hairTransform;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> targetPoint;
    /// Easing toward the rail point, per second.
    float dragSmoothing = 18.0f;
    /// World units of pointer travel from the press before the strand moves.
    float dragStartThreshold = 0.08f;
    /// Seconds of the spring-back.
    float returnDuration = 0.3f;
    /// World units from the target at which the strand has arrived.
    float completionDistance = 0.05f;
    engine::Ease returnEase = engine::Ease::OutQuad;
    Velmora::Core::AudioSources stretchSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    /// Empty: no stretch sound.
    std::string stretchSoundName = "stretch";
    engine::SceneEvent onDestinationReached;
    /// The running spring-back.
    engine::TweenHandle moveTween;
    bool isPressed = false;
    bool isDragging = false;
    bool isCompleted = false;
    /// Strand position minus the press point.
    engine::Vector3 dragOffset{0.0f};
    /// World position of startPoint at the level start.
    engine::Vector3 hairStartPos{0.0f};
    engine::Vector3 pressWorldPos{0.0f};

    void TryBeginPress();
    void UpdateDragState();
    void HandleDragReleased();
    void CompleteBridge();
    /// The squirrel has crossed: input off, the interface hidden, completion in 0.75 s.
    void CompleteLevel();
    /// A wiring target; does nothing.
    void OnHairReachedDestination() {}

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isCompleted; }
    float CompletionSeconds() const override;
    RailRelease ShortRelease() const override { return RailRelease::GoesHome; }

    static void Describe(engine::Schema<HairBridgeHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool PointerWorld(engine::Vector3& world) const;
    void StopStretch();
    /// The completion is asked for once however often the crossing calls CompleteLevel.
    bool completionRequested_ = false;
};

}  // namespace Velmora::Trickset::HairBridge
