#include "tools/levelcheck/ThumbSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/TypeSchema.h"
#include "engine/data/WriteContext.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "levels/drag/templates/railslider/RailSlider.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickPiece.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"
#include "levels/tap/templates/clickitem/ClickItemController.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"

namespace levelcheck {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPhoneViewUnits = 22.0f;  // world units tall: the phone view
constexpr float kMmPerInch = 25.4f;
constexpr int kGrid = 48;             // alpha samples per side of a picture
constexpr float kOpaqueAlpha = 0.5f;  // a texel at or above this is part of the shape

/// The opaque part of a sprite renderer's drawn area, local units (the whole area for sliced and
/// tiled drawing and for art without a CPU copy); false when nothing is opaque.
bool OpaqueArea(const engine::SpriteRenderer& r, Vector2& lo, Vector2& hi) {
    const engine::Bounds local = r.localBounds();
    lo = Vector2(local.min());
    hi = Vector2(local.max());
    const engine::Sprite* s = r.sprite.get();
    if (!s || !(hi.x > lo.x && hi.y > lo.y)) return false;
    if (r.drawMode != engine::SpriteDrawMode::Simple || !s->HasPixels()) return true;
    Vector2 uvLo(1.0f), uvHi(0.0f);
    const float cell = 1.0f / kGrid;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const Vector2 uv((static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell);
            if (s->AlphaAtUV(uv) < kOpaqueAlpha) continue;
            uvLo = glm::min(uvLo, uv - 0.5f * cell);
            uvHi = glm::max(uvHi, uv + 0.5f * cell);
        }
    if (!(uvHi.x > uvLo.x && uvHi.y > uvLo.y)) return false;
    // Flipping mirrors the picture inside the drawn area.
    if (r.flipX) uvLo.x = 1.0f - std::exchange(uvHi.x, 1.0f - uvLo.x);
    if (r.flipY) uvLo.y = 1.0f - std::exchange(uvHi.y, 1.0f - uvLo.y);
    const Vector2 size = hi - lo;
    hi = lo + uvHi * size;
    lo = lo + uvLo * size;
    return true;
}

std::string Mm(float units) { return fmt::format("{:.1f} mm", units * PhoneMillimetresPerUnit()); }

/// The slot-drag family: its loose pieces (the items and their slots) and the manager's required distance.
void SlotDragFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* manager = level.GetComponent<Velmora::Trickset::SlotDragManager>();
    if (!manager) {
        faults.push_back("no slot-drag manager on the level object's root to measure");
        return;
    }
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    const auto fault = [&](const char* role, const GameObject& object, const std::string& what) {
        faults.push_back(fmt::format("{} '{}' {} (a thumb needs {:.0f} mm)", role, harness::PlayerView::PathOf(object),
                                     what, kThumbMm));
    };
    for (const auto& piece : manager->LoosePieces()) {
        if (const float w = PickWidth(*piece.item); w < thumb)
            fault("piece", *piece.item, fmt::format("is picked in an area {} across", Mm(w)));
        if (const float l = PictureLength(*piece.item); l < thumb)
            fault("piece", *piece.item, fmt::format("is drawn {} long", Mm(l)));
        if (const float l = PictureLength(*piece.slot); l < thumb)
            fault("place", *piece.slot, fmt::format("is drawn {} long", Mm(l)));
    }
    if (manager->requiredDistance * PhoneMillimetresPerUnit() < kDropToleranceMm)
        faults.push_back(fmt::format("the drop tolerance (requiredDistance {} world units) is {} (at least {:.1f} mm)",
                                     manager->requiredDistance, Mm(manager->requiredDistance), kDropToleranceMm));
}

/// The trigger-sort family: its loose items and the holders they belong on.
void TriggerSortFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* manager = level.GetComponent<Velmora::Trickset::TriggerSortManager>();
    if (!manager) {
        faults.push_back("no trigger-sort manager on the level object's root to measure");
        return;
    }
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    for (const auto& piece : manager->LoosePieces()) {
        const GameObject& item = *piece.grip;
        if (const float w = PickWidth(item); w < thumb)
            faults.push_back(fmt::format("piece '{}' is picked in an area {} across (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(item), Mm(w), kThumbMm));
        if (const float l = PictureLength(item); l < thumb)
            faults.push_back(fmt::format("piece '{}' is drawn {} long (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(item), Mm(l), kThumbMm));
        if (const float l = PictureLength(*piece.home); l < thumb)
            faults.push_back(fmt::format("place '{}' is drawn {} long (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(*piece.home), Mm(l), kThumbMm));
    }
}

/// The level controller family: the pieces its controller still asks to be dragged, each picked
/// by its own collider or a descendant's (a piece picked by its picture has none to measure).
void ControllerFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* copy = level.GetComponent<Velmora::Trickset::ControllerCopy>();
    if (!copy) {
        faults.push_back("no level controller on the level object's root to measure");
        return;
    }
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    for (const auto& move : copy->RemainingMoves()) {
        if (!move.piece) continue;
        const GameObject& piece = *move.piece;
        const auto* collider = piece.GetComponentInChildren<engine::Collider2D>(true);
        if (const float w = collider ? PickWidth(*collider->gameObject()) : thumb; w < thumb)
            faults.push_back(fmt::format("piece '{}' is picked in an area {} across (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(piece), Mm(w), kThumbMm));
        if (const float l = PictureLength(piece); l < thumb)
            faults.push_back(fmt::format("piece '{}' is drawn {} long (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(piece), Mm(l), kThumbMm));
    }
}

/// The rail sliders: each piece still to slide is picked by its collider's area, or by its own
/// picture where it has no collider, a thumb across on its shorter side. A rail clamps at its
/// target, so there is no drop tolerance to measure.
void RailSliderFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* copy = level.GetComponent<Velmora::Trickset::RailSliderCopy>();
    if (!copy) {
        faults.push_back("no rail-slider controller on the level object's root to measure");
        return;
    }
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    for (const auto& slide : copy->RemainingSlides()) {
        if (!slide.piece) continue;
        const auto* collider = slide.piece->GetComponentInChildren<engine::Collider2D>(true);
        const auto* renderer = slide.piece->GetComponent<engine::SpriteRenderer>();
        const Vector3 size = renderer ? renderer->bounds().size() : Vector3(0.0f);
        if (const float w = collider ? PickWidth(*collider->gameObject()) : std::min(size.x, size.y); w < thumb)
            faults.push_back(fmt::format("piece '{}' is picked in an area {} across (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(*slide.piece), Mm(w), kThumbMm));
    }
}

/// A tap target: tapped in its collider's area and made out by its picture, both a thumb across.
void TapTargetFaults(const GameObject& target, std::vector<std::string>& faults) {
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    if (const float w = PickWidth(target); w < thumb)
        faults.push_back(fmt::format("tap target '{}' is tapped in an area {} across (a thumb needs {:.0f} mm)",
                                     harness::PlayerView::PathOf(target), Mm(w), kThumbMm));
    if (const float l = PictureLength(target); l < thumb)
        faults.push_back(fmt::format("tap target '{}' is drawn {} long (a thumb needs {:.0f} mm)",
                                     harness::PlayerView::PathOf(target), Mm(l), kThumbMm));
}

/// The sweep-pop family: every object a touch would still pop.
void SweepPopFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* counter = level.GetComponent<Velmora::Trickset::SweepPopCounter>();
    if (!counter) {
        faults.push_back("no sweep-pop counter on the level object's root to measure");
        return;
    }
    for (const GameObject* target : counter->Countable()) TapTargetFaults(*target, faults);
}

/// The click-item family: every item still to be taken, by its tap area.
void ClickItemFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* controller = level.GetComponent<Velmora::Trickset::ClickItemController>();
    if (!controller) {
        faults.push_back("no click-item controller on the level object's root to measure");
        return;
    }
    for (int i = 0; i < controller->ItemCount(); ++i)
        if (const engine::Collider2D* area = controller->ItemCollider(i); area && !controller->ItemTaken(i))
            TapTargetFaults(*area->gameObject(), faults);
}

/// Levels of their own code: every collider a press can pick (enabled, not a trigger, outside the
/// layer rays ignore, on an active object that draws its own picture; an undrawn one is a wall or
/// a zone), by its tap area.
void ColliderFaults(const GameObject& level, std::vector<std::string>& faults) {
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    for (const engine::Collider2D* c : level.GetComponentsInChildren<engine::Collider2D>()) {
        if (!c->enabled() || c->isTrigger() || c->gameObject()->layer() == engine::LayerMask::IgnoreRaycastLayer) continue;
        const auto* picture = c->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (!picture || !picture->enabled() || !picture->sprite) continue;
        if (const float w = PickWidth(*c->gameObject()); w < thumb)
            faults.push_back(fmt::format("target '{}' is picked in an area {} across (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(*c->gameObject()), Mm(w), kThumbMm));
    }
}

/// The drop tolerances the components of a level's root keep as data: the fields of the names
/// own-code levels give them (world units, a release that near its place counts).
std::vector<std::pair<std::string, float>> DropToleranceFields(const GameObject& level) {
    static constexpr const char* kNames[] = {"snapDistance", "placeDistance", "dropDistance", "requiredDistance"};
    std::vector<std::pair<std::string, float>> found;
    for (engine::Component* c : level.components()) {
        if (!c) continue;
        const engine::TypeSchema* schema = engine::detail::SchemaOf(engine::ComponentRegistry::Of(typeid(*c)));
        if (!schema) continue;
        for (const char* name : kNames) {
            void* object = schema->FromComponent(c);
            const engine::FieldInfo* field = object ? schema->FindField(name, object) : nullptr;
            if (!field) continue;
            engine::Json value;
            engine::WriteContext writing({&level}, false);
            field->Write(object, value, writing);
            if (value.is_number()) found.emplace_back(name, value.get<float>());
        }
    }
    return found;
}

/// Levels of their own code: every collider a press can pick (enabled, not a trigger, outside the
/// layer rays ignore, on an active object that draws its own picture; an undrawn one is a wall or
/// a zone), by its tap area; and a drop tolerance the level keeps as data.
void OwnCodeFaults(const GameObject& level, std::vector<std::string>& faults) {
    ColliderFaults(level, faults);
    for (const auto& [name, units] : DropToleranceFields(level))
        if (units * PhoneMillimetresPerUnit() < kDropToleranceMm)
            faults.push_back(fmt::format("the drop tolerance ({} {} world units) is {} (at least {:.1f} mm)", name,
                                         units, Mm(units), kDropToleranceMm));
}

/// An interface element's rectangle on the phone's screen through its canvas's scaler, on its
/// shorter side (mm); false, with a fault naming it as `what`, when it is not laid out on a canvas.
bool CanvasRectMm(const GameObject& object, const char* what, float& shorter, std::vector<std::string>& faults) {
    const harness::HarnessConfig phone;
    const engine::Vector2 screen(static_cast<float>(phone.screenWidth), static_cast<float>(phone.screenHeight));
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    if (!rect || !canvas) {
        faults.push_back(fmt::format("{} '{}' is not laid out on a canvas", what, harness::PlayerView::PathOf(object)));
        return false;
    }
    const auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
    const float factor = scaler ? scaler->ComputeScaleFactor(screen) : 1.0f;
    // Canvas units to pixels: the scaler's factor and every scale between the element and its canvas.
    engine::Vector2 scale(factor);
    for (const engine::Transform* t = object.transform(); t && t->gameObject() != canvas->gameObject(); t = t->parent())
        scale *= engine::Vector2(glm::abs(t->localScale()));
    const engine::Rect r = rect->rect();
    shorter = std::min(r.width * scale.x, r.height * scale.y) / phone.dpi * kMmPerInch;
    return true;
}

/// The keyboard family: each key is an interface element, measured by its rectangle on the
/// phone's screen through its canvas (the canvas scaler's factor at the phone's resolution).
void KeyboardFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto keys = level.GetComponentsInChildren<Velmora::Trickset::KeyboardKeyBase>();
    if (keys.empty()) {
        faults.push_back("no keyboard key in the level object to measure");
        return;
    }
    for (const auto* key : keys) {
        const GameObject& object = *key->gameObject();
        float shorter = 0.0f;
        if (CanvasRectMm(object, "key", shorter, faults) && shorter < kThumbMm)
            faults.push_back(fmt::format("key '{}' is {:.1f} mm across (a thumb needs {:.0f} mm)",
                                         harness::PlayerView::PathOf(object), shorter, kThumbMm));
    }
}

/// The canvas drags: each piece still to place and its place, by its rectangle on the phone's
/// screen through its canvas.
void CanvasDragFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* copy = level.GetComponent<Velmora::Trickset::CanvasDragLevel>();
    if (!copy) {
        faults.push_back("no canvas-drag manager on the level object's root to measure");
        return;
    }
    for (const auto& move : copy->RemainingMoves())
        for (const auto& [object, what] : {std::pair{move.piece.get(), "piece"}, std::pair{move.place.get(), "place"}}) {
            float shorter = 0.0f;
            if (object && CanvasRectMm(*object, what, shorter, faults) && shorter < kThumbMm)
                faults.push_back(fmt::format("{} '{}' is {:.1f} mm across (a thumb needs {:.0f} mm)", what,
                                             harness::PlayerView::PathOf(*object), shorter, kThumbMm));
        }
}

/// The narrowest width of the convex hull of `points` (the least distance between two parallel
/// lines holding them all); 0 for fewer than three.
float NarrowestWidth(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vector2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t base = hull.size();
        for (const Vector2 p : points) {
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0.0f) hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    if (hull.size() < 3) return 0.0f;
    // The narrowest strip lies flush with one of the hull's edges.
    float narrowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vector2 a = hull[i], b = hull[(i + 1) % hull.size()];
        const float length = glm::length(b - a);
        if (!(length > 0.0f)) continue;
        float far = 0.0f;
        for (const Vector2 p : hull) far = std::max(far, std::fabs(cross(a, b, p)) / length);
        narrowest = std::min(narrowest, far);
    }
    return narrowest == std::numeric_limits<float>::max() ? 0.0f : narrowest;
}

/// Where a press picks a tool-pick piece: the colliders on its own object (the pick ray takes the
/// piece on the collider's object), each by the narrowest width of its outline in the world; the
/// widest of them. A traced outline is measured across its narrowest part, whatever its tilt.
float ToolPickWidth(const GameObject& piece) {
    float widest = 0.0f;
    for (const engine::Collider2D* collider : piece.GetComponents<engine::Collider2D>()) {
        if (!collider->enabled()) continue;
        float w = 0.0f;
        if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(collider)) {
            std::vector<Vector2> world;
            for (const auto& path : polygon->paths())
                for (const Vector2 p : path)
                    world.emplace_back(piece.transform()->TransformPoint(Vector3(p + polygon->offset(), 0.0f)));
            w = NarrowestWidth(std::move(world));
        } else {
            w = PickWidth(piece);
        }
        widest = std::max(widest, w);
    }
    return widest;
}

/// The longer side of what moves with an object: the box around the opaque areas of its own
/// renderer and every renderer below it, in the world; 0 when nothing is drawn.
float CarriedPictureLength(const GameObject& object) {
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const engine::SpriteRenderer* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        Vector2 a, b;
        if (!OpaqueArea(*r, a, b)) continue;
        const engine::Bounds world = engine::TransformedRectBounds(r->transform()->localToWorldMatrix(), a, b);
        lo = glm::min(lo, Vector2(world.min()));
        hi = glm::max(hi, Vector2(world.max()));
    }
    return hi.x >= lo.x ? std::max(hi.x - lo.x, hi.y - lo.y) : 0.0f;
}

/// The tool-pick family, measured once its pieces are made. A piece is what the player carries:
/// the piece object with everything drawn below it (a key chain's ring and its charm are one
/// piece), picked on its own colliders. Its place is its goal object, drawn with what lies below
/// it, and its drop zone is the tolerance.
void ToolPickFaults(const GameObject& level, std::vector<std::string>& faults) {
    std::vector<const Velmora::Trickset::ToolPickPiece*> pieces;
    for (const auto* piece : level.GetComponentsInChildren<Velmora::Trickset::ToolPickPiece>()) {
        const auto* spawned = dynamic_cast<const Velmora::Trickset::SpawnedPiece*>(piece);
        if (piece->isClickable && !(spawned && spawned->isPlaced)) pieces.push_back(piece);
    }
    if (pieces.empty()) {
        faults.push_back("no loose tool-pick piece in the level object to measure");
        return;
    }
    const float thumb = kThumbMm / PhoneMillimetresPerUnit();
    const float tolerance = kDropToleranceMm / PhoneMillimetresPerUnit();
    const auto fault = [&](const char* role, const GameObject& object, const std::string& what) {
        faults.push_back(fmt::format("{} '{}' {} (a thumb needs {:.0f} mm)", role, harness::PlayerView::PathOf(object),
                                     what, kThumbMm));
    };
    for (const auto* piece : pieces) {
        const GameObject& object = *piece->gameObject();
        if (const float w = ToolPickWidth(object); w < thumb)
            fault("piece", object, fmt::format("is picked in an area {} across", Mm(w)));
        if (const float l = CarriedPictureLength(object); l < thumb)
            fault("piece", object, fmt::format("is drawn {} long", Mm(l)));
        Vector3 centre(0.0f);
        float radius = 0.0f;
        if (piece->DropZone(centre, radius) && radius < tolerance)
            faults.push_back(fmt::format("the drop tolerance of '{}' ({} world units) is {} (at least {:.1f} mm)",
                                         harness::PlayerView::PathOf(object), radius, Mm(radius), kDropToleranceMm));
        const auto* spawned = dynamic_cast<const Velmora::Trickset::SpawnedPiece*>(piece);
        if (spawned && spawned->options.goal == Velmora::Trickset::ToolPickGoal::Transform && spawned->finalPosition) {
            const GameObject& place = *spawned->finalPosition->gameObject();
            if (const float l = CarriedPictureLength(place); l < thumb)
                fault("place", place, fmt::format("is drawn {} long", Mm(l)));
        }
    }
}

/// A family whose gesture lands anywhere on the screen (a throw): nothing to aim at, nothing to measure.
void AnywhereFaults(const GameObject&, std::vector<std::string>&) {}

}  // namespace

bool StartsBeforeMeasuring(const std::string& rule) { return rule == "toolpick"; }

float PhoneMillimetresPerUnit() {
    const harness::HarnessConfig phone;
    return static_cast<float>(phone.screenHeight) / phone.dpi * kMmPerInch / kPhoneViewUnits;
}

float PictureLength(const GameObject& object) {
    if (const auto* own = object.GetComponent<engine::SpriteRenderer>()) {
        Vector2 lo, hi;
        if (OpaqueArea(*own, lo, hi)) {
            const Vector3 scale = glm::abs(own->transform()->lossyScale());
            return std::max((hi.x - lo.x) * scale.x, (hi.y - lo.y) * scale.y);
        }
    }
    // Drawn by its children: the box around their opaque areas in the world.
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const engine::SpriteRenderer* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        Vector2 a, b;
        if (r->gameObject() == &object || !OpaqueArea(*r, a, b)) continue;
        const engine::Bounds world = engine::TransformedRectBounds(r->transform()->localToWorldMatrix(), a, b);
        lo = glm::min(lo, Vector2(world.min()));
        hi = glm::max(hi, Vector2(world.max()));
    }
    return hi.x >= lo.x ? std::max(hi.x - lo.x, hi.y - lo.y) : 0.0f;
}

float PickWidth(const GameObject& object) {
    // Boxes and circles in their own frame (a turned box's world bounds overstate it); other
    // shapes by their world bounds.
    const Vector2 scale = Vector2(glm::abs(object.transform()->lossyScale()));
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        const Vector2 size = box->size() * scale;
        return std::min(size.x, size.y);
    }
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>())
        return 2.0f * circle->radius() * std::min(scale.x, scale.y);
    const auto* collider = object.GetComponent<engine::Collider2D>();
    if (!collider) return 0.0f;
    const Vector3 size = collider->bounds().size();
    return std::min(size.x, size.y);
}

namespace {

/// The rules by name, as the family table's thumb column gives them.
struct Rule {
    const char* name;
    void (*faults)(const GameObject&, std::vector<std::string>&);
};
constexpr Rule kRules[] = {{"slotdrag", &SlotDragFaults},       {"controller", &ControllerFaults},
                           {"triggersort", &TriggerSortFaults}, {"toolpick", &ToolPickFaults},
                           {"sweeppop", &SweepPopFaults},       {"clickitem", &ClickItemFaults},
                           {"colliders", &OwnCodeFaults},       {"keyboard", &KeyboardFaults},
                           {"anywhere", &AnywhereFaults},       {"railslider", &RailSliderFaults},
                           {"canvasdrag", &CanvasDragFaults}};

}  // namespace

bool IsThumbRule(const std::string& rule) {
    return std::any_of(std::begin(kRules), std::end(kRules), [&](const Rule& r) { return rule == r.name; });
}

std::vector<std::string> ThumbFaults(const std::string& rule, const GameObject& level) {
    std::vector<std::string> faults;
    for (const Rule& r : kRules)
        if (rule == r.name) r.faults(level, faults);
    return faults;
}

}  // namespace levelcheck
