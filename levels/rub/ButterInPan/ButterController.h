#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "framework/events/ScratchGates.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem { class ScratchCardManager; }

namespace Velmora::Trickset::ButterInPan {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Butterfrying = 1)

/// A knob of butter sliding in the pan against the pan's movement; the butter layer (a Restore
/// card of the second scratch engine) melts in wherever it passes, through the tool-position
/// override, and the level ends once almost all of it is in.
class ButterController : public engine::Behaviour {
public:
    /// The second scratch engine scratches at butterPosition (screen pixels) while set.
    static inline bool& IsScratching = ScratchGates::ButterController_IsScratching;
    static inline engine::Vector3& butterPosition = ScratchGates::ButterController_butterPosition;

    engine::Ref<engine::Transform> panTransform;
    engine::Ref<DiscoveringItem::ScratchCardManager> butterSCManager;
    /// The finished layer, faded in at the end.
    engine::Ref<engine::SpriteRenderer> butterLayer;
    /// Largest distance of the butter from the pan's centre (local units).
    float panRadius = 1.5f;
    /// Butter slide per unit of pan movement.
    float slideSpeed = 2.0f;
    float _previousProgress = 0.0f;
    engine::Vector3 lastPanPosition{0.0f};
    engine::Vector3 targetLocalPos{0.0f};
    /// The card has been filled; until then its reports are not the butter's (a fresh Restore
    /// card reads 0, which would complete at once).
    bool cardFilled = false;

    void OnProgress(float progress);

    static void Describe(engine::Schema<ButterController>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetScratching(bool on);
    bool done_ = false;
};

}  // namespace Velmora::Trickset::ButterInPan
