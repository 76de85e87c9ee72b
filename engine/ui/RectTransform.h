#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
template <typename T> class Schema;

/// The layout of a UI element: a rectangle placed relative to its parent's rectangle by anchors,
/// a pivot, an anchored position and a size delta (all in the parent canvas's units: reference
/// pixels on a scaled screen canvas). It sits beside the object's Transform and drives that
/// transform's local x and y; rotation, scale and z stay the transform's own. So the element's world
/// pose (and any 2D collider on it) follows the layout.
///
/// The anchored position is the pivot's offset from the anchor reference point (the point between
/// the anchor corners, weighted by the pivot). A new rect transform takes the anchored position
/// that keeps its transform where it stands. When the transform is moved directly (a tween, a
/// re-parent that keeps the world pose), the anchored position follows that move; when the parent
/// rectangle changes or the object is re-parented keeping its local pose, the anchored position
/// is kept and the transform is moved. Values are brought up to date whenever they are read and
/// once per frame by the UI layer's layout pass.
class RectTransform final : public Component {
public:
    /// A 100 x 100 rectangle centred on its parent's centre.
    RectTransform() = default;
    /// A copy keeps the layout values and where the original's transform stood, so a copy that is
    /// then placed somewhere explicitly keeps that place.
    RectTransform(const RectTransform& o);
    RectTransform& operator=(const RectTransform& o);

    /// An axis of the rectangle.
    enum class Axis { Horizontal, Vertical };

    /// Lower-left anchor as a fraction of the parent rectangle (0..1 each).
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    /// Upper-right anchor as a fraction of the parent rectangle.
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    /// The point the rectangle turns and scales about, as a fraction of its size.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    /// The pivot's offset from the anchor reference point, in parent units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    /// Size minus the size spanned by the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    /// Offset of the lower-left corner from the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Offset of the upper-right corner from the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Sets the size along one axis keeping the anchors (sizeDelta is adjusted).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in the element's own local space (x, y relative to the pivot).
    Rect rect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right (z 0).
    void GetLocalCorners(Vector3 out[4]) const;
    /// Corners in world space, same order.
    void GetWorldCorners(Vector3 out[4]) const;

    /// The parent's rect transform, or null.
    RectTransform* parentRectTransform() const;
    /// Brings the transform and the anchored position up to date now (with its ancestors').
    void ForceUpdate() const;
    /// The layout pass's step: brings this one up to date against its parent's rectangle, known to
    /// be current, and returns its own rectangle.
    Rect UpdateInParent(const Rect& parentRect) const {
        SyncWith(parentRect);
        return RectIn(parentRect);
    }

    /// Data fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta (an anchored position
    /// given in data decides the place; the transform keeps its z, rotation and scale).
    static void Describe(Schema<RectTransform>& s);

private:
    /// The parent rectangle (zero-sized at the parent's origin without a parent rect transform).
    Rect ParentRect() const;
    /// This rectangle inside a parent rectangle.
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    /// Reconciles the stored anchored position with the transform (see the class comment).
    void Sync() const;
    void SyncWith(const Rect& parentRect) const;
    /// Writes the transform's local x, y from the stored anchored position.
    void Apply() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_{0.0f, 0.0f};

    // What the last sync saw: the transform's local position and the parent rectangle.
    mutable bool hasRecord_ = false;
    mutable Vector3 syncedLocal_{0.0f};
    mutable Rect syncedParentRect_{};
    // The parent's rect transform, looked up again only when the parent changes.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

/// Screen points and rectangles (screen pixels, origin bottom-left).
class RectTransformUtility {
public:
    /// The point where the ray through `screenPoint` meets the rectangle's plane, in the
    /// rectangle's local space. `camera` null means a screen-space overlay (screen pixels are
    /// world units). False when the ray runs parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// True when the screen point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    /// A world point to screen pixels (camera null: x and y as they are).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine
