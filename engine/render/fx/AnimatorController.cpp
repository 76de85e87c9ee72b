/*
 * Builds an AnimatorController from JSON, turning the names in transitions and conditions into
 * indexes, and answers lookups by name. Parameters are read first, then states, the default state
 * and finally transitions, because later parts resolve names against the lists filled before them.
 * Those indexes hold just as long as neither list is reordered afterwards. Faulty entries are
 * logged and then dropped or given a fallback, while a root that is not an object or a controller
 * left without states gives null. The registered loader reads a file, parses it and hands the
 * result to the same function.
 */
#include "engine/render/fx/AnimatorController.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/DataText.h"
#include "engine/data/Resources.h"
#include "engine/render/fx/AnimationClip.h"

namespace engine {
namespace {

// Must match the prefix used in Animator.cpp, so that a name Play accepts also satisfies IsName.
constexpr std::string_view kLayerPrefix = "Base Layer.";

// Matching is case-sensitive, and `out` is left as it was when the word is unknown.
bool ParseParameterType(std::string_view s, AnimatorParameterType& out) {
    if (s == "Float") out = AnimatorParameterType::Float;
    else if (s == "Int") out = AnimatorParameterType::Int;
    else if (s == "Bool") out = AnimatorParameterType::Bool;
    else if (s == "Trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

// Like the parser above, writes `out` only for a known word, so a caller can preset a default.
bool ParseConditionMode(std::string_view s, AnimatorConditionMode& out) {
    if (s == "If") out = AnimatorConditionMode::If;
    else if (s == "IfNot") out = AnimatorConditionMode::IfNot;
    else if (s == "Greater") out = AnimatorConditionMode::Greater;
    else if (s == "Less") out = AnimatorConditionMode::Less;
    else if (s == "Equals") out = AnimatorConditionMode::Equals;
    else if (s == "NotEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

}  // namespace

// A state without a clip counts as a one-second pass that does not loop, so callers need no null
// test and never get a length of zero from it.
float AnimatorState::length() const { return clip ? clip->length : 1.0f; }
bool AnimatorState::loop() const { return clip && clip->loop; }

// Returns the position in `states`, which is what transitions and defaultState store. FromJson
// refuses repeated names, so for a loaded controller the first match is the sole one.
int AnimatorController::FindState(std::string_view name) const {
    if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index also selects the matching value slot in the playback, so the order of parameters
// matters.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Follows state order and skips empty states. A clip used by two states appears twice.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const AnimatorState& s : states)
        if (s.clip) out.push_back(s.clip);
    return out;
}

// `source` serves just to label messages. Reading goes on after a bad entry, so one load can
// report several problems.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, std::string_view source) {
    auto fail = [&](std::string_view what) { LogError("{}: {}", source, what); };
    if (!j.is_object()) {
        fail(fmt::format("an animator controller is a JSON object, got {}", detail::JsonKindName(j)));
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();

    // Stands in for absent lists, so their loops do nothing and the later is_array() tests stay
    // quiet. It has to be a named local because the references below bind to it and outlive the
    // statement.
    const Json empty = Json::array();
    const Json& params = j.contains("parameters") ? j["parameters"] : empty;
    // is_array() is part of the loop condition because an object also has a size but cannot be
    // indexed by number.
    for (size_t i = 0; params.is_array() && i < params.size(); ++i) {
        const Json& p = params[i];
        AnimatorParameter param;
        // The order of the tests matters: presence and kind are checked before a string is
        // extracted. The last test also stores the parsed type in `param`.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
            !p["type"].is_string() || !ParseParameterType(p["type"].get<std::string>(), param.type)) {
            fail(fmt::format("parameters[{}]: needs a \"name\" and a \"type\" (Float, Int, Bool or Trigger)", i));
            continue;
        }
        param.name = p["name"].get<std::string>();
        if (p.contains("default")) {
            const Json& d = p["default"];
            if (d.is_boolean()) param.defaultBool = d.get<bool>();
            else if (d.is_number()) {
                // Out of range, the conversions to float and int are undefined: such a default is refused.
                const double v = d.get<double>();
                const bool fitsInt = v >= static_cast<double>(std::numeric_limits<int>::min()) &&
                                     v <= static_cast<double>(std::numeric_limits<int>::max());
                const bool fitsFloat = std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
                // Int range matters for Int parameters alone. A Float default of 1e10 is kept,
                // with defaultInt left untouched; the same number on an Int parameter is refused.
                if (!fitsFloat || (param.type == AnimatorParameterType::Int && !fitsInt)) {
                    fail(fmt::format("parameters[{}]: \"default\" {} is out of range; 0 is used", i, v));
                } else {
                    // A number fills each form it fits, whatever the declared type: 3.7 gives 3.7
                    // as float, 3 as int (the fraction is cut off) and true as bool.
                    param.defaultFloat = static_cast<float>(v);
                    if (fitsInt) param.defaultInt = static_cast<int>(v);
                    param.defaultBool = v != 0.0;
                }
            } else fail(fmt::format("parameters[{}]: \"default\" must be a number or a bool", i));
        }
        // The first declaration wins. Keeping names unique makes the index found for a condition
        // unambiguous.
        if (c->FindParameter(param.name) >= 0) fail(fmt::format("parameter '{}' is declared twice", detail::Printable(param.name)));
        else c->parameters.push_back(param);
    }
    if (!params.is_array()) fail("\"parameters\" must be a list");

    const Json& states = j.contains("states") ? j["states"] : empty;
    for (size_t i = 0; states.is_array() && i < states.size(); ++i) {
        const Json& s = states[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            fail(fmt::format("states[{}]: needs a \"name\"", i));
            continue;
        }
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        if (s.contains("speed")) {
            if (s["speed"].is_number()) state.speed = s["speed"].get<float>();
            else fail(fmt::format("state '{}': \"speed\" must be a number", detail::Printable(state.name)));
        }
        // An explicit null means the same as no clip: the state is kept, just empty.
        if (s.contains("clip") && !s["clip"].is_null()) {
            // A string names a clip asset to load through Resources; an object is parsed in place,
            // with the state's name added to the source label so its messages can be traced.
            const Json& clip = s["clip"];
            if (clip.is_string()) {
                auto loaded = Resources::Load<AnimationClip>(clip.get<std::string>());
                state.clip = loaded.shared();  // a missing clip was logged; the state stays empty
            } else if (clip.is_object()) {
                state.clip = AnimationClip::FromJson(clip, fmt::format("{}: state '{}'", source, detail::Printable(state.name)));
                // An inline clip has no file to take a name from, so it borrows the state's unless
                // it brings its own.
                if (state.clip && !clip.contains("name")) state.clip->name = state.name;
            } else {
                fail(fmt::format("state '{}': \"clip\" must be a clip path or an inline clip", detail::Printable(state.name)));
            }
        }
        // A repeated name drops the later state whole, including its clip and speed.
        if (c->FindState(state.name) >= 0) fail(fmt::format("state '{}' is declared twice", detail::Printable(state.name)));
        else c->states.push_back(std::move(state));
    }
    if (!states.is_array()) fail("\"states\" must be a list");
    // Checked after the loop, so a list whose entries were all refused fails like an empty one.
    // From here on a first state exists for the default to fall back on.
    if (c->states.empty()) {
        fail("an animator controller needs at least one state");
        return nullptr;
    }

    if (j.contains("defaultState")) {
        const Json& d = j["defaultState"];
        // A value that is not a string takes the same path as an unknown name. FindState also
        // accepts the layer prefix here.
        const int index = d.is_string() ? c->FindState(d.get<std::string>()) : -1;
        if (index < 0) fail("\"defaultState\" names no state; the first state is used");
        else c->defaultState = index;
    }

    const Json& transitions = j.contains("transitions") ? j["transitions"] : empty;
    for (size_t i = 0; transitions.is_array() && i < transitions.size(); ++i) {
        const Json& t = transitions[i];
        const std::string where = fmt::format("transitions[{}]", i);
        if (!t.is_object() || !t.contains("from") || !t["from"].is_string() || !t.contains("to") || !t["to"].is_string()) {
            fail(where + ": needs \"from\" and \"to\" state names");
            continue;
        }
        AnimatorTransition tr;
        const std::string from = t["from"].get<std::string>();
        // -1 marks a transition from any state, but it is also what FindState gives for an unknown
        // name. The check below therefore looks at the word again: "Any" passes with -1, while a
        // misspelt state is refused.
        tr.from = from == "Any" ? -1 : c->FindState(from);
        tr.to = c->FindState(t["to"].get<std::string>());
        if ((tr.from < 0 && from != "Any") || tr.to < 0) {
            fail(where + ": \"from\" or \"to\" names no state");
            continue;
        }
        // A value that is not a number is logged and treated as absent, so the transition may
        // still receive the fallback exit time below.
        if (t.contains("exitTime")) {
            if (t["exitTime"].is_number()) {
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            } else {
                fail(where + ": \"exitTime\" must be a number");
            }
        }
        if (t.contains("canTransitionToSelf")) tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
        // Cleared instead of leaving the loop, so the remaining conditions are still checked and
        // their problems logged before the transition is dropped.
        bool ok = true;
        const Json& conditions = t.contains("conditions") ? t["conditions"] : empty;
        for (size_t k = 0; conditions.is_array() && k < conditions.size(); ++k) {
            const Json& cj = conditions[k];
            // Malformed entries and unknown names both become -1 and share one message.
            const int param = cj.is_object() && cj.contains("parameter") && cj["parameter"].is_string()
                                  ? c->FindParameter(cj["parameter"].get<std::string>())
                                  : -1;
            if (param < 0) {
                fail(fmt::format("{}: condition {} names no declared parameter", where, k));
                ok = false;
                continue;
            }
            AnimatorCondition cond;
            cond.parameter = param;
            const AnimatorParameterType type = c->parameters[static_cast<size_t>(param)].type;
            const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            // A condition on a Bool or Trigger may omit "mode" and then means If. Greater is just
            // a placeholder for numbers, which are refused below when no mode is given.
            cond.mode = flag ? AnimatorConditionMode::If : AnimatorConditionMode::Greater;
            // The parse inside the test overwrites the preset mode when it succeeds.
            if (cj.contains("mode") && (!cj["mode"].is_string() || !ParseConditionMode(cj["mode"].get<std::string>(), cond.mode))) {
                fail(fmt::format("{}: condition {} has an unknown \"mode\"", where, k));
                ok = false;
                continue;
            }
            if (!flag && !cj.contains("mode")) {
                fail(fmt::format("{}: condition {} on a number needs a \"mode\"", where, k));
                ok = false;
                continue;
            }
            // Unlike a bad mode, a bad threshold does not drop the transition: the condition keeps
            // its initial threshold. With Speed as the second parameter, mode "Greater" and
            // threshold 0.5 are stored as parameter 1, Greater, 0.5.
            if (cj.contains("threshold")) {
                if (cj["threshold"].is_number()) cond.threshold = cj["threshold"].get<float>();
                else fail(fmt::format("{}: condition {}: \"threshold\" must be a number", where, k));
            }
            tr.conditions.push_back(cond);
        }
        if (!conditions.is_array()) {
            fail(where + ": \"conditions\" must be a list");
            ok = false;
        }
        if (!ok) continue;  // a transition missing a condition would fire too eagerly
        // An empty list here means that none were written, since refused conditions have already
        // dropped the transition. An entry with just "from" and "to" therefore gets exit time 1,
        // while one with conditions needs no exit time.
        if (tr.conditions.empty() && !tr.hasExitTime) {
            fail(where + ": a transition without conditions needs an \"exitTime\"; 1 is used");
            tr.hasExitTime = true;
            tr.exitTime = 1.0f;
        }
        c->transitions.push_back(std::move(tr));
    }
    if (!transitions.is_array()) fail("\"transitions\" must be a list");
    return c;
}

// Repeated calls are harmless: an existing loader for this type is kept.
void AnimatorController::RegisterLoader() {
    if (Resources::HasLoader<AnimatorController>()) return;
    Resources::RegisterLoader<AnimatorController>(
        {".controller.json", ".json"}, [](const std::filesystem::path& file, std::string_view path) {
            std::string text;
            if (!Resources::ReadFile(file, text)) {
                LogError("{}: cannot read the animator controller", detail::Printable(path));
                // The null pointer is spelled with its full type because the lambda's return type
                // is deduced and must be the same in each return.
                return std::shared_ptr<AnimatorController>();
            }
            Json j;
            // Messages show the bare file name, not the whole path.
            const std::string display = detail::Printable(file.filename().string());
            if (!detail::ParseJson(text, display, j)) return std::shared_ptr<AnimatorController>();
            return FromJson(j, display);
        });
}

}  // namespace engine
