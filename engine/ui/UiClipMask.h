#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class DrawFingerprint;
template <typename T> class Schema;

/// A half-plane of the xy plane: the points p with dot(normal, p) >= offset.
struct ClipPlane {
    Vector2 normal{1.0f, 0.0f};
    float offset = 0.0f;
    bool Keeps(Vector2 p) const { return glm::dot(normal, p) >= offset; }
};

/// One corner of a quad being clipped: world position, texture coordinate and the point's place
/// in the quad (0..1 each way, so a mask spanning the quad stays put).
struct ClipVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Vector2 quad{0.0f};
};

/// Clips the graphics of its object and of everything below it to its rectangle, cut further by
/// one optional half-plane set from code (the page curl's fold). Clipping is done on the quads
/// before they reach the batch, so masked graphics batch like any other and need no stencil.
/// Only the nearest mask above a graphic counts; ray casts are not clipped.
class UiClipMask : public Behaviour {
public:
    /// Cuts the rectangle further by a half-plane in this object's local space (canvas units):
    /// what stays is dot(normal, p) >= offset.
    void SetCut(Vector2 normal, float offset);
    /// Hides everything the mask clips.
    void HideAll();
    /// Back to the plain rectangle.
    void ClearCut();
    bool hasCut() const { return hasCut_; }
    ClipPlane cut() const { return cut_; }

    /// The kept region in world xy: the rectangle's four sides and the cut, if any. Empty when
    /// the object has no rect transform or its transform squashes the plane flat.
    std::vector<ClipPlane> WorldPlanes() const;
    /// Adds the cut to a frame's draw print.
    void AddDrawState(DrawFingerprint& print) const;

    /// A convex polygon clipped to every plane (Sutherland-Hodgman); empty when nothing is left.
    static std::vector<ClipVertex> Clip(std::vector<ClipVertex> polygon, const std::vector<ClipPlane>& planes);

    /// Data fields: enabled only (the cut comes from code).
    static void Describe(Schema<UiClipMask>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool hasCut_ = false;
    ClipPlane cut_{};
};

}  // namespace engine
