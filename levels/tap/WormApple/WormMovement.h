#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::WormApple {

class WormFellowCamera;

/// The worm on its path of points: each accepted tap crawls it to the next point; left alone for
/// `_timeToGoBack` seconds it slides back one point every 0.1 s until the taps resume. The last
/// point drops the apple and completes the level 0.8 s later.
class WormMovement : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> wormRenderer;
    /// Index 0 is the resting look.
    std::vector<engine::AssetRef<engine::Sprite>> wormSprites;
    engine::Ref<engine::GameObject> apple;
    engine::Ref<engine::Transform> nestPosition;
    /// The camera follower, switched off at the end.
    engine::Ref<WormFellowCamera> wormCamera;
    /// Point 0 the start, the last point the goal.
    std::vector<engine::Ref<engine::Transform>> pathPoints;
    /// World units per second of a forward step.
    float moveSpeed = 5.0f;
    bool _isMoving = false;
    bool _isGameOver = false;
    /// The point the worm is at.
    int _currentWaypointIndex = 0;
    /// Seconds since the last accepted tap.
    float _idleTime = 0.0f;
    /// Idle seconds before the worm slides back.
    float _timeToGoBack = 0.5f;
    engine::Coroutine _spriteAnimationCoroutine;

    static void Describe(engine::Schema<WormMovement>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void StartMoving();
    void MoveBackward();
    void FinishGame();
    void ShowSprite(size_t index);
    engine::Routine SwitchWormSprites(float duration);
    /// The last index of the path (0 for an empty one).
    int LastPoint() const;
};

}  // namespace Velmora::Trickset::WormApple
