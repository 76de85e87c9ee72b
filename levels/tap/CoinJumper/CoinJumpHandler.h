#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class TrailRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CoinJumper {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Coinjump = 1, Coinland = 2)

/// A coin drops onto the top of a flight of stairs and the piggy bank below leans for it; one tap
/// on the stairs sends the coin hopping down with a trail into the bank, a burst of dollars flies
/// and the level completes.
class CoinJumpHandler : public engine::Behaviour {
public:
    /// The coin that drops in at the start.
    engine::Ref<engine::GameObject> coinPrefab;
    /// The coin that jumps, with its trail; hidden until the intro ends.
    engine::Ref<engine::GameObject> jumpCoin;
    /// Leans as the coin lands.
    engine::Ref<engine::Transform> jumperBone;
    /// The dropped coin is made under it and its animator plays the jump.
    engine::Ref<engine::GameObject> stairs;
    /// The burst at the landing.
    engine::Ref<engine::ParticleSystem> dollarExp;
    /// Where a tap must hit.
    engine::LayerMask componentsLayer;
    /// The dropped coin's picture while it falls.
    engine::AssetRef<engine::Sprite> coinChangeSprite;

    // Run-time state.
    engine::Ref<engine::GameObject> coinObj;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    /// Landings so far; the first completes the level.
    int coinCouter = 0;

    engine::Camera* stepCamera() const;

    /// Starts the jump on a press that hits the stairs' tap area.
    void MoveObject();
    engine::Routine InstantiateCoind();
    engine::Routine CoinJump();

    static void Describe(engine::Schema<CoinJumpHandler>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::CoinJumper
