#pragma once
// A frame animation played from a level's routine: each sprite of a list shown in turn on one
// renderer, a fixed time after each.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Shows each sprite of `frames` in list order on `renderer`, waiting `secondsPerFrame` (game
/// time) after each; ends after the last. An empty list ends at once; a renderer gone meanwhile
/// ends it too.
engine::Routine ShowSpriteFrames(engine::Ref<engine::SpriteRenderer> renderer,
                                 std::vector<engine::AssetRef<engine::Sprite>> frames, float secondsPerFrame);

}  // namespace Velmora::Trickset::Common
