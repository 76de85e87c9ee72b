#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "levels/rub/scratch/ScratchEnums.h"

class EraseProgress;
class ScratchCard;
namespace engine {
class Camera;
class GameObject;
class Sprite;
template <typename T> class Schema;
}  // namespace engine

/// Sets up one scratch card the first time its object is active: camera, brush, mode, progress
/// counting and the surface object. Levels set its fields while its object is inactive, then
/// activate it.
class ScratchCardManager : public engine::Behaviour {
public:
    using ScratchCardRenderType = Rubwick::Core::ScratchCardRenderType;
    using ScratchMode = Rubwick::Core::ScratchMode;

    /// Camera given to the card if it has none.
    engine::Ref<engine::Camera> MainCamera;
    /// Which surface object is used.
    ScratchCardRenderType RenderType = ScratchCardRenderType::MeshRenderer;
    /// The surface picture.
    engine::AssetRef<engine::Sprite> ScratchSurfaceSprite;
    /// The surface has transparent parts: only texels at least MaskProgressCutOffValue opaque count.
    bool ScratchSurfaceSpriteHasAlpha = false;
    /// Alpha (0..1) below which surface texels do not count toward progress.
    float MaskProgressCutOffValue = 0.33f;
    /// The brush picture.
    engine::AssetRef<engine::Sprite> EraseTexture;
    /// Brush size factor, copied to the card.
    engine::Vector2 EraseTextureScale{1.0f, 1.0f};
    /// The card this manager sets up.
    engine::Ref<ScratchCard> Card;
    /// Mode given to the card.
    ScratchMode Mode = ScratchMode::Erase;
    /// The card's meter (levels subscribe here).
    engine::Ref<EraseProgress> Progress;
    /// The three alternative surface objects.
    engine::Ref<engine::GameObject> MeshCard;
    engine::Ref<engine::GameObject> SpriteCard;
    engine::Ref<engine::GameObject> ImageCard;

    /// Makes `texture` the brush.
    void SetEraseTexture(const engine::AssetRef<engine::Sprite>& texture);
    /// The card's ResetRenderTexture().
    void ResetScratchCard();

    static void Describe(engine::Schema<ScratchCardManager>& s);

protected:
    void Awake() override;
};
