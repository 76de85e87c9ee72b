/*
 * Converts float groups, colours, layer masks, rotations, object references and scene-event
 * listeners between JSON and their C++ form, for the ValueOps templates to call. The float, colour
 * and mask readers build the value in locals and assign it only once it has passed, so bad input
 * is reported through the ReadContext and the old value stays. Listener lists instead drop
 * malformed entries and keep the rest. References are not resolved while reading: the address of
 * the slot goes to DeferReference, so that storage must not move afterwards.
 */
#include "engine/data/ValueOps.h"

#include <cctype>
#include <cmath>

namespace engine::detail {

// Fills `out` from a list or a keyed object, all or nothing: false means an error was reported and
// `out` is untouched. `n` may be at most 4, the size of the scratch arrays, and `keys` must hold
// at least `n` names. A list must have exactly `n` items.
bool ReadFloats(const Json& j, float* out, int n, const char* const* keys, ReadContext& ctx) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != n) {
            ctx.Error(fmt::format("expected a list of {} numbers, got {} values", n, j.size()));
            return false;
        }
        float tmp[4];
        std::string why;
        for (int i = 0; i < n; ++i)
            if (!j[i].is_number()) {
                ctx.Error(fmt::format("expected a list of {} numbers; item {} is {}", n, i, JsonKindName(j[i])));
                return false;
            } else if (!NumberToFloat(j[i], tmp[i], why)) {
                ctx.Error(fmt::format("item {}: {}", i, why));
                return false;
            }
        for (int i = 0; i < n; ++i) out[i] = tmp[i];
        return true;
    }
    if (j.is_object()) {
        float tmp[4];
        // Starting from the current values lets an object name only some keys: {"y": 5} read over
        // 1, 2, 3 gives 1, 5, 3. An empty object succeeds and changes nothing.
        for (int i = 0; i < n; ++i) tmp[i] = out[i];
        for (auto it = j.begin(); it != j.end(); ++it) {
            int k = 0;
            while (k < n && it.key() != keys[k]) ++k;
            // After the scan `k == n` means no key matched; testing it first also keeps `keys[k]`
            // and `tmp[k]` below in range.
            if (k == n || !it.value().is_number()) {
                ctx.Error(fmt::format("unexpected '{}' in a {}-number value", Printable(it.key()), n));
                return false;
            }
            std::string why;
            if (!NumberToFloat(it.value(), tmp[k], why)) {
                ctx.Error(fmt::format("'{}': {}", keys[k], why));
                return false;
            }
        }
        for (int i = 0; i < n; ++i) out[i] = tmp[i];
        return true;
    }
    ctx.Error(fmt::format("expected a list of {} numbers, got {}", n, JsonKindName(j)));
    return false;
}

namespace {
// Value 0 to 15 of a hex digit in either case, or -1 for other characters. The cast to unsigned
// char is needed because std::tolower is undefined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

void ReadColor(Color& c, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // The size is tested before `s[0]`, so an empty string is never indexed. Lengths 7 and 9
        // leave an even number of digits after '#', which keeps `s[i + 1]` in the loop below
        // within the string.
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Alpha starts at 1, so "#RRGGBB" is opaque. "#FF8000" gives 255/255, 128/255 and 0, that
        // is about (1, 0.502, 0, 1).
        float ch[4] = {0, 0, 0, 1};
        bool ok = shapeOk;
        for (size_t i = 1; ok && i < s.size(); i += 2) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) ok = false;
            else ch[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) {
            ctx.Error(fmt::format("'{}' is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")", Printable(s)));
            return;
        }
        c = Color(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    // Other list lengths fall through to the general error at the end. With three numbers
    // ReadFloats leaves `ch[3]` alone, so alpha becomes 1 rather than keeping its current value.
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float ch[4] = {c.r, c.g, c.b, 1.0f};
        static const char* const keys[] = {"r", "g", "b", "a"};
        if (ReadFloats(j, ch, static_cast<int>(j.size()), keys, ctx)) c = Color(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    if (j.is_object()) {
        // Unlike the list form, an object without "a" keeps the current alpha, as it does any
        // other channel it omits.
        float ch[4] = {c.r, c.g, c.b, c.a};
        static const char* const keys[] = {"r", "g", "b", "a"};
        if (ReadFloats(j, ch, 4, keys, ctx)) c = Color(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    ctx.Error(fmt::format("expected a colour ({{\"r\",\"g\",\"b\",\"a\"}}, [r, g, b(, a)] or \"#RRGGBB\"), got {}",
                          JsonKindName(j)));
}

// Writes all four channels, so reading the result back does not depend on the colour the field
// held before.
Json WriteColor(const Color& c) {
    Json out = Json::object();
    out["r"] = FloatToJson(c.r);
    out["g"] = FloatToJson(c.g);
    out["b"] = FloatToJson(c.b);
    out["a"] = FloatToJson(c.a);
    return out;
}

void ReadLayerMask(LayerMask& m, const Json& j, ReadContext& ctx) {
    if (j.is_number_integer()) {
        // Unsigned values past INT64_MAX would wrap to negative ones (-1: every layer).
        const bool wraps = j.is_number_unsigned() && j.get<std::uint64_t>() > UINT32_MAX;
        const auto v = j.get<long long>();
        // Both signed and unsigned spellings of a 32-bit mask are accepted: 4294967295 and -1 both
        // end up as -1, while 4294967296 is reported.
        if (wraps || v < INT32_MIN || v > UINT32_MAX) ctx.Error(fmt::format("layer mask {} is out of range", j.dump()));
        else m = LayerMask(static_cast<int>(static_cast<std::uint32_t>(v)));
        return;
    }
    if (!j.is_array()) {
        ctx.Error(fmt::format("expected a list of layer names or an int, got {}", JsonKindName(j)));
        return;
    }
    // Names are gathered in a local, so one unknown name leaves `m` as it was. An empty list is
    // valid and gives mask 0; a repeated name has no further effect.
    int mask = 0;
    for (const auto& e : j) {
        if (!e.is_string()) {
            ctx.Error(fmt::format("expected a layer name, got {}", JsonKindName(e)));
            return;
        }
        const int layer = LayerMask::NameToLayer(e.get_ref<const std::string&>());
        if (layer < 0) {
            ctx.Error(fmt::format("unknown layer '{}'", Printable(e.get_ref<const std::string&>())));
            return;
        }
        // The shift is done on an unsigned 1 so that bit 31 can be set without shifting into a
        // sign bit.
        mask |= static_cast<int>(1u << layer);
    }
    m = LayerMask(mask);
}

Json WriteLayerMask(LayerMask m) {
    // A negative value has the top bit set and is written as the raw int, which ReadLayerMask
    // accepts; -1 therefore stays -1 instead of becoming a list.
    if (m.value < 0) return m.value;
    Json names = Json::array();
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        if (!m.Contains(layer)) continue;
        std::string name = LayerMask::LayerToName(layer);
        if (name.empty()) return m.value;  // an unnamed layer cannot be written by name
        names.push_back(std::move(name));
    }
    return names;
}

namespace {
bool ReadString(const Json& j, const char* key, std::string& out, ReadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        ctx.Error(fmt::format("the listener needs a \"{}\" string", key));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The writer gives a listener whose target is gone "target": null; it reads back the same way.
bool IsNullTarget(const Json& listener) {
    // A missing "target" is not a null one: it yields false here, and ReadString then reports the
    // key as needed.
    auto it = listener.find("target");
    return it != listener.end() && it->is_null();
}

// Checks at load time that the listener names a known type and method, and that its argument fits.
void CheckListener(const SceneEventListener& l, ReadContext& ctx) {
    const TypeSchema* schema = nullptr;
    if (l.component == "GameObject") {
        schema = &GameObjectSchema();
    } else {
        const ComponentType* type = ComponentRegistry::Find(l.component);
        if (!type) return ctx.Error(fmt::format("unknown component type '{}'", Printable(l.component)));
        schema = SchemaOf(*type);
        if (!schema) return ctx.Error(fmt::format("{} declares no methods", l.component));
    }
    // FindMethod adjusts the object pointer it is given by reference. No object is at hand during
    // this check, so a null variable stands in and only the returned method is used.
    void* none = nullptr;
    const MethodInfo* m = schema->FindMethod(l.method, none);
    if (!m) return ctx.Error(fmt::format("{} has no scene-callable method '{}'", schema->shortName(), Printable(l.method)));
    SceneEventArg converted;
    std::string reason;
    // A trial conversion: `converted` is thrown away and the listener keeps its argument as read.
    // Errors here do not remove the listener from the list.
    if (!ConvertArg(l.arg, m->arg, converted, reason)) ctx.Error(reason);
}

// The JSON kind alone decides the argument kind, without looking at the method: 3 becomes Int and
// 3.0 becomes Float. Whether that suits the method is settled later by CheckListener.
void ReadArg(SceneEventArg& a, const Json& j, ReadContext& ctx) {
    ReadContext::FieldScope scope(ctx, "arg");
    if (j.is_null()) {
        a.kind = ArgKind::None;
    } else if (j.is_boolean()) {
        a.kind = ArgKind::Bool;
        a.boolValue = j.get<bool>();
    } else if (j.is_number_integer()) {
        a.kind = ArgKind::Int;
        ValueOps<int>::Read(a.intValue, j, ctx);
    } else if (j.is_number_float()) {
        std::string why;
        float f = 0;
        // The kind is set only after the conversion succeeds, so a number that fails leaves the
        // argument as it was.
        if (!NumberToFloat(j, f, why)) return ctx.Error(why);
        a.kind = ArgKind::Float;
        a.floatValue = f;
    } else if (j.is_string()) {
        a.kind = ArgKind::String;
        a.stringValue = j.get<std::string>();
    } else if (j.is_object() && j.contains("ref")) {
        a.kind = ArgKind::Object;
        ctx.DeferReference(&a.objectValue, &ValueOps<Ref<Object>>::Assign, j);
    } else {
        ctx.Error(fmt::format("expected an int, float, bool, string or {{\"ref\": ..}}, got {}", JsonKindName(j)));
    }
}
}  // namespace

// Works in two passes: the first collects the indexes of well-formed entries, the second fills a
// list of exactly that size. Null clears the list; any other non-list value is reported and leaves
// it unchanged.
void ReadListeners(std::vector<SceneEventListener>& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_array()) {
        ctx.Error(fmt::format("expected a list of listeners, got {}", JsonKindName(j)));
        return;
    }
    // Malformed entries are reported and left out; the list is sized once so deferred references
    // keep their addresses.
    std::vector<size_t> valid;
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::FieldScope scope(ctx, i);
        const Json& e = j[i];
        std::string ignored;
        if (!e.is_object())
            ctx.Error(fmt::format("expected a listener {{\"target\", \"component\", \"method\"}}, got {}",
                                  JsonKindName(e)));
        else if ((IsNullTarget(e) || ReadString(e, "target", ignored, ctx)) &&
                 ReadString(e, "component", ignored, ctx) && ReadString(e, "method", ignored, ctx))
            valid.push_back(i);
    }
    out.clear();
    // Must stay the last size change, since the loop below hands out addresses inside these
    // elements. If entry 1 of three is malformed, `valid` is {0, 2} and `out[1]` is filled from
    // `j[2]`.
    out.resize(valid.size());
    for (size_t n = 0; n < valid.size(); ++n) {
        // Uses the index in the JSON list, not `n`, so messages point at the entry as it stands in
        // the data.
        ReadContext::FieldScope scope(ctx, valid[n]);
        const Json& e = j[valid[n]];
        SceneEventListener& l = out[n];
        l.component = e["component"].get<std::string>();
        l.method = e["method"].get<std::string>();
        if (auto it = e.find("arg"); it != e.end()) ReadArg(l.arg, *it, ctx);
        if (!IsNullTarget(e)) {
            ReadContext::FieldScope targetScope(ctx, "target");
            ctx.DeferReference(&l.target, &ValueOps<Ref<GameObject>>::Assign, e["target"].get<std::string>(), {});
        }
        // Has to follow ReadArg, because the check converts `l.arg` to the kind the method takes.
        CheckListener(l, ctx);
    }
}

Json WriteListener(const SceneEventListener& l, WriteContext& ctx) {
    Json out = Json::object();
    if (const GameObject* go = l.target.get()) {
        // Reference wraps the path in an object, while a listener's "target" is the bare path
        // string, so only the "ref" member is taken. If no object comes back, the target is
        // written as null.
        Json ref = ctx.Reference(go, {});
        out["target"] = ref.is_object() ? ref["ref"] : Json(nullptr);
    } else {
        out["target"] = nullptr;
    }
    out["component"] = l.component;
    out["method"] = l.method;
    switch (l.arg.kind) {
        case ArgKind::None: break;
        case ArgKind::Int: out["arg"] = l.arg.intValue; break;
        case ArgKind::Float: out["arg"] = FloatToJson(l.arg.floatValue); break;
        case ArgKind::Bool: out["arg"] = l.arg.boolValue; break;
        case ArgKind::String: out["arg"] = l.arg.stringValue; break;
        case ArgKind::Object: {
            const Object* o = l.arg.objectValue.get();
            // The slot is typed as plain Object, so a component's type cannot be inferred from it:
            // true is passed only for a GameObject, and a component is written with its type name.
            out["arg"] = o ? WriteObjectReference(o, dynamic_cast<const GameObject*>(o) != nullptr, ctx) : Json(nullptr);
            break;
        }
    }
    return out;
}

// Maps both references whatever the argument kind is; Remap skips empty ones.
void RemapListener(SceneEventListener& l, const RefRemap& remap) {
    ValueOps<Ref<GameObject>>::Remap(l.target, remap);
    ValueOps<Ref<Object>>::Remap(l.arg.objectValue, remap);
}

Json WriteRotation(const Quaternion& q) {
    // The quaternion's float noise lies below 1e-4 degree, so rounding there makes the cycle a fixed point.
    const Vector3 e = math::ToEuler(q);
    Json out = Json::array();
    for (int i = 0; i < 3; ++i) {
        double d = std::round(static_cast<double>(e[i]) * 1e4) / 1e4;
        // Rounding can reach a full turn: 359.99997 becomes 360.0, which is written as 0.
        if (d >= 360.0) d -= 360.0;
        out.push_back(FloatToJson(static_cast<float>(d)));
    }
    return out;
}

// Gives JSON null when `target` is null or is neither a GameObject nor a Component. Pass
// `componentIsDefault` as true only if a reader would find the same component without its name;
// the name is then left empty.
Json WriteObjectReference(const Object* target, bool componentIsDefault, WriteContext& ctx) {
    if (auto* go = dynamic_cast<const GameObject*>(target)) return ctx.Reference(go, {});
    auto* c = dynamic_cast<const Component*>(target);
    if (!c) return nullptr;
    return ctx.Reference(c->gameObject(), componentIsDefault ? std::string_view() : std::string_view(c->type().name));
}

}  // namespace engine::detail
