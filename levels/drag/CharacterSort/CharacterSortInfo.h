#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::CharacterSort {

/// The record on each character: its index and its place.
class CharacterSortInfo : public engine::Behaviour {
public:
    /// Index given by RefreshCharacterInfos.
    int characterID = 0;
    /// The character's place.
    engine::Ref<engine::Transform> targetObj;

    static void Describe(engine::Schema<CharacterSortInfo>& s) {
        s.Base<engine::Behaviour>();
        s.Field("characterID", &CharacterSortInfo::characterID);
        s.Field("targetObj", &CharacterSortInfo::targetObj);
    }
};

}  // namespace Velmora::Trickset::CharacterSort
