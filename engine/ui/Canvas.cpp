/*
 * Places a root canvas for its render mode, answers which camera and pass it belongs to, and hands
 * its drawing to the UI system. Mode questions go through rootCanvas(), so a nested canvas follows
 * its outermost enabled ancestor whatever its own renderMode holds. UpdateRootLayout settles the
 * scale factor first, because size and pose are derived from it. Enabling registers the canvas
 * with UiSystem and disabling removes it; Draw then passes on only canvases that sort their own
 * graphics.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawFingerprint.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// True only when all three axes differ by less than 0.00001, which hides rounding noise from the
// pose checks below.
bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-5f))); }
}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

// Keeps overwriting the result while climbing, so the topmost active canvas wins and disabled ones
// in between are skipped. Without such an ancestor it returns this canvas, never null.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // Null when no camera is set, matching the overlay fallback in drawsAsOverlay.
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

// Reads this canvas's own renderMode, not the root's, so it is meant to be called on a root.
void Canvas::UpdateRootLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (renderMode == RenderMode::WorldSpace) {
        scaleFactor_ = 1.0f;
        return;  // a world-space canvas keeps the pose and size it has
    }
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    const Vector2 pixels = cam ? Vector2(static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight()))
                               : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Must run before the scale factor is read below, or size and pose would lag behind the
    // scaler.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        SetScaleFactor(scaler->ComputeScaleFactor(pixels));
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    const float s = scaleFactor_;
    if (rt->anchorMin() != Vector2(0.0f) || rt->anchorMax() != Vector2(0.0f)) rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    // Pixels over scale: 1920x1080 at a factor of 2 gives a 960x540 canvas, which the local scale
    // enlarges back to the full screen.
    if (rt->sizeDelta() != pixels / s) rt->SetSizeDelta(pixels / s);

    Transform* t = transform();
    Vector3 position;
    Quaternion rotation{1, 0, 0, 0};
    float worldScale = s;
    if (cam) {
        const Transform* ct = cam->transform();
        position = ct->position() + ct->forward() * planeDistance;
        rotation = ct->rotation();
        // World height visible at planeDistance. With a 60 degree field of view at distance 100 it
        // is about 115.5, so 1080 pixels at factor 1 give about 0.107 world units per canvas unit.
        const float viewHeight = cam->orthographic
                                     ? 2.0f * cam->orthographicSize
                                     : 2.0f * planeDistance * std::tan(0.5f * cam->fieldOfView * math::Deg2Rad);
        worldScale = s * viewHeight / std::max(pixels.y, 1.0f);
    } else {
        position = {pixels.x * 0.5f, pixels.y * 0.5f, 0.0f};
    }
    // The scale is set locally, so the parent's is divided out; an axis where the parent is almost
    // zero keeps the undivided value.
    const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3(1.0f);
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    const Vector3 local{div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)};
    if (!Near(t->localScale(), local)) t->SetLocalScale(local);
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    if (glm::abs(glm::dot(t->rotation(), rotation)) < 1.0f - 1e-7f) t->SetRotation(rotation);
    if (!Near(t->position(), position)) t->SetPosition(position);
}

Bounds Canvas::bounds() const {
    // Starts inverted so the first corner replaces both ends; if nothing was added, lo stays above
    // hi and the result is a zero-size box at the transform's position.
    Vector3 lo(1e30f), hi(-1e30f);
    auto add = [&](const RectTransform* rt) {
        if (!rt) return;
        Vector3 c[4];
        rt->GetWorldCorners(c);
        for (const Vector3& p : c) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    };
    add(rectTransform());
    if (UiSystem* ui = UiSystem::find()) {
        // Bounds are asked for first when a frame is drawn: lay out before answering.
        ui->LayoutOncePerFrame();
        if (const CanvasUnit* unit = ui->UnitOf(*this))
            for (const CanvasGraphic& g : unit->graphics)
                if (g.graphic) add(g.graphic->rectTransform());
    }
    if (lo.x > hi.x) return Bounds(transform()->position(), Vector3(0.0f));
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void Canvas::Draw(RenderContext& ctx) {
    if (!sortsOwnGraphics()) return;
    if (UiSystem* ui = UiSystem::current()) ui->DrawCanvas(*this, ctx);
}

bool Canvas::DrawsIn(const Camera& camera) const {
    if (!sortsOwnGraphics()) return false;
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return false;
        // With no camera set this matches none, leaving the canvas to the overlay pass.
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get() == &camera;
        case RenderMode::WorldSpace: return true;
    }
    return false;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnRendererEnable() {
    if (UiSystem* ui = UiSystem::current()) {
        // Every enable takes a new number, so a re-enabled canvas moves on top of others with
        // equal sorting keys.
        sequence_ = ui->NextSequence();
        ui->AddCanvas(this);
    }
}

void Canvas::OnRendererDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->RemoveCanvas(this);
}

void Canvas::Describe(Schema<Canvas>& s) {
    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                              {"WorldSpace", RenderMode::WorldSpace}});
    s.Base<Renderer>();
    s.Field("renderMode", &Canvas::renderMode);
    s.Field("worldCamera", &Canvas::worldCamera);
    s.Field("planeDistance", &Canvas::planeDistance);
    s.Field("overrideSorting", &Canvas::overrideSorting);
    s.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    // Goes through the setter, so a 0 from data is stored as 0.0001 and the layout division stays
    // finite.
    s.Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

void Canvas::AddDrawState(DrawFingerprint& print) const {
    // The canvas's graphics are added by the UI system's canvas drawer.
    Renderer::AddDrawState(print);
    // The camera counts by address only; moving it does not change this part of the fingerprint.
    print.Add(renderMode, static_cast<const void*>(worldCamera.get()), planeDistance, overrideSorting,
              referencePixelsPerUnit, scaleFactor_);
}

}  // namespace engine
