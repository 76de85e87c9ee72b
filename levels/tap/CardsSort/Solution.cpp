// The memory game played from memory: the solver turns cards it has not seen, remembers each
// face it was shown, and turns a pair as soon as it knows where both cards lie. It reads only
// what a player sees (a card's picture, whether it still moves) and waits for a turned pair to
// settle before the next attempt. The completion comes 1.5 s after the last pair lands.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/CardsSort/CardInfo.h"
#include "levels/tap/CardsSort/CardSortManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
using Velmora::Trickset::CardsSort::CardInfo;

bool Tappable(const CardInfo* card) {
    const auto* box = card->GetComponent<engine::BoxCollider2D>();
    return box && box->enabled() && !engine::tweens::IsTweening(card->transform());
}

const engine::Sprite* Shown(const CardInfo* card) {
    return card->spriteRenderer ? card->spriteRenderer->sprite.get() : nullptr;
}
}  // namespace

bool CardsSort(harness::Harness& h) {
    using Velmora::Trickset::CardsSort::CardSortManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CardSortManager>() : nullptr;
    if (!level || level->cards.empty()) {
        engine::LogError("cards solution: the level has no card manager or cards");
        return false;
    }
    std::vector<CardInfo*> open;  // face down, not yet on the deck
    for (const auto& ref : level->cards)
        if (CardInfo* c = ref.get()) open.push_back(c);
    // Every card dealt and lying still.
    if (!h.AdvanceUntil([&] {
            for (const CardInfo* c : open)
                if (!Tappable(c)) return false;
            return true;
        }, 5.0f))
        return false;
    const engine::Sprite* back = Shown(open.front());
    std::map<CardInfo*, const engine::Sprite*> seen;
    harness::CompletionWatch watch(h);

    // A player lets a flip end before the next tap: a swelling card hides its neighbours' edges.
    auto still = [&] {
        for (const auto& ref : level->cards)
            if (ref && engine::tweens::IsTweening(ref->transform())) return false;
        return true;
    };
    // Turns one card and returns the face it showed.
    auto turn = [&](CardInfo* card) -> const engine::Sprite* {
        if (!h.tapWhen(card->gameObject(), [&] { return Tappable(card) && still(); }, 3.0f)) return nullptr;
        if (!h.AdvanceUntil([&] { return Shown(card) != back; }, 1.0f)) return nullptr;
        return seen[card] = Shown(card);
    };
    auto knownPartner = [&](CardInfo* card, const engine::Sprite* face) -> CardInfo* {
        for (const auto& [other, f] : seen)
            if (other != card && f == face) return other;
        return nullptr;
    };
    auto forget = [&](CardInfo* card) {
        seen.erase(card);
        std::erase(open, card);
    };

    while (!open.empty()) {
        CardInfo* first = nullptr;
        CardInfo* second = nullptr;
        for (const auto& [card, face] : seen)
            if (CardInfo* partner = knownPartner(card, face)) {
                first = card;
                second = partner;
                break;
            }
        if (first) {
            if (!turn(first) || !turn(second)) return false;
        } else {
            for (CardInfo* c : open)
                if (!seen.contains(c)) {
                    first = c;
                    break;
                }
            if (!first) break;
            const engine::Sprite* face = turn(first);
            if (!face) return false;
            second = knownPartner(first, face);
            if (!second)
                for (CardInfo* c : open)
                    if (c != first && !seen.contains(c)) {
                        second = c;
                        break;
                    }
            if (!second || !turn(second)) return false;
        }
        const bool pair = seen[first] == seen[second];
        const int onDeck = level->cardsCount;
        // A pair flies to the deck; a mismatch turns back and takes taps again.
        if (!h.AdvanceUntil([&] { return pair ? level->cardsCount >= onDeck + 2 : Tappable(first) && Tappable(second); },
                            3.0f))
            return false;
        if (pair) {
            forget(first);
            forget(second);
        }
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
