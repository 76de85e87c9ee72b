/*
 * Builds trees of game objects from the JSON of a prefab or a scene. ReadPrefab and ReadScene
 * check the outer shape, then a TreeBuilder walks the objects recursively, and both finish by
 * resolving references, which has to wait until the whole tree exists. A nested "prefab" key goes
 * through Resources, whose prefab loader comes back into ParsePrefab with a context and builder of
 * its own. Most mistakes in the data are reported and cost only the value, component or object
 * concerned, so a returned tree may lack parts of what the file lists.
 */
#include "engine/data/ObjectReader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/DataTypes.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"

namespace engine {

namespace {

// Deeper hierarchies are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 256;

// Holds references to the context and engine, so both must outlive it. One builder serves all
// roots of a file, which gathers their errors and queued references in one context.
class TreeBuilder {
public:
    TreeBuilder(ReadContext& ctx, Engine& engine) : ctx_(ctx), engine_(engine) {}

    // Builds one object (and its subtree) under `parent`, or as a detached root. `path` is the
    // object's path for messages; `childPrefix` the prefix of its children's paths.
    GameObject* Build(const Json& j, Transform* parent, const std::string& path, const std::string& childPrefix,
                      int depth = 0) {
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string()) name = it->get<std::string>();
            else ctx_.Error(fmt::format("\"name\" must be a string, got {}", detail::JsonKindName(*it)));
        }
        // A prefab root arrives with an empty path and is reported by its own name. Its child
        // prefix is empty too, so its children read "Body" and "Body/Wheel", while in a scene they
        // read "Car/Body".
        const std::string myPath = path.empty() ? name : path;
        ReadContext::ObjectScope scope(ctx_, myPath);

        const auto prefab = j.find("prefab");
        const bool instance = prefab != j.end();
        GameObject* go = instance ? Instantiate(*prefab, parent) : GameObject::Create(name, parent);
        // Instantiate has already reported the reason. Returning here drops the whole entry,
        // including its overrides.
        if (!go) return nullptr;
        // Only plain roots are moved: a child is created under its parent, and an instance root
        // comes from CloneDetached.
        if (!parent && !instance) go->MoveToScene(engine_.templateScene());
        // Without a "name" key the copy keeps the name it was made with.
        if (instance && j.contains("name")) go->name = name;

        // This pass applies the object's own settings. Components and children wait until after it
        // whatever their place in the file, so an "active": false written last still takes effect
        // before the first component is added.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            // On a plain object "fields" is not skipped here and ends up in the unknown-key
            // warning below.
            if (key == "name" || key == "prefab" || (key == "fields" && instance)) continue;
            if (key == "children" || key == "components") {
                if (instance) ctx_.Warning(fmt::format("'{}' ignored: an instance takes them from its prefab", key));
                continue;
            }
            if (key == "active") ReadActive(go, v);
            else if (key == "tag") ReadTag(go, v);
            else if (key == "layer") ReadLayer(go, v);
            else if (key == "transform") ReadTransform(go, v);
            else ctx_.Warning(fmt::format("unknown key '{}' ignored", detail::Printable(key)));
        }
        if (instance) {
            if (auto it = j.find("fields"); it != j.end()) ReadOverrides(go, *it);
            return go;
        }
        // Components come before children, so a parent has all of its own before any child object
        // is created.
        if (auto it = j.find("components"); it != j.end()) ReadComponents(go, *it);
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                ReadContext::FieldScope f(ctx_, "children");
                ctx_.Error(fmt::format("expected a list of objects, got {}", detail::JsonKindName(*it)));
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    const Json& c = (*it)[i];
                    if (!c.is_object()) {
                        ReadContext::FieldScope f(ctx_, "children");
                        ReadContext::FieldScope n(ctx_, i);
                        ctx_.Error(fmt::format("expected an object, got {}", detail::JsonKindName(c)));
                        continue;
                    }
                    // The name is looked up here as well as in Build because the child's path is
                    // needed before the call. Both places must use the same fallback, or messages
                    // would name a different object.
                    const std::string childName = c.contains("name") && c["name"].is_string()
                                                      ? c["name"].get<std::string>()
                                                      : std::string("GameObject");
                    const std::string childPath = childPrefix + childName;
                    // The root has depth 0, so with a limit of 256 the deepest object built has
                    // depth 255. All siblings in this list share the same depth, so the loop stops
                    // after one error instead of repeating it.
                    if (depth + 1 >= kMaxDepth) {
                        ctx_.Error(fmt::format("children nested deeper than {} levels are left out", kMaxDepth));
                        break;
                    }
                    // The result is ignored on purpose: a child that comes back null has been
                    // reported, and its siblings still load.
                    Build(c, go->transform(), childPath, childPath + "/", depth + 1);
                }
            }
        }
        return go;
    }

private:
    // A copy of the prefab at `v` (a resource path) under `parent`, or a detached copy for a root.
    // A prefab that (through its own instances) contains itself is refused.
    GameObject* Instantiate(const Json& v, Transform* parent) {
        ReadContext::FieldScope f(ctx_, "prefab");
        if (!v.is_string()) {
            ctx_.Error(fmt::format("expected a prefab path, got {}; the object is left out", detail::JsonKindName(v)));
            return nullptr;
        }
        const std::string& path = v.get_ref<const std::string&>();
        // Shared by all builders on the thread, because each nested prefab is read by a new
        // builder and a member would not see the outer ones. If A holds B and B holds A, loading A
        // gives the list [B], then [B, A], and the second request for B is refused.
        static thread_local std::vector<std::string> loading;
        if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
            ctx_.Error(fmt::format("prefab '{}' contains itself; the object is left out", detail::Printable(path)));
            return nullptr;
        }
        loading.push_back(path);
        std::string error;
        // This reference keeps the template alive until the copy below has been made.
        AssetRef<GameObject> original = Resources::Load<GameObject>(path, &error);
        // Must match the push above on failure too; a path left behind would make every later use
        // of that prefab on this thread look like a cycle.
        loading.pop_back();
        if (!original) {
            ctx_.Error(fmt::format("prefab '{}' could not be loaded ({}); the object is left out",
                                   detail::Printable(path), error));
            return nullptr;
        }
        return parent ? engine::Instantiate(original.get(), parent) : CloneDetached(original.get());
    }

    // "fields": {"<Component>": {<field>: <value>, ...}} sets fields of the copy's root components.
    // References are queued like any other, so they resolve in the file holding the copy.
    void ReadOverrides(GameObject* go, const Json& v) {
        ReadContext::FieldScope f(ctx_, "fields");
        if (!v.is_object())
            return ctx_.Error(fmt::format("expected {{\"Component\": {{fields}}}}, got {}", detail::JsonKindName(v)));
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& typeName = it.key();
            ReadContext::FieldScope c(ctx_, detail::ShortTypeName(typeName));
            // An unregistered type name and a registered type that the copy lacks both end in the
            // same error.
            Component* comp = ComponentRegistry::Find(typeName) ? go->GetComponentByName(typeName) : nullptr;
            if (!comp) {
                ctx_.Error(fmt::format("the copy has no component '{}'", detail::Printable(typeName)));
                continue;
            }
            if (!it->is_object()) {
                ctx_.Error(fmt::format("expected an object of fields, got {}", detail::JsonKindName(*it)));
                continue;
            }
            // The schema comes from the component actually found, not from the key that was used
            // to find it.
            const TypeSchema* schema = detail::SchemaOf(comp->type());
            if (!schema) {
                ctx_.Error("the type declares no fields");
                continue;
            }
            // Unlike the component reader below, this asks for unknown field names to be treated
            // as errors.
            schema->ReadFields(schema->FromComponent(comp), *it, ctx_, {}, UnknownField::Error);
        }
    }

    void ReadActive(GameObject* go, const Json& v) {
        ReadContext::FieldScope f(ctx_, "active");
        bool active = true;
        ValueOps<bool>::Read(active, v, ctx_);
        // Only false leads to a call; "active": true leaves the object in the state it was created
        // or copied with.
        if (!active) go->SetActive(false);
    }

    void ReadTag(GameObject* go, const Json& v) {
        ReadContext::FieldScope f(ctx_, "tag");
        if (!v.is_string()) return ctx_.Error(fmt::format("expected a tag name, got {}", detail::JsonKindName(v)));
        const std::string& tag = v.get_ref<const std::string&>();
        if (!ProjectSettings::IsTag(tag))
            return ctx_.Error(fmt::format("unknown tag '{}'; the object stays Untagged", detail::Printable(tag)));
        go->tag = tag;
    }

    void ReadLayer(GameObject* go, const Json& v) {
        ReadContext::FieldScope f(ctx_, "layer");
        if (v.is_string()) {
            const int layer = LayerMask::NameToLayer(v.get_ref<const std::string&>());
            if (layer < 0)
                return ctx_.Error(fmt::format("unknown layer '{}'; the object stays on Default",
                                              detail::Printable(v.get_ref<const std::string&>())));
            go->SetLayer(layer);
        } else if (v.is_number_integer()) {
            // Read as long long so that the range check sees the full number: 4294967296 cut down
            // to a 32-bit int would become 0 and pass as a valid layer.
            const auto layer = v.get<long long>();
            if (layer < 0 || layer >= LayerMask::kLayerCount)
                return ctx_.Error(fmt::format("layer {} is outside 0..31; the object stays on Default", layer));
            go->SetLayer(static_cast<int>(layer));
        } else {
            ctx_.Error(fmt::format("expected a layer name or number, got {}", detail::JsonKindName(v)));
        }
    }

    void ReadTransform(GameObject* go, const Json& v) {
        ReadContext::FieldScope f(ctx_, "transform");
        if (!v.is_object()) return ctx_.Error(fmt::format("expected an object, got {}", detail::JsonKindName(v)));
        Transform* t = go->transform();
        for (auto it = v.begin(); it != v.end(); ++it) {
            ReadContext::FieldScope k(ctx_, it.key());
            // Comparing error counts tells whether this key's value was read cleanly. A bad value
            // is not applied, even in part, and the other keys still are.
            const int before = ctx_.errorCount();
            if (it.key() == "position") {
                Vector3 p = t->localPosition();
                ValueOps<Vector3>::Read(p, it.value(), ctx_);
                if (ctx_.errorCount() == before) t->SetLocalPosition(p);
            } else if (it.key() == "rotation") {
                // Position and scale start from the object's current values, but rotation starts
                // from zero angles, so an instance's "rotation" replaces the prefab's instead of
                // adding to it.
                Vector3 e{0, 0, 0};
                ValueOps<Vector3>::Read(e, it.value(), ctx_);
                if (ctx_.errorCount() == before) t->SetLocalRotation(math::Euler(e));
            } else if (it.key() == "scale") {
                Vector3 s = t->localScale();
                ValueOps<Vector3>::Read(s, it.value(), ctx_);
                if (ctx_.errorCount() == before) t->SetLocalScale(s);
            } else {
                ctx_.Warning("unknown key ignored");
            }
        }
    }

    void ReadComponents(GameObject* go, const Json& list) {
        if (!list.is_array()) {
            ReadContext::FieldScope f(ctx_, "components");
            return ctx_.Error(fmt::format("expected a list of components, got {}", detail::JsonKindName(list)));
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            auto type = c.is_object() ? c.find("type") : c.end();
            // The object test comes first so that the iterator is used only when it belongs to an
            // object and points at a real entry.
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                ReadContext::FieldScope f(ctx_, "components");
                ReadContext::FieldScope n(ctx_, i);
                ctx_.Error("expected a component {\"type\": \"TypeName\", ...}");
                continue;
            }
            const std::string& typeName = type->get_ref<const std::string&>();
            const ComponentType* ct = ComponentRegistry::Find(typeName);
            if (!ct) {
                ctx_.Error(fmt::format("unknown component type '{}'; the object loads without it",
                                       detail::Printable(typeName)));
                continue;
            }
            ReadContext::FieldScope f(ctx_, detail::ShortTypeName(ct->name));
            // Every object is created with its transform, so adding one from the list would give
            // it a second.
            if (ct->type == typeid(Transform)) {
                ctx_.Error("the transform is given by the object's \"transform\" key, not as a component");
                continue;
            }
            if (!ct->create) {
                ctx_.Error("this type cannot be created (it is abstract or has no default constructor)");
                continue;
            }
            // The component is attached before its fields are read, so the values are written
            // straight into the live component.
            Component* comp = go->AddComponent(*ct);
            if (!comp) continue;
            const TypeSchema* schema = detail::SchemaOf(*ct);
            if (!schema) {
                // The entry always contains "type", so a size above 1 means that values were given
                // which nothing will read.
                if (c.size() > 1) ctx_.Warning("the type declares no fields; its values are ignored");
                continue;
            }
            // The whole entry is passed, its "type" key included, so that key's name is handed
            // over as well; it is not a field of the component.
            schema->ReadFields(schema->FromComponent(comp), c, ctx_, "type");
        }
    }

    ReadContext& ctx_;
    Engine& engine_;
};

// Objects can only be built while an engine is running; a null result has been logged, and callers
// just return.
Engine* RequireEngine(std::string_view file) {
    Engine* e = Engine::current();
    if (!e) LogError("{}: cannot build objects: no engine is running", file);
    return e;
}

}  // namespace

GameObject* ObjectReader::ReadPrefab(const Json& prefab, std::string_view file) {
    // Must come before building, because component names are looked up in the registry that this
    // fills. Repeated calls cost nothing.
    RegisterDataTypes();
    Engine* engine = RequireEngine(file);
    if (!engine) return nullptr;
    if (!prefab.is_object()) {
        LogError("{}: a prefab is one object, got {}", file, detail::JsonKindName(prefab));
        return nullptr;
    }
    ReadContext ctx{std::string(file)};
    TreeBuilder builder(ctx, *engine);
    GameObject* root = builder.Build(prefab, nullptr, "", "");
    // Null here means the root itself was a prefab instance that could not be made, so there is no
    // tree to resolve references in.
    if (!root) return nullptr;
    ctx.SetTree({root}, false);
    ctx.ResolveReferences();
    return root;
}

GameObject* ObjectReader::ParsePrefab(std::string_view text, std::string_view file) {
    Json j;
    if (!detail::ParseJson(text, file, j)) return nullptr;
    return ReadPrefab(j, file);
}

// Returns the roots in file order. An empty result can mean a failure, which is logged, or simply
// an empty "objects" list.
std::vector<GameObject*> ObjectReader::ReadScene(const Json& scene, std::string_view file) {
    RegisterDataTypes();
    std::vector<GameObject*> roots;
    Engine* engine = RequireEngine(file);
    if (!engine) return roots;
    // A missing list and a document that is not an object both become null, so one message below
    // covers them.
    const Json* objects = scene.is_object() && scene.contains("objects") ? &scene["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        LogError("{}: a scene is {{\"objects\": [...]}}", file);
        return roots;
    }
    ReadContext ctx{std::string(file)};
    TreeBuilder builder(ctx, *engine);
    for (size_t i = 0; i < objects->size(); ++i) {
        const Json& o = (*objects)[i];
        if (!o.is_object()) {
            LogError("{}: objects[{}]: expected an object, got {}", file, i, detail::JsonKindName(o));
            // A bad entry is skipped, so positions in the returned list can differ from those in
            // the file: if entry 0 is bad, entry 1 becomes the first root.
            continue;
        }
        const std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "GameObject";
        if (GameObject* root = builder.Build(o, nullptr, name, name + "/")) roots.push_back(root);
    }
    // Done once after the loop, with all roots together, so a field in the first root can refer to
    // an object in the last.
    ctx.SetTree(roots, true);
    ctx.ResolveReferences();
    return roots;
}

}  // namespace engine
