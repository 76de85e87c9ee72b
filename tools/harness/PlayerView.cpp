#include "tools/harness/PlayerView.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace harness {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

/// True when `go` is `root` or lies below it.
bool InSubtree(const GameObject* go, const GameObject* root) {
    if (!go || !root) return false;
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

/// Wraps a texture coordinate of repeating art into 0..1 (1 itself stays).
float Wrap(float u) { return u < 0.0f || u > 1.0f ? u - std::floor(u) : u; }

}  // namespace

/// One drawn sprite, ready for point tests.
struct PlayerView::Sprite {
    const engine::SpriteRenderer* renderer;
    engine::Matrix4 worldToLocal;
    Vector2 lo, hi;  // the drawn area, local units
    float z;         // world depth of its plane

    /// Alpha seen at a world point (x, y; at the sprite's depth).
    float AlphaAt(Vector2 world) const {
        const Vector3 local(worldToLocal * engine::Vector4(world, z, 1.0f));
        if (local.x < lo.x || local.y < lo.y || local.x > hi.x || local.y > hi.y) return 0.0f;
        const engine::SpriteRenderer& r = *renderer;
        const engine::Sprite* s = r.sprite.get();
        // The fraction across the drawn area, then across the picture (mirrored when flipped).
        Vector2 f = (Vector2(local) - lo) / (hi - lo);
        if (r.drawMode == engine::SpriteDrawMode::Tiled && s->size().x > 0.0f && s->size().y > 0.0f)
            f = (Vector2(local) - lo) / s->size();
        if (r.flipX) f.x = 1.0f - f.x;
        if (r.flipY) f.y = 1.0f - f.y;
        const Vector2 uv = f * r.uvScale + r.uvOffset;
        // Art without a CPU copy (a render texture's colour) counts as opaque.
        const bool readable = s->HasPixels();
        const float texel = readable ? s->AlphaAtUV(Vector2(Wrap(uv.x), Wrap(uv.y))) : 1.0f;
        return texel * r.color.a;
    }
};

PlayerView::PlayerView(engine::Camera& camera) : camera_(camera), screen_(camera.pixelRect()) {
    auto* system = engine::RenderSystem::current();
    if (!system) return;
    for (engine::Renderer* r : system->DrawOrder(camera)) {
        auto* sr = dynamic_cast<const engine::SpriteRenderer*>(r);
        if (!sr || !sr->sprite) continue;
        const engine::Bounds local = sr->localBounds();
        const Vector2 lo(local.min()), hi(local.max());
        if (!(hi.x > lo.x && hi.y > lo.y)) continue;
        sprites_.push_back({sr, sr->transform()->worldToLocalMatrix(), lo, hi, sr->transform()->position().z});
    }
}

PlayerView::~PlayerView() = default;

Vector2 PlayerView::ToScreen(Vector3 world) const { return Vector2(camera_.WorldToScreenPoint(world)); }

bool PlayerView::OnScreen(Vector2 screen) const { return screen_.Contains(screen); }

Seen PlayerView::TopmostAt(Vector2 screen, const GameObject* ignored) const {
    if (engine::EventSystem* events = engine::EventSystem::current())
        for (const engine::RaycastResult& hit : events->RaycastAll(screen))
            if (GameObject* go = hit.gameObject.get(); go && !InSubtree(go, ignored)) return {go, true};
    // The scene plane under the point; an orthographic view has the same x, y at every depth.
    const float depth = -camera_.transform()->position().z;
    const Vector2 world(camera_.ScreenToWorldPoint(Vector3(screen, depth)));
    for (auto s = sprites_.rbegin(); s != sprites_.rend(); ++s) {
        GameObject* go = s->renderer->gameObject();
        if (InSubtree(go, ignored)) continue;
        if (s->AlphaAt(world) >= kSeenAlpha) return {go, false};
    }
    return {};
}

bool PlayerView::Shows(const GameObject& object, Vector2 screen, const GameObject* ignored) const {
    return OnScreen(screen) && InSubtree(TopmostAt(screen, ignored).object, &object);
}

bool PlayerView::Draws(const GameObject& object, Vector2 screen) const {
    const float depth = -camera_.transform()->position().z;
    const Vector2 world(camera_.ScreenToWorldPoint(Vector3(screen, depth)));
    for (const Sprite& s : sprites_)
        if (InSubtree(s.renderer->gameObject(), &object) && s.AlphaAt(world) >= kSeenAlpha) return true;
    return false;
}

Aim PlayerView::AimAt(const GameObject& object, const GameObject* ignored) const {
    // An interface element's middle through its canvas (an overlay's positions are pixels).
    Vector2 uiLo, uiHi;
    const Vector2 centre = InterfaceRect(object, uiLo, uiHi) ? 0.5f * (uiLo + uiHi) : ToScreen(object.transform()->position());
    if (Shows(object, centre, ignored)) return {centre, {}};

    Vector2 lo, hi;
    if (!DrawnArea(object, lo, hi))
        return {std::nullopt, fmt::format("'{}' is not drawn: no sprite on it or its children shows", PathOf(object))};

    // The seen sample closest to the position; failing that, the drawn one closest to it names
    // what covers the object.
    std::optional<Vector2> best, hidden;
    float bestDistance = std::numeric_limits<float>::max(), hiddenDistance = bestDistance;
    ForEachSample(lo, hi, [&](Vector2 p) {
        if (!OnScreen(p) || !Draws(object, p)) return;
        const float d = glm::distance(p, centre);
        if (InSubtree(TopmostAt(p, ignored).object, &object)) {
            if (d < bestDistance) best = p, bestDistance = d;
        } else if (d < hiddenDistance) {
            hidden = p, hiddenDistance = d;
        }
    });
    if (best) return {best, {}};
    if (OnScreen(centre) && Draws(object, centre)) hidden = centre;
    if (hidden) return {std::nullopt, Covered(object, TopmostAt(*hidden, ignored))};
    return {std::nullopt, OffScreen(object, centre)};
}

std::optional<float> PlayerView::SeenExtent(const GameObject& object, const GameObject* ignored) const {
    Vector2 lo, hi;
    if (!DrawnArea(object, lo, hi)) return InterfaceExtent(object);
    const Vector2 cell = (hi - lo) / static_cast<float>(kSamplesPerSide);
    Vector2 seenLo(std::numeric_limits<float>::max()), seenHi(std::numeric_limits<float>::lowest());
    ForEachSample(lo, hi, [&](Vector2 p) {
        if (!Shows(object, p, ignored)) return;
        // Its edge lies up to a sample beyond the last seen one: the level gets the doubt.
        seenLo = glm::min(seenLo, p - cell);
        seenHi = glm::max(seenHi, p + cell);
    });
    if (!(seenHi.x > seenLo.x)) return 0.0f;
    return std::max(seenHi.x - seenLo.x, seenHi.y - seenLo.y);
}

bool PlayerView::InterfaceRect(const GameObject& object, Vector2& lo, Vector2& hi) {
    const auto* graphic = object.GetComponent<engine::Graphic>();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (!graphic || !graphic->isActiveAndEnabled() || !rect || !canvas) return false;
    const engine::Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    const engine::Camera* camera = root->drawsAsOverlay() ? nullptr : root->eventCamera();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    lo = Vector2(std::numeric_limits<float>::max());
    hi = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return true;
}

std::optional<float> PlayerView::InterfaceExtent(const GameObject& object) {
    Vector2 lo, hi;
    if (!InterfaceRect(object, lo, hi)) return std::nullopt;
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

bool PlayerView::DrawnArea(const GameObject& object, Vector2& lo, Vector2& hi) const {
    lo = Vector2(std::numeric_limits<float>::max());
    hi = Vector2(std::numeric_limits<float>::lowest());
    for (const engine::SpriteRenderer* r : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->sprite || r->color.a < kSeenAlpha) continue;
        const engine::Bounds b = r->bounds();
        for (Vector3 corner : {b.min(), b.max()}) {
            const Vector2 p = ToScreen(corner);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    return hi.x >= lo.x;
}

Aim PlayerView::DropAt(const GameObject& place, const GameObject* held) const {
    if (DrawsAnything(place)) return AimAt(place, held);
    const Vector2 at = ToScreen(place.transform()->position());
    if (OnScreen(at)) return {at, {}};
    return {std::nullopt, OffScreen(place, at)};
}

bool PlayerView::DrawsAnything(const GameObject& object) {
    for (const engine::SpriteRenderer* r : object.GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->isActiveAndEnabled() && r->sprite && r->color.a >= kSeenAlpha) return true;
    return false;
}

std::string PlayerView::WhyNotSeen(const GameObject& object, Vector2 screen, const GameObject* ignored) const {
    if (!OnScreen(screen)) return OffScreen(object, screen);
    const Seen top = TopmostAt(screen, ignored);
    if (InSubtree(top.object, &object)) return {};
    if (Draws(object, screen)) return Covered(object, top);
    return fmt::format("'{}' is not drawn at pixel ({:.0f}, {:.0f})", PathOf(object), screen.x, screen.y);
}

std::string PlayerView::Covered(const GameObject& object, Seen cover) const {
    if (!cover.object) return fmt::format("'{}' is not seen", PathOf(object));
    return fmt::format("'{}' is covered by the {} '{}'", PathOf(object), cover.interface ? "interface element" : "sprite",
                       PathOf(*cover.object));
}

std::string PlayerView::OffScreen(const GameObject& object, Vector2 screen) const {
    return fmt::format("'{}' is off the screen (its position is at pixel ({:.0f}, {:.0f}) of {:.0f} x {:.0f})",
                       PathOf(object), screen.x, screen.y, screen_.width, screen_.height);
}

std::string PlayerView::PathOf(const GameObject& object) {
    std::string path = object.name;
    const engine::Transform* t = object.transform()->parent();
    for (; t && t->parent(); t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

}  // namespace harness
