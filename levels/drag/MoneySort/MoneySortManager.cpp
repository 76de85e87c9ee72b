/*
 * Sorts money into compartments that match in both value and kind. A matching contact stores the
 * compartment in the piece and raises the manager's shared isPlacable flag; DropTarget asks for
 * both before it accepts a drop. MoveMoneyInPlace then attaches the piece, gives it a place and
 * counts it, and Sorted completes the level at the last one. A compartment's sortingOrder does
 * double duty, as the draw order of the next piece and as the index of the next coin's stack
 * place.
 */
#include "levels/drag/MoneySort/MoneySortManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::MoneySort {

using engine::GameObject;
using engine::Vector3;
using Velmora::Core::AudioSources;

namespace {
// Serves the log messages only; a value outside the enum gives an empty string.
const char* NameOf(moneyType value) {
    switch (value) {
        case moneyType::one: return "one";
        case moneyType::five: return "five";
        case moneyType::ten: return "ten";
        case moneyType::twentyFive: return "twentyFive";
        case moneyType::fifty: return "fifty";
        case moneyType::hundred: return "hundred";
    }
    return "";
}
}  // namespace

// ---- compartment ----

void moneyCollision::Describe(engine::Schema<moneyCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("MoneyType", &moneyCollision::MoneyType);
    s.Field("MoneyCoin", &moneyCollision::MoneyCoin);
    s.Field("sortingOrder", &moneyCollision::sortingOrder);
    s.Field("transforms", &moneyCollision::transforms);
}

// ---- piece ----

void moneyInfo::OnEnable() {
    // A manager that is already set, by scene data or an earlier enable, is kept.
    if (moneySortManager) return;
    MoneySortManager* found = transform()->root()->gameObject()->GetComponent<MoneySortManager>();
    // The level object may sit under the gameplay scene's holder: then its own root is the level.
    if (!found) found = dynamic_cast<MoneySortManager*>(manager());
    moneySortManager = engine::Ref<MoneySortManager>(found);
}

// Value alone is not enough: a coin worth five is refused by a compartment for five of another
// kind.
bool moneyInfo::Accepts(const engine::Collider2D& other) const {
    const auto* c = other.GetComponent<moneyCollision>();
    return c && c->MoneyType == MoneyType && c->MoneyCoin == MoneyCoin;
}

void moneyInfo::Accepted(engine::Collider2D& other) {
    engine::LogInfo("First{}", NameOf(MoneyType));
    if (MoneySortManager* m = moneySortManager.get()) m->isPlacable = true;
    // A later matching contact replaces the earlier one, so the piece goes to the compartment it
    // entered last.
    otherCollision = engine::Ref<moneyCollision>(other.GetComponent<moneyCollision>());
}

// Returns the first compartment that passes the same test as Accepts, or null if there is no level
// or no match.
GameObject* moneyInfo::Home() const {
    const TriggerSortManager* level = manager();
    if (!level) return nullptr;
    for (moneyCollision* c : level->gameObject()->GetComponentsInChildren<moneyCollision>())
        if (c->MoneyType == MoneyType && c->MoneyCoin == MoneyCoin) return c->gameObject();
    return nullptr;
}

void moneyInfo::MoveMoneyInPlace() {
    moneyCollision* c = otherCollision.get();
    MoneySortManager* m = moneySortManager.get();
    // Tested before anything changes, so a piece lacking either one stays as it was and is not
    // counted.
    if (!c || !m) return;
    if (auto* collider = GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    // The flag belongs to all pieces, so it is lowered here and the next drop needs a new matching
    // contact.
    m->isPlacable = false;
    // Keeps the world position, so the piece does not jump. This must come before the tweens,
    // whose targets are local to the compartment.
    transform()->SetParent(c->transform(), true);
    engine::Haptics::Play(engine::HapticType::Medium);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = "Default";
        // Uses the count before it goes up, so each piece is drawn above those already in the
        // compartment.
        renderer->sortingOrder = c->sortingOrder;
    }
    // Zero is the compartment's own origin. Pieces that are not coins go there, as do coins whose
    // compartment lists no stack places; that second case is not logged.
    Vector3 target(0.0f);
    if (MoneyCoin == MoneySort::MoneyCoin::coin) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "MoneySort_coinMove");
        // With sortingOrder 2 and five places, the coin takes transforms[2] and the next one
        // transforms[3]. The place's local position is used as it is, so places must share the
        // compartment's frame, for example as its direct children.
        const int place = c->sortingOrder;
        if (place >= 0 && place < static_cast<int>(c->transforms.size()) && c->transforms[place])
            target = c->transforms[place]->localPosition();
        else if (!c->transforms.empty())
            engine::LogError("{}: moneyCollision.transforms has no stack place {}; the coin goes to the centre",
                             c->gameObject()->name, place);
    } else {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "MoneySort_moneyMove");
    }
    ++c->sortingOrder;
    // Has to go up before Sorted is called, since that compares it with the goal.
    ++m->moneyAmount;
    engine::tweens::LocalMove(transform(), target, 0.5f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    engine::tweens::LocalRotate(transform(), Vector3(0.0f), 0.5f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    // Called as the tweens start, not when they end, so the last piece is still gliding when the
    // register sounds.
    m->Sorted(*this);
}

void moneyInfo::Describe(engine::Schema<moneyInfo>& s) {
    using I = moneyInfo;
    Fields<I>()
        .Field("MoneyType", &I::MoneyType)
        .Field("MoneyCoin", &I::MoneyCoin)
        .Field("moneySortManager", &I::moneySortManager)
        .Field("otherCollision", &I::otherCollision)
        .Declare(s, "MoneyType MoneyCoin moneySortManager otherCollision");
}

// ---- manager ----

MoneySortManager::MoneySortManager()
    : TriggerSortManager({.pickLayer = TriggerPickLayer::TopSharpen,
                          .miss = TriggerMiss::GlideBack,
                          .localPositions = true,
                          .fixedGoal = kPieces}) {}

void MoneySortManager::Start() {
    // The check below only logs; play goes on whatever it finds.
    TriggerSortManager::Start();
    // Every coin a compartment kind can receive needs a stack place: count the coins of each
    // value against the places their compartments have left.
    std::map<moneyType, std::pair<int, int>> coins;  // value -> (coins, places)
    // Indexing the map creates a missing entry as zero and zero, so coins without any compartment
    // show up as having no places.
    for (const moneyInfo* piece : gameObject()->GetComponentsInChildren<moneyInfo>(true))
        if (piece->MoneyCoin == MoneySort::MoneyCoin::coin) ++coins[piece->MoneyType].first;
    for (const moneyCollision* c : gameObject()->GetComponentsInChildren<moneyCollision>(true)) {
        if (c->MoneyCoin != MoneySort::MoneyCoin::coin) continue;
        // Three places with sortingOrder 1 leave two, so three such coins are reported. The order
        // is clamped before the cast because a negative value would turn into a huge index and
        // skip the loop.
        for (size_t i = static_cast<size_t>(std::max(c->sortingOrder, 0)); i < c->transforms.size(); ++i)
            if (c->transforms[i]) ++coins[c->MoneyType].second;
    }
    for (const auto& [value, count] : coins)
        if (count.first > count.second)
            engine::LogError("{}: moneyCollision.transforms: {} {} coins but {} stack places from sortingOrder on",
                             gameObject()->name, count.first, NameOf(value), count.second);
}

GameObject* MoneySortManager::DropTarget(TriggerSortItem* item) {
    if (!isPlacable) return nullptr;
    // The flag is shared: it may have been raised by another piece's contact while this one has
    // entered no matching compartment. Such a drop is a miss.
    const auto* piece = dynamic_cast<moneyInfo*>(item);
    if (!piece || !piece->otherCollision) return nullptr;
    return piece->otherCollision->gameObject();
}

// The slot argument is ignored because the piece already holds its compartment, the one DropTarget
// returned.
void MoneySortManager::StartPlacementTweens(TriggerSortItem* item, GameObject*) {
    if (auto* piece = dynamic_cast<moneyInfo*>(item)) piece->MoveMoneyInPlace();
}

void MoneySortManager::Sorted(moneyInfo& piece) {
    // The comparison is against the fixed kPieces, not against the number of pieces found in the
    // scene.
    if (moneyAmount < kPieces) return;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "MoneySort_cashRegister");
    CompleteLevel(&piece);
}

void MoneySortManager::Describe(engine::Schema<MoneySortManager>& s) {
    using M = MoneySortManager;
    Fields<M>()
        .Field("moneyAmount", &M::moneyAmount)
        .Declare(s, "selectedItem lastPosition isDragging isPlacable moneyAmount componentsLayer");
}

}  // namespace Velmora::Trickset::MoneySort
