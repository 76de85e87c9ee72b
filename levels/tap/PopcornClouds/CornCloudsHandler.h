#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"
#include "levels/tap/templates/clickitem/ClickItemController.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PopcornClouds {

/// Which way a cloud's bob goes first.
TRICKSET_ENUM(FloatDirection, UpFirst = 0, DownFirst = 1)

/// Clouds bob up and down in the sky; a tapped cloud fades out and the popcorn behind it pops
/// into view. The level completes 0.5 s after the last cloud is tapped.
class CornCloudsHandler : public ClickItemController {
public:
    using FloatDirection = PopcornClouds::FloatDirection;

    /// One cloud and what it hides.
    struct ClickItem {
        static constexpr float TargetPopScale = 1.15f;
        /// Seconds.
        static constexpr float TargetPopUpDuration = 0.12f;
        static constexpr float TargetPopDownDuration = 0.14f;

        engine::Ref<engine::Collider2D> col;
        /// The cloud.
        engine::Ref<engine::SpriteRenderer> sourceSr;
        /// What the cloud hides.
        engine::Ref<engine::SpriteRenderer> targetSr;
        FloatDirection floatDirection = FloatDirection::UpFirst;
        bool isClicked = false;
        engine::TweenHandle floatTween;
        /// The cloud's resting local height.
        float sourceLocalY = 0.0f;
        /// The hidden thing's resting local scale.
        engine::Vector3 targetLocalScale{1.0f};

        bool IsClicked() const { return isClicked; }
        bool Matches(const engine::Collider2D* collider) const;

        static void Describe(engine::Schema<ClickItem>& s);
    };

    std::vector<ClickItem> items;
    /// Seconds.
    float fadeTime = 0.2f;
    /// World units.
    float floatHeight = 0.18f;
    /// Seconds.
    float floatDuration = 2.6f;
    std::string soundName = "switch";

    int ItemCount() const override { return static_cast<int>(items.size()); }
    engine::Collider2D* ItemCollider(int index) const override;
    bool TryClickItem(int index) override;
    bool ItemDone(int index) const override { return items[static_cast<size_t>(index)].isClicked; }
    bool ItemTaken(int index) const override { return ItemDone(index); }

    static void Describe(engine::Schema<CornCloudsHandler>& s);

protected:
    void Start() override;
    void OnItemTaken(int index) override;

private:
    void StartBob(ClickItem& item);
    void Pop(ClickItem& item);
};

}  // namespace Velmora::Trickset::PopcornClouds
