#pragma once
// Reflection: each component or record type describes its fields and scene-callable methods once,
// in a static function beside the class:
//
//   static void Describe(engine::Schema<ShoesDragManager>& s) {
//       s.Base<engine::Behaviour>();
//       s.Field("requiredDistance", &ShoesDragManager::requiredDistance);
//       s.Method("PopObject", &ShoesDragManager::PopObject);
//   }
//
// and is registered by an explicit call, engine::RegisterComponent<T>("Game.Namespace.Type") or
// engine::RegisterRecord<T>() (records held in a field are described on first use).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/data/DataTypes.h"
#include "engine/data/ValueOps.h"

namespace engine {

namespace detail {

/// A field reached through a typed member pointer.
template <typename T, typename M>
class MemberField final : public FieldInfo {
public:
    /// Says why a value read from data is unusable, or null when it is fine.
    using Check = const char* (*)(const M&);
    MemberField(std::string name, M T::*member, Check check = nullptr)
        : FieldInfo(std::move(name), ValueOps<M>::HasRefs()), member_(member), check_(check) {}
    void Read(void* o, const Json& j, ReadContext& ctx) const override {
        M& field = static_cast<T*>(o)->*member_;
        if (check_ && !hasRefs()) {
            // Read aside, so a value the check refuses leaves the field as it was.
            M value = field;
            const int before = ctx.errorCount();
            ValueOps<M>::Read(value, j, ctx);
            if (ctx.errorCount() != before) return;
            if (const char* why = check_(value)) ctx.Error(why);
            else field = std::move(value);
            return;
        }
        ValueOps<M>::Read(field, j, ctx);
    }
    void Write(const void* o, Json& out, WriteContext& ctx) const override {
        ValueOps<M>::Write(static_cast<const T*>(o)->*member_, out, ctx);
    }
    void Copy(void* d, const void* s, const RefRemap& remap) const override {
        M& dst = static_cast<T*>(d)->*member_;
        dst = static_cast<const T*>(s)->*member_;
        if (hasRefs()) ValueOps<M>::Remap(dst, remap);
    }
    void Remap(void* o, const RefRemap& remap) const override { ValueOps<M>::Remap(static_cast<T*>(o)->*member_, remap); }
    const SceneEvent* sceneEvent(const void* o) const override {
        if constexpr (std::is_same_v<M, SceneEvent>) return &(static_cast<const T*>(o)->*member_);
        else return nullptr;
    }

private:
    M T::*member_;
    Check check_;
};

/// Value kinds a property (getter + setter) may have: plain values without references.
template <typename V>
constexpr bool kPlainValue = std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
                             std::is_same_v<V, Color> || std::is_same_v<V, LayerMask> ||
                             std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                             std::is_same_v<V, Vector4> || std::is_same_v<V, Quaternion>;

/// A field reached through a getter and a setter.
template <typename T, typename G, typename S>
class PropertyField final : public FieldInfo {
public:
    using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    static_assert(kPlainValue<V>, "properties hold plain values (numbers, strings, enums, vectors, colours)");
    PropertyField(std::string name, G get, S set) : FieldInfo(std::move(name), false), get_(get), set_(set) {}
    void Read(void* o, const Json& j, ReadContext& ctx) const override {
        T& obj = *static_cast<T*>(o);
        V value = std::invoke(get_, std::as_const(obj));
        const int before = ctx.errorCount();
        ValueOps<V>::Read(value, j, ctx);
        if (ctx.errorCount() == before) std::invoke(set_, obj, value);
    }
    void Write(const void* o, Json& out, WriteContext& ctx) const override {
        ValueOps<V>::Write(std::invoke(get_, *static_cast<const T*>(o)), out, ctx);
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        std::invoke(set_, *static_cast<T*>(d), std::invoke(get_, *static_cast<const T*>(s)));
    }
    void Remap(void*, const RefRemap&) const override {}

private:
    G get_;
    S set_;
};

template <typename F> struct MethodTraits;
template <typename R, typename C, typename... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr size_t arity = sizeof...(A);
};
template <typename R, typename C, typename... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};

template <typename P>
constexpr bool kObjectPointer = std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>;

/// The argument kind a parameter of type A takes from scene data.
template <typename A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (kObjectPointer<D>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "scene-callable methods take an int, float, bool, string or object pointer");
}

/// The object argument as the pointer type the method takes: a game object stands for its
/// component of that type and a component for its game object.
template <typename P>
P ObjectArg(const SceneEventArg& a, std::string& error) {
    using U = std::remove_cv_t<std::remove_pointer_t<P>>;
    Object* o = a.objectValue.get();
    if (!o) return nullptr;
    if constexpr (std::is_same_v<U, Object>) {
        return o;
    } else if constexpr (std::is_same_v<U, GameObject>) {
        if (auto* g = dynamic_cast<GameObject*>(o)) return g;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    } else {
        if (auto* p = dynamic_cast<U*>(o)) return p;
        if (auto* g = dynamic_cast<GameObject*>(o))
            if (auto* p = g->template GetComponent<U>()) return p;
    }
    error = fmt::format("the argument is not a {}", DisplayName<U>());
    return nullptr;
}

template <typename T> ComponentType& DescribeComponent(const std::string* name, void (*describe)(Schema<T>&));

/// The schema of a component type, described (without a data name) on first use.
template <typename B>
const TypeSchema& ComponentSchema() {
    ComponentType& ct = ComponentRegistry::Of(typeid(B));
    if (!ct.hasSchema) {
        if constexpr (requires(Schema<B>& s) { B::Describe(s); })
            DescribeComponent<B>(nullptr, [](Schema<B>& s) { B::Describe(s); });
        else
            DescribeComponent<B>(nullptr, nullptr);
    }
    return *static_cast<const TypeSchema*>(ct.schema.get());
}

}  // namespace detail

/// Builder handed to a type's Describe function.
template <typename T>
class Schema {
public:
    Schema(TypeSchema& schema, ComponentType* componentType) : schema_(schema), componentType_(componentType) {}

    /// Declares the base type whose fields and methods this type inherits.
    template <typename B>
    Schema& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of the type");
        const TypeSchema* base;
        if constexpr (std::is_base_of_v<Component, B>) {
            base = &detail::ComponentSchema<B>();
            if (componentType_) componentType_->bases.push_back(&ComponentRegistry::Of(typeid(B)));
        } else {
            base = &detail::RecordSchema<B>();
        }
        schema_.SetBase(base, [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

    /// Declares a data field (a member of T or of one of its bases).
    template <typename M, typename C>
    Schema& Field(std::string name, M C::*member) {
        static_assert(!std::is_function_v<M>, "Field() takes a data member; use Method() for functions");
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        schema_.AddField(std::make_unique<detail::MemberField<T, M>>(std::move(name), static_cast<M T::*>(member)));
        return *this;
    }

    /// Declares a data field without references whose value read from data must pass `check` (null when the
    /// value is fine, else why not); a refused value is one error and the field keeps its value.
    template <typename M, typename C>
    Schema& Field(std::string name, M C::*member, std::type_identity_t<const char* (*)(const M&)> check) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        schema_.AddField(
            std::make_unique<detail::MemberField<T, M>>(std::move(name), static_cast<M T::*>(member), check));
        return *this;
    }

    /// Declares a field read and written through a getter and a setter (member functions or
    /// callables taking the object).
    template <typename G, typename S>
    Schema& Property(std::string name, G getter, S setter) {
        schema_.AddField(std::make_unique<detail::PropertyField<T, G, S>>(std::move(name), getter, setter));
        return *this;
    }

    /// Declares a method that scene events may call: no argument, or one int / float / bool /
    /// string / object (GameObject or component pointer) argument. A return value is ignored.
    template <typename F>
    Schema& Method(std::string name, F method) {
        using Tr = detail::MethodTraits<F>;
        static_assert(std::is_base_of_v<typename Tr::Class, T>, "the method must belong to the type or a base");
        static_assert(Tr::arity <= 1, "scene-callable methods take no argument or one");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (Tr::arity == 0) {
            m.arg = ArgKind::None;
            m.invoke = [method](void* o, const SceneEventArg&) -> std::string {
                (static_cast<T*>(o)->*method)();
                return {};
            };
        } else {
            using A = std::tuple_element_t<0, typename Tr::Args>;
            using D = std::remove_cvref_t<A>;
            m.arg = detail::ArgKindOf<A>();
            m.invoke = [method](void* o, const SceneEventArg& a) -> std::string {
                T* self = static_cast<T*>(o);
                if constexpr (std::is_same_v<D, bool>) (self->*method)(a.boolValue);
                else if constexpr (std::is_integral_v<D>) (self->*method)(static_cast<D>(a.intValue));
                else if constexpr (std::is_floating_point_v<D>) (self->*method)(static_cast<D>(a.floatValue));
                else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
                    (self->*method)(a.stringValue);
                else {
                    std::string error;
                    D p = detail::ObjectArg<D>(a, error);
                    if (!error.empty()) return error;
                    (self->*method)(p);
                }
                return {};
            };
        }
        schema_.AddMethod(std::move(m));
        return *this;
    }

    /// Update order of the component type (lower runs first; 0 by default).
    Schema& ExecutionOrder(int order) {
        schema_.executionOrder = order;
        return *this;
    }

    /// The schema being built.
    TypeSchema& schema() { return schema_; }

private:
    TypeSchema& schema_;
    ComponentType* componentType_;
};

namespace detail {

/// Fills the core ComponentType of T from its description: create, name, bases, execution order,
/// copyFields (declared fields, references remapped) and the schema. Idempotent.
template <typename T>
ComponentType& DescribeComponent(const std::string* name, void (*describe)(Schema<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    RegisterDataTypes();
    ComponentType& ct = ComponentRegistry::Of(typeid(T));
    if (ct.hasSchema) {
        if (name && ct.name != *name) {
            ComponentRegistry::SetName(ct, *name);
            static_cast<TypeSchema*>(ct.schema.get())->SetName(*name);
        }
        return ct;
    }
    if (name) ComponentRegistry::SetName(ct, *name);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        ct.create = [] { return std::unique_ptr<Component>(new T()); };
    auto schema = std::make_shared<TypeSchema>(name ? *name : DemangledName(typeid(T)), typeid(T));
    schema->SetComponentCast([](Component* c) -> void* { return static_cast<T*>(c); });
    ct.schema = schema;
    ct.hasSchema = true;  // before describing, so a type reached again while describing finds itself
    Schema<T> builder(*schema, &ct);
    if (describe) describe(builder);
    schema->Finish();
    if (schema->executionOrder) ct.executionOrder = *schema->executionOrder;
    const TypeSchema* s = schema.get();
    ct.copyFields = [s](Component& dst, const Component& src, const RefRemap& remap) {
        s->CopyFields(static_cast<T*>(&dst), static_cast<const T*>(&src), remap);
    };
    return ct;
}

template <typename R>
const TypeSchema& RecordSchema() {
    if (const TypeSchema* s = FindRecordSchema(typeid(R))) return *s;
    TypeSchema& s = AddRecordSchema(typeid(R), DemangledName(typeid(R)));
    Schema<R> builder(s, nullptr);
    if constexpr (requires(Schema<R>& b) { R::Describe(b); }) R::Describe(builder);
    s.Finish();
    return s;
}

/// Reads a data-asset file into `out`; false (after one error) when it is unreadable or not an object.
bool ReadDataFile(const std::filesystem::path& file, std::string_view path, Json& out, std::string& display);

}  // namespace detail

/// Registers a component type under its data name ("SpriteRenderer",
/// "Velmora.Trickset.SpiderShoes.ShoesDragManager"), described by T::Describe when it has one.
template <typename T>
ComponentType& RegisterComponent(const std::string& name) {
    if constexpr (requires(Schema<T>& s) { T::Describe(s); })
        return detail::DescribeComponent<T>(&name, [](Schema<T>& s) { T::Describe(s); });
    else
        return detail::DescribeComponent<T>(&name, nullptr);
}

/// Registers a component type described by a separate function (for types whose header cannot
/// carry a Describe).
template <typename T>
ComponentType& RegisterComponent(const std::string& name, void (*describe)(Schema<T>&)) {
    return detail::DescribeComponent<T>(&name, describe);
}

/// Registers a record type (optionally under a data name for messages) and makes it loadable as a
/// data asset: Resources::Load<T>("Data/LevelsData") reads Data/LevelsData.json.
template <typename R>
const TypeSchema& RegisterRecord(const std::string& name = {}) {
    static_assert(!std::is_base_of_v<Object, R>, "records are plain structs; components use RegisterComponent");
    const TypeSchema& s = detail::RecordSchema<R>();
    if (!name.empty() && s.name() != name) const_cast<TypeSchema&>(s).SetName(name);
    if (!Resources::HasLoader<R>())
        Resources::RegisterLoader<R>({".json"}, [](const std::filesystem::path& file, std::string_view path) {
            Json j;
            std::string display;
            if (!detail::ReadDataFile(file, path, j, display)) return std::shared_ptr<R>();
            auto record = std::make_shared<R>();
            ReadContext ctx(display, false);
            detail::RecordSchema<R>().ReadFields(record.get(), j, ctx);
            return record;
        });
    return s;
}

}  // namespace engine
