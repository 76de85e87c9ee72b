#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// One or more closed outlines in local space. Each path is a simple polygon, convex or not:
/// concave outlines are split into convex pieces of at most 8 corners. Paths are separate solids
/// (a path inside another adds nothing; it makes no hole).
/// A polygon with no path when it wakes (added at run time, or loaded without paths) takes its
/// object's sprite outline (or the sprite's bounds as a rectangle); with no sprite (or no provider
/// installed) it gets a default pentagon of radius 0.5, as game engines do.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Path `index` (empty when out of range).
    std::vector<Vector2> GetPath(int index) const;
    /// Replaces (or, one past the end, appends) a path; other indices log an error.
    void SetPath(int index, const std::vector<Vector2>& points);
    /// All paths.
    const std::vector<std::vector<Vector2>>& paths() const { return paths_; }
    void SetPaths(std::vector<std::vector<Vector2>> paths);
    /// The first path (empty without paths); setting replaces every path by this one.
    std::vector<Vector2> points() const { return GetPath(0); }
    void SetPoints(const std::vector<Vector2>& points) { SetPaths({points}); }

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    static void Describe(Schema<PolygonCollider2D>& s);

protected:
    void FitShape() override;

private:
    /// Convex pieces of every path, unscaled; rebuilt when the paths change.
    const std::vector<std::vector<Vector2>>& Pieces() const;

    std::vector<std::vector<Vector2>> paths_;
    struct Cache {
        std::vector<std::vector<Vector2>> source;
        std::vector<std::vector<Vector2>> pieces;
        bool valid = false;
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { valid = false; return *this; }
    };
    mutable Cache cache_;
};

}  // namespace engine
