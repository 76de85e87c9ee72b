/*
 * Finds, reads, writes, copies and remaps an object's fields through untyped pointers, going from
 * a type's own fields to those of its base. Each step to the base passes the pointer through
 * upcast_, because the base part may lie at another address. Fields are added first; Finish then
 * builds the reference list that RemapFields depends on.
 */
#include "engine/data/TypeSchema.h"

#include <unordered_map>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/ReadContext.h"
#include "engine/data/WriteContext.h"

namespace engine {

TypeSchema::TypeSchema(std::string name, std::type_index type) : type_(type) { SetName(std::move(name)); }

void TypeSchema::SetName(std::string name) {
    name_ = std::move(name);
    shortName_ = detail::ShortTypeName(name_);
}

void TypeSchema::AddField(std::unique_ptr<FieldInfo> field) { fields_.push_back(std::move(field)); }

// Reads the base's hasRefs, so the base must be finished first. A field added later would be
// missing from refFields_ and never remapped.
void TypeSchema::Finish() {
    refFields_.clear();
    for (auto& f : fields_)
        if (f->hasRefs()) refFields_.push_back(f.get());
    hasRefs_ = !refFields_.empty() || (base_ && base_->hasRefs());
    finished_ = true;
}

// A type's own field hides one of the same name in its base. On success `object` is moved to the
// part that declares the field, ready for Read; on failure it is left unchanged.
const FieldInfo* TypeSchema::FindField(std::string_view name, void*& object) const {
    for (auto& f : fields_)
        if (f->name() == name) return f.get();
    if (!base_) return nullptr;
    void* adjusted = upcast_(object);
    const FieldInfo* f = base_->FindField(name, adjusted);
    if (f) object = adjusted;
    return f;
}

const MethodInfo* TypeSchema::FindMethod(std::string_view name, void*& object) const {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    if (!base_) return nullptr;
    void* adjusted = upcast_(object);
    const MethodInfo* m = base_->FindMethod(name, adjusted);
    if (m) object = adjusted;
    return m;
}

void TypeSchema::ReadFields(void* object, const Json& j, ReadContext& ctx, std::string_view skipKey,
                            UnknownField unknown) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (!skipKey.empty() && key == skipKey) continue;
        // Starts afresh for each key, since FindField may move it to a base part.
        void* target = object;
        const FieldInfo* f = FindField(key, target);
        if (!f) {
            const std::string message = fmt::format("no field '{}'; ignored", detail::Printable(key));
            if (unknown == UnknownField::Error) ctx.Error(message);
            else ctx.Warning(message);
            continue;
        }
        ReadContext::FieldScope scope(ctx, key);
        f->Read(target, it.value(), ctx);
    }
}

// The base goes first, so when both declare the same name the derived value replaces the base's in
// `out`.
void TypeSchema::WriteFields(const void* object, Json& out, WriteContext& ctx) const {
    if (base_) base_->WriteFields(upcast_(const_cast<void*>(object)), out, ctx);
    for (auto& f : fields_) {
        ctx.field = f->name();
        Json value;
        f->Write(object, value, ctx);
        out[f->name()] = std::move(value);
    }
}

void TypeSchema::CopyFields(void* dst, const void* src, const RefRemap& remap) const {
    if (base_) base_->CopyFields(upcast_(dst), upcast_(const_cast<void*>(src)), remap);
    for (auto& f : fields_) f->Copy(dst, src, remap);
}

void TypeSchema::RemapFields(void* object, const RefRemap& remap) const {
    if (base_ && base_->hasRefs()) base_->RemapFields(upcast_(object), remap);
    for (auto* f : refFields_) f->Remap(object, remap);
}

namespace detail {
namespace {
// Registry of record schemas; entries are never removed, so pointers to them stay valid.
std::unordered_map<std::type_index, std::unique_ptr<TypeSchema>>& Records() {
    static std::unordered_map<std::type_index, std::unique_ptr<TypeSchema>> records;
    return records;
}
}  // namespace

TypeSchema* FindRecordSchema(std::type_index type) {
    auto& r = Records();
    auto it = r.find(type);
    return it == r.end() ? nullptr : it->second.get();
}

// A type already present keeps its schema, and the new name is dropped. The caller adds the entry
// before describing the record, so a type that contains itself finds it.
TypeSchema& AddRecordSchema(std::type_index type, std::string name) {
    auto& slot = Records()[type];
    if (!slot) slot = std::make_unique<TypeSchema>(std::move(name), type);
    return *slot;
}

// The flag is set before the description runs, so a call made from within it gets a schema still
// being filled.
const TypeSchema* SchemaOf(const ComponentType& type) {
    return type.hasSchema ? static_cast<const TypeSchema*>(type.schema.get()) : nullptr;
}
}  // namespace detail

}  // namespace engine
