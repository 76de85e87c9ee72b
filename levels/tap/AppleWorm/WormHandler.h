#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AppleWorm {

class WormManager;

TRICKSET_ENUM(wormState, vacent = 0, occupied = 1)

/// One worm of the apple: it peeks out of its hole when chosen and hides again; caught, it pops
/// fully out with its dead picture and stays out for good.
class WormHandler : public engine::Behaviour {
public:
    AppleWorm::wormState wormState = AppleWorm::wormState::vacent;
    /// Element 0: the out position (local x, y).
    std::vector<engine::Vector2> positions;
    /// Local x from the out position to the hidden one (world units).
    float valueToback = 0.0f;
    engine::Ref<WormManager> manager;
    /// Shown when the worm is caught, destroyed 3 s later.
    engine::Ref<engine::GameObject> attackPart;
    engine::Ref<engine::SpriteRenderer> wormRenderer;
    engine::AssetRef<engine::Sprite> deadSprite;
    /// The move running now.
    engine::TweenHandle wormTween;

    /// Starts the peek, or passes the choice on when this worm is already caught.
    void DisplayWorm();
    /// Catches the worm: its peek stops, its collider goes, it pops out dead.
    void DeactivateWorm();

    /// Local out position, and the hidden one `valueToback` beside it (z 0).
    engine::Vector3 OutPosition() const;
    engine::Vector3 HiddenPosition() const;
    /// The data gives an out position.
    bool HasPositions() const { return !positions.empty(); }

    static void Describe(engine::Schema<WormHandler>& s);

private:
    engine::Routine Peek();
};

}  // namespace Velmora::Trickset::AppleWorm
