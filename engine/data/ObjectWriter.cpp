/*
 * Walks live object trees depth first and turns each object into JSON: its own properties, then
 * its transform, its components and its children. One WriteContext, built from the full list of
 * roots before any object is written, is shared by the whole walk, and each component's schema
 * writes its fields through it. The result stays in memory; ToText makes the string.
 */
#include "engine/data/ObjectWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/DataText.h"
#include "engine/data/Schema.h"
#include "engine/data/WriteContext.h"

namespace engine {

namespace {

Json WriteVector(Vector3 v) {
    Json out = Json::array();
    for (int i = 0; i < 3; ++i) out.push_back(detail::FloatToJson(v[i]));
    return out;
}

Json WriteObject(const GameObject& go, WriteContext& ctx) {
    Json o = Json::object();
    o["name"] = go.name;
    // Activity, tag and layer are written only when they differ from active, "Untagged" and 0, so
    // a missing key stands for that value.
    if (!go.activeSelf()) o["active"] = false;
    if (go.tag != "Untagged") o["tag"] = go.tag;
    if (go.layer() != 0) {
        const std::string layerName = LayerMask::LayerToName(go.layer());
        // A layer without a name falls back to its number, which the format accepts as well.
        if (layerName.empty()) o["layer"] = go.layer();
        else o["layer"] = layerName;
    }
    const Transform* t = go.transform();
    Json tr = Json::object();
    tr["position"] = WriteVector(t->localPosition());
    tr["rotation"] = detail::WriteRotation(t->localRotation());
    tr["scale"] = WriteVector(t->localScale());
    o["transform"] = std::move(tr);

    Json comps = Json::array();
    for (Component* c : go.components()) {
        // The transform is also in the component list; it already has its own "transform" entry,
        // so it must not appear again here.
        if (c == t) continue;
        const ComponentType& type = c->type();
        // Compares addresses, so a type that merely shares its name with a registered one is left
        // out too.
        if (ComponentRegistry::Find(type.name) != &type) {
            LogWarning("Writing '{}': a component of unregistered type {} is left out", go.name,
                       detail::DemangledName(type.type.name()));
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type.name;
        ctx.object = go.name;
        // A component without a schema still gets its "type" entry, just no fields.
        if (const TypeSchema* schema = detail::SchemaOf(type)) schema->WriteFields(schema->FromComponent(c), cj, ctx);
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);

    if (t->childCount() > 0) {
        Json kids = Json::array();
        for (const Transform* child : t->children()) kids.push_back(WriteObject(*child->gameObject(), ctx));
        o["children"] = std::move(kids);
    }
    return o;
}

}  // namespace

Json ObjectWriter::WritePrefab(const GameObject& root) {
    WriteContext ctx({&root}, false);
    return WriteObject(root, ctx);
}

Json ObjectWriter::WriteScene(const Scene& scene) {
    std::vector<const GameObject*> roots(scene.GetRootGameObjects().begin(), scene.GetRootGameObjects().end());
    WriteContext ctx(roots, true);
    Json objects = Json::array();
    for (const GameObject* r : roots) objects.push_back(WriteObject(*r, ctx));
    Json out = Json::object();
    out["objects"] = std::move(objects);
    return out;
}

std::string ObjectWriter::ToText(const Json& j, int indent) {
    // Replace invalid UTF-8 instead of throwing: a stray byte in a name must not lose the file.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
