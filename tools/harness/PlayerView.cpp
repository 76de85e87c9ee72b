#include "tools/harness/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/AdaptiveBanner.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "sdk/ads/AdNetworkSimulation.h"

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

constexpr int kStandInSortingOrder = 2000;  // over every canvas, the ad network's too
const engine::Color kStandInColour{0.86f, 0.86f, 0.9f, 0.95f};  // the simulated network's banner grey

/// Wraps a texture coordinate of repeating art into 0..1 (1 itself stays).
float Wrap(float u) { return u < 0.0f || u > 1.0f ? u - std::floor(u) : u; }

/// The fraction across the box lo..hi of a world point (x, y at depth z) seen through
/// `worldToLocal`; nothing outside the box.
std::optional<Vector2> Across(const engine::Matrix4& worldToLocal, Vector2 lo, Vector2 hi, float z, Vector2 world) {
    const Vector3 local(worldToLocal * engine::Vector4(world, z, 1.0f));
    if (local.x < lo.x || local.y < lo.y || local.x > hi.x || local.y > hi.y) return std::nullopt;
    return (Vector2(local) - lo) / (hi - lo);
}

}  // namespace

/// A sprite mask's shape, ready for point tests.
struct PlayerView::Mask {
    const engine::Sprite* sprite;
    engine::Matrix4 worldToLocal;
    Vector2 lo, hi;  // the sprite's area, local units
    float z;
    float cutoff;

    /// True when the mask writes the stencil at a world point: a texel above its cut-off.
    bool Covers(Vector2 world) const {
        const auto f = Across(worldToLocal, lo, hi, z, world);
        if (!f) return false;
        // Art without a CPU copy counts as a solid rectangle.
        return !sprite->HasPixels() || sprite->AlphaAtUV(*f) > cutoff;
    }
};

/// One entry of the camera's draw order: a sprite ready for point tests, or a canvas drawn there.
struct PlayerView::Sprite {
    const engine::SpriteRenderer* renderer;  // null for a canvas
    const engine::Canvas* canvas;            // null for a sprite
    engine::Matrix4 worldToLocal;
    Vector2 lo, hi;  // the drawn area, local units
    float z;         // world depth of its plane
    std::vector<Mask> masks;  // those in the stencil as it is drawn

    /// True when its masks keep it from showing at a world point.
    bool MaskedAt(Vector2 world) const {
        const auto interaction = renderer->maskInteraction;
        if (interaction == engine::SpriteMaskInteraction::None) return false;
        const bool inside = std::any_of(masks.begin(), masks.end(), [&](const Mask& m) { return m.Covers(world); });
        return inside != (interaction == engine::SpriteMaskInteraction::VisibleInsideMask);
    }

    /// Alpha of the picture at a world point (x, y; at the sprite's depth), masks aside.
    float PictureAlphaAt(Vector2 world) const {
        const auto across = Across(worldToLocal, lo, hi, z, world);
        if (!across) return 0.0f;
        const engine::SpriteRenderer& r = *renderer;
        const engine::Sprite* s = r.sprite.get();
        // The fraction across the drawn area, then across the picture (mirrored when flipped).
        Vector2 f = *across;
        if (r.drawMode == engine::SpriteDrawMode::Tiled && s->size().x > 0.0f && s->size().y > 0.0f)
            f = f * (hi - lo) / s->size();
        if (r.flipX) f.x = 1.0f - f.x;
        if (r.flipY) f.y = 1.0f - f.y;
        const Vector2 uv = f * r.uvScale + r.uvOffset;
        // Art without a CPU copy (a render texture's colour) counts as opaque.
        const bool readable = s->HasPixels();
        const float texel = readable ? s->AlphaAtUV(Vector2(Wrap(uv.x), Wrap(uv.y))) : 1.0f;
        return texel * r.color.a;
    }

    /// Alpha seen at a world point: the picture's where its masks let it show.
    float AlphaAt(Vector2 world) const { return MaskedAt(world) ? 0.0f : PictureAlphaAt(world); }
};

PlayerView::PlayerView(engine::Camera& camera) : camera_(camera), screen_(camera.pixelRect()), banner_(BannerRect()) {
    if (engine::UiSystem* ui = engine::UiSystem::find())
        for (const engine::CanvasUnit& unit : ui->units())
            for (const engine::CanvasGraphic& g : unit.graphics)
                if (g.graphic) graphics_.emplace(g.graphic.get(), GraphicDraw{unit.canvas.get(), g.groupAlpha});
    auto* system = engine::RenderSystem::current();
    if (!system) return;
    for (const auto& [r, masks] : system->DrawOrderWithMasks(camera)) {
        // Camera and world canvases sort among the sprites; the rest of the renderers are effects.
        if (auto* canvas = dynamic_cast<const engine::Canvas*>(r)) {
            sprites_.push_back({nullptr, canvas, {}, {}, {}, 0.0f, {}});
            ranked_.insert(canvas);
            continue;
        }
        auto* sr = dynamic_cast<const engine::SpriteRenderer*>(r);
        if (!sr || !sr->sprite) continue;
        const engine::Bounds local = sr->localBounds();
        const Vector2 lo(local.min()), hi(local.max());
        if (!(hi.x > lo.x && hi.y > lo.y)) continue;
        Sprite s{sr, nullptr, sr->transform()->worldToLocalMatrix(), lo, hi, sr->transform()->position().z, {}};
        for (const engine::SpriteMask* m : masks) {
            if (!m->sprite) continue;
            const engine::Bounds shape = m->sprite->bounds();
            const Vector2 mlo(shape.min()), mhi(shape.max());
            if (!(mhi.x > mlo.x && mhi.y > mlo.y)) continue;
            s.masks.push_back({m->sprite.get(), m->transform()->worldToLocalMatrix(), mlo, mhi,
                               m->transform()->position().z, m->alphaCutoff});
        }
        sprites_.push_back(std::move(s));
    }
}

PlayerView::~PlayerView() = default;

std::optional<engine::Rect> PlayerView::BannerRect() {
    const AdsManager* ads = AdsManager::instance.get();
    if (!ads || !ads->isBannerWanted) return std::nullopt;
    const float height = std::max(engine::AdaptiveBanner::HeightPixelsForScreen(), kLeastBannerPx);
    return engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Screen::width()), height};
}

Vector2 PlayerView::ToScreen(Vector3 world) const { return Vector2(camera_.WorldToScreenPoint(world)); }

Vector2 PlayerView::ToWorld(Vector2 screen) const {
    // The scene plane under the point; an orthographic view has the same x, y at every depth.
    const float depth = -camera_.transform()->position().z;
    return Vector2(camera_.ScreenToWorldPoint(Vector3(screen, depth)));
}

bool PlayerView::OnScreen(Vector2 screen) const { return screen_.Contains(screen); }

float PlayerView::DrawnAlpha(const engine::Graphic& graphic) const {
    const auto found = graphics_.find(&graphic);
    return graphic.DrawColor(found == graphics_.end() ? 1.0f : found->second.groupAlpha).a;
}

std::vector<PlayerView::Hit> PlayerView::SeenHits(Vector2 screen, const GameObject* ignored) const {
    std::vector<Hit> hits;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return hits;
    for (const engine::RaycastResult& hit : events->RaycastAll(screen)) {
        GameObject* go = hit.gameObject.get();
        const engine::Graphic* graphic = hit.graphic.get();
        if (!go || InSubtree(go, ignored) || !graphic || DrawnAlpha(*graphic) < kSeenAlpha) continue;
        const auto found = graphics_.find(graphic);
        hits.push_back({go, found == graphics_.end() ? nullptr : found->second.canvas});
    }
    return hits;
}

Seen PlayerView::TopmostAt(Vector2 screen, const GameObject* ignored) const {
    // The ad network draws its banner over the whole game.
    if (banner_ && banner_->Contains(screen)) return {nullptr, true, true};
    const std::vector<Hit> hits = SeenHits(screen, ignored);
    // Overlays (and a canvas this camera does not draw) lie on top of the camera's picture.
    for (const Hit& hit : hits)
        if (!ranked_.contains(hit.canvas)) return {hit.object, true};
    const Vector2 world = ToWorld(screen);
    for (auto s = sprites_.rbegin(); s != sprites_.rend(); ++s) {
        if (s->canvas) {
            // Its topmost seen element here, if any.
            for (const Hit& hit : hits)
                if (hit.canvas == s->canvas) return {hit.object, true};
            continue;
        }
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
    const Vector2 world = ToWorld(screen);
    for (const Sprite& s : sprites_)
        if (s.renderer && InSubtree(s.renderer->gameObject(), &object) && s.AlphaAt(world) >= kSeenAlpha) return true;
    const std::vector<Hit> hits = SeenHits(screen, nullptr);
    return std::any_of(hits.begin(), hits.end(), [&](const Hit& hit) { return InSubtree(hit.object, &object); });
}

bool PlayerView::MaskedAt(const GameObject& object, Vector2 screen) const {
    const Vector2 world = ToWorld(screen);
    return std::any_of(sprites_.begin(), sprites_.end(), [&](const Sprite& s) {
        return s.renderer && InSubtree(s.renderer->gameObject(), &object) && s.MaskedAt(world) &&
               s.PictureAlphaAt(world) >= kSeenAlpha;
    });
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
    bool masked = false;
    ForEachSample(lo, hi, [&](Vector2 p) {
        if (!OnScreen(p)) return;
        if (!Draws(object, p)) {
            masked = masked || MaskedAt(object, p);
            return;
        }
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
    return {std::nullopt, NotSeenAnywhere(object, centre, masked)};
}

std::string PlayerView::NotSeenAnywhere(const GameObject& object, Vector2 at, bool masked) const {
    if (const auto* graphic = object.GetComponent<engine::Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        if (const float alpha = DrawnAlpha(*graphic); alpha < kSeenAlpha)
            return fmt::format("'{}' is not seen: it is drawn at alpha {:.2f} (a player sees {:.2f} or more)",
                               PathOf(object), alpha, kSeenAlpha);
    }
    if (masked) return fmt::format("'{}' is not seen: its sprite masks hide it wherever it is drawn", PathOf(object));
    if (!OnScreen(at)) return OffScreen(object, at);
    return fmt::format("'{}' is not seen anywhere on the screen", PathOf(object));
}

std::optional<float> PlayerView::SeenExtent(const GameObject& object, const GameObject* ignored) const {
    Vector2 lo, hi;
    if (!DrawsAnything(object) || !DrawnArea(object, lo, hi)) return InterfaceExtent(object);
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
    if (!InterfaceRect(object, lo, hi)) {
        lo = Vector2(std::numeric_limits<float>::max());
        hi = Vector2(std::numeric_limits<float>::lowest());
    }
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
    if (!OnScreen(at)) return {std::nullopt, OffScreen(place, at)};
    // What marks the place to a player: the nearest object it lies in below the root that draws.
    // One not shown yet (inactive, as an arm that appears with the card it takes) is passed over;
    // one whose sprites are all off or clear hides the place.
    const GameObject* marker = nullptr;
    for (const engine::Transform* t = place.transform()->parent(); t && t->parent() && !marker; t = t->parent()) {
        const GameObject& go = *t->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (DrawsAnything(go)) {
            marker = &go;
        } else if (!go.GetComponentsInChildren<engine::SpriteRenderer>().empty()) {
            return {std::nullopt, fmt::format("'{}' draws nothing of its own, and '{}', which it lies in, is hidden: "
                                              "none of its sprites shows",
                                              PathOf(place), PathOf(go))};
        }
    }
    const Seen top = TopmostAt(at, held);
    if (!marker) {
        // A zone the level's backdrop marks: only the interface or the banner hides it.
        if (!top.interface) return {at, {}};
        return {std::nullopt, Covered(place, top)};
    }
    if (Shows(*marker, at, held)) return {at, {}};
    if (top.object && !top.interface) {
        // A piece that lies on the place (dropped there before) shows it, drawn over the marker.
        if (Draws(*marker, at) && LiesAt(*top.object, place, at)) return {at, {}};
        // A place held out beside what it belongs to, over the bare backdrop, which is seen.
        if (BareAt(at, held) && AimAt(*marker, held).screen) return {at, {}};
    }
    return {std::nullopt,
            fmt::format("'{}' draws nothing of its own, and where it lies {}", PathOf(place), WhyNotSeen(*marker, at, held))};
}

bool PlayerView::LiesAt(const GameObject& object, const GameObject& place, Vector2 at) const {
    for (const engine::Transform* t = object.transform(); t && t->parent(); t = t->parent()) {
        if (InSubtree(&place, t->gameObject())) return false;  // what holds the place too
        if (glm::distance(ToScreen(t->position()), at) <= kLyingPx) return true;
    }
    return false;
}

bool PlayerView::BareAt(Vector2 screen, const GameObject* ignored) const {
    const Vector2 world = ToWorld(screen);
    int drawn = 0;
    for (const Sprite& s : sprites_)
        if (s.renderer && !InSubtree(s.renderer->gameObject(), ignored) && s.AlphaAt(world) >= kSeenAlpha) ++drawn;
    return drawn == 1;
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
    if (MaskedAt(object, screen))
        return fmt::format("'{}' is hidden by its sprite masks at pixel ({:.0f}, {:.0f})", PathOf(object), screen.x,
                           screen.y);
    return fmt::format("'{}' is not drawn at pixel ({:.0f}, {:.0f})", PathOf(object), screen.x, screen.y);
}

std::string PlayerView::Covered(const GameObject& object, Seen cover) const {
    if (cover.banner) return fmt::format("'{}' is covered by the banner", PathOf(object));
    if (!cover.object) return fmt::format("'{}' is not seen", PathOf(object));
    return fmt::format("'{}' is covered by the {} '{}'", PathOf(object), cover.interface ? "interface element" : "sprite",
                       PathOf(*cover.object));
}

std::string PlayerView::OffScreen(const GameObject& object, Vector2 screen) const {
    return fmt::format("'{}' is off the screen (its position is at pixel ({:.0f}, {:.0f}) of {:.0f} x {:.0f})",
                       PathOf(object), screen.x, screen.y, screen_.width, screen_.height);
}

BannerStandIn::BannerStandIn() {
    const auto banner = PlayerView::BannerRect();
    engine::Engine* engine = engine::Engine::current();
    if (!banner || !engine) return;
    if (const auto* ads = engine->FindSystem<sdk::ads::AdNetworkSimulation>()) {
        using Network = sdk::ads::AdNetworkSimulation::Network;
        for (Network n : {Network::Primary, Network::Fallback})
            if (ads->placeholderVisible(n, sdk::ads::AdFormat::Banner)) return;
    }
    object_ = GameObject::Create("BannerStandIn");
    auto* canvas = object_->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kStandInSortingOrder;
    GameObject* rect = GameObject::Create("Banner", object_->transform());
    auto* rt = rect->AddComponent<engine::RectTransform>();
    rt->SetAnchors(Vector2(0.0f), Vector2(1.0f, 0.0f));
    rt->SetPivot(Vector2(0.5f, 0.0f));
    rt->SetSizeDelta({0.0f, banner->height});
    rect->AddComponent<engine::Image>()->color = kStandInColour;
    // The frame about to be drawn was laid out already.
    if (engine::UiSystem* ui = engine::UiSystem::find()) ui->UpdateLayout();
}

BannerStandIn::~BannerStandIn() {
    if (engine::Engine* engine = engine::Engine::current(); engine && object_) engine->DestroyImmediate(object_);
}

std::string PlayerView::PathOf(const GameObject& object) {
    std::string path = object.name;
    const engine::Transform* t = object.transform()->parent();
    for (; t && t->parent(); t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

}  // namespace harness
