/*
 * Works out a canvas scale from the screen size, and merges the canvas groups on an object and its
 * parents into one alpha and two flags. The scale depends only on the scaler's fields and the size
 * passed in; no result is cached. The three group queries share one upward walk and start from a
 * neutral value, which is also the answer for an object without groups. Switching a group on or
 * off marks the UI layer dirty.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Both sizes are held to at least 1, so a zero or negative size can neither divide by zero nor
    // reach log2.
    const Vector2 ref{std::max(referenceResolution.x, 1.0f), std::max(referenceResolution.y, 1.0f)};
    const Vector2 size{std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending in log space keeps 0.5 a true middle between halving and doubling.
            const float logWidth = std::log2(size.x / ref.x);
            const float logHeight = std::log2(size.y / ref.y);
            const float m = math::Clamp01(matchWidthOrHeight);
            // Reference 1080x1920 on a 2160x1920 screen gives logs 1 and 0; at m = 0.5 the result
            // is 2^0.5, about 1.41.
            return std::exp2(logWidth + (logHeight - logWidth) * m);
        }
        // With width ratio 2 and height ratio 1, Expand gives 1 and Shrink gives 2.
        case ScreenMatchMode::Expand: return std::min(size.x / ref.x, size.y / ref.y);
        case ScreenMatchMode::Shrink: return std::max(size.x / ref.x, size.y / ref.y);
    }
    return 1.0f;
}

void CanvasScaler::Describe(Schema<CanvasScaler>& s) {
    RegisterEnum<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                             {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    RegisterEnum<ScreenMatchMode>({{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", ScreenMatchMode::Expand},
                                   {"Shrink", ScreenMatchMode::Shrink}});
    s.Base<Behaviour>();
    s.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    s.Field("scaleFactor", &CanvasScaler::scaleFactor);
    s.Field("referenceResolution", &CanvasScaler::referenceResolution);
    s.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    s.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    s.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

// ---- CanvasGroup ----

namespace {
// Visits the enabled group (one per object) from `go` upwards, stopping after one that ignores
// its parents.
template <typename F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!g || !g->enabled()) continue;
        f(*g);
        if (g->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    // Nested groups of alpha 0.5 and 0.5 give 0.25.
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::OnEnable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void CanvasGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->MarkDirty();
}

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
    s.Base<Behaviour>();
    s.Field("alpha", &CanvasGroup::alpha);
    s.Field("interactable", &CanvasGroup::interactable);
    s.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    s.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
