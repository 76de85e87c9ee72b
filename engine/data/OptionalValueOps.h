#pragma once
// Records that may be absent: `std::optional<R>` of a described record reads JSON null as none
// and an object as the record; a list of them keeps its empty slots (a null entry of a list).
#include <optional>

#include "engine/data/ValueOps.h"

namespace engine {

template <DescribedRecord R>
struct ValueOps<std::optional<R>> {
    static bool HasRefs() { return ValueOps<R>::HasRefs(); }
    static void Read(std::optional<R>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        v.emplace();
        ValueOps<R>::Read(*v, j, ctx);
    }
    static void Write(const std::optional<R>& v, Json& out, WriteContext& ctx) {
        if (v) ValueOps<R>::Write(*v, out, ctx);
        else out = nullptr;
    }
    static void Remap(std::optional<R>& v, const RefRemap& remap) {
        if (v) ValueOps<R>::Remap(*v, remap);
    }
};

}  // namespace engine
