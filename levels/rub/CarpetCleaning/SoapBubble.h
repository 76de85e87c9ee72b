#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"

namespace engine {
class CircleCollider2D;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CarpetCleaning {

/// One stain: its picture is the powder heap (clear until the powder comes), then the foam.
/// Each reaction plays once; its end calls the given continuation.
class SoapBubble : public engine::Behaviour {
public:
    bool isPowderApplied = false;
    bool isRubbed = false;
    bool isRemoved = false;
    /// The foam picture.
    engine::AssetRef<engine::Sprite> rubbedPowderSprite;

    /// Powder comes up (2.2 s).
    void FadingInTheDetergent(std::function<void()> callback);
    /// Powder turns to foam (1 s).
    void ChangeSpriteAfterBrushRubbed(std::function<void()> callback);
    /// Foam bursts (0.4 s).
    void FadingOutTheBubble(std::function<void()> callback);

    static void Describe(engine::Schema<SoapBubble>& s);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::CircleCollider2D> _circleCollider;
};

}  // namespace Velmora::Trickset::CarpetCleaning
