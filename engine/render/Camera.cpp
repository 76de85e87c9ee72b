/*
 * Turns a camera's settings into its pixel rect, its view and projection matrices, and point
 * conversions between world, viewport and screen. The conversions rest on pixelRect for the screen
 * side and HalfExtentsAt for the world side, and those between world and screen chain through the
 * viewport. Enabling a camera puts it in the current engine's CameraRegistry, which main and
 * allCameras search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Degenerate views (zero size, empty rect) map to the centre instead of producing inf/NaN.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Vector2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    // Clamps the two edges, not the width, so a rect hanging over the border loses only the part
    // outside: x -0.25 with width 1 gives edges 0 and 0.75, or 600 of 800 pixels.
    const float x0 = math::Clamp01(rect.x), x1 = math::Clamp01(rect.x + rect.width);
    const float y0 = math::Clamp01(rect.y), y1 = math::Clamp01(rect.y + rect.height);
    // A negative width or height in rect would put the second edge before the first; max turns
    // that into an empty rect.
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// A perspective view grows linearly with distance: at 60 degrees and distance 10 the half height
// is 10 * tan(30°), about 5.77. An orthographic view ignores the distance.
Vector2 Camera::HalfExtentsAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * math::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Matrix4 rotation = glm::mat4_cast(glm::inverse(transform()->rotation()));
    // The view undoes the camera's pose: the translation stands on the right and so applies first,
    // then the inverse rotation.
    const Matrix4 view = rotation * glm::translate(Matrix4(1.0f), -transform()->position());
    // Our forward is +z; GL's view space looks down -z.
    return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * view;
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The distance has no effect in this branch, so 0 serves.
        const Vector2 h = HalfExtentsAt(0.0f);
        return glm::ortho(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * math::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

// With orthographicSize 5, a point 2.5 above the axis maps to y = 0.5 + 0.5 * 2.5 / 5 = 0.75.
// Behind a perspective camera z is negative and so are the half extents, which mirrors x and y;
// callers should check z before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    const Vector2 h = HalfExtentsAt(local.z);
    return {0.5f + 0.5f * SafeDiv(local.x, h.x), 0.5f + 0.5f * SafeDiv(local.y, h.y), local.z};
}

// Inverse of WorldToViewportPoint for the same z: y 0.75 becomes (1.5 - 1) * 5 = 2.5 above the
// axis. In perspective, z also sets how far x and y spread, and z = 0 collapses to the camera's
// position.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    const Vector2 h = HalfExtentsAt(viewport.z);
    const Vector3 local((viewport.x * 2.0f - 1.0f) * h.x, (viewport.y * 2.0f - 1.0f) * h.y, viewport.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {SafeDiv(screen.x - r.x, r.width), SafeDiv(screen.y - r.y, r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint(Vector3(screen, nearClipPlane));
    if (orthographic) {
        ray.direction = transform()->forward();
    } else {
        // Through a point one unit out, so a zero near plane still gives a direction.
        const Vector3 through = ScreenToWorldPoint(Vector3(screen, 1.0f));
        // Perspective rays all leave the camera's position, so the origin on the near plane lies
        // on this same line.
        ray.direction = glm::normalize(through - transform()->position());
    }
    return ray;
}

void Camera::OnEnable() {
    if (Engine* e = Engine::current()) {
        e->GetSystem<CameraRegistry>().Add(this);
        e->GetSystem<RenderSystem>();  // a camera alone still clears its view each frame
    }
}

void Camera::OnDisable() {
    if (Engine* e = Engine::current())
        if (auto* registry = e->FindSystem<CameraRegistry>()) registry->Remove(this);
}

Camera* Camera::main() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    auto* registry = e->FindSystem<CameraRegistry>();
    if (!registry) return nullptr;
    Camera* only = nullptr;
    int tagged = 0;
    // Counts the tagged cameras while keeping the first, so the usual case of none or one avoids
    // walking the hierarchy.
    for (Camera* c : registry->cameras())
        if (c->gameObject()->CompareTag(kMainCameraTag) && ++tagged == 1) only = c;
    if (tagged <= 1) return only;
    // Several: the first in hierarchy order wins, whatever order they were enabled in.
    Camera* first = nullptr;
    ForEachGameObject([&](GameObject* go) {
        if (!go->CompareTag(kMainCameraTag)) return true;
        // An object may carry several cameras, and this walk can meet disabled ones, so each is
        // checked before it is chosen.
        for (Camera* c : go->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) {
                first = c;
                return false;
            }
        return true;
    }, false);
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    Engine* e = Engine::current();
    if (!e) return {};
    auto* registry = e->FindSystem<CameraRegistry>();
    if (!registry) return {};
    // Sorting a copy leaves the registry's own order alone; stable_sort then keeps that order
    // between cameras of equal depth.
    std::vector<Camera*> out = registry->cameras();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::Describe(Schema<Camera>& s) {
    RegisterEnum<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                    {"Depth", CameraClearFlags::Depth},
                                    {"Nothing", CameraClearFlags::Nothing}});
    // targetTexture and the aspect set by SetAspect are not among the fields, so code must set
    // them.
    s.Base<Behaviour>();
    s.Field("orthographic", &Camera::orthographic);
    s.Field("orthographicSize", &Camera::orthographicSize);
    s.Field("fieldOfView", &Camera::fieldOfView);
    s.Field("nearClipPlane", &Camera::nearClipPlane);
    s.Field("farClipPlane", &Camera::farClipPlane);
    s.Field("depth", &Camera::depth);
    s.Field("backgroundColor", &Camera::backgroundColor);
    s.Field("clearFlags", &Camera::clearFlags);
    // Layer names or a raw mask.
    s.Property("cullingMask", [](const Camera& c) { return LayerMask(c.cullingMask); },
               [](Camera& c, LayerMask m) { c.cullingMask = m.value; });
    // [x, y, width, height] as fractions of the screen or target.
    s.Property("rect", [](const Camera& c) { return Vector4(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
               [](Camera& c, Vector4 v) { c.rect = {v.x, v.y, v.z, v.w}; });
}

}  // namespace engine
