#include "tools/harness/Target.h"

#include <fmt/format.h>

namespace harness {

std::string Target::Describe() const {
    if (isPoint_) return fmt::format("at ({}, {}, {})", point_.x, point_.y, point_.z);
    if (isObject_) {
        engine::GameObject* go = object_.get();
        return go ? fmt::format("'{}'", go->name) : std::string("(a destroyed object)");
    }
    return fmt::format("'{}'", name_);
}

}  // namespace harness
