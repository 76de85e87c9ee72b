#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HideAndSeek {

class HeadInfo;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, pickTourch = 1, foundTamso = 2)

/// Hide and seek by torchlight: heads pop up from the hiding places one at a time, each for about
/// a second; the held torch's beam on a head that is up finds it for good. The last find completes
/// the level 0.75 s later.
class HideAndSeekHandler : public engine::Behaviour {
public:
    bool isDragging = false;
    /// The torch while it is held.
    engine::Ref<engine::GameObject> selectedGameObject;
    /// Pointer at the previous frame, screen pixels.
    engine::Vector3 lastMousePosition{0.0f, 0.0f, 0.0f};
    /// Largest pointer movement a frame that counts as still, pixels.
    float stationaryThreshold = 0.07f;
    /// Seconds the held pointer has been still.
    float stationaryTime = 0.0f;
    /// Seconds of stillness after which the torch sound stops.
    float stationaryDuration = 1.0f;
    /// The layers the torch is picked on.
    engine::LayerMask componentsLayer;
    /// The beam: active while the torch is held; its animator has the state "LightFliker".
    engine::Ref<engine::GameObject> lightObject;
    /// The heads not yet found.
    std::vector<engine::Ref<HeadInfo>> headInfos;
    /// The head popped last.
    engine::Ref<HeadInfo> lastPicked;
    /// The level's own completion is under way: the only thing that ends the pop-up cycle (the
    /// input gate is also set by the hint picture and the no-network notice, which must not).
    bool isCompleting = false;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// The pop-up cycle: a pick, then a wait of 0..3.5 s, until the level completes.
    engine::Routine highlightLight();
    void PickOneRandomVacantHeadInfo();
    /// A head was found: it leaves the list, the cycle pauses 0.5 s (the last one completes).
    void RemoveCurrentElement(HeadInfo* current);

    static void Describe(engine::Schema<HideAndSeekHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
    float GetSelectedObjectHalfHeight() const;
    void CancelDrag();
    engine::Routine LightDisbaling();
};

}  // namespace Velmora::Trickset::HideAndSeek
