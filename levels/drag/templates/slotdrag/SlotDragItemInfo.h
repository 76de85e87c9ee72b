#pragma once
// The record on each item of a slot-drag level: its index in the manager's list, its own slot and
// the few per-item switches of the copies. A copy's record is one line, named in its own namespace
// (so its data name is "Velmora.Trickset.<Level>.<Record>"), whose string lists the fields the copy
// declares, in its order and spelling; the index is `nailID` or `itemID` after that list (a record
// whose copy never numbers its items names neither):
//
//   class ItemInfo : public SlotDragItemInfo<"itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()"> {};
//
// A record with members of its own adds them and names them in its Describe:
//
//   class MeatInfo : public SlotDragItemInfo<"itemID nailObj changeLayer normalSheep ChangeLayer()",
//                                            SlotLayerChange::DefaultOneLower> {
//   public:
//       engine::Ref<engine::GameObject> normalSheep;
//       static void Describe(engine::Schema<MeatInfo>& s) {
//           DescribeWith(s, engine::FieldTable<MeatInfo>().Field("normalSheep", &MeatInfo::normalSheep));
//       }
//   };
//
// Members the copy does not name keep their defaults (an undeclared onComplete is never raised).
#include <string_view>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/TypeList.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset {

/// What ChangeLayer() does to the order besides the move to sorting layer "Default".
enum class SlotLayerChange { Default, DefaultOneLower };

namespace slotdrag_detail {
/// True when `word` is one of the space-separated words of `list` (a plain loop: g++ 12 does not
/// evaluate string_view::find on a template argument's text at compile time).
constexpr bool HasWord(std::string_view list, std::string_view word) {
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] != ' ') continue;
        if (i - start == word.size()) {
            bool same = true;
            for (size_t k = 0; k < word.size(); ++k) same = same && list[start + k] == word[k];
            if (same) return true;
        }
        start = i + 1;
    }
    return false;
}
/// The index under the spelling of the copies that say `nailID`.
struct NailIndex {
    /// Index of the record in the manager's list, written by the authoring operation.
    int nailID = 0;
    static constexpr auto Index() { return &NailIndex::nailID; }
};
/// The index under the spelling of the copies that say `itemID`.
struct ItemIndex {
    /// Index of the record in the manager's list, written by the authoring operation.
    int itemID = 0;
    static constexpr auto Index() { return &ItemIndex::itemID; }
};
template <engine::FixedName Fields>
using IndexFor = std::conditional_t<HasWord(Fields.view(), "nailID"), NailIndex, ItemIndex>;
}  // namespace slotdrag_detail

template <engine::FixedName Fields, SlotLayerChange Change = SlotLayerChange::Default>
class SlotDragItemInfo : public engine::Behaviour, public slotdrag_detail::IndexFor<Fields> {
    static_assert(!(slotdrag_detail::HasWord(Fields.view(), "nailID") && slotdrag_detail::HasWord(Fields.view(), "itemID")),
                  "a record names its index at most once, as nailID or itemID");

public:
    /// The item's own slot: where it must be dropped and where it lands.
    engine::Ref<engine::Transform> nailObj;
    /// When the landing ends, show the slot object and hide the item (the slot is the finished picture).
    bool enableNailObj = false;
    /// When the landing ends, move the item to sorting layer "Default".
    bool changeLayer = false;
    /// Raised when the item's landing ends, before the layer change.
    engine::SceneEvent onComplete;

    /// Raises onComplete, then with changeLayer puts the item on sorting layer "Default" (and one
    /// step lower in order with SlotLayerChange::DefaultOneLower).
    void ChangeLayer() {
        onComplete.Invoke();
        if (!changeLayer) return;
        auto* renderer = GetComponent<engine::SpriteRenderer>();
        if (!renderer) return;
        if constexpr (Change == SlotLayerChange::DefaultOneLower) renderer->sortingOrder -= 1;
        renderer->sortingLayerName = "Default";
    }

    /// The record on `item`, when it has one and a slot.
    template <typename Self>
    static Self* WithSlot(const engine::GameObject* item) {
        Self* record = item ? item->GetComponent<Self>() : nullptr;
        return record && record->nailObj ? record : nullptr;
    }

    /// The names a record's list may use.
    template <typename Self>
    static engine::FieldTable<Self> Offered() {
        using R = SlotDragItemInfo;
        using I = slotdrag_detail::IndexFor<Fields>;
        engine::FieldTable<Self> t;
        t.template Base<engine::Behaviour>()
            .Field(std::is_same_v<I, slotdrag_detail::NailIndex> ? "nailID" : "itemID", I::Index())
            .Field("nailObj", &R::nailObj)
            .Field("enableNailObj", &R::enableNailObj)
            .Field("changeLayer", &R::changeLayer)
            .Field("onComplete", &R::onComplete)
            .Method("ChangeLayer", &R::ChangeLayer);
        return t;
    }
    /// Declares the fields of the list, with the copy's own members in `own`.
    template <typename Self>
    static void DescribeWith(engine::Schema<Self>& s, engine::FieldTable<Self> own) {
        own.Include(Offered<Self>()).Declare(s, Fields.view());
    }
    template <typename Self>
    static void Describe(engine::Schema<Self>& s) {
        Offered<Self>().Declare(s, Fields.view());
    }
};

}  // namespace Velmora::Trickset
