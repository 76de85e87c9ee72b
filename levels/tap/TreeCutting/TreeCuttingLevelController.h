#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TreeCutting {

/// A man chops a trunk of stacked sections: each tap swings the axe, the bottom section flies off
/// and the rest drops one section; with one section left a cat pops out and the level completes.
/// The shared input gate is its busy lock: it is closed from each tap until the drop has landed.
class TreeCuttingLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> manRoot;
    /// The arm with the axe, turned about its pivot.
    engine::Ref<engine::Transform> armPivot;
    /// Degrees about z, added to the arm's angle at the swing's start.
    float axeSwingAngle = -70.0f;
    /// Seconds.
    float axeSwingDuration = 0.12f;
    float axeReturnDuration = 0.2f;
    /// The trunk sections, bottom first.
    std::vector<engine::Ref<engine::Transform>> treeSections;
    /// World units: the height of one section.
    float sectionSpacing = 1.5f;
    engine::Ref<engine::Transform> treeTop;
    engine::Ref<engine::Transform> catTransform;
    engine::Ref<engine::SpriteRenderer> catRenderer;
    /// Seconds and world units of a cut section's flight.
    float sectionFlyOffDuration = 0.45f;
    float sectionFlyOffX = 8.0f;
    /// Seconds.
    float stackDropDuration = 0.35f;
    float stackBounceStrength = 0.18f;
    float catAppearDelay = 0.4f;
    float completeDelay = 1.2f;
    std::string axeHitSfxName;
    std::string catRevealSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::ParticleSystem> woodChipsParticles;
    engine::Ref<engine::ParticleSystem> leafParticles;
    int nextSectionIndex = 0;
    bool isComplete = false;
    float sectionHeight = 0.0f;
    engine::TweenHandle armIdleTween;

    static void Describe(engine::Schema<TreeCuttingLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartIdleLoop();
    void RestartIdleLoop();
    void TapAction();
    void PlayAxeSwing(std::function<void()> onImpact);
    void FlyOffSection(engine::Transform* section);
    void DropRemainingSections(std::function<void()> onDone);
    engine::TweenHandle AnimateDrop(engine::Transform* t, engine::Vector3 targetPos);
    void SpawnWoodChips(engine::Vector3 worldPos);
    void TriggerCatReveal();
    void PlayGameplaySfx(const std::string& sfxName);
};

}  // namespace Velmora::Trickset::TreeCutting
