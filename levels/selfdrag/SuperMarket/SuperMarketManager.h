#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"
#include "levels/selfdrag/templates/selfdrag/WalkInQueue.h"

namespace Velmora::Trickset::SuperMarket {

/// Clip names of the level.
TRICKSET_ENUM(SFX, SuperMarket_supermarketclick, SuperMarket_supermarketitemplaced, SuperMarket_supermarketwrong)

TRICKSET_ENUM(ItemType, Hat = 0, Necklace, Shirt, Socks, Sandels)

/// One shopper: the wish, the shopper's picture and the picture in the thought bubble.
struct CharacterRecord {
    ItemType itemType = ItemType::Hat;
    engine::AssetRef<engine::Sprite> characterSprite;
    engine::AssetRef<engine::Sprite> characterItem;

    static void Describe(engine::Schema<CharacterRecord>& s);
};

class SuperMarketManager;

/// The shopper on stage and what it wants.
class SuperMarketCharacter : public engine::Behaviour {
public:
    ItemType itemToBuy = ItemType::Hat;
    engine::Ref<engine::SpriteRenderer> characterRenderer;
    /// The thought bubble, hidden until the shopper has walked in.
    engine::Ref<engine::SpriteRenderer> thoughtRenderer;
    /// The wish inside the bubble.
    engine::Ref<engine::SpriteRenderer> itemRenderer;

    static void Describe(engine::Schema<SuperMarketCharacter>& s);
};

/// A good on the shelf: the wished type dropped anywhere hops into the basket; any other
/// shakes (0.5 s) and goes back to its shelf (0.5 s).
class Item : public SelfDragItem {
public:
    Item()
        : SelfDragItem({.pressOrder = 1, .orderRelative = true, .pickClip = "SuperMarket_supermarketclick",
                        .pickScale = 1.1f, .camera = SelfDragCamera::MainEachConversion}) {
        clickable = false;
    }

    engine::Ref<SuperMarketManager> superMarketManager;
    ItemType itemType = ItemType::Hat;
    /// The basket.
    engine::Ref<engine::GameObject> backet;

    /// True from the buy until it has landed in the basket.
    bool Bought() const { return bought_; }
    static void Describe(engine::Schema<Item>& s);

protected:
    void Released() override;

private:
    void Buy();
    void Reject();
    bool bought_ = false;
};

/// Shoppers come in one at a time, each wishing for one good; the level completes as soon as
/// the last one has walked out.
class SuperMarketManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<SuperMarketCharacter> characterTemplate;
    std::vector<CharacterRecord> charactersData;
    engine::Ref<Item> itemTemplate;
    /// One good per picture, its type named by the picture's name up to its first ".".
    std::vector<engine::AssetRef<engine::Sprite>> itemSprites;
    std::vector<engine::Ref<engine::Transform>> itemSpawnPoints;
    engine::Ref<engine::GameObject> backet;
    int _characterIndex = 0;
    engine::Ref<SuperMarketCharacter> currentSpawnedCharacter;
    std::vector<engine::Ref<Item>> spawnedItemList;

    /// Every good clickable or not.
    void SetGoodsClickable(bool clickable);
    /// The bought good has landed: the bubble closes and the shopper walks out.
    void ItemBought(Item* good);

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override { return finished_; }
    float CompletionSeconds() const override { return 0.0f; }

    static void Describe(engine::Schema<SuperMarketManager>& s);

protected:
    void Start() override;

private:
    void SpawnItems();
    void CheckWishes() const;
    void BringIn();
    void NextOrFinish();
    WalkInQueue queue_{{.inX = 2.0f, .inSeconds = 0.8f, .inEase = engine::Ease::Linear, .outX = -10.0f,
                        .outSeconds = 0.8f, .outEase = engine::Ease::Linear, .bobHeight = 0.4f, .bobRate = 10.0f}};
    bool finished_ = false;
};

}  // namespace Velmora::Trickset::SuperMarket
