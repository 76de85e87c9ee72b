#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class Component;
class RefRemap;
class ReadContext;
class WriteContext;
struct ComponentType;
struct SceneEventArg;
class SceneEvent;

/// One declared field of a type: reads, writes, copies and remaps that member of an object.
/// Built once per type from typed member pointers; no name lookups when copying.
class FieldInfo {
public:
    /// A field named `name`; `hasRefs` when its value can hold object references.
    FieldInfo(std::string name, bool hasRefs) : name_(std::move(name)), hasRefs_(hasRefs) {}
    virtual ~FieldInfo() = default;

    /// Name in data files.
    const std::string& name() const { return name_; }
    /// True when the value can hold object references (remapped when copying a tree).
    bool hasRefs() const { return hasRefs_; }

    /// Reads the member of `object` from JSON; a bad value gets one error and keeps the default.
    virtual void Read(void* object, const Json& value, ReadContext& ctx) const = 0;
    /// Writes the member of `object` as JSON.
    virtual void Write(const void* object, Json& out, WriteContext& ctx) const = 0;
    /// Copies the member from `src` to `dst`, mapping references into the copied tree.
    virtual void Copy(void* dst, const void* src, const RefRemap& remap) const = 0;
    /// Maps the references held by the member of `object`.
    virtual void Remap(void* object, const RefRemap& remap) const = 0;
    /// The member of `object` when it is a SceneEvent, else null (lets recorders name a raise).
    virtual const SceneEvent* sceneEvent(const void* /*object*/) const { return nullptr; }

private:
    std::string name_;
    bool hasRefs_;
};

/// What reading a key that names no field does.
enum class UnknownField { Warning, Error };

/// Kind of the single argument a scene-callable method takes.
enum class ArgKind { None, Int, Float, Bool, String, Object };

/// A method that scene events may call by name.
struct MethodInfo {
    /// Name in listener data.
    std::string name;
    /// Kind of its argument (None for no argument).
    ArgKind arg = ArgKind::None;
    /// Calls the method on `object` (of the declaring type) with an argument of kind `arg`;
    /// returns an error text, empty on success.
    std::function<std::string(void* object, const SceneEventArg& arg)> invoke;
};

/// The data layer's description of one component or record type: its fields, methods and base.
class TypeSchema {
public:
    /// An empty description of `type` under a data name.
    TypeSchema(std::string name, std::type_index type);

    /// Data name (namespace-qualified with dots for game types).
    const std::string& name() const { return name_; }
    /// Last dotted segment of the name, used in messages.
    const std::string& shortName() const { return shortName_; }
    /// Renames the type (registration under a data name).
    void SetName(std::string name);
    /// The C++ type described.
    std::type_index type() const { return type_; }
    /// Declared base type, or null.
    const TypeSchema* base() const { return base_; }
    /// Fields declared by this type (not its bases), in declaration order.
    const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
    /// Methods declared by this type (not its bases).
    const std::vector<MethodInfo>& methods() const { return methods_; }
    /// True when this type or a base has a field that can hold references.
    bool hasRefs() const { return hasRefs_ || !finished_; }
    /// Update order requested by the type's description, if any.
    std::optional<int> executionOrder;

    /// Field by name in this type or its bases; `object` is moved to the declaring base.
    const FieldInfo* FindField(std::string_view name, void*& object) const;
    /// Method by name in this type or its bases; `object` is moved to the declaring base.
    const MethodInfo* FindMethod(std::string_view name, void*& object) const;
    /// The object of this type that a component of it is (components only).
    void* FromComponent(Component* c) const { return fromComponent_ ? fromComponent_(c) : nullptr; }

    /// Reads every key of a JSON object into the fields it names; unknown keys get a warning (or an
    /// error, where a key can only mean a field). `skipKey` (e.g. "type") is ignored.
    void ReadFields(void* object, const Json& j, ReadContext& ctx, std::string_view skipKey = {},
                    UnknownField unknown = UnknownField::Warning) const;
    /// Writes every declared field, bases first.
    void WriteFields(const void* object, Json& out, WriteContext& ctx) const;
    /// Copies every declared field, bases first, remapping references.
    void CopyFields(void* dst, const void* src, const RefRemap& remap) const;
    /// Remaps the references of every declared field.
    void RemapFields(void* object, const RefRemap& remap) const;

    // ---- building (used by Schema<T>) ----
    /// Appends a field, a method, the base and the component cast.
    void AddField(std::unique_ptr<FieldInfo> field);
    void AddMethod(MethodInfo method) { methods_.push_back(std::move(method)); }
    void SetBase(const TypeSchema* base, void* (*upcast)(void*)) { base_ = base; upcast_ = upcast; }
    void SetComponentCast(void* (*cast)(Component*)) { fromComponent_ = cast; }
    /// Ends the description: computes the reference summary.
    void Finish();
    /// True once Finish() ran.
    bool finished() const { return finished_; }

private:
    std::string name_;
    std::string shortName_;
    std::type_index type_;
    const TypeSchema* base_ = nullptr;
    void* (*upcast_)(void*) = nullptr;
    void* (*fromComponent_)(Component*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<const FieldInfo*> refFields_;
    std::vector<MethodInfo> methods_;
    bool hasRefs_ = false;
    bool finished_ = false;
};

namespace detail {
/// The schema of a record type, or null when it was never described.
TypeSchema* FindRecordSchema(std::type_index type);
/// Creates the (empty) schema entry of a record type.
TypeSchema& AddRecordSchema(std::type_index type, std::string name);
/// The schema a component type registered, or null.
const TypeSchema* SchemaOf(const ComponentType& type);
/// Methods scene events can call with "component": "GameObject" (SetActive).
const TypeSchema& GameObjectSchema();
}  // namespace detail

}  // namespace engine
