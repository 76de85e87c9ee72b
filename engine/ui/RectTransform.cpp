/*
 * Keeps two descriptions of a position in step: the anchored position, relative to a point in the
 * parent's rectangle, and the transform's local position. The last synced local position and
 * parent rectangle are remembered, and SyncWith compares against them to decide which side has to
 * follow. Setters that affect placement therefore sync first, change their field and then Apply.
 * Rectangles are not stored but computed up the parent chain on request. The utility functions at
 * the end bring the chain up to date and then intersect a screen ray with the rectangle's plane.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// The factor is per component, so the pivot's x and y each pick their own place between the
// anchors.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }
}  // namespace

RectTransform::RectTransform(const RectTransform& o) : Component(o) { *this = o; }

// The Component part and the cached parent are not copied, so the copy looks up its own parent.
RectTransform& RectTransform::operator=(const RectTransform& o) {
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    sizeDelta_ = o.sizeDelta_;
    anchored_ = o.anchored_;
    if (!o.gameObject()) {
        // With no transform to read, the record is dropped and the first sync adopts wherever the
        // copy's transform stands.
        hasRecord_ = false;
        return *this;
    }
    // Take the original's anchored position as a sync would see it now, without touching it.
    const Transform* ot = o.transform();
    const Vector3 local = ot->localPosition();
    const Rect parentRect = o.ParentRect();
    // The stored value is stale if the original was moved since its last sync, so it is derived
    // again from the local position.
    if (!o.hasRecord_ || local != o.syncedLocal_) anchored_ = Vector2(local) - o.AnchorReference(parentRect);
    // The copy's transform starts as a copy of the original's: if nothing moves it, the anchored
    // position is applied against the new parent; if something places it, that place wins.
    hasRecord_ = true;
    syncedLocal_ = local;
    syncedParentRect_ = parentRect;
    return *this;
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    // A null cached rect is looked up again each time, so a RectTransform added to the parent
    // later is still found.
    if (p != cachedParent_ || !cachedParentRect_) {
        cachedParent_ = p;
        cachedParentRect_ = p->gameObject()->GetComponent<RectTransform>();
    }
    return cachedParentRect_.get();
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRectTransform()) return p->rect();
    return {};
}

// The result is in local space with the pivot at the origin. For an 800 x 600 parent, anchors (0,
// 0) to (1, 0.5), sizeDelta (-20, 0) and a centred pivot, the size is 780 x 300 and the corner
// (-390, -150).
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = (anchorMax_ - anchorMin_) * Vector2(parent.width, parent.height) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent that an anchored position counts from: for a parent rectangle starting
// at (-400, -300) and sized 800 x 600, anchors both at (0, 0.5) give (-400, 0).
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 size{parent.width, parent.height};
    return Vector2(parent.x, parent.y) + size * Lerp(anchorMin_, anchorMax_, pivot_);
}

// If the transform moved, the anchored position is recomputed, even when the parent changed too.
// If only the parent changed, the transform follows: when its left edge goes from -400 to -500, a
// left-anchored child at anchored x 400 moves from local 0 to -100.
void RectTransform::SyncWith(const Rect& pr) const {
    Transform* t = transform();
    const Vector3 local = t->localPosition();
    if (hasRecord_ && local == syncedLocal_ && pr == syncedParentRect_) return;  // nothing changed
    // A new rect transform adopts where its transform stands; later, a moved transform wins.
    const bool moved = !hasRecord_ || local != syncedLocal_;
    // Must be stored before Apply, which takes the anchor reference from it.
    syncedParentRect_ = pr;
    if (moved) anchored_ = Vector2(local) - AnchorReference(pr);
    else Apply();
    hasRecord_ = true;
    // Read back from the transform so that the next exact comparison sees no false move.
    syncedLocal_ = t->localPosition();
}

void RectTransform::Sync() const { SyncWith(ParentRect()); }

void RectTransform::ForceUpdate() const {
    // Ancestors first, each against its parent's rectangle, so the world pose is current too.
    RectTransform* chain[32];
    int n = 0;
    for (const RectTransform* r = this; r && n < 32; r = r->parentRectTransform()) chain[n++] = const_cast<RectTransform*>(r);
    Rect pr = chain[n - 1]->ParentRect();
    // Runs from the topmost ancestor down, handing each rectangle to the next level so it is not
    // computed again through the whole chain.
    for (int i = n - 1; i >= 0; --i) {
        chain[i]->SyncWith(pr);
        pr = chain[i]->RectIn(pr);
    }
}

void RectTransform::Apply() const {
    Transform* t = transform();
    const Vector3 local = t->localPosition();
    const Vector2 xy = AnchorReference(syncedParentRect_) + anchored_;
    // Only x and y are driven by the anchors; z stays as the transform has it.
    if (xy.x != local.x || xy.y != local.y) t->SetLocalPosition({xy.x, xy.y, local.z});
    syncedLocal_ = t->localPosition();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Takes in a pending move of the transform under the old anchors; after the change it would be
    // measured from the wrong reference. The other anchor and pivot setters rely on the same
    // order.
    Sync();
    if (v != anchorMin_) FrameChanges::MarkCurrent();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    if (v != anchorMax_) FrameChanges::MarkCurrent();
    anchorMax_ = v;
    Apply();
}

// Changes both anchors in one step, so the transform is never placed from a half-updated pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    if (min != anchorMin_ || max != anchorMax_) FrameChanges::MarkCurrent();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    if (v != pivot_) FrameChanges::MarkCurrent();
    // With coinciding anchors the reference does not depend on the pivot, so the local position
    // stays and the rectangle shifts around it; with stretched anchors the position moves as well.
    pivot_ = v;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchored_ = v;
    Apply();
}

// Needs no sync, since size plays no part in the anchor reference. Children notice the new
// rectangle at their own next sync.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeDelta_) FrameChanges::MarkCurrent();
    sizeDelta_ = v;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }

// Moves the lower-left corner and keeps the upper-right one fixed. Raising x by 20 on a width of
// 100 with pivot 0.5 gives width 80 and shifts the anchored position by 10.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored_ + offset * (Vector2(1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    // The shift is weighted by the pivot itself here, which cancels the growth on the lower-left
    // side. anchored_ is current because offsetMax synced it.
    SetAnchoredPosition(anchored_ + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = i == 0 ? pr.width : pr.height;
    Vector2 sized = sizeDelta_;
    // The anchors already contribute part of the size: in a parent 800 wide, anchors 0.25 to 0.75
    // give 400, so asking for 500 stores 100.
    sized[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sized);
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

// Clockwise from the bottom left: bottom left, top left, top right, bottom right.
void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    const Rect r = rect();
    out[0] = {r.x, r.y, 0.0f};
    out[1] = {r.x, r.y + r.height, 0.0f};
    out[2] = {r.x + r.width, r.y + r.height, 0.0f};
    out[3] = {r.x + r.width, r.y, 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // The matrix comes from the transforms, so pending anchor changes up the chain have to be
    // applied before it is read.
    ForceUpdate();
    GetLocalCorners(out);
    const Matrix4& m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(out[i], 1.0f));
}

// Registered through getters and setters, so assigning a value by name also syncs and repositions
// the transform.
void RectTransform::Describe(Schema<RectTransform>& s) {
    s.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    s.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    s.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    s.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    s.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

// ---- RectTransformUtility ----

namespace {
// Where the ray through a screen point meets the plane of a rectangle whose local-to-world matrix
// is `m`; false when the ray runs along the plane.
bool HitPlane(const Matrix4& m, Vector2 screenPoint, const Camera* camera, Vector3& world) {
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(screenPoint);
    } else {
        // Without a camera, world x and y are taken as screen pixels and the ray runs along z.
        ray.origin = {screenPoint.x, screenPoint.y, 0.0f};
        ray.direction = {0.0f, 0.0f, 1.0f};
    }
    // The plane's normal from the local x and y axes (a zero z scale leaves them intact).
    const Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
    const float denom = glm::dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-12f) return false;
    // The normal need not be unit length, as its scale cancels in the division. The distance may
    // be negative, so a plane behind the ray's origin still gives a point.
    world = ray.GetPoint(glm::dot(Vector3(m[3]) - ray.origin, normal) / denom);
    return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    rect.ForceUpdate();
    return HitPlane(rect.transform()->localToWorldMatrix(), screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    rect.ForceUpdate();
    const Matrix4& m = rect.transform()->localToWorldMatrix();
    Vector3 world;
    // On failure localPoint is left untouched, so callers must test the result before using it.
    if (!HitPlane(m, screenPoint, camera, world)) return false;
    localPoint = Vector2(glm::inverse(m) * Vector4(world, 1.0f));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    // Mirrors the camera-less case in HitPlane, where world x and y already are pixels.
    if (!camera) return Vector2(world);
    return Vector2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
