/*
 * Registers a cookie with the engine behaviour as its schema base, plus the card manager inherited
 * from BitePiece.
 */
#include "levels/rub/CookiesEat/CookiesInfo.h"

#include "engine/data/Schema.h"
#include "levels/rub/scratch/ScratchCardManager.h"

namespace Velmora::Trickset::CookiesEat {

void CookiesInfo::Describe(engine::Schema<CookiesInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &CookiesInfo::scratchCardManager);
}

}  // namespace Velmora::Trickset::CookiesEat
