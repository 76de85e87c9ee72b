#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SwordMaking {

/// Which way a piece is knocked out of line.
TRICKSET_ENUM(BoneDirection, Left = 0, Right = 1)

class SwordMakingManager;

/// One piece of the sword: knocked sideways at start, brought back by taps.
class SwordBones : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    BoneDirection boneDirection = BoneDirection::Left;
    /// Set by the controller when the level starts.
    engine::Ref<SwordMakingManager> swordMakingManager;
    /// Clicks that bring the piece back.
    float numberOfClickReset = 1.0f;
    engine::Vector3 _initialPosition{0.0f};
    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Where the last click put the piece.
    engine::Vector3 _currentTargetPosition{0.0f};
    int _resetStep = 0;
    bool _isClickable = true;
    /// Back in place.
    bool isReset = false;

    engine::Vector3 InitialPosition() const { return _initialPosition; }
    engine::Quaternion InitialRotation() const { return _initialRotation; }

    /// One click on the piece.
    void OnClickReset();
    /// Back to the start pose with no clicks taken (the reset flag and collider stay as they are).
    void ResetToInitialState();
    void OnMouseDown() override;

    static void Describe(engine::Schema<SwordBones>& s);

protected:
    void Start() override;

private:
    /// Knocks the piece 0.2 to 0.4 world units sideways (the argument is not used).
    void Deshape(float unused);
};

/// The sword's pieces and the hammer that strikes wherever the player taps; the level completes
/// at the tap that brings the last piece back.
class SwordMakingManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<SwordBones>> swordBones;
    /// Inactive at start; shown at every tap.
    engine::Ref<engine::GameObject> hammer;

    /// A piece is back: completes the level when every one is.
    void OnSwordComplete();

    static void Describe(engine::Schema<SwordMakingManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool completed_ = false;
};

}  // namespace Velmora::Trickset::SwordMaking
