/*
 * Turns the live particles of the ParticleSystem on the same object into world-space quads.
 * ForEachPlaced does the shared work of placing, sizing and tinting each particle; bounds() and
 * Draw() both go through it, so they agree on centres and sizes. Nothing is cached per particle:
 * each call walks the system's current list.
 */
#include "engine/render/fx/ParticleSystemRenderer.h"

#include "engine/render/DrawFingerprint.h"
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderContext.h"
#include "engine/render/fx/ParticleSystem.h"

namespace engine {

const ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

template <typename F>
void ParticleSystemRenderer::ForEachPlaced(F&& f) const {
    const ParticleSystem* ps = system();
    if (!ps || ps->particleCount() == 0) return;
    const bool local = ps->main.simulationSpace == ParticleSimulationSpace::Local;
    // The scale below is the mean length of this matrix's first two columns, so rotation does not
    // affect it. An emitter scaled (2, 4, 1) gives 3, and a local particle of size 0.5 is placed
    // with size 1.5 before size over lifetime. World-space particles skip both the matrix and the
    // scale.
    const Matrix4& m = transform()->localToWorldMatrix();
    // Local particles grow and shrink with the emitter's scale.
    const float scale = local ? 0.5f * (glm::length(Vector3(m[0])) + glm::length(Vector3(m[1]))) : 1.0f;
    for (const Particle& p : ps->particles()) {
        const float t = p.normalizedAge();
        const Vector3 center = local ? Vector3(m * Vector4(p.position, 1.0f)) : p.position;
        f(p, Placed{center, p.size * scale * ps->sizeOverLifetime.Evaluate(t)}, ps->colorOverLifetime.Evaluate(t));
    }
}

Bounds ParticleSystemRenderer::bounds() const {
    // Starting inside out lets the first particle set both corners. If the box is still inverted
    // afterwards, no particle was visited and the base bounds are used.
    Vector3 lo(INFINITY), hi(-INFINITY);
    ForEachPlaced([&](const Particle&, const Placed& at, Color) {
        const Vector3 r(0.5f * std::fabs(at.size));
        lo = glm::min(lo, at.center - r);
        hi = glm::max(hi, at.center + r);
    });
    if (lo.x > hi.x) return Renderer::bounds();
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void ParticleSystemRenderer::Draw(RenderContext& ctx) {
    if (!system() || system()->particleCount() == 0) return;
    // The default is stored in the field, so it is loaded once and then reused; after a failed
    // load the next Draw tries again.
    if (!sprite) sprite = Sprite::Load(kDefaultSpriteId);
    if (!sprite) return;
    const gl::SpriteFrame& frame = sprite->frame();
    if (!frame.valid()) return;
    const float aspect = frame.width() > 0 ? static_cast<float>(frame.height()) / static_cast<float>(frame.width()) : 1.0f;
    const Rect& r = frame.uv;
    const Vector2 uvs[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    ForEachPlaced([&](const Particle& p, const Placed& at, Color tint) {
        const float hx = 0.5f * at.size, hy = hx * aspect;
        const float a = p.rotation * math::Deg2Rad;
        // Half axes of the rotated quad. With size 2, aspect 0.5 and 90 degrees, ax is (0, 1) and
        // ay is (-0.5, 0). The corners below must keep the same order as uvs, or the picture is
        // twisted.
        const Vector2 ax(std::cos(a) * hx, std::sin(a) * hx), ay(-std::sin(a) * hy, std::cos(a) * hy);
        const Vector2 c(at.center);
        const Vector2 corners[4] = {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay};
        ctx.SubmitQuad(frame.texture, corners, uvs, Multiply(p.color, tint));
    });
}

void ParticleSystemRenderer::Describe(Schema<ParticleSystemRenderer>& s) {
    s.Base<Renderer>();
    s.Field("sprite", &ParticleSystemRenderer::sprite);
}

void ParticleSystemRenderer::AddDrawState(DrawFingerprint& print) const {
    // Live particles move every step, and the system marks the frame for them.
    Renderer::AddDrawState(print);
    print.Add(static_cast<const void*>(sprite.get()));
    const ParticleSystem* ps = system();
    // -1 tells a missing system apart from one with no particles.
    print.Add(ps ? ps->particleCount() : -1);
}

}  // namespace engine
