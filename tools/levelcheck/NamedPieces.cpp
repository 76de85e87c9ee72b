#include "tools/levelcheck/NamedPieces.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/TypeSchema.h"
#include "engine/data/WriteContext.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/harness/PlayerView.h"

namespace levelcheck {

namespace {

/// Adds every {"ref": path} found in a written value.
void CollectRefs(const engine::Json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (const auto it = j.find("ref"); it != j.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [key, value] : j.items()) CollectRefs(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectRefs(value, out);
    }
}

/// The references the component's declared fields hold, as paths from a root of the loaded scenes
/// (its name first), so a reference out of the level (its camera) is one more path, not a warning.
std::vector<std::string> ReferencesOf(engine::Component& c, engine::WriteContext& ctx) {
    std::vector<std::string> paths;
    const engine::TypeSchema* schema = engine::detail::SchemaOf(c.type());
    if (!schema || !schema->hasRefs()) return paths;
    void* object = schema->FromComponent(&c);
    if (!object) return paths;
    engine::Json written = engine::Json::object();
    schema->WriteFields(object, written, ctx);
    CollectRefs(written, paths);
    return paths;
}

/// The object of the level at a path from a scene root; null when the path leaves the level.
engine::Transform* InLevel(engine::GameObject& root, const std::string& path) {
    if (path == root.name) return root.transform();
    if (!path.starts_with(root.name + "/")) return nullptr;
    return root.transform()->Find(path.substr(root.name.size() + 1));
}

/// True when the object's own sprite shows now (active, enabled, with a picture, not faint).
bool ShowsOwnSprite(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const engine::SpriteRenderer* r : go.GetComponents<engine::SpriteRenderer>())
        if (r->isActiveAndEnabled() && r->sprite) return true;
    return false;
}

}  // namespace

NamedPieces::NamedPieces(engine::GameObject& root) {
    std::vector<const engine::GameObject*> roots;
    engine::ForEachGameObject(
        [&roots](engine::GameObject* go) {
            if (!go->transform()->parent()) roots.push_back(go);
            return true;
        },
        true);
    engine::WriteContext ctx(std::move(roots), true);
    ctx.object = root.name;
    std::vector<engine::Transform*> nodes;
    root.transform()->CollectSubtree(nodes);
    for (engine::Transform* node : nodes) {
        for (engine::Component* c : node->gameObject()->components()) {
            // Engine types have short names; the level's own, the framework's and the kits' are dotted.
            if (!c || c->type().name.find('.') == std::string::npos) continue;
            for (const std::string& path : ReferencesOf(*c, ctx)) {
                engine::Transform* t = InLevel(root, path);
                if (!t || !ShowsOwnSprite(*t->gameObject())) continue;
                // A part of a picture (an ant's leg under its body, a wrong-move flash laid clear
                // over a cat) is seen as that picture: the nearest drawn object above it.
                for (engine::Transform* up = t->parent(); up && up != root.transform(); up = up->parent())
                    if (ShowsOwnSprite(*up->gameObject())) {
                        t = up;
                        break;
                    }
                engine::GameObject* go = t->gameObject();
                if (std::any_of(pieces_.begin(), pieces_.end(), [go](const Piece& p) { return p.object.get() == go; }))
                    continue;
                pieces_.push_back({go, harness::PlayerView::PathOf(*go)});
            }
        }
    }
}

void NamedPieces::Look(engine::Camera& camera) {
    if (std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.seen; })) return;
    const harness::PlayerView view(camera);
    for (Piece& p : pieces_)
        if (!p.seen && p.object) p.seen = view.AimAt(*p.object).screen.has_value();
}

std::vector<std::string> NamedPieces::Unseen() const {
    std::vector<std::string> out;
    for (const Piece& p : pieces_)
        if (!p.seen) out.push_back(p.path);
    return out;
}

}  // namespace levelcheck
