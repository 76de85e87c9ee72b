#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/fx/LineGeometry.h"

namespace engine {

template <typename T> class Schema;

/// Draws a polyline through its positions as a strip of quads, its width and colour blending
/// from the start values at the first point to the end values at the last (by distance along
/// the line). Data: {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 0]], "startWidth": 0.25,
/// "endWidth": 0.25, "startColor": "#ff0000", "loop": false, "useWorldSpace": true}.
class LineRenderer : public Renderer {
public:
    /// Points as given: world space, or the object's local space without useWorldSpace.
    std::vector<Vector3> positions{Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)};
    /// Positions are world points (true) or points of the object's local space.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// Width in world units at the first and at the last point, times widthMultiplier.
    float startWidth = 1.0f, endWidth = 1.0f, widthMultiplier = 1.0f;
    /// Colour at the first and at the last point.
    Color startColor = Color::white(), endColor = Color::white();
    /// Round joins of this many triangles (0: mitred joins).
    int numCornerVertices = 0;
    /// Round ends of this many triangles (0: square ends).
    int numCapVertices = 0;

    /// Number of points.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the point list (new points at the origin).
    void SetPositionCount(int count);
    /// Sets one point; an index out of range is logged and ignored.
    void SetPosition(int index, Vector3 position);
    /// One point (the origin for an index out of range, logged).
    Vector3 GetPosition(int index) const;
    /// Replaces every point (the count follows the list).
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    /// Every point.
    const std::vector<Vector3>& GetPositions() const { return positions; }

    /// The quads the line draws now (world units).
    std::vector<LineQuad> BuildQuads() const;
    /// World bounds of the points, widened for the line's width.
    Bounds bounds() const override;
    /// Records the line's quads (the engine's white sprite, tinted).
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the public fields above (and the renderer's sorting fields).
    static void Describe(Schema<LineRenderer>& s);

private:
    std::vector<Vector3> WorldPoints() const;
};

}  // namespace engine
