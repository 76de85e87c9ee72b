// The pull-to-pop family's solver: grabs each part that has not popped where a player sees it and
// pulls it well past its threshold in a direction that stays in the picture, then checks that
// every part popped.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/pulltopop/PullToPop.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr float kPullSeconds = 0.6f;  // a firm pull
constexpr float kBeyond = 1.25f;      // times the part's pop pull
}  // namespace

bool PullToPop(harness::Harness& h) {
    using Part = Velmora::Trickset::PullToPop;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    if (!root) return false;
    std::vector<engine::Ref<Part>> parts;
    for (Part* p : root->GetComponentsInChildren<Part>(false)) parts.emplace_back(p);
    if (parts.empty()) {
        engine::LogError("pull-to-pop solver: the level '{}' has nothing to pull", root->name);
        return false;
    }
    for (const auto& part : parts) {
        if (!part || part->HasPopped()) continue;
        if (!h.WaitUntilIdle(3.0f)) return false;
        if (!part) continue;
        const std::string name = part->gameObject()->name;
        if (!h.swipe(part->GrabObject(), part->PullDirection(), part->PopPull() * kBeyond, kPullSeconds)) return false;
        if (part && !part->HasPopped()) {
            engine::LogError("pull-to-pop solver: '{}' pulled {:.2f} did not pop", name, part->PopPull() * kBeyond);
            return false;
        }
    }
    return true;
}

}  // namespace levels::families
