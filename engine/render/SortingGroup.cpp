/*
 * Adds a sorting group to the render system while it is enabled and removes it on disable; without
 * a system both steps do nothing. Layer names resolve through the same lookup as renderers, so the
 * ranks of both are comparable.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Engine.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

int SortingGroup::sortingLayerRank() const { return detail::SortingLayerRankOf(sortingLayerName); }

void SortingGroup::OnEnable() {
    if (RenderSystem* rs = RenderSystem::current()) rs->AddGroup(this);
}

void SortingGroup::OnDisable() {
    if (Engine* e = Engine::current())
        if (auto* rs = e->FindSystem<RenderSystem>()) rs->RemoveGroup(this);
}

void SortingGroup::Describe(Schema<SortingGroup>& s) {
    s.Base<Behaviour>();
    s.Field("sortingLayerName", &SortingGroup::sortingLayerName);
    s.Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace engine
