#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"

namespace Velmora::Trickset::OnlyCats {

/// An animal of the crowd: a cat or not.
class AnimalPiece : public engine::Behaviour {
public:
    bool isCat = false;
    /// Gone from the crowd: no longer pickable.
    bool IsConsumed = false;
    /// Local scale at initialisation.
    engine::Vector3 OriginalScale{1.0f};

    bool IsCat() const { return isCat; }
    void MarkConsumed() { IsConsumed = true; }
    void Initialize() { OriginalScale = transform()->localScale(); }

    static void Describe(engine::Schema<AnimalPiece>& s) {
        s.Base<engine::Behaviour>();
        s.Field("isCat", &AnimalPiece::isCat);
        s.Field("IsConsumed", &AnimalPiece::IsConsumed);
        s.Field("OriginalScale", &AnimalPiece::OriginalScale);
    }
};

}  // namespace Velmora::Trickset::OnlyCats
