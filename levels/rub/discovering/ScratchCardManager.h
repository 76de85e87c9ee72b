#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "levels/rub/discovering/ScratchEnums.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

class EraseProgress;
class ScratchCard;

/// Builds one card of the second scratch engine the first frame its object is active: surface,
/// brush, mapping, meter weights and interface blocking. Levels switch the card on and off with
/// SetInputEnabled and fill or clear it through here.
class ScratchCardManager : public engine::Behaviour {
public:
    engine::Ref<ScratchCard> Card;
    engine::Ref<EraseProgress> Progress;
    ScratchCardRenderType RenderType = ScratchCardRenderType::MeshRenderer;
    /// The three alternative surface objects and their renderers.
    engine::Ref<engine::GameObject> MeshCard, SpriteCard, ImageCard;
    engine::Ref<engine::MeshRenderer> MeshRendererCard;
    engine::Ref<engine::SpriteRenderer> SpriteRendererCard;
    engine::Ref<engine::Image> CanvasRendererCard;
    /// The surface has transparent parts: progress is weighted by its alpha.
    bool ScratchSurfaceSpriteHasAlpha = true;
    ScratchMode Mode = ScratchMode::Erase;
    /// Camera for the mapping (the scene's main camera when unset).
    engine::Ref<engine::Camera> MainCamera;
    /// The surface picture.
    engine::AssetRef<engine::Sprite> ScratchSurfaceSprite;
    ProgressAccuracy ProgressAccuracy_ = ProgressAccuracy::Default;
    /// The brush picture, its scale and the alpha one stamp adds (0..1).
    engine::AssetRef<engine::Sprite> BrushTexture;
    float BrushSize = 1.0f;
    float BrushOpacity = 1.0f;
    bool InputEnabled = true;
    /// Given to the input stage, which always uses pressure 1.
    bool UsePressure = false;
    /// Strokes may not start over elements of CanvasesForRaycastsBlocking (or the surface's canvas).
    bool CheckCanvasRaycasts = true;
    std::vector<engine::Ref<engine::Canvas>> CanvasesForRaycastsBlocking;
    bool initialized = false;

    /// Stores the value and enables or disables the card (a disabled card stops every finger).
    void SetInputEnabled(bool value);
    bool GetInputEnabled() const { return InputEnabled; }
    /// Every texel to 1 (or 0), then the meter measures at once.
    void FillScratchCard();
    void ClearScratchCard();
    /// Stores the mode and gives it to the card.
    void SetMode(ScratchMode value);
    ScratchMode GetMode() const { return Mode; }

    static void Describe(engine::Schema<ScratchCardManager>& s);

protected:
    void Start() override;

private:
    void Init();
    engine::GameObject* SelectSurface();
    void PrepareSurfacePicture();
};

}  // namespace Velmora::Trickset::DiscoveringItem
