#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::CanArrangement {

class CanManager;

/// One can on the shelf: a sideways swipe that starts on the can slides its label; within
/// `positionThreshold` of the front the label snaps there, the can pops and the manager is told.
class CanSwipe : public engine::Behaviour {
public:
    engine::Ref<CanManager> manager;
    /// The label picture; its local x is the label's turn.
    engine::Ref<engine::Transform> canSprite;
    /// Local x at which the label faces front.
    float targetPosition = 0.0f;
    /// Distance from the target that sets the can, local units.
    float positionThreshold = 0.1f;
    std::string dragLoopSoundName = "Rotating Jar";
    std::string completeSoundName = "RotatingComplete";
    /// Stillness after which the loop stops, seconds.
    float dragLoopStopDelay = 0.12f;
    /// Label movement that counts as progress, local units.
    float dragProgressEpsilon = 0.001f;
    bool isSet = false;
    /// Limits of the label's local x.
    float maxX = 2.625f;
    float minX = -2.625f;
    /// Each half of the pop, seconds.
    float popDuration = 0.2f;
    /// Scale factor at the top of the pop.
    float popScale = 1.1f;
    /// The label's local position at the press.
    engine::Vector3 canSpriteStartLocalPos{0.0f};
    bool isDragging = false;
    bool isDragLoopPlaying = false;
    /// Time of the last progress, seconds of game time.
    float lastDragProgressTime = 0.0f;
    /// Label x at the last progress.
    float lastLocalX = 0.0f;
    /// Pointer world position at the press (z = 0).
    engine::Vector3 startPos{0.0f};

    static void Describe(engine::Schema<CanSwipe>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Usable() const { return canSprite.get() != nullptr; }
    bool PressedOnThisCan(engine::Vector3 world) const;
    void Drag(engine::Vector3 world);
    void CheckThreshold();
    void SnapLabel();
    void Pop();
    void StartDragLoop();
    void StopDragLoop();
};

}  // namespace Velmora::Trickset::CanArrangement
