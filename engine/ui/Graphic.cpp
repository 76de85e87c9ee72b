/*
 * Shared base behaviour for drawn UI elements: final colour, hit testing, shadow copies and quad
 * submission. DrawWithEffects calls the subclass's Draw once per enabled Shadow and then once
 * plainly, passing the shadow settings in the draw context. SubmitRect and SubmitQuad read that
 * context, so a Draw that submits through them gets shadows and clipping without code of its own.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipMask.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Alpha is a plain product: colour 0.8, tint 1, fade 0.5 and group 0.5 give 0.2.
Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * fadeAlpha_ * groupAlpha};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera);
}

void Graphic::AddDrawState(DrawFingerprint& print) const {
    print.Add(color, tint_, fadeAlpha_);
    // Disabled shadows are added too, together with their enabled flag, so switching one changes
    // the fingerprint.
    for (const Shadow* s : gameObject()->GetComponents<Shadow>()) {
        print.Add(s->enabled(), s->effectColor, s->effectDistance);
    }
}

void Graphic::DrawWithEffects(UiDrawContext& dc) {
    for (Shadow* s : gameObject()->GetComponents<Shadow>()) {
        if (!s->enabled()) continue;
        // Changing a copy keeps the shadow settings out of the next shadow and the final Draw. The
        // copy's ctx is a reference, so its quads still go to the same pass.
        UiDrawContext copy = dc;
        copy.shadow = true;
        copy.shadowOffset = s->effectDistance;
        copy.shadowColor = s->effectColor;
        Draw(copy);
    }
    Draw(dc);
}

void Graphic::SubmitRect(UiDrawContext& dc, const Matrix4& m, const std::shared_ptr<gl::Texture>& texture, Rect r,
                         Rect uv, Color c, const gl::Material& material) {
    const Vector2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
    SubmitQuad(dc, m, texture, local, uvs, c, material);
}

void Graphic::SubmitQuad(UiDrawContext& dc, const Matrix4& m, const std::shared_ptr<gl::Texture>& texture,
                         const Vector2 local[4], const Vector2 uv[4], Color c, const gl::Material& material) {
    if (!texture) return;
    Vector2 offset{0.0f};
    if (dc.shadow) {
        offset = dc.shadowOffset;
        // The shadow replaces the colour but keeps the graphic's alpha as a factor: 0.5 times 0.8
        // gives 0.4.
        c = {dc.shadowColor.r, dc.shadowColor.g, dc.shadowColor.b, dc.shadowColor.a * c.a};
    }
    Vector2 world[4];
    // The offset is added before the matrix, so a shadow turns and scales with its element.
    for (int i = 0; i < 4; ++i) world[i] = Vector2(m * Vector4(local[i] + offset, 0.0f, 1.0f));
    if (!dc.clip) {
        dc.ctx.SubmitQuad(texture, world, uv, c, material);
        return;
    }
    static const Vector2 kQuad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<ClipVertex> poly(4);
    // Each corner carries its place in the unclipped quad, so a material mask still spans the full
    // quad after clipping.
    for (int i = 0; i < 4; ++i) poly[i] = {world[i], uv[i], kQuad[i]};
    poly = UiClipMask::Clip(std::move(poly), *dc.clip);
    // The convex remainder as a fan of quads (a last triangle repeats its final corner).
    for (std::size_t i = 1; i + 1 < poly.size(); i += 2) {
        // Five points give quads 0,1,2,3 and 0,3,4,4. Fewer than three points never enter the
        // loop, so a quad clipped away draws nothing.
        const std::size_t j = std::min(i + 2, poly.size() - 1);
        const ClipVertex* v[4] = {&poly[0], &poly[i], &poly[i + 1], &poly[j]};
        Vector2 p[4], t[4], q[4];
        for (int k = 0; k < 4; ++k) {
            p[k] = v[k]->position;
            t[k] = v[k]->uv;
            q[k] = v[k]->quad;
        }
        if (material.mask)
            dc.ctx.SubmitQuad(texture, p, t, q, c, material);
        else
            dc.ctx.SubmitQuad(texture, p, t, c, material);
    }
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void Graphic::OnDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void Graphic::Describe(Schema<Graphic>& s) {
    s.Base<Behaviour>();
    s.Field("color", &Graphic::color);
    s.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
