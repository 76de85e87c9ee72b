/*
 * Shared behaviour of renderers: sorting fields, default answers for culling and sorting, and
 * membership of the render system. Enabling adds the renderer and then calls the subclass hook;
 * disabling runs the hook first, then removes it and reports lost visibility. The hooks therefore
 * run while the renderer is still registered, if a system exists.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace detail {
// A negative rank marks an unknown name. If "Default" is unknown as well the result is 0, so
// callers never get a negative rank.
int SortingLayerRankOf(std::string_view name) {
    const int rank = ProjectSettings::SortingLayerRank(name);
    if (rank >= 0) return rank;
    const int fallback = ProjectSettings::SortingLayerRank("Default");
    return fallback >= 0 ? fallback : 0;
}
}  // namespace detail

// visible_ and seq_ are left out on purpose of the copy: they describe one renderer's place in the
// render system, so a copy starts unseen with seq_ 0, and assignment leaves the target's own
// values alone.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o), sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder),
      maskInteraction(o.maskInteraction) {}

Renderer& Renderer::operator=(const Renderer& o) {
    Behaviour::operator=(o);
    sortingLayerName = o.sortingLayerName;
    sortingOrder = o.sortingOrder;
    maskInteraction = o.maskInteraction;
    return *this;
}

int Renderer::sortingLayerRank() const { return detail::SortingLayerRankOf(sortingLayerName); }

// The box has zero size, so a subclass that draws anything with extent needs its own bounds for
// culling to match.
Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

bool Renderer::DrawsIn(const Camera&) const { return true; }

Vector3 Renderer::sortingPosition() const { return transform()->position(); }

void Renderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::current()) rs->Add(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    OnRendererDisable();
    if (Engine* e = Engine::current())
        if (auto* rs = e->FindSystem<RenderSystem>()) rs->Remove(this);
    if (visible_) {
        // Cleared before the handlers run, so one that asks isVisible() already gets false.
        visible_ = false;
        // Handlers on the object hear that it left the view (only those still running).
        for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) {
            // IVisibilityHandler is not derived from Behaviour, so finding it takes a run-time
            // cast across to the other base.
            auto* h = dynamic_cast<IVisibilityHandler*>(b);
            if (!h || !b->isActiveAndEnabled()) continue;
            // Each call has its own try block: a handler that throws is logged and the remaining
            // ones still hear the event.
            try {
                h->OnBecameInvisible();
            } catch (const std::exception& ex) {
                LogError("OnBecameInvisible on '{}' threw: {}", gameObject()->name, ex.what());
            } catch (...) {
                LogError("OnBecameInvisible on '{}' threw", gameObject()->name);
            }
        }
    }
}

void Renderer::Describe(Schema<Renderer>& s) {
    RegisterEnum<SpriteMaskInteraction>({{"None", SpriteMaskInteraction::None},
                                         {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                         {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
    s.Base<Behaviour>();
    s.Field("sortingLayerName", &Renderer::sortingLayerName);
    s.Field("sortingOrder", &Renderer::sortingOrder);
    s.Field("maskInteraction", &Renderer::maskInteraction);
}

void Renderer::AddDrawState(DrawFingerprint& print) const {
    print.Add(sortingLayerName, sortingOrder, maskInteraction);
}

}  // namespace engine
