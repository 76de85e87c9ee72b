#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/scratch/Triangle.h"

namespace engine {
class Camera;
class Image;
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {

/// The corners of a surface and their texture coordinates (shared with the first scratch engine).
using Triangle = Rubwick::Core::Data::Triangle;

/// Maps screen points onto one kind of surface object and back.
class BaseData {
public:
    /// Camera that sees the surface (the main camera when unset).
    engine::Ref<engine::Camera> Camera;
    /// The surface object.
    engine::Ref<engine::Transform> Surface;
    Triangle triangle;

    BaseData(engine::Transform* surface, engine::Camera* camera);
    virtual ~BaseData() = default;

    /// Size of the picture the mask covers (pixels; a sprite's rectangle).
    virtual engine::Vector2 TextureSize() const = 0;
    /// The sprite's rectangle inside its texture (pixels), when the surface shows a sprite.
    virtual std::optional<engine::Rect> SpriteRect() const { return std::nullopt; }
    /// Size of the surface in the mapping's units (world units; local units in perspective).
    virtual engine::Vector2 Bounds() const = 0;
    /// The view is orthographic (or an overlay canvas).
    virtual bool IsOrthographic() const;
    /// The world point under a screen point on the surface's plane.
    virtual engine::Vector3 GetClickPosition(engine::Vector2 screenPoint) const;

    /// A screen point (pixels) as a mask position (surface-picture pixels).
    engine::Vector2 GetScratchPosition(engine::Vector2 screenPoint) const;
    /// A mask position back in the surface's local space.
    engine::Vector2 GetLocalPosition(engine::Vector2 maskPosition) const;

protected:
    engine::Camera* ViewCamera() const;
    virtual bool isCanvasOverlay() const { return false; }
};

/// A mesh surface: the picture is its renderer's texture.
class MeshRendererData : public BaseData {
public:
    MeshRendererData(engine::Transform* surface, engine::Camera* camera);
    engine::Vector2 TextureSize() const override;
    engine::Vector2 Bounds() const override;

private:
    engine::Ref<engine::MeshRenderer> renderer;
};

/// A sprite surface: the picture is the sprite's rectangle.
class SpriteRendererData : public BaseData {
public:
    SpriteRendererData(engine::Transform* surface, engine::Camera* camera);
    engine::Vector2 TextureSize() const override;
    std::optional<engine::Rect> SpriteRect() const override;
    engine::Vector2 Bounds() const override;

private:
    engine::Ref<engine::SpriteRenderer> renderer;
};

/// An interface image: the picture is its rectangle (canvas units).
class ImageData : public BaseData {
public:
    ImageData(engine::Transform* surface, engine::Camera* camera);
    engine::Vector2 TextureSize() const override;
    engine::Vector2 Bounds() const override;
    bool IsOrthographic() const override;

protected:
    bool isCanvasOverlay() const override;
};

}  // namespace Velmora::Trickset::DiscoveringItem
