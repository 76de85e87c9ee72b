/*
 * Maps the level's clip enum to file names.
 */
#include "levels/drag/LunchBoxSort/LunchBoxInfo.h"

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
    // Only a value outside the enum, such as a cast integer, gets here.
    return "";
}

}  // namespace Velmora::Trickset::LunchBoxSort
