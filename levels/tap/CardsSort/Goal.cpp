// Sorted: every card lies face up on the deck.
#include "engine/core/Transform.h"
#include "levels/tap/CardsSort/CardInfo.h"
#include "levels/tap/CardsSort/CardSortManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CardsSort(harness::Harness& h) {
    using Velmora::Trickset::CardsSort::CardSortManager;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<CardSortManager>() : nullptr;
    // The loop below reads the manager and the deck point, so a missing one ends the check here.
    if (!Expect(level != nullptr && level->cardsPoint, "the level has its card manager and deck")) return false;
    int onDeck = 0;
    // An empty entry is not counted but still adds to cards.size(), so it fails the goal.
    // Positions are compared in local space, as ReturnToDeck sets them, with 0.05 units of slack.
    for (const auto& card : level->cards)
        if (card && card->FaceUp() &&
            glm::distance(card->transform()->localPosition(), level->cardsPoint->localPosition()) < 0.05f)
            ++onDeck;
    return Expect(onDeck == static_cast<int>(level->cards.size()), "every card lies face up on the deck");
}

}  // namespace levels::goals
