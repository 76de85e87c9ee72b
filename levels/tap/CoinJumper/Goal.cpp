// Banked: the coin hopped down the stairs and landed once, with its landing sound.
#include "engine/core/GameObject.h"
#include "levels/tap/CoinJumper/CoinJumpHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool CoinJumper(harness::Harness& h) {
    using Velmora::Trickset::CoinJumper::CoinJumpHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<CoinJumpHandler>() : nullptr;
    if (!Expect(level != nullptr, "the level has its coin handler")) return false;
    return Expect(level->coinCouter == 1, "the coin landed once") &&
           Expect(level->jumpCoin && !level->jumpCoin->activeSelf(), "the jumping coin is in the bank") &&
           Expect(h.soundsPlayed("Coinland") == 1, "the landing sounded once");
}

}  // namespace levels::goals
