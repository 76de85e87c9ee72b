#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"

namespace engine {
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CardsSort {

/// One card of the memory game: its back, its face and the id it pairs by.
class CardInfo : public engine::Behaviour {
public:
    /// The picture it shows when enabled: its back.
    engine::AssetRef<engine::Sprite> initSprite;
    /// Its face.
    engine::AssetRef<engine::Sprite> normalSprite;
    /// Cards with equal ids form a pair.
    int cardID = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// The flip sound it plays next: 0, 1 or 2.
    int cardCheck = 0;

    /// The flip: a quarter turn about y and back with a swell, the picture swapped edge-on.
    void animateCard();
    /// True while it shows its face.
    bool FaceUp() const;

    static void Describe(engine::Schema<CardInfo>& s);

protected:
    void OnEnable() override;
};

}  // namespace Velmora::Trickset::CardsSort
