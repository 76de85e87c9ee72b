#include "levels/drag/LunchBoxSort/LunchBoxInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::LunchBoxSort {

const char* ClipName(SFX clip) {
    switch (clip) {
        case SFX::None: return "";
        case SFX::donutDrop: return "donutDrop";
        case SFX::drop1: return "drop1";
        case SFX::drop2: return "drop2";
        case SFX::spoonDrop: return "spoonDrop";
        case SFX::pick: return "pick";
    }
    return "";
}

void LunchBoxInfo::Describe(engine::Schema<LunchBoxInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("soundfx", &LunchBoxInfo::soundfx);
    s.Field("nailID", &LunchBoxInfo::nailID);
    s.Field("nailObj", &LunchBoxInfo::nailObj);
}

}  // namespace Velmora::Trickset::LunchBoxSort
