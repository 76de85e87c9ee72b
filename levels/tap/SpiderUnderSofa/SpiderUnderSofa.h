#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Canvas;
class Collider2D;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SpiderUnderSofa {

TRICKSET_ENUM(SpiderType, Baby = 0, Mama = 1, Dad = 2)

/// One kind of spider, a data asset: its kind and its looks (0 live, 1 squashed).
struct SpiderScriptableObject {
    SpiderType spiderType = SpiderType::Baby;
    std::vector<engine::AssetRef<engine::Sprite>> spiderSprites;

    static void Describe(engine::Schema<SpiderScriptableObject>& s);
};

class SpiderUnderSofaManager;

/// A spider copied from the template: a press on it squashes it, and it fades away.
class Spider : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// Set when the copy is made.
    engine::Ref<SpiderUnderSofaManager> spiderUnderSofaManager;
    SpiderType spiderType = SpiderType::Baby;
    std::vector<engine::AssetRef<engine::Sprite>> spiderSprites;
    engine::Ref<engine::SpriteRenderer> spiderRenderer;
    engine::Ref<engine::SpriteRenderer> spiderShadowRenderer;
    int currentSpriteIndex = 0;
    /// The circle the manager added; the squash removes it.
    engine::Ref<engine::Collider2D> spiderCollider;

    /// Shows the next look; the squashed look takes the collider and fades the spider away.
    void ChangeSprite();
    void OnMouseDown() override;

    static void Describe(engine::Schema<Spider>& s);

protected:
    void Start() override;
};

/// Spiders under a sofa, one per spawn point; every tap swings the swatter there, and the level
/// completes when the last squashed spider has faded.
class SpiderUnderSofaManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    /// Entry 0 for the first spawn point, 1 for the second, 2 for every further one.
    std::vector<engine::AssetRef<SpiderScriptableObject>> spiderData;
    /// The template (an inactive object of the level).
    engine::Ref<Spider> spiderPrefab;
    std::vector<engine::Ref<engine::Transform>> spiderSpawnPoints;
    /// The live spiders.
    std::vector<engine::Ref<Spider>> spawnedSpiderList;
    /// The swatter, inactive at start.
    engine::Ref<engine::Animator> killingToolAnimator;

    /// A spider has left the list: completes the level when none is left.
    void OnRemovingAllSpider();
    /// Forgets a faded spider.
    void Remove(Spider* spider);

    static void Describe(engine::Schema<SpiderUnderSofaManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnSpiders();
    bool completed_ = false;
};

/// The swatter; its swat's end hides it again.
class SpiderKillingTool : public engine::Behaviour {
public:
    /// Hides the swatter (bound to the end of its swat).
    void SetSpiderKillingToolStatus();

    static void Describe(engine::Schema<SpiderKillingTool>& s);
};

}  // namespace Velmora::Trickset::SpiderUnderSofa
