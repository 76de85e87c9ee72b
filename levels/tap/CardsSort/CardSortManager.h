#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CardsSort {

class CardInfo;

/// The memory game: the cards are dealt face down from the deck, two turned make an attempt; a
/// pair flies back to the deck, a mismatch turns back over. Every card on the deck completes.
class CardSortManager : public engine::Behaviour {
public:
    /// Every card, in scene order (shuffled at start).
    std::vector<engine::Ref<CardInfo>> cards;
    /// The cards turned in the current attempt.
    engine::Ref<CardInfo> firstCard;
    engine::Ref<CardInfo> secondCard;
    /// Each card's local position in the scene, recorded at start.
    std::vector<engine::Vector3> cardPositions;
    /// The deck point.
    engine::Ref<engine::Transform> cardsPoint;
    engine::LayerMask cardsLayer;
    /// Cards returned to the deck.
    int cardsCount = 0;

    /// Refills `cards` with every card below the manager, inactive ones included.
    void getCards();

    static void Describe(engine::Schema<CardSortManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void Deal();
    void DealCard(CardInfo& card, engine::Vector3 place);
    void CheckAttempt();
    void ReturnToDeck(CardInfo& card);
};

}  // namespace Velmora::Trickset::CardsSort
