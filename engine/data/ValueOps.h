#pragma once
// How each field kind reads from JSON, writes to JSON and remaps its object references.
// Internal to the data layer: component and record code includes Schema.h.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataText.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/TypeSchema.h"
#include "engine/data/WriteContext.h"

namespace engine {

template <typename T> class Schema;

/// A plain struct that describes its fields with `static void Describe(engine::Schema<R>&)`.
template <typename T>
concept DescribedRecord =
    std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires(Schema<T>& s) { T::Describe(s); };

namespace detail {
/// The schema of a record type, described on first use (defined in Schema.h).
template <typename R> const TypeSchema& RecordSchema();

/// Short readable name of a type for messages (registered component name when it has one).
template <typename T>
std::string DisplayName() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return "GameObject";
    } else if constexpr (std::is_base_of_v<Component, T>) {
        const ComponentType& ct = ComponentRegistry::Of(typeid(T));
        if (ComponentRegistry::Find(ct.name) == &ct) return ShortTypeName(ct.name);
        return ShortTypeName(DemangledName(typeid(T)));
    } else {
        return ShortTypeName(DemangledName(typeid(T)));
    }
}

// Non-template parts of the value kinds (ValueOps.cpp).
bool ReadFloats(const Json& j, float* out, int n, const char* const* keys, ReadContext& ctx);
void ReadColor(Color& c, const Json& j, ReadContext& ctx);
Json WriteColor(const Color& c);
void ReadLayerMask(LayerMask& m, const Json& j, ReadContext& ctx);
Json WriteLayerMask(LayerMask m);
void ReadListeners(std::vector<SceneEventListener>& out, const Json& j, ReadContext& ctx);
Json WriteListener(const SceneEventListener& l, WriteContext& ctx);
void RemapListener(SceneEventListener& l, const RefRemap& remap);
Json WriteObjectReference(const Object* target, bool componentIsDefault, WriteContext& ctx);
/// A rotation as Euler degrees [x, y, z] in whole ten-thousandths of a degree, so writing what
/// was read gives the same text again and a rotation never creeps over write/read cycles.
Json WriteRotation(const Quaternion& q);
/// The asset path a field holds: "" for null or an empty string (the field is cleared), the path
/// for a string, or nothing after reporting any other kind (the field keeps its value).
inline std::optional<std::string> ReadAssetPath(const Json& j, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return std::string();
    if (j.is_string()) return j.get<std::string>();
    ctx.Error(fmt::format("expected an asset path, got {}", JsonKindName(j)));
    return std::nullopt;
}
}  // namespace detail

/// Unsupported field kinds stop the build here.
template <typename V>
struct ValueOps {
    static_assert(sizeof(V) == 0, "this field type is not supported by the data layer");
};

/// Shared no-reference behaviour.
struct PlainValueOps {
    static bool HasRefs() { return false; }
    template <typename V> static void Remap(V&, const RefRemap&) {}
};

template <typename V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct ValueOps<V> : PlainValueOps {
    static void Read(V& v, const Json& j, ReadContext& ctx) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (std::in_range<V>(u)) v = static_cast<V>(u);
            else ctx.Error(fmt::format("{} is out of range", u));
        } else if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if (std::in_range<V>(s)) v = static_cast<V>(s);
            else ctx.Error(fmt::format("{} is out of range", s));
        } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()) {
            const double d = j.get<double>();
            // max() + 1 as a double is exact (a power of two), so the cast below is defined.
            if (d >= static_cast<double>(std::numeric_limits<V>::min()) &&
                d < static_cast<double>(std::numeric_limits<V>::max()) + 1.0)
                v = static_cast<V>(d);
            else ctx.Error(fmt::format("{} is out of range", d));
        } else {
            ctx.Error(fmt::format("expected an integer, got {}", detail::JsonKindName(j)));
        }
    }
    static void Write(const V& v, Json& out, WriteContext&) { out = v; }
};

template <typename V>
    requires std::is_floating_point_v<V>
struct ValueOps<V> : PlainValueOps {
    static void Read(V& v, const Json& j, ReadContext& ctx) {
        if constexpr (std::is_same_v<V, float>) {
            std::string why;
            float f = 0;
            if (detail::NumberToFloat(j, f, why)) v = f;
            else ctx.Error(why);
        } else if (j.is_number()) {
            v = static_cast<V>(j.get<double>());
        } else {
            ctx.Error(fmt::format("expected a number, got {}", detail::JsonKindName(j)));
        }
    }
    static void Write(const V& v, Json& out, WriteContext&) {
        if constexpr (std::is_same_v<V, float>) out = detail::FloatToJson(v);
        else out = v;
    }
};

template <>
struct ValueOps<bool> : PlainValueOps {
    static void Read(bool& v, const Json& j, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.Error(fmt::format("expected true or false, got {}", detail::JsonKindName(j)));
    }
    static void Write(const bool& v, Json& out, WriteContext&) { out = v; }
};

/// A character is written as a one-letter string ("H"); a key's letter reads as it is shown.
template <>
struct ValueOps<char> : PlainValueOps {
    static void Read(char& v, const Json& j, ReadContext& ctx) {
        if (j.is_string() && j.get_ref<const std::string&>().size() == 1) v = j.get_ref<const std::string&>()[0];
        else ctx.Error(fmt::format("expected a one-character string, got {}", detail::JsonKindName(j)));
    }
    static void Write(const char& v, Json& out, WriteContext&) { out = std::string(1, v); }
};

template <>
struct ValueOps<std::string> : PlainValueOps {
    static void Read(std::string& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.Error(fmt::format("expected a string, got {}", detail::JsonKindName(j)));
    }
    static void Write(const std::string& v, Json& out, WriteContext&) { out = v; }
};

/// Enumerations by member name (see RegisterEnum); a plain integer is accepted too.
template <typename V>
    requires std::is_enum_v<V>
struct ValueOps<V> : PlainValueOps {
    static void Read(V& v, const Json& j, ReadContext& ctx) {
        const EnumTable* table = detail::FindEnumTable(typeid(V));
        if (j.is_string()) {
            const auto name = j.get<std::string>();
            long long value = 0;
            if (!table) ctx.Error(fmt::format("{} has no registered member names", detail::DemangledName(typeid(V))));
            else if (!table->ValueOf(name, value)) ctx.Error(fmt::format("{} has no member '{}'", table->typeName, detail::Printable(name)));
            else v = static_cast<V>(value);
        } else if (j.is_number_integer()) {
            // Only values the enumeration's own type holds; others would be undefined.
            using U = std::underlying_type_t<V>;
            const bool fits = j.is_number_unsigned() ? std::in_range<U>(j.get<std::uint64_t>())
                                                     : std::in_range<U>(j.get<std::int64_t>());
            if (fits) v = static_cast<V>(j.get<long long>());
            else ctx.Error(fmt::format("{} is out of range for {}", j.dump(), detail::DemangledName(typeid(V))));
        } else {
            ctx.Error(fmt::format("expected a member name, got {}", detail::JsonKindName(j)));
        }
    }
    static void Write(const V& v, Json& out, WriteContext&) {
        const EnumTable* table = detail::FindEnumTable(typeid(V));
        const std::string* name = table ? table->NameOf(static_cast<long long>(v)) : nullptr;
        if (name) out = *name;
        else out = static_cast<long long>(v);
    }
};

/// Vectors: [x, y(, z(, w))] or {"x": .., "y": ..}.
template <glm::length_t N, glm::qualifier Q>
struct ValueOps<glm::vec<N, float, Q>> : PlainValueOps {
    using V = glm::vec<N, float, Q>;
    static void Read(V& v, const Json& j, ReadContext& ctx) {
        static const char* const keys[] = {"x", "y", "z", "w"};
        float f[4] = {};
        for (int i = 0; i < N; ++i) f[i] = v[i];
        if (detail::ReadFloats(j, f, N, keys, ctx))
            for (int i = 0; i < N; ++i) v[i] = f[i];
    }
    static void Write(const V& v, Json& out, WriteContext&) {
        out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(detail::FloatToJson(v[i]));
    }
};

/// Rotations as Euler degrees [x, y, z] (Z, then X, then Y).
template <glm::qualifier Q>
struct ValueOps<glm::qua<float, Q>> : PlainValueOps {
    using V = glm::qua<float, Q>;
    static void Read(V& v, const Json& j, ReadContext& ctx) {
        static const char* const keys[] = {"x", "y", "z"};
        Vector3 e = math::ToEuler(v);
        float f[3] = {e.x, e.y, e.z};
        if (detail::ReadFloats(j, f, 3, keys, ctx)) v = math::Euler({f[0], f[1], f[2]});
    }
    static void Write(const V& v, Json& out, WriteContext&) { out = detail::WriteRotation(v); }
};

/// Colours: {"r","g","b","a"}, [r, g, b(, a)] or "#RRGGBB[AA]".
template <>
struct ValueOps<Color> : PlainValueOps {
    static void Read(Color& v, const Json& j, ReadContext& ctx) { detail::ReadColor(v, j, ctx); }
    static void Write(const Color& v, Json& out, WriteContext&) { out = detail::WriteColor(v); }
};

/// Layer masks: a list of layer names, or the raw int.
template <>
struct ValueOps<LayerMask> : PlainValueOps {
    static void Read(LayerMask& v, const Json& j, ReadContext& ctx) { detail::ReadLayerMask(v, j, ctx); }
    static void Write(const LayerMask& v, Json& out, WriteContext&) { out = detail::WriteLayerMask(v); }
};

/// Lists of any kind.
template <typename X, typename A>
struct ValueOps<std::vector<X, A>> {
    static bool HasRefs() { return ValueOps<X>::HasRefs(); }
    static void Read(std::vector<X, A>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(fmt::format("expected a list, got {}", detail::JsonKindName(j)));
            return;
        }
        // Sized before reading so elements keep their addresses for deferred references.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::FieldScope scope(ctx, i);
            if constexpr (std::is_same_v<X, bool>) {
                bool b = false;
                ValueOps<bool>::Read(b, j[i], ctx);
                v[i] = b;
            } else {
                ValueOps<X>::Read(v[i], j[i], ctx);
            }
        }
    }
    static void Write(const std::vector<X, A>& v, Json& out, WriteContext& ctx) {
        out = Json::array();
        for (size_t i = 0; i < v.size(); ++i) {
            Json e;
            if constexpr (std::is_same_v<X, bool>) ValueOps<bool>::Write(static_cast<bool>(v[i]), e, ctx);
            else ValueOps<X>::Write(v[i], e, ctx);
            out.push_back(std::move(e));
        }
    }
    static void Remap(std::vector<X, A>& v, const RefRemap& remap) {
        if constexpr (!std::is_same_v<X, bool>)
            if (ValueOps<X>::HasRefs())
                for (auto& e : v) ValueOps<X>::Remap(e, remap);
    }
};

/// References to objects or components of the same tree: {"ref": "Feet/Foot1"} or
/// {"ref": "Feet/Foot1", "component": "Transform"}; without "component" a component reference
/// takes the object's first component of the field's type.
template <typename T>
struct ValueOps<Ref<T>> {
    static bool HasRefs() { return true; }
    static bool Assign(void* slot, Object* target, GameObject* go, bool named, std::string& reason) {
        auto& ref = *static_cast<Ref<T>*>(slot);
        T* t = nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            t = target;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            t = go;
        } else {
            if (named) {
                t = dynamic_cast<T*>(target);
                if (!t) {
                    auto* c = dynamic_cast<Component*>(target);
                    reason = fmt::format("{} is not of type {}", c ? ShortName(c) : std::string("GameObject"),
                                         detail::DisplayName<T>());
                    return false;
                }
            } else if constexpr (std::is_same_v<T, Transform>) {
                t = go->transform();
            } else {
                t = go->template GetComponent<T>();
                if (!t) {
                    reason = fmt::format("has no {}", detail::DisplayName<T>());
                    return false;
                }
            }
        }
        ref = Ref<T>(t);
        return true;
    }
    static void Read(Ref<T>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) v.reset();
        else ctx.DeferReference(&v, &Assign, j);
    }
    static void Write(const Ref<T>& v, Json& out, WriteContext& ctx) {
        T* t = v.get();
        if (!t) {
            out = nullptr;
            return;
        }
        bool isDefault = true;
        if constexpr (std::is_same_v<T, Object>) {
            isDefault = dynamic_cast<const GameObject*>(t) != nullptr;
        } else if constexpr (!std::is_same_v<T, GameObject>) {
            isDefault = t->gameObject()->template GetComponent<T>() == t;
        }
        out = detail::WriteObjectReference(t, isDefault, ctx);
    }
    static void Remap(Ref<T>& v, const RefRemap& remap) {
        if (T* t = v.get()) v = Ref<T>(static_cast<T*>(remap.Map(t)));
    }

private:
    static std::string ShortName(const Component* c) { return detail::ShortTypeName(c->type().name); }
};

/// Assets by resource path: "Prefabs/Level3" (loaded through Resources when read).
template <typename T>
struct ValueOps<AssetRef<T>> : PlainValueOps {
    static void Read(AssetRef<T>& v, const Json& j, ReadContext& ctx) {
        const std::optional<std::string> path = detail::ReadAssetPath(j, ctx);
        if (!path) return;
        if (path->empty()) {
            v.reset();
            return;
        }
        std::string error;
        auto asset = Resources::Load<T>(*path, &error);
        if (asset) v = std::move(asset);
        else ctx.Error(error);
    }
    static void Write(const AssetRef<T>& v, Json& out, WriteContext&) {
        if (v.path().empty()) out = nullptr;
        else out = v.path();
    }
};

/// Assets held as plain shared pointers, loaded by path like AssetRef.
template <typename T>
    requires(!std::is_base_of_v<Object, T>)
struct ValueOps<std::shared_ptr<T>> : PlainValueOps {
    static void Read(std::shared_ptr<T>& v, const Json& j, ReadContext& ctx) {
        AssetRef<T> ref;
        ValueOps<AssetRef<T>>::Read(ref, j, ctx);
        if (ref || j.is_null() || j == "") v = ref.shared();
    }
    static void Write(const std::shared_ptr<T>& v, Json& out, WriteContext&) {
        const std::string path = Resources::PathOf(v.get());
        if (path.empty()) out = nullptr;
        else out = path;
    }
};

/// Scene-wired listener lists: [{"target": "Path", "component": "Type", "method": "Name", "arg": ..}].
template <>
struct ValueOps<SceneEvent> {
    static bool HasRefs() { return true; }
    static void Read(SceneEvent& v, const Json& j, ReadContext& ctx) { detail::ReadListeners(v.persistent_, j, ctx); }
    static void Write(const SceneEvent& v, Json& out, WriteContext& ctx) {
        out = Json::array();
        for (const auto& l : v.persistent_) out.push_back(detail::WriteListener(l, ctx));
    }
    static void Remap(SceneEvent& v, const RefRemap& remap) {
        for (auto& l : v.persistent_) detail::RemapListener(l, remap);
    }
};

/// Nested records: a JSON object of their declared fields.
template <DescribedRecord R>
struct ValueOps<R> {
    static const TypeSchema& S() {
        static const TypeSchema& schema = detail::RecordSchema<R>();
        return schema;
    }
    static bool HasRefs() { return S().hasRefs(); }
    static void Read(R& v, const Json& j, ReadContext& ctx) {
        if (j.is_object()) S().ReadFields(&v, j, ctx);
        else ctx.Error(fmt::format("expected an object, got {}", detail::JsonKindName(j)));
    }
    static void Write(const R& v, Json& out, WriteContext& ctx) {
        out = Json::object();
        S().WriteFields(&v, out, ctx);
    }
    static void Remap(R& v, const RefRemap& remap) {
        if (S().hasRefs()) S().RemapFields(&v, remap);
    }
};

}  // namespace engine
