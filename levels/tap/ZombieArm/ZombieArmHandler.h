#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"
#include "levels/tap/templates/clickitem/ClickItemController.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ZombieArm {

/// Zombies who lost their arms: a tap on one swaps its picture for a second object and its arm
/// flies (moves and turns) to where it belongs, where the attached arm is then shown. The level
/// completes 0.5 s after the last arm arrives.
class ZombieArmHandler : public ClickItemController {
public:
    /// One zombie.
    struct ClickItem {
        /// The tap area.
        engine::Ref<engine::Collider2D> col;
        /// The picture before the tap.
        engine::Ref<engine::SpriteRenderer> sourceSr;
        /// Shown after the tap.
        engine::Ref<engine::GameObject> targetObject;
        /// The flying arm.
        engine::Ref<engine::Transform> armTf;
        /// Where the arm ends; its object is the attached arm.
        engine::Ref<engine::Transform> armTargetTf;
        bool isDone = false;
        /// Its transition has finished.
        bool isComplete = false;
        engine::TweenHandle armSeq;

        bool IsComplete() const { return isComplete; }
        bool Matches(const engine::Collider2D* collider) const;

        static void Describe(engine::Schema<ClickItem>& s);
    };

    std::vector<ClickItem> items;
    /// Seconds.
    float moveDuration = 0.25f;
    float rotateDuration = 0.25f;
    engine::Ease moveEase = engine::Ease::OutSine;
    Velmora::Core::AudioSources clickSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    Velmora::Core::AudioSources armMoveSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    Velmora::Core::AudioSources attachCompleteSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    std::string clickSoundName = "switch";
    std::string armMoveSoundName = "switch";
    std::string attachCompleteSoundName = "switch";
    /// Raised on every tap taken.
    engine::SceneEvent onCompletingClicks;
    /// Raised at completion.
    engine::SceneEvent onComplete;

    int ItemCount() const override { return static_cast<int>(items.size()); }
    engine::Collider2D* ItemCollider(int index) const override;
    bool TryClickItem(int index) override;
    bool ItemDone(int index) const override { return items[static_cast<size_t>(index)].isComplete; }
    bool ItemTaken(int index) const override { return items[static_cast<size_t>(index)].isDone; }

    static void Describe(engine::Schema<ZombieArmHandler>& s);

protected:
    void Start() override;
    void OnItemTaken(int index) override;
    void OnCompleting() override { onComplete.Invoke(); }

private:
    void FinalTransition(size_t index);
    void Arrived(size_t index);
};

}  // namespace Velmora::Trickset::ZombieArm
