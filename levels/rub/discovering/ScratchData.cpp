/*
 * Converts screen points to mask positions, and mask positions to local ones, for mesh, sprite and
 * interface-image surfaces. The base class holds the shared steps, and each derived class supplies
 * the picture size and the surface extent. Those are read afresh on each call, while the triangle
 * is built once in the constructor. Extents are in world units in an orthographic view and in
 * local units in perspective, so Bounds and GetLocalPosition have to follow the same
 * IsOrthographic answer.
 */
#include "levels/rub/discovering/ScratchData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/scratch/SurfaceMapping.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
engine::Vector2 Xy(engine::Vector3 v) { return {v.x, v.y}; }
// Passes a null transform on as a null component, which the size methods then report as zero.
template <typename T> T* On(engine::Transform* t) { return t ? t->gameObject()->GetComponent<T>() : nullptr; }
}  // namespace

BaseData::BaseData(engine::Transform* surface, engine::Camera* camera) : Camera(camera), Surface(surface) {}

engine::Camera* BaseData::ViewCamera() const {
    // The surface's own camera wins, then the game manager's, then the engine's main one. The
    // choice is made on each call, so a camera assigned later is picked up.
    if (engine::Camera* c = Camera.get()) return c;
    if (auto* gm = GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return engine::Camera::main();
}

bool BaseData::IsOrthographic() const {
    const engine::Camera* c = ViewCamera();
    // Having no camera counts as orthographic, which selects world-unit extents.
    return !c || c->orthographic;
}

engine::Vector3 BaseData::GetClickPosition(engine::Vector2 s) const {
    engine::Camera* c = ViewCamera();
    return c ? c->ScreenToWorldPoint({s.x, s.y, 0.0f}) : engine::Vector3(s.x, s.y, 0.0f);
}

engine::Vector2 BaseData::GetScratchPosition(engine::Vector2 s) const {
    // The mapping is refilled for each point, so a moved surface, another camera or a new picture
    // size takes effect at once.
    Rubwick::Core::SurfaceMapping m;
    m.camera = ViewCamera();
    m.surface = Surface.get();
    m.boundsSize = Bounds();
    m.imageSize = TextureSize();
    m.triangle = triangle;
    m.isCanvasOverlay = isCanvasOverlay();
    return m.Map(s);
}

engine::Vector2 BaseData::GetLocalPosition(engine::Vector2 p) const {
    const engine::Vector2 size = TextureSize(), bounds = Bounds();
    const engine::Transform* surface = Surface.get();
    if (!surface || size.x <= 0.0f || size.y <= 0.0f) return {0.0f, 0.0f};
    // Orthographic extents already include the object's scale, which must be divided out to reach
    // local space; perspective extents are local, so 1 leaves them alone.
    const engine::Vector3 scale = IsOrthographic() ? surface->lossyScale() : engine::Vector3(1.0f);
    const auto axis = [](float v, float picture, float extent, float s) {
        // The picture's centre maps to local 0. With a 200-pixel picture, an extent of 4 and a
        // scale of 2, v = 150 gives (3 - 2) / 2 = 0.5. A zero scale returns 0 instead of dividing.
        return s == 0.0f ? 0.0f : (v / picture * extent - extent * 0.5f) / s;
    };
    return {axis(p.x, size.x, bounds.x, scale.x), axis(p.y, size.y, bounds.y, scale.y)};
}

MeshRendererData::MeshRendererData(engine::Transform* surface, engine::Camera* camera)
    : BaseData(surface, camera), renderer(On<engine::MeshRenderer>(surface)) {
    // Built here and not in the base constructor, where the virtual Bounds would not yet reach
    // this class; it also needs renderer to be set.
    triangle = Triangle(Bounds());
}

engine::Vector2 MeshRendererData::TextureSize() const {
    const engine::MeshRenderer* r = renderer.get();
    const engine::Sprite* t = r ? r->texture.get() : nullptr;
    return t ? t->frame().pixelSize() : engine::Vector2(0.0f);
}

engine::Vector2 MeshRendererData::Bounds() const {
    const engine::MeshRenderer* r = renderer.get();
    if (!r || !r->mesh()) return {0.0f, 0.0f};
    // The renderer's bounds are in world units, the mesh's own in local units.
    return Xy(IsOrthographic() ? r->bounds().size() : r->mesh()->bounds().size());
}

SpriteRendererData::SpriteRendererData(engine::Transform* surface, engine::Camera* camera)
    : BaseData(surface, camera), renderer(On<engine::SpriteRenderer>(surface)) {
    triangle = Triangle(Bounds());
}

engine::Vector2 SpriteRendererData::TextureSize() const {
    const engine::SpriteRenderer* r = renderer.get();
    const engine::Sprite* s = r ? r->sprite.get() : nullptr;
    return s ? s->frame().pixelSize() : engine::Vector2(0.0f);
}

std::optional<engine::Rect> SpriteRendererData::SpriteRect() const {
    const engine::SpriteRenderer* r = renderer.get();
    const engine::Sprite* s = r ? r->sprite.get() : nullptr;
    if (!s) return std::nullopt;
    const auto rect = s->rect();
    return engine::Rect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                        static_cast<float>(rect.height)};
}

engine::Vector2 SpriteRendererData::Bounds() const {
    const engine::SpriteRenderer* r = renderer.get();
    if (!r || !r->sprite.get()) return {0.0f, 0.0f};
    return Xy(IsOrthographic() ? r->bounds().size() : r->localBounds().size());
}

ImageData::ImageData(engine::Transform* surface, engine::Camera* camera) : BaseData(surface, camera) {
    triangle = Triangle(Bounds());
}

engine::Vector2 ImageData::TextureSize() const {
    const engine::RectTransform* rt = On<engine::RectTransform>(Surface.get());
    if (!rt) return {0.0f, 0.0f};
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

engine::Vector2 ImageData::Bounds() const {
    const engine::Vector2 size = TextureSize();
    if (!IsOrthographic() || !Surface) return size;
    const engine::Vector3 scale = Surface->lossyScale();
    // An orthographic 300 by 200 rectangle at scale 0.01 measures 3 by 2.
    return {size.x * scale.x, size.y * scale.y};
}

// An overlay canvas counts as orthographic even if the camera is a perspective one.
bool ImageData::IsOrthographic() const { return isCanvasOverlay() || BaseData::IsOrthographic(); }

bool ImageData::isCanvasOverlay() const {
    const engine::Transform* t = Surface.get();
    const engine::Canvas* canvas = t ? t->gameObject()->GetComponentInParent<engine::Canvas>(true) : nullptr;
    return canvas && canvas->drawsAsOverlay();
}

}  // namespace Velmora::Trickset::DiscoveringItem
