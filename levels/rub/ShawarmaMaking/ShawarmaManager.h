#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShawarmaMaking {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, ShawarmaKnife = 1, ShawarmaCuttingMeat = 2)

/// Makes the shaved pieces: each hops off the knife and lands on a random spot, the cut-meat
/// picture grows more opaque every second piece, and a cut after the fiftieth landing completes.
class ShawarmaManager : public engine::Behaviour {
public:
    /// Pieces for full opacity and for completion.
    static constexpr int MaxPiecesForFullAlpha = 50;

    /// The piece template (with a sprite renderer).
    engine::Ref<engine::GameObject> meatPiece;
    /// Landing spots; a piece takes a random one's place and turn.
    std::vector<engine::Ref<engine::Transform>> meatPieceFallPoint;
    /// The cut meat, clear at start.
    engine::Ref<engine::SpriteRenderer> meatCutRender;
    /// Given, one higher each time, to the newest piece.
    int sortingOrder = 5;
    /// Seconds the spawn routine waits after a piece.
    float spawnDelay = 1.5f;
    /// Pieces landed.
    int spawnPiecesCount = 0;
    /// The blade touches the meat.
    bool isSpawnable = false;

    /// Starts the spawn routine at `position`.
    void SpawnMeatPiece(engine::Vector3 position);
    engine::Routine SpawnMeatPieceWithDelay(engine::Vector3 position);
    void UpdateMeatCutAlpha();
    /// Completes once, 1.3 s later, when fifty pieces have landed.
    void OnGameComplete();

    static void Describe(engine::Schema<ShawarmaManager>& s);

protected:
    void Start() override;

private:
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::ShawarmaMaking
