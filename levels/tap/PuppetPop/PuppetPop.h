#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PuppetPop {

/// One joint of the puppet's neck: closing it shows its closed picture, fits its collider to that
/// picture and plays its own click.
class PuppetNeck : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> neckRenderer;
    /// The closed picture.
    engine::AssetRef<engine::Sprite> neckSprite;
    bool isClose = false;
    /// The joint's own audio source and collider, taken when the level starts.
    engine::Ref<engine::AudioSource> neckSound;
    engine::Ref<engine::BoxCollider2D> _boxCollider;

    /// Closes the joint once; later calls do nothing.
    void CloseNeck();

    static void Describe(engine::Schema<PuppetNeck>& s);

protected:
    void Awake() override;

private:
    void ResizeColliderToSprite();
};

/// Each tap on the play area closes the next joint in order; the last completes the level 1 s
/// later.
class PuppetManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<PuppetNeck>> neckJoints;
    /// The next joint to close.
    int currentIndex = 0;
    bool isSwiping = false;
    engine::Vector2 swipeStart{0.0f, 0.0f};

    static void Describe(engine::Schema<PuppetManager>& s);

protected:
    void Update() override;

private:
    void TriggerNextJoint();
    void GameComplete();
};

}  // namespace Velmora::Trickset::PuppetPop
