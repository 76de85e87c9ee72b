#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/fx/Animator.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace Velmora::Trickset::LetterSign {

/// Clip names under "Sounds/Gameplay/" (the code plays the first three; "seal" and "stamp" are the
/// names of the pieces that play them).
TRICKSET_ENUM(SFX, FlipLetter = 0, paperFold = 1, signature = 2, stampOn = 3, stickerOn = 4)

/// A letter finished step by step: only the next item of letterItems can be dragged, onto its own
/// place of placedObject. After the first landing the letter folds while input is held; the last
/// one plays the signing and the level asks for completion 3.5 s later. A miss jumps back.
class LetterSignHandler : public SlotDragManager {
public:
    /// The letter's animations ("LetterFold", "LetterSign").
    engine::Ref<engine::Animator> letterAnimator;
    /// The items, in the order they must be placed.
    std::vector<engine::Ref<engine::GameObject>> letterItems;
    /// Each item's place, same order; its count is the goal.
    std::vector<engine::Ref<engine::GameObject>> placedObject;

    LetterSignHandler();

    /// Index of `item` in letterItems, or -1.
    int IndexOf(const engine::GameObject* item) const;
    /// Only the next item, and only with isPlacable: the landing in its place.
    void PlaceItemOnRequiredPlace() override;

    static void Describe(engine::Schema<LetterSignHandler>& s);

protected:
    void Start() override;
    bool IsItem(engine::GameObject* item) const override { return IndexOf(item) >= 0; }
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(placedObject.size()); }
    /// Any press is remembered; only the next item is raised and follows.
    void PickItem(engine::GameObject* item) override;
    /// Back at once to the pick point (z 0).
    void Miss(engine::GameObject* item) override;
    bool GoalReached() const override { return false; }  // the landing itself completes

private:
    void Lower(engine::GameObject* item);
    void Landed(engine::GameObject* item);
    void FoldAfterFirstLanding();
    bool checkedAtStart_ = false;
};

}  // namespace Velmora::Trickset::LetterSign
