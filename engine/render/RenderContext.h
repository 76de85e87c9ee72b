#pragma once
// What a renderer draws with. The render system fills one RenderContext per camera pass (or per
// overlay pass) and hands it to every Renderer::Draw and ICanvasDrawer call of that pass.
// A renderer records quads into `batch` with `stencil` applied (use Submit, or copy `stencil`
// into every gl::SpriteDraw / DrawQuad call yourself): the system sets `stencil` before each
// Draw from the renderer's mask interaction, so a renderer never decides masking on its own.
#include "engine/core/Math.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine {

class Camera;
class RenderTexture;

/// One pass of drawing: the batch, the camera (null in the overlay pass), the target.
struct RenderContext {
    /// A pass recording into `batch_` and drawing into `target_` (made by the render system).
    RenderContext(gl::SpriteBatch& batch_, gl::Framebuffer& target_) : batch(batch_), target(target_) {}

    /// Records the quads of this pass, in draw order.
    gl::SpriteBatch& batch;
    /// Where the pass draws: the screen or a render texture's target.
    gl::Framebuffer& target;
    /// The camera of the pass; null in the screen overlay pass.
    Camera* camera = nullptr;
    /// The render texture drawn into, or null for the screen.
    RenderTexture* targetTexture = nullptr;
    /// World (xy) to clip space of the pass. Overlay pass: screen pixels, origin bottom-left.
    Matrix4 viewProjection{1.0f};
    /// The pass's viewport in target pixels.
    gl::RectInt viewport{};
    /// World-space rectangle the camera sees (xy, world units); renderers may skip parts outside.
    Rect viewRect{};
    /// Stencil state for the renderer being drawn now (its mask interaction); set by the system.
    gl::StencilState stencil{};

    /// Draws a sprite frame with this pass's stencil state.
    void Submit(const gl::SpriteFrame& frame, gl::SpriteDraw draw) {
        draw.stencil = stencil;
        batch.Draw(frame, draw);
    }
    /// Draws one quad (corners bottom-left, bottom-right, top-right, top-left, world units) with
    /// this pass's stencil state.
    void SubmitQuad(const std::shared_ptr<gl::Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                    Color color, const gl::Material& material = {}) {
        batch.DrawQuad(texture, positions, uvs, color, material, stencil);
    }
    /// As SubmitQuad, with the mask's texture coordinates at each corner (instead of spanning the quad).
    void SubmitQuad(const std::shared_ptr<gl::Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                    const Vector2 maskUvs[4], Color color, const gl::Material& material) {
        batch.DrawQuad(texture, positions, uvs, maskUvs, color, material, stencil);
    }
};

}  // namespace engine
