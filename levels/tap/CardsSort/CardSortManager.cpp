/*
 * Runs the card game from deal to completion. Start records where the cards lie, stacks them on
 * the deck point and calls Deal, which shuffles and sends them out. Update then puts each tapped
 * card into the first or second slot, and a filled second slot hands both to CheckAttempt. After a
 * short look a pair goes to ReturnToDeck, which counts cards and ends the level, while a mismatch
 * turns back. A card's collider decides whether it can be tapped, so every step switches it with
 * care.
 */
#include "levels/tap/CardsSort/CardSortManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/CardsSort/CardInfo.h"

namespace Velmora::Trickset::CardsSort {

namespace {
using engine::Vector3;
constexpr float kDealPause = 0.25f;      // seconds after the shuffle
constexpr float kDealSeconds = 0.3f;     // one card's flight to its place
constexpr float kDealGap = 0.05f;        // seconds between two cards
constexpr float kLookSeconds = 0.5f;     // unscaled: both cards shown before the verdict
constexpr float kReopenSeconds = 0.3f;   // unscaled: a mismatch takes taps again
constexpr float kHomeSeconds = 0.5f;     // a pair's flight to the deck
constexpr float kCompleteDelay = 1.5f;   // seconds

void SetCollider(CardInfo& card, bool on) {
    if (auto* box = card.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void Sfx(const char* name) { Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name); }
}  // namespace

void CardSortManager::Describe(engine::Schema<CardSortManager>& s) {
    using M = CardSortManager;
    s.Base<engine::Behaviour>();
    s.Field("cards", &M::cards);
    s.Field("firstCard", &M::firstCard);
    s.Field("secondCard", &M::secondCard);
    s.Field("cardPositions", &M::cardPositions);
    s.Field("cardsPoint", &M::cardsPoint);
    s.Field("cardsLayer", &M::cardsLayer);
    s.Field("cardsCount", &M::cardsCount);
}

void CardSortManager::getCards() {
    cards.clear();
    for (CardInfo* card : GetComponentsInChildren<CardInfo>(true)) cards.emplace_back(card);
}

// The positions must be recorded before the cards are stacked, since they are the only note of the
// layout. Colliders stay off until each card has landed.
void CardSortManager::Start() {
    if (!cardsPoint) {
        engine::LogError("{}: CardSortManager has no cardsPoint; no card is dealt", gameObject()->name);
        return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        CardInfo* card = cards[i].get();
        if (!card) {
            engine::LogError("{}: CardSortManager.cards[{}] names no card", gameObject()->name, i);
            continue;
        }
        cardPositions.push_back(card->transform()->localPosition());
        card->transform()->SetLocalPosition(cardsPoint->localPosition());
        SetCollider(*card, false);
    }
    Deal();
}

void CardSortManager::Deal() {
    // Start records no position for an empty entry in cards, so the two lists can differ in
    // length. Deal pairs them by index and therefore refuses to go on.
    if (cards.size() != cardPositions.size()) {
        engine::LogError("Mismatch between cards and card positions. Make sure both are synchronized.");
        return;
    }
    // A Fisher-Yates shuffle: with 4 cards, k runs 3, 2, 1 and each swaps with an index from 0 to
    // k. Only the cards move, not the positions, and that is what varies the layout.
    for (size_t k = cards.size(); k-- > 1;)
        std::swap(cards[k], cards[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k) + 1))]);
    engine::SequenceHandle deal = engine::tweens::Sequence();
    deal.AppendInterval(kDealPause);
    // Deals from the last index down. A card leaves every 0.05 s but flies for 0.3 s, so flights
    // overlap: with 12 cards the last one leaves at 0.8 s and lands at 1.1 s.
    for (size_t i = cards.size(); i-- > 0;) {
        engine::Ref<CardInfo> card = cards[i];
        const Vector3 place = cardPositions[i];
        deal.AppendCallback([this, card, place] {
            if (CardInfo* c = card.get()) DealCard(*c, place);
        });
        deal.AppendInterval(kDealGap);
    }
    deal.SetLink(gameObject());
}

void CardSortManager::DealCard(CardInfo& card, Vector3 place) {
    Sfx("cardFlip1");
    engine::Transform* t = card.transform();
    engine::tweens::LocalRotate(t, Vector3(0.0f), kDealSeconds).SetLink(card.gameObject());
    CardInfo* dealt = &card;
    // The collider comes on at landing, so a card in flight cannot be picked.
    engine::tweens::LocalMove(t, place, kDealSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([dealt] { SetCollider(*dealt, true); })
        .SetLink(card.gameObject());
}

void CardSortManager::Update() {
    if (Common::InputHeldOrOverUI() || !engine::Input::PrimaryPointer().down) return;
    const engine::Camera* camera = Common::StepCamera();
    engine::Collider2D* hit =
        Common::CameraPick(camera, engine::Input::PrimaryPointer().position, cardsLayer);
    if (!hit || (firstCard && secondCard)) return;
    CardInfo* card = hit->GetComponentInParent<CardInfo>();
    if (!card) return;
    (firstCard ? secondCard : firstCard) = engine::Ref<CardInfo>(card);
    // With its collider off, the same card cannot be picked again as its own partner.
    SetCollider(*card, false);
    card->animateCard();
    if (secondCard) CheckAttempt();
}

// Empties both slots at once, so a new attempt can start while this one waits for its verdict. The
// two cards therefore travel in the lambda, not in the members.
void CardSortManager::CheckAttempt() {
    engine::Ref<CardInfo> first = std::exchange(firstCard, nullptr);
    engine::Ref<CardInfo> second = std::exchange(secondCard, nullptr);
    // At normal time scale the 0.5 s wait outlasts the 0.2 s flip. animateCard takes the current
    // scale as its base, so turning back during a flip would start from a swollen card.
    engine::tweens::DelayedCall(kLookSeconds, [this, first, second] {
        CardInfo* a = first.get();
        CardInfo* b = second.get();
        if (!a || !b) return;
        if (a->cardID == b->cardID) {
            ReturnToDeck(*a);
            ReturnToDeck(*b);
            return;
        }
        a->animateCard();
        b->animateCard();
        Sfx("wrongCard");
        // Waits 0.3 s, past the 0.2 s turn back, before both cards take taps again.
        engine::tweens::DelayedCall(kReopenSeconds, [first, second] {
            if (CardInfo* c = first.get()) SetCollider(*c, true);
            if (CardInfo* c = second.get()) SetCollider(*c, true);
        }, true).SetLink(gameObject());
    }, true).SetLink(gameObject());
}

void CardSortManager::ReturnToDeck(CardInfo& card) {
    ++cardsCount;
    // Uses the count just raised, so each returned card draws above the earlier ones: the first
    // pair gets 1 and 2.
    if (card.spriteRenderer) card.spriteRenderer->sortingOrder = cardsCount;
    Sfx("cardFlip2");
    engine::Transform* t = card.transform();
    engine::tweens::LocalMove(t, cardsPoint ? cardsPoint->localPosition() : t->localPosition(), kHomeSeconds)
        .SetLink(card.gameObject());
    engine::tweens::LocalRotate(t, Vector3(0.0f), kHomeSeconds).SetLink(card.gameObject());
    SetCollider(card, false);
    // True only for the last card, so completion is scheduled once; it needs every card to find a
    // partner. The 1.5 s run from the start of the 0.5 s flight, leaving about 1 s after landing.
    if (cardsCount != static_cast<int>(cards.size())) return;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::CardsSort
