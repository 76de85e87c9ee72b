#include "levels/common/BannerSafe.h"

#include <glm/common.hpp>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Velmora::Trickset::Common {

float BottomBannerInset(const engine::Camera* camera, float extraScreenPixels) {
    const AdsManager* ads = AdsManager::instance.get();
    return ads ? ads->GetBottomGameplayInsetWorld(camera, extraScreenPixels) : 0.0f;
}

std::optional<engine::Bounds> JoinedRendererBounds(const engine::GameObject& object) {
    std::optional<engine::Vector3> lo, hi;
    for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        lo = lo ? glm::min(*lo, b.min()) : b.min();
        hi = hi ? glm::max(*hi, b.max()) : b.max();
    }
    if (!lo) return std::nullopt;
    return engine::Bounds((*lo + *hi) * 0.5f, *hi - *lo);
}

}  // namespace Velmora::Trickset::Common
