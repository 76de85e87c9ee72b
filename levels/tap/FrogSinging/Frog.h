#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FrogSinging {

/// Member names are the frogs' clip names.
TRICKSET_ENUM(FrogType, Green = 0, Yellow = 1, Pink = 2)

class FrogSingingManager;

/// A singing frog with its number: a tap hands the number to the manager; a right frog sings its
/// clip with its singing look and says when the look is back.
class Frog : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    FrogType frogType = FrogType::Green;
    int frogNumber = 0;
    engine::Ref<FrogSingingManager> frogSingingManager;
    engine::Ref<engine::SpriteRenderer> frogRenderer;
    /// 0 the normal look, 1 the singing look.
    std::vector<engine::AssetRef<engine::Sprite>> frogSprites;
    engine::SceneEvent OnSpriteRevertComplete;

    /// The singing look and the frog's clip, reverted when the clip has played.
    void ShowHappySprite();

    static void Describe(engine::Schema<Frog>& s);

protected:
    void OnMouseDown() override;

private:
    engine::Routine RevertSpriteAfterDelay(float delay);
};

}  // namespace Velmora::Trickset::FrogSinging
