#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"
#include "levels/drag/templates/pulltopop/PullToPop.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::WebRemoving {

/// Clip names of the level.
TRICKSET_ENUM(SFX, WebStretch, WebPop)

class Web;

/// The level object: counts the fallen webs and completes after the last.
class WebRemovingManager : public engine::Behaviour {
public:
    /// The webs to remove.
    std::vector<engine::Ref<Web>> webs;
    /// Webs fallen so far.
    int _removedWebCounter = 0;
    /// The burst made where a web was.
    engine::Ref<engine::GameObject> particles;

    void AssignManagerToWebs();
    /// A web's fall has ended; after the last: interaction off and the completion.
    void OnWebRemoval();
    /// Every web's isDragging.
    void SetWebInteraction(bool status);
    void GameComplete();
    /// The interface hidden, input off, 0.1 s, the completion; once.
    engine::Routine CompleteGameSequence();

    static void Describe(engine::Schema<WebRemovingManager>& s);

protected:
    void Start() override { AssignManagerToWebs(); }

private:
    bool completing_ = false;
};

/// A cobweb: pressed on its collider, its first bone follows the pull (at most stretchThreshold
/// from the press point); a pull of fallThreshold pops it and it falls away; an early release
/// springs the bone back.
class Web : public PullToPop, public engine::IPointerCallbacks {
public:
    /// Shaken at the pop; the burst is made at its position.
    engine::Ref<engine::Transform> particleSpawnPoint;
    engine::Ref<WebRemovingManager> manager;
    /// Only the first bone is moved.
    std::vector<engine::Ref<engine::Transform>> bones;
    /// World units: the farthest the first bone is drawn from the press point.
    float stretchThreshold = 3.5f;
    /// World units of pull at which the web pops; also the spring-back limit on release.
    float fallThreshold = 4.0f;
    float fallDistance = 25.0f;
    float fallDuration = 1.0f;
    float resetDuration = 0.5f;
    /// World units of pointer travel before the bone starts to follow.
    float dragStartThreshold = 0.1f;
    bool isDragging = false;
    bool isDragStarted = false;
    engine::Vector3 dragStartPosition{0.0f};
    engine::Vector3 childBoneOriginalPosition{0.0f};
    /// Set at the first press; the stretch sound plays only then.
    bool isOneTime = false;

    engine::Vector3 GetMouseWorldPosition() const;
    void HandleDragging();
    void DragTag(engine::Vector3 direction, float distance);
    void ResetChildBone();
    void FallDown();
    void RemoveTag() { FallDown(); }
    void PlayShakeEffect();

    void OnMouseDown() override;
    void OnMouseUp() override;

    float PopPull() const override { return stretchThreshold > fallThreshold ? stretchThreshold : fallThreshold; }
    bool HasPopped() const override { return fallen_; }

    static void Describe(engine::Schema<Web>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// Popped: a falling or fallen web takes no more presses, so it falls and counts once.
    bool fallen_ = false;
};

}  // namespace Velmora::Trickset::WebRemoving
