#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Text;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Headache {

class HeadacheManager;

/// The hands, pressed and pushed down onto the head along their own vertical line: each push
/// into the massage zone counts once and makes the face smile; lifting them high again, or
/// letting go, allows the next. Heights are in the level object's space (the hands' parent), so
/// the level object's place puts them on screen.
class Arms : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// Height at or below which a push counts, level object units.
    static constexpr float MassageZoneY = 8.5f;
    /// Height at or above which the next push is allowed, level object units.
    static constexpr float MassageResetZoneY = 11.0f;
    /// The hands' travel, level object units.
    static constexpr float kLowestY = 7.5f, kHighestY = 12.0f;

    engine::Ref<HeadacheManager> headacheManager;
    /// Shows the massages still needed.
    engine::Ref<engine::Text> massageCount;
    /// Start position of the hands, in their parent's space.
    engine::Vector3 _initialPos{0.0f, 0.0f, 0.0f};
    float _initialY = 0.0f;
    bool _isClickable = true;
    bool _isHold = false;
    /// Hands position minus the pointer's point at the press, parent space.
    engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
    /// The current push has been counted.
    bool _oneTime = false;
    /// Massages still needed.
    int _totalMassageCount = 10;

    static void Describe(engine::Schema<Arms>& s);

protected:
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    /// The pointer's world point at the hands' depth, in the hands' parent space.
    engine::Vector3 PointerLocal() const;
    /// One push reached the zone at height `y`.
    void Massage();
};

}  // namespace Velmora::Trickset::Headache
