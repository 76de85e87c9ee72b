/*
 * Steps one renderer through a list of sprites as a coroutine, which owns copies of its arguments
 * so they last across the waits.
 */
#include "levels/common/SpriteFrames.h"

#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::Common {

engine::Routine ShowSpriteFrames(engine::Ref<engine::SpriteRenderer> renderer,
                                 std::vector<engine::AssetRef<engine::Sprite>> frames, float secondsPerFrame) {
    for (const engine::AssetRef<engine::Sprite>& frame : frames) {
        // Looked up again for each frame, since the renderer may be gone after a wait.
        engine::SpriteRenderer* target = renderer.get();
        if (!target) co_return;
        target->sprite = frame;
        // The last sprite is waited on too: 4 frames at 0.1 s take about 0.4 s.
        co_await engine::WaitForSeconds(secondsPerFrame);
    }
}

}  // namespace Velmora::Trickset::Common
