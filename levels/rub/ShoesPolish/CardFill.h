#pragma once
#include <functional>

namespace engine { class Behaviour; }
namespace Velmora::Trickset::DiscoveringItem { class ScratchCardManager; }

namespace Velmora::Trickset::ShoesPolish {

/// Fills the card as soon as it is set up (at once when it is already), shows its surface, which
/// the level object keeps hidden until then, and calls `filled`; nothing once `owner` is gone.
void FillWhenSetUp(DiscoveringItem::ScratchCardManager& card, engine::Behaviour& owner, std::function<void()> filled);

}  // namespace Velmora::Trickset::ShoesPolish
