/*
 * Draws random start colours and converts particle ranges to and from JSON. The readers accept
 * several forms but the writers produce two, a single value or a two-element array, so a {"min",
 * "max"} object comes back as an array.
 */
#include "engine/render/fx/ParticleValues.h"

namespace engine {

Color ParticleColorRange::Evaluate(FxRandom& random) const {
    // A constant takes nothing from the generator, so switching between a constant and a range
    // shifts the values drawn after it.
    if (isConstant()) return max;
    return Lerp(min, max, random.Value());
}

void ValueOps<ParticleRange>::Read(ParticleRange& v, const Json& j, ReadContext& ctx) {
    if (j.is_number()) {
        v = ParticleRange(j.get<float>());
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        // The ends are stored as given, without sorting: [3, 1] keeps min 3 and max 1, which
        // Largest() allows for.
        v = ParticleRange(j[0].get<float>(), j[1].get<float>());
    } else if (j.is_object() && j.contains("min") && j.contains("max") && j["min"].is_number() &&
               j["max"].is_number()) {
        v = ParticleRange(j["min"].get<float>(), j["max"].get<float>());
    } else {
        ctx.Error(fmt::format("expected a number, [min, max] or {{\"min\", \"max\"}}, got {}", detail::JsonKindName(j)));
    }
}

void ValueOps<ParticleRange>::Write(const ParticleRange& v, Json& out, WriteContext&) {
    if (v.isConstant()) out = detail::FloatToJson(v.max);
    else out = Json::array({detail::FloatToJson(v.min), detail::FloatToJson(v.max)});
}

void ValueOps<ParticleColorRange>::Read(ParticleColorRange& v, const Json& j, ReadContext& ctx) {
    const Json* a = nullptr;
    const Json* b = nullptr;
    // Two numbers are not taken as a colour pair; such an array goes to ReadColor below as a
    // single colour.
    if (j.is_array() && j.size() == 2 && !j[0].is_number() && !j[1].is_number()) {
        a = &j[0];
        b = &j[1];
    } else if (j.is_object() && j.contains("min") && j.contains("max")) {
        a = &j["min"];
        b = &j["max"];
    }
    // The context may already hold errors from other fields, so success is judged by the count not
    // having grown. The colours are read into locals, and v changes only when the whole value was
    // read without error.
    const int before = ctx.errorCount();
    if (a) {
        Color ca, cb;
        detail::ReadColor(ca, *a, ctx);
        detail::ReadColor(cb, *b, ctx);
        if (ctx.errorCount() == before) v = ParticleColorRange(ca, cb);
    } else {
        Color c = v.color();
        detail::ReadColor(c, j, ctx);
        if (ctx.errorCount() == before) v = ParticleColorRange(c);
    }
}

void ValueOps<ParticleColorRange>::Write(const ParticleColorRange& v, Json& out, WriteContext&) {
    if (v.isConstant()) out = detail::WriteColor(v.max);
    else out = Json::array({detail::WriteColor(v.min), detail::WriteColor(v.max)});
}

}  // namespace engine
