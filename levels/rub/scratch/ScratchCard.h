#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/gl/Image.h"
#include "levels/rub/scratch/ScratchCardInput.h"
#include "levels/rub/scratch/ScratchCardRenderer.h"
#include "levels/rub/scratch/ScratchEnums.h"
#include "levels/rub/scratch/Triangle.h"

namespace engine {
class Camera;
class Image;
class MeshFilter;
class MeshRenderer;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Transform;
struct ScratchBrush;
template <typename T> class Schema;
}  // namespace engine

/// An erasable surface: a sprite, mesh or interface image shown through a mask (8 bits a texel, kept on the CPU and sent to
/// its texture in dirty rectangles) that a brush is stamped into. Without a scratch-position
/// source it stamps once per press (tap mode); with one, every frame the pointer is held (swipe
/// mode). Set up by its ScratchCardManager, measured by an EraseProgress.
class ScratchCard : public engine::Behaviour {
public:
    using ScratchMode = Rubwick::Core::ScratchMode;
    using Quality = Rubwick::Core::Quality;

    /// Camera that maps screen points onto the surface.
    engine::Ref<engine::Camera> MainCamera;
    /// The surface object (a sprite renderer, a mesh renderer or an interface image), set by the
    /// manager.
    engine::Ref<engine::Transform> Surface;
    /// Mask resolution divisor and stamp spacing (picture pixels).
    Quality RenderTextureQuality = Quality::High;
    /// The brush picture (its alpha is stamped).
    engine::AssetRef<engine::Sprite> Eraser;
    /// Brush size factor.
    engine::Vector2 BrushScale{1.0f, 1.0f};
    /// The card reacts to input only while set.
    bool InputEnabled = true;
    /// What a stamp does; change it through SetMode.
    ScratchMode Mode = ScratchMode::Erase;
    /// The progress counts only texels where the surface's alpha is at least ProgressCutOffValue.
    bool ProgressCutOff = false;
    /// Alpha (0..1) below which surface texels do not count toward progress.
    float ProgressCutOffValue = 0.33f;

    /// Size of the surface in the mapping's units (world units; local units under a perspective
    /// camera) and of its picture in pixels (an image's rectangle in canvas units).
    engine::Vector2 boundsSize{0.0f, 0.0f};
    engine::Vector2 imageSize{0.0f, 0.0f};
    /// The surface lies on a screen-space-overlay canvas (screen points are its world points).
    bool isCanvasOverlay = false;
    /// The surface's plane-to-picture map for perspective views.
    Rubwick::Core::Data::Triangle triangle;
    /// The mask must still be cleared.
    bool isFirstFrame = true;
    /// Frame in which the card last ran its input and drawing.
    int lastFrameId = 0;

    ScratchCard();
    ~ScratchCard() override;

    /// Stores the mode (Erase adds the brush to the mask, Restore takes it away).
    void SetMode(ScratchMode mode) { Mode = mode; }
    /// A pointer slot is scratching.
    bool IsScratching() const;
    /// A stamp or fill reached the mask in the current pass; false without a renderer.
    bool IsScratched() const;
    void SetIsScratched(bool value);

    /// Fills the whole mask (surface hidden) at once; sets IsScratched.
    void FillInstantly();
    /// Empties the whole mask (surface shown) at once; sets IsScratched.
    void ClearInstantly();
    /// The mask is emptied the next time the card runs its input and drawing; sets IsScratched.
    void Clear();
    /// A new mask, then Clear().
    void ResetRenderTexture();
    /// Stamps at a mask position, or along a segment (surface-picture pixels).
    void ScratchHole(engine::Vector2 position);
    void ScratchLine(engine::Vector2 start, engine::Vector2 end);
    /// A copy of the mask as RGBA (each texel's value in every channel).
    engine::gl::Image GetScratchTexture() const;
    /// Re-initialises, then copies the red channel of `image` (the mask's size) into the mask.
    void SetScratchTexture(const engine::gl::Image& image);
    /// A screen point (pixels) as a mask position (surface-picture pixels).
    engine::Vector2 GetScratchPosition(engine::Vector2 screenPoint) const;

    /// The mask (null before the card has started or when its surface is unusable).
    engine::ScratchMask* mask() const { return cardRenderer ? cardRenderer->mask() : nullptr; }
    /// The brush made from Eraser (null without one).
    const engine::ScratchBrush* brush() const;
    /// The input stage (null before the card has started).
    Rubwick::Core::ScratchCardInput* input() const { return cardInput.get(); }

    static void Describe(engine::Schema<ScratchCard>& s);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Initialize();
    void BindMask();
    void OnScratchStart();
    void OnScratchHole(engine::Vector2 position);
    void OnScratchLine(engine::Vector2 start, engine::Vector2 end);
    engine::Camera* ViewCamera() const;
    /// Finds what shows the surface and measures it; false (logged) with nothing usable.
    bool MeasureSurface();
    /// The picture the surface shows (null for an image without a sprite).
    const engine::Sprite* SurfacePicture() const;

    std::unique_ptr<Rubwick::Core::ScratchCardRenderer> cardRenderer;
    std::unique_ptr<Rubwick::Core::ScratchCardInput> cardInput;
    engine::Ref<engine::SpriteRenderer> surfaceSpriteRenderer;
    engine::Ref<engine::MeshRenderer> surfaceMeshRenderer;
    engine::Ref<engine::MeshFilter> surfaceMeshFilter;
    engine::Ref<engine::RectTransform> surfaceRectTransform;
    engine::Ref<engine::Image> surfaceImage;
    mutable std::shared_ptr<engine::ScratchBrush> brush_;
    mutable const engine::Sprite* brushSprite_ = nullptr;
};

