/*
 * Names tween kinds through a switch; an enumerator without a case here comes out as its number.
 */
#include "framework/tweening/TweenType.h"

std::string TweenTypeName(TweenType type) {
    switch (type) {
        case TweenType::Position: return "Position";
        case TweenType::Rotation: return "Rotation";
        case TweenType::Scale: return "Scale";
    }
    return std::to_string(static_cast<int>(type));
}
