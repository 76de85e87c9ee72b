/*
 * Runs a shop level in which shoppers walk in one at a time, each wishing for one type of good. At
 * the start the records and shelf points are shuffled, the goods are copied onto the points, and
 * the first shopper is brought in. The goods become clickable when a shopper has arrived and are
 * locked again by a purchase. A right drop carries the good into the basket, sends the shopper out
 * and leads to the next record or to completion; a wrong one shakes the good and returns it. The
 * manager's currentSpawnedCharacter links the two sides, as a drop is judged against that
 * shopper's wish.
 */
#include "levels/selfdrag/SuperMarket/SuperMarketManager.h"

#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumParse.h"
#include "engine/data/Schema.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/Shuffler.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::SuperMarket {

using SelfDrag::Channel;

namespace {
constexpr float kBuyRadius = 50.0f;  // world units: wider than the view, so only the type decides
// Sizes the counters in CheckWishes(), which are indexed by the ItemType value itself, so it must
// stay above the highest value of that enum.
constexpr size_t kTypes = 5;
}  // namespace

// itemType decides what is accepted, while characterItem is merely the picture shown in the
// thought. They are separate entries in the scene data and have to be kept in step there.
void CharacterRecord::Describe(engine::Schema<CharacterRecord>& s) {
    s.Field("itemType", &CharacterRecord::itemType);
    s.Field("characterSprite", &CharacterRecord::characterSprite);
    s.Field("characterItem", &CharacterRecord::characterItem);
}

void SuperMarketCharacter::Describe(engine::Schema<SuperMarketCharacter>& s) {
    s.Field("itemToBuy", &SuperMarketCharacter::itemToBuy);
    s.Field("characterRenderer", &SuperMarketCharacter::characterRenderer);
    s.Field("thoughtRenderer", &SuperMarketCharacter::thoughtRenderer);
    s.Field("itemRenderer", &SuperMarketCharacter::itemRenderer);
}

// ---- good ----

void Item::Released() {
    engine::GameObject* basket = backet.get();
    SuperMarketManager* manager = superMarketManager.get();
    // Without a basket the distance becomes the radius itself, which the strict d < kBuyRadius
    // below turns down.
    const float d = basket ? glm::distance(transform()->position(), basket->transform()->position()) : kBuyRadius;
    engine::LogInfo("distance to bucket{}", d);
    SuperMarketCharacter* shopper = manager ? manager->currentSpawnedCharacter.get() : nullptr;
    if (basket && shopper && d < kBuyRadius && itemType == shopper->itemToBuy) Buy();
    else Reject();
}

void Item::Buy() {
    bought_ = true;
    // Locks the whole shelf, not just this good, until the next shopper has walked in. This keeps
    // a second good from being bought for the same shopper.
    if (superMarketManager) superMarketManager->SetGoodsClickable(false);
    SetOrder(0);
    SelfDrag::PlayClip(Channel::gameplaySounds2, "SuperMarket_supermarketitemplaced");
    // No null test is needed here because Released() calls Buy() only with a basket. The position
    // is copied once and used for both moves: with the basket at (0, -3, 0) the good jumps to (0,
    // -1, 0) and then sinks to (0, -3, -1).
    const engine::Vector3 b = backet->transform()->position();
    // The callbacks look the good up again through this Ref instead of keeping a raw pointer,
    // since it may be gone by the time a tween ends.
    engine::Ref<Item> self(this);
    Own(engine::tweens::Jump(transform(), {b.x, b.y + 2.0f, b.z}, 0.8f, 1, 0.3f))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, b] {
            Item* good = self.get();
            if (!good) return;
            good->Own(engine::tweens::Move(good->transform(), {b.x, b.y, b.z - 1.0f}, 0.2f))
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self] {
                    Item* landed = self.get();
                    if (!landed) return;
                    // Being inactive is what keeps a bought good out of NextMove(): it stays in
                    // spawnedItemList, and SetGoodsClickable(true) makes it clickable again along
                    // with the rest.
                    landed->gameObject()->SetActive(false);
                    if (SuperMarketManager* m = landed->superMarketManager.get()) m->ItemBought(landed);
                });
        });
}

void Item::Reject() {
    SelfDrag::PlayClip(Channel::gameplaySounds2, "SuperMarket_supermarketwrong");
    engine::Ref<Item> self(this);
    // Held as the move home, so a press during the shake or the return takes the good where it is.
    returnTween_ = Own(engine::tweens::ShakePosition(transform(), 0.5f, engine::Vector3(0.25f, 0.25f, 0.0f), 10, 90.0f,
                                                     false, true))
                       .OnComplete([self] {
                           Item* good = self.get();
                           if (!good) return;
                           // Takes the place of the finished shake in returnTween_, so the member
                           // refers to whichever step is running. The sorting order is put back
                           // only at the end of this move, so the good keeps its raised order on
                           // the way.
                           good->returnTween_ =
                               good->Own(engine::tweens::Move(good->transform(), good->startPosition, 0.5f))
                                   .SetEase(engine::Ease::OutQuad)
                                   .OnComplete([self] {
                                       if (Item* g = self.get()) g->SetOrder(g->startSortingOrder);
                                   });
                           // Runs beside the move and ends halfway through it, 0.25 s against 0.5
                           // s.
                           good->Own(engine::tweens::Scale(good->transform(), good->startScale, 0.25f));
                       });
}

void Item::Describe(engine::Schema<Item>& s) {
    Fields<Item>()
        .Field("superMarketManager", &Item::superMarketManager)
        .Field("itemType", &Item::itemType)
        .Field("backet", &Item::backet)
        .Declare(s, "superMarketManager itemType itemRenderer backet _originalScale _offset _isPressed _startingPosition "
                    "_currentSortingOrder isClickable");
}

// ---- manager ----

void SuperMarketManager::Start() {
    // The order of these calls matters. SpawnItems() pairs sprites with points by index and
    // BringIn() takes records by index, so both shuffles come first; CheckWishes() counts the
    // spawned goods and therefore follows SpawnItems().
    Shuffler::ShuffleArray(charactersData);
    Shuffler::ShuffleArray(itemSpawnPoints);
    SpawnItems();
    CheckWishes();
    BringIn();
}

void SuperMarketManager::SpawnItems() {
    if (!itemTemplate) {
        engine::LogError("{}: SuperMarketManager.itemTemplate is missing", gameObject()->name);
        return;
    }
    if (itemSpawnPoints.size() < itemSprites.size())
        engine::LogError("{}: SuperMarketManager.itemSpawnPoints has {} points for {} item sprites; the extra goods "
                         "are left out", gameObject()->name, itemSpawnPoints.size(), itemSprites.size());
    // Stops at the shorter list. With 12 sprites and 10 points the last two sprites are left out
    // on each run, as only the points are shuffled.
    for (size_t i = 0; i < itemSprites.size() && i < itemSpawnPoints.size(); ++i) {
        engine::Transform* at = itemSpawnPoints[i].get();
        const engine::Sprite* picture = itemSprites[i].get();
        // Takes the part before the first dot, so a sprite named "Hat.001" gives "Hat"; a name
        // without a dot is used whole. The result has to match an ItemType name.
        const std::string name = picture ? picture->name.substr(0, picture->name.find('.')) : std::string();
        // Just a starting value for the parse: if that fails the good is skipped, so an unknown
        // name does not become a hat.
        ItemType type = ItemType::Hat;
        if (!at || !picture || !engine::TryParseEnum(name, type)) {
            engine::LogError("{}: SuperMarketManager.itemSprites[{}] ('{}') names no ItemType, or its spawn point is "
                             "missing; the good is left out", gameObject()->name, i, picture ? picture->name : "");
            continue;
        }
        engine::GameObject* copy =
            engine::Instantiate(itemTemplate->gameObject(), at->position(), engine::Quaternion(1, 0, 0, 0), transform());
        auto* good = copy ? copy->GetComponent<Item>() : nullptr;
        if (!good) continue;
        if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) r->sprite = itemSprites[i];
        // Manager, basket and type are filled in before SetActive(true), so the good is fully set
        // up by the time it is activated.
        good->superMarketManager = this;
        good->backet = backet;
        good->itemType = type;
        copy->AddComponent<engine::PolygonCollider2D>();
        copy->SetActive(true);
        spawnedItemList.emplace_back(good);
    }
}

// Logs problems without stopping the level. A bought good is used up, so two shoppers wishing for
// a hat need two hats on the shelves; with one, the second could not be served.
void SuperMarketManager::CheckWishes() const {
    if (charactersData.empty()) engine::LogError("{}: SuperMarketManager.charactersData is empty", gameObject()->name);
    std::array<int, kTypes> goods{}, wishes{};
    for (const auto& good : spawnedItemList)
        if (good) ++goods[static_cast<size_t>(good->itemType)];
    for (const CharacterRecord& record : charactersData) ++wishes[static_cast<size_t>(record.itemType)];
    for (size_t t = 0; t < kTypes; ++t)
        if (wishes[t] > goods[t])
            engine::LogError("{}: SuperMarketManager.charactersData wishes for {} {} but the shelves hold {}",
                             gameObject()->name, wishes[t], engine::EnumName(static_cast<ItemType>(t)), goods[t]);
}

void SuperMarketManager::BringIn() {
    // An index outside the records returns silently, whereas a null template is logged. Either way
    // no shopper appears and currentSpawnedCharacter is left as it was.
    if (_characterIndex < 0 || _characterIndex >= static_cast<int>(charactersData.size()) || !characterTemplate) {
        if (!characterTemplate) engine::LogError("{}: SuperMarketManager.characterTemplate is missing", gameObject()->name);
        return;
    }
    const CharacterRecord& record = charactersData[static_cast<size_t>(_characterIndex)];
    engine::GameObject* spawned = queue_.Spawn(this, characterTemplate->gameObject());
    auto* shopper = spawned ? spawned->GetComponent<SuperMarketCharacter>() : nullptr;
    if (!shopper) return;
    // Set before the walk-in ends, so NextMove() can already see the shopper; the goods locked by
    // the last purchase hold it back until the callback below unlocks them.
    currentSpawnedCharacter = shopper;
    shopper->itemToBuy = record.itemType;
    if (shopper->characterRenderer) shopper->characterRenderer->sprite = record.characterSprite;
    if (shopper->itemRenderer) shopper->itemRenderer->sprite = record.characterItem;
    engine::Ref<SuperMarketManager> self(this);
    engine::Ref<SuperMarketCharacter> who(shopper);
    queue_.WalkIn(this, shopper->transform(), [self, who] {
        SuperMarketManager* m = self.get();
        if (!m) return;
        if (SuperMarketCharacter* s = who.get())
            if (s->thoughtRenderer) s->thoughtRenderer->gameObject()->SetActive(true);
        m->SetGoodsClickable(true);
    });
}

void SuperMarketManager::SetGoodsClickable(bool clickable) {
    for (const auto& good : spawnedItemList)
        if (good) good->clickable = clickable;
}

// The good is not needed, as the shopper to send off comes from currentSpawnedCharacter. The next
// one is brought in only after the walk-out has ended, so the two do not share the stage.
void SuperMarketManager::ItemBought(Item* /*good*/) {
    SuperMarketCharacter* shopper = currentSpawnedCharacter.get();
    if (!shopper) return;
    if (shopper->thoughtRenderer) shopper->thoughtRenderer->gameObject()->SetActive(false);
    engine::Ref<SuperMarketManager> self(this);
    queue_.WalkOut(this, shopper->transform(), [self] {
        if (SuperMarketManager* m = self.get()) m->NextOrFinish();
    });
}

void SuperMarketManager::NextOrFinish() {
    // The cast comes before the subtraction: for an empty list it gives -1 and the level finishes,
    // where an unsigned 0 - 1 would wrap to a huge number. With three records, indices 0 and 1
    // move on and index 2 finishes.
    if (_characterIndex < static_cast<int>(charactersData.size()) - 1) {
        ++_characterIndex;
        BringIn();
        return;
    }
    // Lets the two events below go out once, even if this is reached again.
    if (finished_) return;
    finished_ = true;
    engine::LogInfo("No more characters to spawn.");
    EventsManager::onDisableUI();
    EventsManager::onLevelComplete();
}

// Offers the first active, clickable good of the wished type; with several of that type any would
// be accepted. Returns nothing while the shelf is locked, between a purchase and the next arrival.
std::optional<SelfDragMove> SuperMarketManager::NextMove() {
    SuperMarketCharacter* shopper = currentSpawnedCharacter.get();
    if (!shopper || !backet) return std::nullopt;
    for (const auto& good : spawnedItemList)
        if (good && good->clickable && good->gameObject()->activeInHierarchy() && good->itemType == shopper->itemToBuy)
            return SelfDragMove::Drag(good->gameObject(), backet.get(), 0.4f);
    return std::nullopt;
}

void SuperMarketManager::Describe(engine::Schema<SuperMarketManager>& s) {
    s.Field("characterTemplate", &SuperMarketManager::characterTemplate);
    s.Field("charactersData", &SuperMarketManager::charactersData);
    s.Field("itemTemplate", &SuperMarketManager::itemTemplate);
    s.Field("itemSprites", &SuperMarketManager::itemSprites);
    s.Field("itemSpawnPoints", &SuperMarketManager::itemSpawnPoints);
    s.Field("backet", &SuperMarketManager::backet);
    // The name in the data has no leading underscore, unlike the member. A value set there decides
    // which of the shuffled records comes first, and those before it are not visited.
    s.Field("characterIndex", &SuperMarketManager::_characterIndex);
    s.Field("currentSpawnedCharacter", &SuperMarketManager::currentSpawnedCharacter);
    s.Field("spawnedItemList", &SuperMarketManager::spawnedItemList);
}

}  // namespace Velmora::Trickset::SuperMarket
