/*
 * Raises scene events: the persistent listeners run first, then the ones added from code, each
 * group in list order. A persistent listener names its component and method as text, so it is
 * looked up afresh on every raise and its argument is converted to the kind the method takes. A
 * listener that fails or throws is logged and the next one still runs.
 */
#include "engine/data/SceneEvent.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneEventObserver.h"

namespace engine {

namespace detail {

// The wording includes the article because ConvertArg puts it straight into a sentence.
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

// `out` is reset first and always carries the target kind, even on failure; `reason` is written
// only when the result is false.
bool ConvertArg(const SceneEventArg& from, ArgKind to, SceneEventArg& out, std::string& reason) {
    out = SceneEventArg{};
    out.kind = to;
    // A listener without an argument passes the default value of the method's parameter.
    if (from.kind == ArgKind::None || to == ArgKind::None) return true;
    if (from.kind == to) {
        out = from;
        return true;
    }
    if (to == ArgKind::Float && from.kind == ArgKind::Int) {
        // Large ints are rounded: a float holds whole numbers exactly up to 16777216, so 16777217
        // becomes 16777216.
        out.floatValue = static_cast<float>(from.intValue);
        return true;
    }
    // Only whole values in range convert: 2.0 gives 2, while 2.5 is rejected. NaN fails the trunc
    // comparison and infinity fails the bound, which matters because casting an out-of-range float
    // to int is undefined.
    if (to == ArgKind::Int && from.kind == ArgKind::Float && std::trunc(from.floatValue) == from.floatValue &&
        std::fabs(from.floatValue) < 2147483648.0f) {
        out.intValue = static_cast<int>(from.floatValue);
        return true;
    }
    reason = fmt::format("the listener passes {} but the method takes {}", ArgKindName(from.kind), ArgKindName(to));
    return false;
}

}  // namespace detail

SceneEvent::Id SceneEvent::AddListener(std::function<void()> fn) {
    code_.push_back({++nextId_, std::move(fn)});
    return nextId_;
}

void SceneEvent::RemoveListener(Id id) {
    // An id that is unknown or already removed changes nothing.
    std::erase_if(code_, [id](const CodeListener& l) { return l.id == id; });
}

namespace {

void RunPersistent(const SceneEventListener& l, size_t index) {
    auto fail = [&](std::string_view why) {
        LogError("SceneEvent listener {} ({}.{}): {}", index, l.component, l.method, why);
    };
    GameObject* go = l.target.get();
    if (!go) return fail("the target object is missing");
    void* object = nullptr;
    const TypeSchema* schema = nullptr;
    // The object itself is not one of its components, so it has its own schema.
    if (l.component == "GameObject") {
        object = go;
        schema = &detail::GameObjectSchema();
    } else {
        Component* c = go->GetComponentByName(l.component);
        if (!c) return fail(fmt::format("'{}' has no component {}", go->name, l.component));
        schema = detail::SchemaOf(c->type());
        if (!schema) return fail(fmt::format("{} declares no methods", c->type().name));
        object = schema->FromComponent(c);
    }
    const MethodInfo* m = schema->FindMethod(l.method, object);
    if (!m) return fail(fmt::format("{} has no scene-callable method '{}'", schema->shortName(), l.method));
    SceneEventArg arg;
    std::string reason;
    if (!detail::ConvertArg(l.arg, m->arg, arg, reason)) return fail(reason);
    try {
        // An empty string means success; any other text is the failure to log.
        reason = m->invoke(object, arg);
    } catch (const std::exception& e) {
        reason = fmt::format("threw: {}", e.what());
    } catch (...) {
        reason = "threw an unknown exception";
    }
    if (!reason.empty()) fail(reason);
}

}  // namespace

void SceneEvent::Invoke() {
    // Recorders (tests, tools) see the raise before any listener can destroy its owner.
    if (Engine* e = Engine::current())
        if (auto* observer = e->FindSystem<SceneEventObserver>()) observer->raised.Raise(*this);
    if (!persistent_.empty()) {
        // Works on a copy, since a listener may change the list while it runs.
        const auto snapshot = persistent_;
        for (size_t i = 0; i < snapshot.size(); ++i) RunPersistent(snapshot[i], i);
    }
    if (code_.empty()) return;
    // Listeners added during the raise wait for the next one. With 1, 2 and 3 registered, if 1
    // removes 3 and adds 4, this raise runs 1 and 2.
    const auto snapshot = code_;
    for (const auto& l : snapshot) {
        // One removed by an earlier listener of this raise is skipped.
        if (std::none_of(code_.begin(), code_.end(), [&](const CodeListener& c) { return c.id == l.id; })) continue;
        try {
            l.fn();
        } catch (const std::exception& e) {
            LogError("SceneEvent code listener threw: {}", e.what());
        } catch (...) {
            LogError("SceneEvent code listener threw an unknown exception");
        }
    }
}

}  // namespace engine
