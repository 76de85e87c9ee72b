// Burst: the balloon gone at full size, its burst frames played, the boy shocked, the burst heard.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/BalloonBlast/BaloonBlastHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Joins the checks with &&, so the first one that fails ends the test and the later ones aren't
// evaluated.
bool BalloonBlast(harness::Harness& h) {
    using Velmora::Trickset::BalloonBlast::BaloonBlastHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<BaloonBlastHandler>() : nullptr;
    if (!Expect(level != nullptr && level->balloon && level->bodyBone, "the level has its boy and balloon")) return false;
    // The boy's usual picture is looked for on the parent of the body bone. It may be absent, and
    // then boyShocked alone decides the last look check.
    const auto* normal = level->bodyBone->transform()->parent()->GetComponent<engine::SpriteRenderer>();
    // popBalloon is optional, so a level without one passes that check, while a missing boyShocked
    // fails its own. The burst must sound exactly once, the blowing at least once.
    return Expect(level->isCompleted, "the balloon burst") &&
           Expect(!level->balloon->activeSelf() && level->balloon->transform()->localScale().y == 1.0f,
                  "the balloon is gone at full size") &&
           Expect(!level->popBalloon || !level->popBalloon->activeSelf(), "the burst frames played out") &&
           Expect(level->boyShocked && level->boyShocked->activeSelf() && (!normal || !normal->enabled()),
                  "the boy looks shocked") &&
           Expect(h.soundsPlayed("bubblepop") == 1 && h.soundsPlayed("inflate") >= 1, "the blowing and the burst were heard");
}

}  // namespace levels::goals
