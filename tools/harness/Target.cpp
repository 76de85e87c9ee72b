/*
 * Builds the text that names a target in log messages.
 */
#include "tools/harness/Target.h"

#include <fmt/format.h>

namespace harness {

std::string Target::Describe() const {
    const std::string at = fmt::format("at ({}, {}, {})", point_.x, point_.y, point_.z);
    if (isPoint_ && !isOn_) return at;
    std::string object;
    if (isObject_) {
        engine::GameObject* go = object_.get();
        object = go ? fmt::format("'{}'", go->name) : std::string("(a destroyed object)");
    } else {
        object = fmt::format("'{}'", name_);
    }
    // The point form is tested before "anywhere", so a target carrying both flags is described by
    // its object and point.
    if (isOn_) return object + " " + at;
    if (isAnywhere_) return "anywhere, seeing " + object;
    return object;
}

}  // namespace harness
