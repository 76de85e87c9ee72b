#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/SpriteFrame.h"

namespace engine::gl {

/// How a sprite fills its size.
enum class SpriteDrawMode {
    /// One quad stretched to the size.
    Simple,
    /// 9-slice: corners keep their pixel size (shrunk evenly if the size is smaller than the
    /// borders), edges stretch along one axis, the centre along both.
    Sliced,
};

/// One sprite to draw.
struct SpriteDraw {
    /// Sprite-local (world units, pivot at the origin) to world; only the 2D affine part is used.
    Matrix4 world{1.0f};
    /// Straight tint with alpha.
    Color color = Color::white();
    /// Mirror about the pivot.
    bool flipX = false, flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// Drawn size in world units; (0, 0) is the sprite's own size.
    Vector2 size{0.0f};
    /// Texture tiling and offset across the sprite: uv = rect.min + (f * scale + offset) * rect.size
    /// for f in 0..1. Beyond the rectangle it reads neighbours, so use it with a standalone
    /// texture whose wrap mode is Repeat (art option `wrap=repeat`).
    Vector2 uvScale{1.0f}, uvOffset{0.0f};
    Material material;
    StencilState stencil;
};

/// Draw counts since the last ResetStats().
struct BatchStats {
    /// GL draw calls issued.
    int drawCalls = 0;
    /// Quads drawn (a sliced sprite counts up to nine).
    int quads = 0;
};

/// Draws textured quads in submission order, merging consecutive quads that share texture,
/// material and stencil state into one draw call. Quads are recorded between Begin and End and
/// sent at End (or when the view changes or the buffer fills). Colours are premultiplied.
class SpriteBatch {
public:
    /// GL buffers are made on first use, in the current context.
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// Starts a pass into `target` with a view-projection (e.g. a camera's orthographic
    /// projection x view) and a viewport (pixels; empty = the whole target). Ends any open pass.
    void Begin(Framebuffer& target, const Matrix4& viewProjection, RectInt viewport = {});
    /// Changes the view-projection inside a pass (sends what was recorded first).
    void SetViewProjection(const Matrix4& viewProjection);
    /// Sends everything recorded and ends the pass.
    void End();
    /// Sends everything recorded; the pass stays open.
    void Flush();

    /// Records a sprite (one quad, or up to nine when sliced).
    void Draw(const SpriteFrame& frame, const SpriteDraw& draw);
    /// Records one quad: corners in world units in the order bottom-left, bottom-right, top-right,
    /// top-left, with their texture coordinates; the mask (if the material has one) spans the quad.
    void DrawQuad(const std::shared_ptr<Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                  Color color, const Material& material = {}, const StencilState& stencil = {});
    /// As DrawQuad, with the mask's texture coordinates at each corner.
    void DrawQuad(const std::shared_ptr<Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                  const Vector2 maskUvs[4], Color color, const Material& material, const StencilState& stencil = {});

    /// Counts since the last ResetStats().
    const BatchStats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

    /// Orthographic view-projection of a 2D camera: `center` in world units, `halfHeight` the
    /// half view height in world units, `aspect` width / height.
    static Matrix4 OrthoViewProjection(Vector2 center, float halfHeight, float aspect);

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
        float mu, mv;
    };
    struct Command {
        std::shared_ptr<Texture> texture;
        Material material;
        StencilState stencil;
        int firstQuad = 0;
        int quadCount = 0;
    };

    void AddQuad(const std::shared_ptr<Texture>& texture, const Vector2 pos[4], const Vector2 uv[4],
                 const Vector2 maskUv[4], const std::uint8_t rgba[4], const Material& material,
                 const StencilState& stencil);
    void EnsureGlObjects();
    void ReleaseGlObjects();

    Framebuffer* target_ = nullptr;
    RectInt viewport_{};  // empty: the whole target
    Matrix4 viewProjection_{1.0f};
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    BatchStats stats_;
    bool reportedNoDevice_ = false, reportedNoStencil_ = false, reportedNoPass_ = false;

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::gl
