#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Camera.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::SkyDiving {

/// Clip names of the level.
TRICKSET_ENUM(SFX, SkyDivingLoop, Placed)

class SkyDivingManager;

/// A diver: released within 0.75 units (x and y) of its place in the formation it locks there
/// (0.2 s) for good; released anywhere else it stays where it was dropped.
class SkyDivingCharacter : public SelfDragItem {
public:
    SkyDivingCharacter()
        : SelfDragItem({.pressNeedsInput = true, .releaseNeedsInput = true, .followNeedsInput = true,
                        .raiseOrder = false, .planar = true, .radius = 0.75f, .snapSeconds = 0.2f,
                        .snapEase = engine::Ease::OutCubic, .snapClip = "Placed", .miss = SelfDragMiss::Stay}) {}

    engine::Ref<SkyDivingManager> skyDivingManager;
    /// Its place in the formation (world).
    engine::Vector3 finalPosition{0.0f};
    bool isLocked = false;
    /// World units, x and y.
    float snapDistance = 0.75f;

    bool IsLocked() const { return isLocked; }
    static void Describe(engine::Schema<SkyDivingCharacter>& s);

protected:
    bool TargetPosition(engine::Vector3& out) const override {
        out = finalPosition;
        return true;
    }
    void SnapStarted() override;
};

/// The divers in the sky; the level completes 0.7 s after the interface hides once all are locked.
class SkyDivingManager : public engine::Behaviour, public SelfDragLevel {
public:
    std::vector<engine::Ref<SkyDivingCharacter>> characters;

    void CheckWin();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return 0.7f; }

    static void Describe(engine::Schema<SkyDivingManager>& s);

protected:
    void Start() override;
};

/// Clouds rising through the view, drifting sideways and growing towards the top; one that
/// leaves at the top comes back from below at a new place, speed and drift.
class CloudMovement : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> clouds;
    /// World units a second.
    float baseSpeed = 2.0f;
    float speedVariation = 0.5f;
    /// World units.
    float driftAmplitude = 0.5f;
    /// Radians a second.
    float driftFrequency = 1.0f;
    /// Scale fraction gained from the bottom of the view to the top.
    float scaleVariation = 0.2f;

    static void Describe(engine::Schema<CloudMovement>& s);

protected:
    void Awake() override;
    void Update() override;

private:
    float screenHeight = 0.0f, screenWidth = 0.0f;
    std::vector<float> cloudHeights, cloudSpeeds, driftPhases;
    std::vector<engine::Vector3> initialPositions;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Velmora::Trickset::SkyDiving
