#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/fx/LineGeometry.h"
#include "engine/render/fx/TrailHistory.h"

namespace engine {

template <typename T> class Schema;

/// Leaves a ribbon behind its moving object: once a frame (after game code) it drops a point
/// where the object is, when it has moved at least minVertexDistance; a point lives `time`
/// seconds of game time. Width and colour blend from the start values at the object (age 0) to
/// the end values at a point about to expire, so the ribbon thins and fades toward its tail.
/// Enabling the renderer starts a fresh trail. Data: {"type": "TrailRenderer", "time": 0.5,
/// "startWidth": 0.3, "endWidth": 0, "startColor": "#ffffff", "endColor": "#ffffff00"}.
class TrailRenderer : public Renderer {
public:
    /// Update order of effects: after game behaviours.
    static constexpr int kExecutionOrder = 10000;

    /// Seconds a point lives.
    float time = 5.0f;
    /// World units the object must move before a new point is dropped.
    float minVertexDistance = 0.1f;
    /// Width in world units at the object and at the tail, times widthMultiplier.
    float startWidth = 1.0f, endWidth = 0.0f, widthMultiplier = 1.0f;
    /// Colour at the object and at the tail.
    Color startColor = Color::white(), endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Off: no new points; the ribbon left behind still fades away.
    bool emitting = true;
    /// Round joins and ends (triangles each; 0: mitred joins, square ends).
    int numCornerVertices = 0;
    int numCapVertices = 0;

    /// Removes every point.
    void Clear() { history_.Clear(); }
    /// Points recorded and not yet expired.
    int positionCount() const { return history_.count(); }
    /// A recorded point, oldest first (the origin for an index out of range).
    Vector3 GetPosition(int index) const;

    /// The quads the trail draws now (world units).
    std::vector<LineQuad> BuildQuads() const;
    /// World bounds of the recorded points and the object, widened for the width.
    Bounds bounds() const override;
    /// Records the trail's quads (the engine's white sprite, tinted).
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the public fields above (and the renderer's sorting fields).
    static void Describe(Schema<TrailRenderer>& s);

protected:
    void OnRendererEnable() override;
    void LateUpdate() override;

private:
    std::vector<LinePoint> Points() const;
    TrailHistory history_;
};

}  // namespace engine
