/*
 * Forwards a component's shorthand queries to the game object it is attached to, so gameObject_
 * must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }
const std::string& Component::name() const { return gameObject_->name; }

}  // namespace engine
