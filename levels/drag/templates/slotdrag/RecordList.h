#pragma once
// The authoring operation of the slot-drag copies (`getInfo` / `GetInfo`): the item list rebuilt
// from the records found under the level object. No caller in the game; the level data holds its
// result.
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset {

/// Empties `list`, then appends every `Record` under `root` (inactive ones included) in hierarchy
/// order, writing each record's place in the list (from 0) to its `index` field (a member of the
/// record or of one of its bases).
template <typename Record>
void FillRecordList(engine::GameObject* root, std::vector<engine::Ref<Record>>& list,
                    std::type_identity_t<int Record::*> index) {
    list.clear();
    if (!root) return;
    for (Record* record : root->GetComponentsInChildren<Record>(true)) {
        record->*index = static_cast<int>(list.size());
        list.emplace_back(record);
    }
}

}  // namespace Velmora::Trickset
