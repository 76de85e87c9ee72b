#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::LetterSign {

/// On the letter: the operations its animations' events call.
class AnimationEvent : public engine::Behaviour {
public:
    /// The folded letter.
    engine::AssetRef<engine::Sprite> letterFoldSprite;
    engine::Ref<engine::GameObject> rectBox;
    engine::Ref<engine::GameObject> circleBox;
    /// The letter's own picture; taken when the component starts.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void PlayFoldSound();
    /// The second fold shows the circle box; the letter takes the folded picture and the rect box shows.
    void changeSprite();
    void PlaySignatureSound();

    static void Describe(engine::Schema<AnimationEvent>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::LetterSign
