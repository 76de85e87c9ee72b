#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FeetWood {

class NailRemovalManager;
class WoodPiece;

/// One splinter and the bump under it, copied from the template once per spawn point.
class WoodParent : public engine::Behaviour {
public:
    /// Set when the copy is made.
    engine::Ref<NailRemovalManager> nailRemovalManager;
    engine::Ref<engine::SpriteRenderer> bumpRenderer;
    /// The bump once its splinter is out.
    engine::AssetRef<engine::Sprite> redSprite;
    engine::Ref<WoodPiece> woodPiece;
    bool isRemoved = false;

    /// Shows the red bump.
    void ChangeSpriteAfterRemovingWood();

    static void Describe(engine::Schema<WoodParent>& s);
};

}  // namespace Velmora::Trickset::FeetWood
