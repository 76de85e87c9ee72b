#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Collider2D;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::RoomLights {

/// Some light of a room is on (Enabled), or all of them are off (Disabled).
TRICKSET_ENUM(RoomLightState, Enabled = 0, Disabled = 1)

/// Rooms whose lights a tap flips; every room in its wanted state (all dark by default)
/// completes the level.
class RoomLightsHandler : public engine::Behaviour {
public:
    using RoomLightState = RoomLights::RoomLightState;

    /// A room: its tap area, whose direct children are its lights, and its wanted state.
    struct RoomLightItem {
        engine::Ref<engine::Collider2D> targetCollider;
        RoomLightState desiredState = RoomLightState::Disabled;
        RoomLightState state = RoomLightState::Enabled;
        /// The room's lights, cached when the level starts.
        std::vector<engine::Ref<engine::GameObject>> childObjects;

        void CacheChildren();
        /// Every light on when the room was dark, every light off otherwise.
        void ToggleChildren();
        void RefreshState();

        static void Describe(engine::Schema<RoomLightItem>& s);
    };

    engine::LayerMask tappableLayer;
    std::vector<RoomLightItem> roomLightItems;
    std::string completionSoundName = "VDone";
    /// Seconds from the last right tap to the completion.
    float completionFadeDelay = 0.5f;
    bool isLevelCompleted = false;

    static void Describe(engine::Schema<RoomLightsHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void TryHandleTap();
    engine::Vector3 GetMouseWorldPoint() const;
    void PlaySwitchSound();
    void RefreshAllStates();
    void TryCompleteLevel();
    void CompleteLevel();
    void PlayCompletionSound();
};

}  // namespace Velmora::Trickset::RoomLights
