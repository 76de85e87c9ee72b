/*
 * Builds animation clips from JSON and samples their curves at a given time. RegisterLoader hooks
 * FromJson into Resources, and FromJson fills number curves, sprite curves and events, sorting
 * each list by time. Both Evaluate methods rely on that order for their binary search, so code
 * that fills keys by hand must sort them too. Loading is lenient: a malformed curve, key or event
 * is logged and left out while the rest of the clip survives, and FromJson gives null only when
 * the root is not an object.
 */
#include "engine/render/fx/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    ClipProperty property;
};

// Property names as clip files spell them, matched exactly and with case. Sprite curves are
// missing here because FromJson handles them before it searches this table.
constexpr PropertyName kProperties[] = {
    {"localPosition.x", ClipProperty::LocalPositionX}, {"localPosition.y", ClipProperty::LocalPositionY},
    {"localPosition.z", ClipProperty::LocalPositionZ}, {"localEulerAngles.x", ClipProperty::LocalEulerX},
    {"localEulerAngles.y", ClipProperty::LocalEulerY}, {"localEulerAngles.z", ClipProperty::LocalEulerZ},
    {"localScale.x", ClipProperty::LocalScaleX},       {"localScale.y", ClipProperty::LocalScaleY},
    {"localScale.z", ClipProperty::LocalScaleZ},       {"SpriteRenderer.color.r", ClipProperty::ColorR},
    {"SpriteRenderer.color.g", ClipProperty::ColorG},  {"SpriteRenderer.color.b", ClipProperty::ColorB},
    {"SpriteRenderer.color.a", ClipProperty::ColorA},  {"active", ClipProperty::Active},
};

// Reads [time, value] or {"time": t, "value": v}; false when it is neither.
bool SplitKey(const Json& k, const Json*& time, const Json*& value) {
    // The results point into k, so k must outlive them. Only the shape is checked here; the
    // callers test the types of time and value.
    if (k.is_array() && k.size() == 2) {
        time = &k[0];
        value = &k[1];
        return true;
    }
    if (k.is_object() && k.contains("time") && k.contains("value")) {
        time = &k["time"];
        value = &k["value"];
        return true;
    }
    return false;
}

template <typename K>
void SortKeys(std::vector<K>& keys) {
    // Stable, so keys with equal times keep their file order. That allows a jump inside a curve:
    // with (0, 0), (1, 5), (1, 9), (2, 9) the value climbs towards 5 and is 9 at time 1.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

// Holds the first and last values outside the keys instead of extrapolating; a curve without keys
// gives 0.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; keys are sorted, and time lies strictly inside them.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    // The two early returns above ensure that next is neither begin nor end, so both neighbours
    // exist.
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (constant || b.time <= a.time) return a.value;
    // Keys (1, 10) and (3, 20) at time 1.5 give 10 + 10 * 0.25 = 12.5.
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

// Steps from sprite to sprite without blending, and shows the first one even before its time. The
// pointer leads into keys, so it is good only until they change. Null means no keys; a non-null
// result can still refer to a sprite that failed to load.
const AssetRef<Sprite>* ClipSpriteCurve::Evaluate(float time) const {
    if (keys.empty()) return nullptr;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipSpriteKey& k) { return t < k.time; });
    if (next == keys.begin()) return &keys.front().sprite;
    return &(next - 1)->sprite;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, std::string_view source) {
    auto clip = std::make_shared<AnimationClip>();
    // Only logs; each caller decides whether to skip the entry, keep a default or give up.
    auto fail = [&](std::string_view what) { LogError("{}: {}", source, what); };
    if (!j.is_object()) {
        fail(fmt::format("an animation clip is a JSON object, got {}", detail::JsonKindName(j)));
        return nullptr;
    }
    // Two stems strip a double extension: "walk.anim.json" becomes "walk.anim", then "walk".
    clip->name = j.value("name", std::string(std::filesystem::path(std::string(source)).stem().stem().string()));
    if (j.contains("loop")) {
        if (j["loop"].is_boolean()) clip->loop = j["loop"].get<bool>();
        else fail("\"loop\" must be true or false");
    }

    // Latest key or event time seen, used as the length when the file gives none.
    float lastTime = 0.0f;
    if (j.contains("curves")) {
        const Json& curves = j["curves"];
        if (!curves.is_array()) fail("\"curves\" must be a list");
        // The is_array test is repeated here so that a "curves" of the wrong type is logged once
        // and then passed over.
        for (size_t i = 0; curves.is_array() && i < curves.size(); ++i) {
            const Json& c = curves[i];
            const std::string where = fmt::format("curves[{}]", i);
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string() || !c.contains("keys") ||
                !c["keys"].is_array()) {
                fail(where + ": a curve needs a \"property\" name and a \"keys\" list");
                continue;
            }
            const std::string property = c["property"].get<std::string>();
            std::string path;
            if (c.contains("path")) {
                if (c["path"].is_string()) path = c["path"].get<std::string>();
                else fail(where + ": \"path\" must be a string");
            }
            const Json& keys = c["keys"];
            // Sprite keys hold strings rather than numbers, so they take their own branch.
            // "interpolation" is not read for them.
            if (property == "sprite" || property == "SpriteRenderer.sprite") {
                ClipSpriteCurve curve;
                curve.path = path;
                for (size_t k = 0; k < keys.size(); ++k) {
                    const Json *t = nullptr, *v = nullptr;
                    if (!SplitKey(keys[k], t, v) || !t->is_number() || !v->is_string()) {
                        fail(fmt::format("{}: key {} must be [time, sprite]", where, k));
                        continue;
                    }
                    ClipSpriteKey key;
                    key.time = t->get<float>();
                    // Sprites load along with the clip. The result is not tested, so a key whose
                    // sprite fails still keeps its place in time.
                    key.sprite = Sprite::Load(v->get<std::string>());
                    lastTime = std::max(lastTime, key.time);
                    curve.keys.push_back(std::move(key));
                }
                SortKeys(curve.keys);
                // Curves left without a usable key are dropped, so each stored curve has at least
                // one.
                if (!curve.keys.empty()) clip->spriteCurves.push_back(std::move(curve));
                continue;
            }
            const auto* known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                             [&](const PropertyName& p) { return property == p.name; });
            if (known == std::end(kProperties)) {
                fail(fmt::format("{}: unknown property '{}'", where, detail::Printable(property)));
                continue;
            }
            ClipCurve curve;
            curve.path = path;
            curve.property = known->property;
            // On/off has no values in between, so this property always steps. "linear" is accepted
            // below but does not switch that off.
            curve.constant = known->property == ClipProperty::Active;
            if (c.contains("interpolation")) {
                const Json& mode = c["interpolation"];
                if (mode == "constant") curve.constant = true;
                else if (mode != "linear") fail(where + ": \"interpolation\" is \"linear\" or \"constant\"");
            }
            for (size_t k = 0; k < keys.size(); ++k) {
                const Json *t = nullptr, *v = nullptr;
                if (!SplitKey(keys[k], t, v) || !t->is_number() || !(v->is_number() || v->is_boolean())) {
                    fail(fmt::format("{}: key {} must be [time, number]", where, k));
                    continue;
                }
                // Booleans become 1 or 0, so an "active" key may be written [0.5, true].
                const float value = v->is_boolean() ? (v->get<bool>() ? 1.0f : 0.0f) : v->get<float>();
                curve.keys.push_back({t->get<float>(), value});
                // back() is the key just added, because sorting waits until the loop is done.
                lastTime = std::max(lastTime, curve.keys.back().time);
            }
            SortKeys(curve.keys);
            if (!curve.keys.empty()) clip->curves.push_back(std::move(curve));
        }
    }

    if (j.contains("events")) {
        const Json& events = j["events"];
        if (!events.is_array()) fail("\"events\" must be a list");
        for (size_t i = 0; events.is_array() && i < events.size(); ++i) {
            const Json& e = events[i];
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
                !e["function"].is_string()) {
                fail(fmt::format("events[{}]: an event needs a \"time\" and a \"function\" name", i));
                continue;
            }
            ClipEvent ev;
            ev.time = e["time"].get<float>();
            ev.function = e["function"].get<std::string>();
            if (e.contains("arg")) {
                const Json& a = e["arg"];
                if (a.is_boolean()) {
                    ev.arg.kind = ArgKind::Bool;
                    ev.arg.boolValue = a.get<bool>();
                } else if (a.is_number_integer()) {
                    // Integers are tested before numbers in general, since is_number accepts them
                    // too. An arg of 3 fills both intValue and floatValue, while 3.5 fills
                    // floatValue only.
                    ev.arg.kind = ArgKind::Int;
                    ev.arg.intValue = a.get<int>();
                    ev.arg.floatValue = static_cast<float>(ev.arg.intValue);
                } else if (a.is_number()) {
                    ev.arg.kind = ArgKind::Float;
                    ev.arg.floatValue = a.get<float>();
                } else if (a.is_string()) {
                    ev.arg.kind = ArgKind::String;
                    ev.arg.stringValue = a.get<std::string>();
                } else {
                    // The event is still added, with its argument left at the default.
                    fail(fmt::format("events[{}]: \"arg\" must be a number, string or bool", i));
                }
            }
            lastTime = std::max(lastTime, ev.time);
            clip->events.push_back(std::move(ev));
        }
        // Events with the same time stay in the order the file lists them.
        SortKeys(clip->events);
    }

    clip->length = lastTime;
    if (j.contains("length")) {
        // A given length wins even when it is shorter than the last key: keys up to 0.5 and an
        // event at 0.8 make 0.8 by default, but "length": 0.6 makes 0.6.
        if (j["length"].is_number()) clip->length = j["length"].get<float>();
        else fail("\"length\" must be a number of seconds");
    }
    // Keeps the length above zero, for instance when the only key is at time 0.
    clip->length = std::max(clip->length, 0.001f);
    return clip;
}

void AnimationClip::RegisterLoader() {
    // Makes repeated calls harmless.
    if (Resources::HasLoader<AnimationClip>()) return;
    Resources::RegisterLoader<AnimationClip>(
        {".anim.json", ".json"}, [](const std::filesystem::path& file, std::string_view path) {
            std::string text;
            if (!Resources::ReadFile(file, text)) {
                LogError("{}: cannot read the animation clip", detail::Printable(path));
                // The null is spelled out as a typed pointer because all returns of the lambda
                // must have the same type for it to be deduced.
                return std::shared_ptr<AnimationClip>();
            }
            Json j;
            const std::string display = detail::Printable(file.filename().string());
            if (!detail::ParseJson(text, display, j)) return std::shared_ptr<AnimationClip>();
            auto clip = FromJson(j, display);
            // Without a "name" in the file, the last part of the requested path replaces the name
            // FromJson took from the file name. An extension in that path stays: "fx/walk" gives
            // "walk", "fx/walk.anim.json" gives "walk.anim.json".
            if (clip && !j.contains("name")) clip->name = std::filesystem::path(std::string(path)).filename().string();
            return clip;
        });
}

}  // namespace engine
