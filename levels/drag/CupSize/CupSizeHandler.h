#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "framework/sound/AudioSources.h"
#include "levels/drag/templates/nearesttarget/NearestTargetItem.h"
#include "levels/drag/templates/nearesttarget/NearestTargetPlacer.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CupSize {

/// One capybara and its own cup.
struct CapybaraItem : NearestTargetItem {
    /// The renderer's sorting order at creation, or the smallest int without one.
    int startSortingOrder = 0;

    /// The record's start pose, renderer and its sorting order.
    void Cache();
    /// With a renderer: sorting order = startSortingOrder + boost.
    void SetDraggingOrder(int sortingOrderBoost);
    /// With a renderer: sorting order = startSortingOrder.
    void RestoreSortingOrder();
    /// Into its own cup over `duration`, then placed, its event raised and `onComplete` (at once
    /// when not ready).
    void SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete);

    static void Describe(engine::Schema<CapybaraItem>& s);
};

/// Capybaras dragged onto cups: one released near any cup jumps into its own cup and stays (only
/// a drop near its own free cup earns the pulse); one released away from every cup slides home.
class CupSizeHandler : public NearestTargetPlacer<CupSizeHandler, CapybaraItem> {
public:
    // From the kit: capybaras, targetPoints, snapDistance, snapDuration, snapEase, returnDuration,
    // returnEase, levelCompleteDelay, onAllCapybarasPlaced, correctSoundSource/Name.
    /// Orders added while a capybara is dragged and resolved.
    int dragSortingOrderBoost = 50;
    Velmora::Core::AudioSources clickSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string clickSoundName = "Click";
    /// Targets of the capybaras placed so far; decides only the pulse.
    std::set<const engine::Transform*> lockedTargets;

    /// The nearest target within snapDistance (3D, the later one on a tie, placed ones included).
    engine::Transform* FindNearestTarget(engine::Vector3 position) const;
    void TryFinishLevel();

    void OnPicked(CapybaraItem& item);
    void ResolveDrop(CapybaraItem& capybara);

    static void Describe(engine::Schema<CupSizeHandler>& s);

protected:
    void Start() override;
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::CupSize
