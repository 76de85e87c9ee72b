/*
 * Turns the triangles of the mesh on the same object into batch quads that show one sprite frame,
 * tinted and optionally masked. The filter is asked for its mesh on each call, so bounds, drawing
 * and the fingerprint follow a replaced mesh. Whatever Draw reads from directly writable fields
 * must also go into AddDrawState, or a change to it could leave the old picture on screen.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m || m->vertices.empty()) return Renderer::bounds();
    const Bounds local = m->bounds();
    // Only the xy of the local box counts here; the rectangle is transformed at z = 0.
    return TransformedRectBounds(transform()->localToWorldMatrix(), Vector2(local.min()), Vector2(local.max()));
}

void MeshRenderer::Draw(RenderContext& ctx) {
    const Mesh* m = mesh();
    const Sprite* picture = texture.get();
    if (!m || !picture) return;
    const gl::SpriteFrame& frame = picture->frame();
    if (!frame.valid()) return;
    const Matrix4& world = transform()->localToWorldMatrix();
    const gl::Material material = gl::Material::Masked(maskTexture, invertMask);
    const Rect& r = frame.uv;
    const size_t corners = m->vertices.size();
    // Each triangle goes to the batch as a quad whose last corner repeats the third.
    for (size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
        int idx[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            idx[k] = m->triangles[t + static_cast<size_t>(k)];
            valid = valid && idx[k] >= 0 && static_cast<size_t>(idx[k]) < corners;
        }
        // One index outside the vertex list drops its whole triangle, while the others still draw.
        if (!valid) continue;
        Vector2 pos[4], uv[4], maskUv[4];
        Color tint = color;
        for (int k = 0; k < 4; ++k) {
            const auto i = static_cast<size_t>(idx[k < 3 ? k : 2]);
            pos[k] = Vector2(world * Vector4(m->vertices[i], 1.0f));
            const Vector2 u = i < m->uv.size() ? m->uv[i] : Vector2(0.0f);
            // Maps 0..1 into the frame's part of its texture: with r.x = 0.25 and r.width = 0.5,
            // u.x = 0.5 lands on 0.5. The mask takes the unmapped coordinate, as it is not part of
            // that frame.
            uv[k] = {r.x + u.x * r.width, r.y + u.y * r.height};
            maskUv[k] = u;
        }
        // A quad takes a single colour, so the triangle's first corner tints all of it.
        if (!m->colors.empty() && static_cast<size_t>(idx[0]) < m->colors.size()) {
            const Color& c = m->colors[static_cast<size_t>(idx[0])];
            tint = {tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a};
        }
        ctx.SubmitQuad(frame.texture, pos, uv, maskUv, tint, material);
    }
}

void MeshRenderer::Describe(Schema<MeshRenderer>& s) {
    s.Base<Renderer>();
    s.Field("texture", &MeshRenderer::texture);
    s.Field("color", &MeshRenderer::color);
    s.Field("invertMask", &MeshRenderer::invertMask);
}

void MeshRenderer::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    print.Add(static_cast<const void*>(texture.get()), color, maskTexture, invertMask);
    // The mesh's lists are public and small (a few quads): the corners themselves.
    const Mesh* m = mesh();
    // The address alone would miss corners edited in place, hence the lists as well.
    print.Add(static_cast<const void*>(m));
    if (m) print.Add(m->vertices, m->uv, m->colors, m->triangles);
}

}  // namespace engine
