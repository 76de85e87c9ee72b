#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "framework/sound/AudioSources.h"
#include "levels/drag/templates/nearesttarget/NearestTargetItem.h"
#include "levels/drag/templates/nearesttarget/NearestTargetPlacer.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CapybaraTower {

class CapybaraHandler;

/// One capybara of the tower.
struct CapybaraItem : NearestTargetItem {
    /// Onto its own target (seconds, ease), then the hop when popHeight > 0 (world units).
    void SnapToTarget(float duration, engine::Ease ease, float popHeight, float popUpDuration, engine::Ease popUpEase,
                      float popDownDuration, engine::Ease popDownEase, std::function<void()> onComplete);
    /// Back to the start pose, then OnReturnFinished.
    void ReturnToStart(float duration, engine::Ease ease, std::function<void()> onComplete);
    /// Onto `wrongTarget` (its own pose without one), `onLanded`, a hold, back home, `onReturned`.
    void PlayWrongPlacement(engine::Transform* wrongTarget, float landDuration, engine::Ease landEase,
                            float holdDuration, float returnDuration, engine::Ease returnEase,
                            std::function<void()> onLanded, std::function<void()> onReturned);

    /// End of the snap: placed, its event raised, then the handler's callback.
    struct OnSnapFinished {
        CapybaraItem* item;
        std::function<void()> onComplete;
        void operator()() const;
    };
    /// End of the return: the handler's callback only.
    struct OnReturnFinished {
        std::function<void()> onComplete;
        void operator()() const { if (onComplete) onComplete(); }
    };
    /// The landing of a wrong drop, before the hold.
    struct OnWrongLanded {
        std::function<void()> onLanded;
        void operator()() const { if (onLanded) onLanded(); }
    };
    /// Back home after a wrong drop.
    struct OnWrongReturnFinished {
        std::function<void()> onReturned;
        void operator()() const { if (onReturned) onReturned(); }
    };

    static void Describe(engine::Schema<CapybaraItem>& s);
};

/// Capybaras stacked into a tower in list order: each goes on its own target only when every
/// one before it is placed; any other drop near a free target lands there, shakes the camera and
/// comes home. The last placement sends the grape up and completes the level.
class CapybaraHandler : public NearestTargetPlacer<CapybaraHandler, CapybaraItem> {
public:
    // From the kit: capybaras, targetPoints, snapDistance, snapDuration, snapEase, returnDuration,
    // returnEase, levelCompleteDelay, onAllCapybarasPlaced, correctSoundSource/Name.
    /// The hop after a correct snap: world units, seconds.
    float popHeight = 0.2f;
    float popUpDuration = 0.12f;
    engine::Ease popUpEase = engine::Ease::OutQuad;
    float popDownDuration = 0.14f;
    engine::Ease popDownEase = engine::Ease::InQuad;
    /// Seconds on a wrong target.
    float wrongPlacementHoldDuration = 0.2f;
    engine::Ref<engine::Transform> grapeTransform;
    engine::Ref<engine::Transform> grapeTarget;
    float grapeMoveDuration = 0.35f;
    engine::Ease grapeMoveEase = engine::Ease::InQuad;
    float grapeScaleDuration = 0.35f;
    engine::Ease grapeScaleEase = engine::Ease::InBack;
    Velmora::Core::AudioSources pickSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string pickSoundName = "Pick";
    Velmora::Core::AudioSources wrongSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    std::string wrongSoundName = "wrong";
    Velmora::Core::AudioSources eatingSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string eatingSoundName = "Eating";

    /// The nearest target within snapDistance that no other placed capybara holds (3D distance,
    /// the later one on a tie); null when none.
    engine::Transform* FindNearestTarget(const CapybaraItem& currentCapybara, engine::Vector3 position) const;
    /// Another entry, placed correctly, has `target` as its own.
    bool IsTargetOccupied(const engine::Transform* target, const CapybaraItem& currentCapybara) const;
    /// Every entry before `currentCapybara` is placed; empty slots are skipped.
    bool ArePreviousCapybarasPlaced(const CapybaraItem& currentCapybara) const;
    /// Completes once when every present capybara is placed.
    void TryFinishLevel();

    void OnPicked(CapybaraItem& item);
    void ResolveDrop(CapybaraItem& capybara);

    /// The shared landing callback of every wrong drop: the camera shake.
    struct OnWrongDropLanded {
        void operator()() const;
        static const OnWrongDropLanded& Shared();
    };
    /// A return without a target has ended.
    struct OnDropReturned {
        engine::Ref<CapybaraHandler> handler;
        CapybaraItem* item;
        void operator()() const;
    };
    /// A correct snap has ended.
    struct OnCorrectDropFinished {
        engine::Ref<CapybaraHandler> handler;
        CapybaraItem* item;
        void operator()() const;
    };
    /// A wrong drop is back home.
    struct OnWrongDropReturned {
        engine::Ref<CapybaraHandler> handler;
        CapybaraItem* item;
        void operator()() const;
    };

    static void Describe(engine::Schema<CapybaraHandler>& s);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PlayGrapeFinishSequence();
    void CompleteLevel();
};

}  // namespace Velmora::Trickset::CapybaraTower
