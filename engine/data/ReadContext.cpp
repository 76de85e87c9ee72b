/*
 * Tracks which object and field is being read, puts that place in front of messages, and holds
 * object references back until the tree exists. The scope classes extend the place and restore it
 * on destruction, while DeferReference stores a slot together with a copy of the place. Once the
 * tree is built, SetTree must run before ResolveReferences, which finds each target and passes it
 * to the stored assign function. Slots are raw pointers, so the fields behind them must not move
 * or die before then.
 */
#include "engine/data/ReadContext.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/DataText.h"

namespace engine {

ReadContext::ReadContext(std::string file, bool hasTree) : file_(std::move(file)), hasTree_(hasTree) {}

std::string ReadContext::Where() const { return Join(object_, field_); }

// Empty parts leave no separator: file "a.json", object "Root/Arm" and no field give "a.json:
// Root/Arm".
std::string ReadContext::Join(const std::string& object, const std::string& field) const {
    std::string out = file_;
    for (const std::string* part : {&object, &field}) {
        if (part->empty()) continue;
        if (!out.empty()) out += ": ";
        out += *part;
    }
    return out;
}

void ReadContext::Error(std::string_view message) {
    ++errors_;
    Log::Error(fmt::format("{}: {}", Where(), message));
}

void ReadContext::Warning(std::string_view message) { Log::Warning(fmt::format("{}: {}", Where(), message)); }

// Remembers the old length for the destructor to cut back to. Nesting "points", index 2 and "x"
// gives "points[2].x". `part` must not be empty when a field is already set, since its first
// character is read.
ReadContext::FieldScope::FieldScope(ReadContext& ctx, std::string_view part) : ctx_(ctx), mark_(ctx.field_.size()) {
    if (!ctx.field_.empty() && part.front() != '[' && part.front() != '.') ctx.field_ += '.';
    ctx.field_ += part;
}

ReadContext::FieldScope::FieldScope(ReadContext& ctx, size_t index) : ctx_(ctx), mark_(ctx.field_.size()) {
    ctx.field_ += fmt::format("[{}]", index);
}

// Cutting back is right only if scopes end in the reverse order of their creation, as local
// variables do.
ReadContext::FieldScope::~FieldScope() { ctx_.field_.resize(mark_); }

ReadContext::ObjectScope::ObjectScope(ReadContext& ctx, std::string path)
    : ctx_(ctx), savedObject_(std::move(ctx.object_)), savedField_(std::move(ctx.field_)),
      savedObjectIndex_(ctx.objectIndex_) {
    ctx.object_ = std::move(path);
    ctx.field_.clear();
    // No entry in objects_ yet; the first deferred reference of this object adds one.
    ctx.objectIndex_ = -1;
}

ReadContext::ObjectScope::~ObjectScope() {
    ctx_.object_ = std::move(savedObject_);
    ctx_.field_ = std::move(savedField_);
    // Lets the outer object go on using the entry it may already have in objects_.
    ctx_.objectIndex_ = savedObjectIndex_;
}

void ReadContext::DeferReference(void* slot, AssignFn assign, const Json& value) {
    // Null queues nothing, so the slot keeps the value it already has.
    if (value.is_null()) return;
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        Error(fmt::format("expected a reference {{\"ref\": \"path\"}}, got {}", detail::JsonKindName(value)));
        return;
    }
    std::string component;
    if (auto it = value.find("component"); it != value.end()) {
        if (!it->is_string()) {
            Error("the reference's \"component\" must be a type name");
            return;
        }
        component = it->get<std::string>();
    }
    DeferReference(slot, assign, value["ref"].get<std::string>(), std::move(component));
}

void ReadContext::DeferReference(void* slot, AssignFn assign, std::string path, std::string component) {
    if (!hasTree_) {
        Error("object references need an object tree; data assets cannot hold them");
        return;
    }
    // The object path is stored once and shared by index, however many references the object
    // holds.
    if (objectIndex_ < 0) {
        objectIndex_ = static_cast<int>(objects_.size());
        objects_.push_back(object_);
    }
    pending_.push_back({slot, assign, std::move(path), std::move(component), objectIndex_, field_});
}

void ReadContext::SetTree(std::vector<GameObject*> roots, bool scene) {
    roots_ = std::move(roots);
    scene_ = scene;
    rootsByName_.clear();
    // Only scenes need the lookup by root name; a prefab path starts below its single root.
    if (scene_)
        for (GameObject* r : roots_) rootsByName_.emplace(r->name, r);
}

namespace {
// The object at a "/"-separated path below `node` (first child of each name), without allocating.
GameObject* FindBelow(Transform* node, std::string_view path) {
    // Takes one name per round and follows only the first child that matches. For "Arm/Hand", if
    // the first "Arm" has no "Hand", a second "Arm" is not tried and the result is null.
    while (node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* c : node->children())
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        node = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return node ? node->gameObject() : nullptr;
}
}  // namespace

GameObject* ReadContext::FindObject(std::string_view path) const {
    if (roots_.empty()) return nullptr;
    if (!scene_) {
        GameObject* root = roots_.front();
        // The prefab root's own name is not part of the path; an empty path or "." means the root
        // itself.
        if (path.empty() || path == ".") return root;
        return FindBelow(root->transform(), path);
    }
    // In a scene the first part names a root: "Player/Gun" finds the root "Player", then "Gun"
    // below it.
    const size_t slash = path.find('/');
    auto it = rootsByName_.find(path.substr(0, slash));
    if (it == rootsByName_.end()) return nullptr;
    return slash == std::string_view::npos ? it->second : FindBelow(it->second->transform(), path.substr(slash + 1));
}

void ReadContext::ResolveReferences() {
    // Taking the list out first means a second call does not resolve the same entries again.
    auto pending = std::move(pending_);
    pending_.clear();
    auto fail = [&](const Pending& p, const std::string& why) {
        ++errors_;
        // Uses the stored place instead of Where(), as the scopes that were open during reading
        // have since ended.
        Log::Error(fmt::format("{}: {}", Join(objects_[p.object], p.field), why));
    };
    for (const Pending& p : pending) {
        GameObject* go = FindObject(p.path);
        if (!go) {
            fail(p, fmt::format("no object '{}'", detail::Printable(p.path)));
            continue;
        }
        Object* target = go;
        // Without a component name, or with "GameObject", the target is the object itself.
        if (!p.component.empty() && p.component != "GameObject") {
            if (!ComponentRegistry::Find(p.component)) {
                fail(p, fmt::format("unknown component type '{}'", detail::Printable(p.component)));
                continue;
            }
            target = go->GetComponentByName(p.component);
            if (!target) {
                fail(p, fmt::format("'{}' has no {}", detail::Printable(p.path), p.component));
                continue;
            }
        }
        std::string reason;
        // The assign function can still refuse the target; its reason completes the message after
        // the quoted path.
        if (!p.assign(p.slot, target, go, !p.component.empty(), reason))
            fail(p, fmt::format("'{}' {}", detail::Printable(p.path), reason));
    }
}

}  // namespace engine
