#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class GameObject;
class Sprite;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CleaningGame {

class FanCleaning;

/// On each cleaning tool: its held look, and the blobs it touches while dragged.
class ToolHandler : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<FanCleaning> itemCleaning;
    /// Shown under the resting tool.
    engine::Ref<engine::GameObject> shadow;
    /// Shown while the tool is held.
    engine::Ref<engine::GameObject> showerParticles;
    /// The picture while held.
    engine::AssetRef<engine::Sprite> clickedSprite;
    /// Degrees of tilt while held.
    float zValue = -7.0f;
    /// The picture at start.
    engine::AssetRef<engine::Sprite> initSprite;

    /// Held (true) or put back (false): shadow, picture and shower follow.
    void DisableShadow(bool isDisabled);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Describe(engine::Schema<ToolHandler>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::CleaningGame
