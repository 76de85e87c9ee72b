/*
 * Records textured quads on the CPU and sends them to GL in batches, in the order they were drawn.
 * Draw and DrawQuad turn their input into premultiplied vertices and pass them to AddQuad, which
 * extends the last command or starts a new one when texture, material or stencil state differs.
 * Flush uploads the vertices, replays the commands and empties both lists; it runs on End, on a
 * change of view and when the buffer is full. Quads are accepted only between Begin and End, and
 * the target given to Begin must live until the pass ends.
 */
#include "engine/render/gl/SpriteBatch.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {
namespace {

// 16-bit indices: at most 65,536 vertices per send.
constexpr int kMaxQuads = 16384;

// Clamps before scaling, so out-of-range colours saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The source factor is GL_ONE throughout because vertex colours already carry their alpha;
// GL_SRC_ALPHA would apply it twice.
void ApplyBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Additive:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Subtract:
            // Reverse subtract is destination minus source: 0.3 drawn over 0.8 leaves 0.5.
            glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        default:
            glBlendEquation(GL_FUNC_ADD);
            // Half-transparent white arrives as 0.5 with alpha 0.5; over a destination of 0.2 it
            // gives 0.5 + 0.2 * 0.5 = 0.6.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

void ApplyStencil(const StencilState& s, bool targetHasStencil) {
    if (s.mode == StencilMode::None || !targetHasStencil) {
        glDisable(GL_STENCIL_TEST);
        // An earlier mask write in the same flush may have switched colour writes off, so they are
        // restored here. On a target without stencil, a mask sprite is therefore drawn visibly.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    switch (s.mode) {
        case StencilMode::WriteMask:
            // A mask leaves no colour: it only stores ref in the stencil buffer wherever its
            // fragments survive the shader.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilMask(0xFF);
            glStencilFunc(GL_ALWAYS, s.ref, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            break;
        case StencilMode::VisibleInside:
        case StencilMode::VisibleOutside:
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // Drawing against the mask must not alter it, so stencil writes are off while the
            // stored value is compared with ref.
            glStencilMask(0x00);
            glStencilFunc(s.mode == StencilMode::VisibleInside ? GL_EQUAL : GL_NOTEQUAL, s.ref, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        default: break;
    }
}

}  // namespace

SpriteBatch::SpriteBatch() { vertices_.reserve(4 * 1024); }

SpriteBatch::~SpriteBatch() { ReleaseGlObjects(); }

void SpriteBatch::ReleaseGlObjects() {
    // Names are deleted only in the context generation that made them; in a later one the same
    // numbers could belong to other objects. Generation 0 means nothing has been made.
    if (generation_ != 0 && generation_ == Device::generation()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    vao_ = vbo_ = ibo_ = 0;
    generation_ = 0;
}

void SpriteBatch::EnsureGlObjects() {
    // Cheap when nothing changed, so Flush can call it each time; a new device generation makes it
    // build everything again.
    if (generation_ == Device::generation() && vao_ != 0) return;
    vao_ = vbo_ = ibo_ = 0;  // names of a previous context are gone with it
    generation_ = Device::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::vector<std::uint16_t> indices(static_cast<std::size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // Quad q owns vertices 4q to 4q + 3, so quad 1 gets the indices 4, 5, 6, 6, 7, 4. The last
        // quad starts at 65532 and ends at 65535, the largest value 16 bits hold.
        const auto b = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[static_cast<std::size_t>(q) * 6];
        i[0] = b; i[1] = static_cast<std::uint16_t>(b + 1); i[2] = static_cast<std::uint16_t>(b + 2);
        i[3] = static_cast<std::uint16_t>(b + 2); i[4] = static_cast<std::uint16_t>(b + 3); i[5] = b;
    }
    // The element buffer binding is stored in the bound vertex array, so this must happen before
    // the array is unbound; Flush then needs to bind only the vertex array to have its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kAttrColor);
    // Normalised, so the shader reads byte 255 as 1.0.
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glEnableVertexAttribArray(kAttrMaskUv);
    glVertexAttribPointer(kAttrMaskUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mu)));
    glBindVertexArray(0);
    CheckError("creating the sprite batch buffers");
}

void SpriteBatch::Begin(Framebuffer& target, const Matrix4& viewProjection, RectInt viewport) {
    // Quads of a pass still open belong to its target and view, so they are sent before those are
    // replaced.
    if (target_) End();
    target_ = &target;
    viewport_ = viewport;
    viewProjection_ = viewProjection;
}

void SpriteBatch::SetViewProjection(const Matrix4& viewProjection) {
    if (viewProjection == viewProjection_) return;
    // The matrix is a uniform applied at flush time, not baked into vertices, so quads already
    // recorded must go out under the old one. An equal matrix returns early and keeps the batch
    // whole.
    Flush();
    viewProjection_ = viewProjection;
}

void SpriteBatch::End() {
    Flush();
    target_ = nullptr;
}

Matrix4 SpriteBatch::OrthoViewProjection(Vector2 center, float halfHeight, float aspect) {
    // With halfHeight 5 and aspect 2, a camera at the origin sees x from -10 to 10 and y from -5
    // to 5.
    const float hw = halfHeight * aspect;
    return glm::ortho(center.x - hw, center.x + hw, center.y - halfHeight, center.y + halfHeight, -1.0f, 1.0f);
}

void SpriteBatch::AddQuad(const std::shared_ptr<Texture>& texture, const Vector2 pos[4], const Vector2 uv[4],
                          const Vector2 maskUv[4], const std::uint8_t rgba[4], const Material& material,
                          const StencilState& stencil) {
    if (!target_) {
        if (!reportedNoPass_) LogError("sprite batch: a quad was drawn outside Begin/End and is dropped");
        reportedNoPass_ = true;
        return;
    }
    // Must come before the quad index is read: the flush empties the vertices, so the next quad is
    // number 0 again.
    if (static_cast<int>(vertices_.size() / 4) >= kMaxQuads) Flush();
    const int quad = static_cast<int>(vertices_.size() / 4);
    // Only the last command is compared, which keeps submission order: textures A, A, B, A give
    // three commands, not two. The command shares ownership of its texture, keeping it alive until
    // the flush.
    if (commands_.empty() || commands_.back().texture != texture || !(commands_.back().material == material) ||
        !(commands_.back().stencil == stencil)) {
        commands_.push_back({texture, material, stencil, quad, 0});
    }
    ++commands_.back().quadCount;
    for (int i = 0; i < 4; ++i) {
        Vertex v{pos[i].x, pos[i].y, uv[i].x, uv[i].y, {rgba[0], rgba[1], rgba[2], rgba[3]},
                 maskUv ? maskUv[i].x : 0.0f, maskUv ? maskUv[i].y : 0.0f};
        vertices_.push_back(v);
    }
}

void SpriteBatch::DrawQuad(const std::shared_ptr<Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                           Color color, const Material& material, const StencilState& stencil) {
    static constexpr Vector2 kMaskUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawQuad(texture, positions, uvs, kMaskUv, color, material, stencil);
}

void SpriteBatch::DrawQuad(const std::shared_ptr<Texture>& texture, const Vector2 positions[4], const Vector2 uvs[4],
                           const Vector2 maskUvs[4], Color color, const Material& material,
                           const StencilState& stencil) {
    // Premultiplies the straight colour: (1, 0.5, 0) with alpha 0.5 becomes the bytes 128, 64, 0,
    // 128.
    const std::uint8_t rgba[4] = {Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a),
                                  Byte(color.a)};
    AddQuad(texture, positions, uvs, maskUvs, rgba, material, stencil);
}

void SpriteBatch::Draw(const SpriteFrame& frame, const SpriteDraw& d) {
    if (!frame.valid()) return;
    const float ppu = frame.pixelsPerUnit > 0 ? frame.pixelsPerUnit : 100.0f;
    // Both components must be positive for the given size to count; otherwise the frame's own size
    // is used whole.
    const Vector2 size = (d.size.x > 0 && d.size.y > 0) ? d.size : frame.worldSize();
    // Puts the pivot at local (0, 0): a pivot of (0.5, 0.5) with size (2, 4) starts the sprite at
    // (-1, -2). Flipping by a sign then mirrors about the pivot.
    const Vector2 origin = -frame.pivot * size;
    // 2D affine part of the world matrix.
    const float a = d.world[0][0], b = d.world[0][1], c = d.world[1][0], e = d.world[1][1];
    const float tx = d.world[3][0], ty = d.world[3][1];
    const float sx = d.flipX ? -1.0f : 1.0f, sy = d.flipY ? -1.0f : 1.0f;
    const std::uint8_t rgba[4] = {Byte(d.color.r * d.color.a), Byte(d.color.g * d.color.a),
                                  Byte(d.color.b * d.color.a), Byte(d.color.a)};
    const Rect& r = frame.uv;

    // Emits the cell [fx0, fx1] x [fy0, fy1] (fractions of the drawn size) with its texture coords.
    auto cell = [&](float fx0, float fx1, float fy0, float fy1, float u0, float u1, float v0, float v1) {
        const float fx[4] = {fx0, fx1, fx1, fx0}, fy[4] = {fy0, fy0, fy1, fy1};
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
        Vector2 pos[4], uv[4], mask[4];
        for (int i = 0; i < 4; ++i) {
            const float lx = (origin.x + fx[i] * size.x) * sx, ly = (origin.y + fy[i] * size.y) * sy;
            pos[i] = {a * lx + c * ly + tx, b * lx + e * ly + ty};
            uv[i] = {us[i], vs[i]};
            // Mask coordinates are fractions of the whole sprite, so one mask spans all nine cells
            // of a sliced sprite and turns with it when flipped.
            mask[i] = {fx[i], fy[i]};
        }
        AddQuad(frame.texture, pos, uv, mask, rgba, d.material, d.stencil);
    };

    // A sliced sprite without borders also ends here. For a rect covering the whole texture, scale
    // 3 and offset 0.5 read u from 0.5 to 3.5. The sliced path below ignores uvScale and uvOffset.
    if (d.mode == SpriteDrawMode::Simple || !frame.hasBorder()) {
        const float u0 = r.x + d.uvOffset.x * r.width, u1 = r.x + (d.uvScale.x + d.uvOffset.x) * r.width;
        const float v0 = r.y + d.uvOffset.y * r.height, v1 = r.y + (d.uvScale.y + d.uvOffset.y) * r.height;
        cell(0, 1, 0, 1, u0, u1, v0, v1);
        return;
    }

    // 9-slice: border sizes in world units, shrunk evenly when they do not fit.
    float l = frame.border.x / ppu, bo = frame.border.y / ppu, rr = frame.border.z / ppu, t = frame.border.w / ppu;
    // Left and right borders of 0.2 in a width of 0.3 are scaled by 0.3 / 0.4 = 0.75 to 0.15 each,
    // so they meet in the middle instead of overlapping.
    if (l + rr > size.x && l + rr > 0) {
        const float k = size.x / (l + rr);
        l *= k;
        rr *= k;
    }
    if (bo + t > size.y && bo + t > 0) {
        const float k = size.y / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {0, l / size.x, 1 - rr / size.x, 1};
    const float ys[4] = {0, bo / size.y, 1 - t / size.y, 1};
    const float tw = static_cast<float>(frame.texture->width()), th = static_cast<float>(frame.texture->height());
    // Borders are in pixels and divided by the size of the whole texture, since frame.uv is
    // relative to that and not to the sprite's part of it. Borders shrunk above still read their
    // full pixels, so corners are scaled, not cropped.
    const float us[4] = {r.x, r.x + frame.border.x / tw, r.x + r.width - frame.border.z / tw, r.x + r.width};
    const float vs[4] = {r.y, r.y + frame.border.y / th, r.y + r.height - frame.border.w / th, r.y + r.height};
    for (int row = 0; row < 3; ++row) {
        // A missing border gives a row or column of no extent; skipping it saves an empty quad.
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            cell(xs[col], xs[col + 1], ys[row], ys[row + 1], us[col], us[col + 1], vs[row], vs[row + 1]);
        }
    }
}

void SpriteBatch::Flush() {
    if (commands_.empty()) {
        vertices_.clear();
        return;
    }
    Device* device = Device::current();
    // Without a device or target the recorded quads cannot be kept for later, so both lists are
    // emptied; the error is logged once per batch object.
    if (!device || !target_) {
        if (!reportedNoDevice_) LogError("sprite batch: no GL device; {} quads are dropped", vertices_.size() / 4);
        reportedNoDevice_ = true;
        vertices_.clear();
        commands_.clear();
        return;
    }
    EnsureGlObjects();
    target_->Bind(viewport_);
    const bool hasStencil = target_->hasStencil();
    // Order alone decides what covers what, so depth testing is off. Culling is off because a flip
    // on one axis reverses the winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);

    const ShaderProgram* current = nullptr;
    for (const Command& cmd : commands_) {
        ShaderProgram* program = device->program(cmd.material.mask ? ProgramKind::Masked : ProgramKind::Sprite);
        if (!program) continue;
        // View and program are set only on a switch, since the view cannot change within one
        // flush.
        if (program != current) {
            program->Use();
            program->SetViewProjection(viewProjection_);
            current = program;
        }
        if (cmd.stencil.mode != StencilMode::None && !hasStencil && !reportedNoStencil_) {
            LogError("sprite batch: a stencil draw into a target without a stencil buffer draws unmasked");
            reportedNoStencil_ = true;
        }
        // Handles first: creating a texture binds it on the active unit.
        const GLuint tex = cmd.texture ? cmd.texture->handle() : device->whiteTexture()->handle();
        const GLuint mask = cmd.material.mask ? cmd.material.mask->handle() : 0;
        if (mask) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, mask);
        }
        // Unit 0 is selected last, so it is the active one after the loop, whether or not a mask
        // was bound.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
        const bool writesMask = cmd.stencil.mode == StencilMode::WriteMask && hasStencil;
        // Uniforms stay with the program between draws, so the cutoff and the mask inversion are
        // set for each command; otherwise one sprite's values would leak into the next.
        program->SetAlphaCutoff(writesMask ? cmd.stencil.alphaCutoff : -1.0f);
        program->SetInvertMask(cmd.material.invertMask);
        ApplyBlend(cmd.material.blend);
        ApplyStencil(cmd.stencil, hasStencil);
        // The offset is in bytes: a command starting at quad 3 begins 3 * 6 * 2 = 36 bytes into
        // the index buffer.
        glDrawElements(GL_TRIANGLES, cmd.quadCount * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.firstQuad) * 6 * sizeof(std::uint16_t)));
        ++stats_.drawCalls;
        stats_.quads += cmd.quadCount;
    }
    // Leave the state Clear() and other code expect.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the stencil write mask, so a mask left at 0 by the last masked sprite would
    // stop the next stencil clear.
    glStencilMask(0xFF);
    glBindVertexArray(0);
    CheckError("drawing sprites");
    // Emptied together, because firstQuad in the commands counts into these vertices.
    vertices_.clear();
    commands_.clear();
}

}  // namespace engine::gl
