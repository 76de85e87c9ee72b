/*
 * Gives objects even negative ids (-2, -4 and so on) and a token whose clearing nulls weak
 * references.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

Object::Object() : id_(-(g_nextId.fetch_add(1) * 2)), token_(std::make_shared<detail::LifeToken>()) {
    token_->object = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { token_->object = nullptr; }

}  // namespace engine
