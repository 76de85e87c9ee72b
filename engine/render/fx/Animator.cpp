/*
 * Connects the component to its AnimatorPlayback: name-based calls write parameter slots or
 * request a state, and an update advances the playback, fires clip events and then writes the
 * sampled pose to transforms and sprite renderers. Setters, Play and updates go through
 * EnsureController first, so a controller assigned straight to the public field is picked up at
 * the next such call; the const getters cannot rebind and give defaults until then. Transforms
 * found by path are cached until Rebind. Problems that could repeat each frame go through
 * ReportOnce, whose memory of logged keys outlasts a rebind.
 */
#include "engine/render/fx/Animator.h"

#include <exception>

#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/DataText.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Stripped from a requested name before comparing, so "Base Layer.Run" and "Run" mean the same
// state.
constexpr std::string_view kLayerPrefix = "Base Layer.";

// Gives the same words that controller JSON uses for "type", so warnings can be matched to the
// data. The last return is reached just for a value outside the enumerators.
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

// A snapshot taken while nothing played has an empty name and matches nothing, not even an empty
// argument.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName.starts_with(kLayerPrefix)) stateName.remove_prefix(kLayerPrefix.size());
    return stateName == name;
}

// Rebinds without comparing, so passing the controller that is already playing restarts it too.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    runtimeAnimatorController = AssetRef<AnimatorController>(std::move(controller), {});
    Rebind();
}

// Drops the cached transforms as well, so paths are resolved again against the present hierarchy.
// A null controller is accepted here; Update then returns before advancing.
void Animator::Rebind() {
    targets_.clear();
    playback_.Reset(runtimeAnimatorController.shared());
}

// Compares the pointers, not the contents. When they match nothing happens, which lets setters
// call this freely without restarting playback or losing parameter values.
void Animator::EnsureController() {
    if (playback_.sharedController() != runtimeAnimatorController.shared()) Rebind();
}

// Parameter values set while the animator was disabled do not survive enabling, because the rebind
// puts the defaults back.
void Animator::OnEnable() { Rebind(); }

// insert() reports whether the key was new, so later messages under the same key are dropped even
// if their text differs. Callers prefix keys by kind ("param:", "path:") to keep an equal
// parameter name and path apart. The set is mutable so that const getters can report.
void Animator::ReportOnce(const std::string& key, const std::string& message, LogLevel level) const {
    if (reported_.insert(key).second) Log::Write(level, message);
}

// Having no controller is reported like an unknown parameter. The returned index refers to the
// controller field, so it fits the playback's slots only when both hold the same controller; the
// two callers below make sure of that.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* c = runtimeAnimatorController.get();
    const int index = c ? c->FindParameter(name) : -1;
    if (index < 0) {
        ReportOnce(fmt::format("param:{}", name),
                   fmt::format("Animator on '{}': parameter '{}' does not exist", gameObject()->name, detail::Printable(name)));
        return -1;
    }
    // A null controller has already left with index -1, so `c` can be dereferenced here.
    const AnimatorParameterType actual = c->parameters[static_cast<size_t>(index)].type;
    if (actual != type) {
        ReportOnce(fmt::format("type:{}", name),
                   fmt::format("Animator on '{}': parameter '{}' is a {}, not a {}", gameObject()->name,
                               detail::Printable(name), TypeName(actual), TypeName(type)));
        return -1;
    }
    return index;
}

// While the field holds a controller the playback has not been reset to, an index into the new
// parameter list could land on an unrelated old slot. Null is returned instead, without a warning,
// and the getters turn it into 0 or false.
const AnimatorPlayback::Value* Animator::ParameterValue(std::string_view name, AnimatorParameterType type) const {
    if (playback_.controller() != runtimeAnimatorController.get()) return nullptr;  // not started on it yet
    return playback_.parameter(ParameterIndex(name, type));
}

// The rebind has to come before the lookup: done afterwards, it would reset the slots and the
// index might no longer fit them.
AnimatorPlayback::Value* Animator::MutableParameterValue(std::string_view name, AnimatorParameterType type) {
    EnsureController();
    return playback_.parameter(ParameterIndex(name, type));
}

// Triggers share the `b` slot with bools, so setting one twice before it is used equals setting it
// once.
void Animator::SetTrigger(std::string_view name) {
    if (auto* v = MutableParameterValue(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = MutableParameterValue(name, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = MutableParameterValue(name, AnimatorParameterType::Bool)) v->b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* v = ParameterValue(name, AnimatorParameterType::Bool);
    return v && v->b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = MutableParameterValue(name, AnimatorParameterType::Int)) v->i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* v = ParameterValue(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = MutableParameterValue(name, AnimatorParameterType::Float)) v->f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* v = ParameterValue(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}

// Unlike the parameter calls, a bad layer or state is logged on each call. The name becomes an
// index into the current controller, hence EnsureController before the search. No pose is written
// here; that waits for the next update.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        LogError("Animator on '{}': there is no layer {}", gameObject()->name, layer);
        return;
    }
    EnsureController();
    const AnimatorController* c = runtimeAnimatorController.get();
    const int state = c ? c->FindState(stateName) : -1;
    if (state < 0) {
        LogError("Animator on '{}': no state named '{}'", gameObject()->name, detail::Printable(stateName));
        return;
    }
    playback_.Play(state, normalizedTime);
}

// Unlike Play, this does not take -1 for the layer. A rejected layer, or a newly assigned
// controller that has not started, gives the default snapshot, for which IsName is false.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        ReportOnce(fmt::format("layer:{}", layer),
                   fmt::format("Animator on '{}': there is no layer {}", gameObject()->name, layer));
        return info;
    }
    const AnimatorState* s = playback_.controller() == runtimeAnimatorController.get() ? playback_.currentState() : nullptr;
    if (!s) return info;
    info.name = s->name;
    info.normalizedTime = playback_.normalizedTime();
    info.length = s->length();
    info.speed = s->speed;
    info.loop = s->loop();
    return info;
}

void Animator::Update() {
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// A nested call from an event handler returns at once and its time is dropped, not queued.
void Animator::Update(float deltaTime) {
    if (updating_) return;  // an event asked for an update while one runs
    EnsureController();
    // Leaves before updating_ is set, so an animator without a controller cannot stay locked.
    if (!playback_.controller()) return;
    updating_ = true;
    // Zero, negative and NaN speeds all fail the comparison and give 0, so the pose holds and
    // never runs backwards. With deltaTime 0.02 and speed 2 the step is 0.04.
    const float scaled = deltaTime * (speed > 0.0f ? speed : 0.0f);
    playback_.Advance(scaled, [this](const ClipEvent& e) { return InvokeEvent(e); });
    MarkPoseChange();
    // Tested after the events because a handler may have deactivated the object. Time still
    // advances on an inactive object when code calls this directly; just the pose is withheld.
    if (gameObject()->activeInHierarchy()) ApplyPose();
    updating_ = false;
}

// A cached reference that has become null counts as a miss, so a replacement object at the same
// path is found. Failures are not cached: the search is repeated on later calls and succeeds once
// the object exists, while the error is logged once.
Transform* Animator::Target(const std::string& path) {
    auto it = targets_.find(path);
    if (it != targets_.end() && it->second) return it->second.get();
    Transform* t = path.empty() ? transform() : transform()->Find(path);
    if (!t) {
        ReportOnce("path:" + path,
                   fmt::format("Animator on '{}': no object at path '{}'", gameObject()->name, detail::Printable(path)),
                   LogLevel::Error);
        return nullptr;
    }
    targets_[path] = Ref<Transform>(t);
    return t;
}

void Animator::MarkPoseChange() {
    // A clip held at its end writes the same pose each frame; any other step may move something.
    const AnimatorState* s = playback_.currentState();
    if (!s || !s->clip || (s->clip->curves.empty() && s->clip->spriteCurves.empty())) return;  // writes nothing
    const float t = playback_.sampleTime();
    // Exact float comparison is intended: an unchanged sample time repeats bit for bit. The
    // initial null state makes the first pose count as new.
    if (s == markedState_ && t == markedTime_) return;
    markedState_ = s;
    markedTime_ = t;
    FrameChanges::MarkCurrent();
}

// Curves are applied in list order, so a later curve on the same property wins, and pictures come
// after the float curves. A curve without a target is skipped and the others still apply.
void Animator::ApplyPose() {
    const AnimatorState* s = playback_.currentState();
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    // Sampled once, so the curves agree on the moment even if a callback changes the playback
    // midway.
    const float t = playback_.sampleTime();
    // Held while the pose is applied: activating an object may run code that replaces the controller.
    const std::shared_ptr<const AnimatorController> keep = playback_.sharedController();
    for (const ClipCurve& curve : clip.curves) {
        Transform* target = Target(curve.path);
        if (!target) continue;
        const float v = curve.Evaluate(t);
        switch (curve.property) {
            case ClipProperty::LocalPositionX:
            case ClipProperty::LocalPositionY:
            case ClipProperty::LocalPositionZ: {
                Vector3 p = target->localPosition();
                // Turns the property into an axis index: LocalPositionZ minus LocalPositionX is 2,
                // which selects z. This relies on X, Y and Z being consecutive enumerators, as do
                // the cases below. The other axes keep the values just read.
                p[static_cast<int>(curve.property) - static_cast<int>(ClipProperty::LocalPositionX)] = v;
                target->SetLocalPosition(p);
                break;
            }
            case ClipProperty::LocalEulerX:
            case ClipProperty::LocalEulerY:
            case ClipProperty::LocalEulerZ: {
                Vector3 e = target->localEulerAngles();
                e[static_cast<int>(curve.property) - static_cast<int>(ClipProperty::LocalEulerX)] = v;
                target->SetLocalEulerAngles(e);
                break;
            }
            case ClipProperty::LocalScaleX:
            case ClipProperty::LocalScaleY:
            case ClipProperty::LocalScaleZ: {
                Vector3 sc = target->localScale();
                sc[static_cast<int>(curve.property) - static_cast<int>(ClipProperty::LocalScaleX)] = v;
                target->SetLocalScale(sc);
                break;
            }
            case ClipProperty::ColorR:
            case ClipProperty::ColorG:
            case ClipProperty::ColorB:
            case ClipProperty::ColorA: {
                auto* r = target->gameObject()->GetComponent<SpriteRenderer>();
                if (!r) {
                    ReportOnce("color:" + curve.path,
                               fmt::format("Animator on '{}': '{}' has no SpriteRenderer to tint", gameObject()->name,
                                           detail::Printable(curve.path)),
                               LogLevel::Error);
                    break;
                }
                // The order must match ColorR to ColorA in ClipProperty; ColorA gives index 3, the
                // alpha channel.
                float* channel[] = {&r->color.r, &r->color.g, &r->color.b, &r->color.a};
                *channel[static_cast<int>(curve.property) - static_cast<int>(ClipProperty::ColorR)] = v;
                break;
            }
            case ClipProperty::Active: {
                const bool show = v > 0.5f;
                // SetActive is called on a change alone, so a held value does not repeat it each
                // frame.
                if (target->gameObject()->activeSelf() != show) target->gameObject()->SetActive(show);
                break;
            }
        }
        if (!isActiveAndEnabled()) return;  // the pose switched this animator off
    }
    for (const ClipSpriteCurve& curve : clip.spriteCurves) {
        Transform* target = Target(curve.path);
        if (!target) continue;
        auto* r = target->gameObject()->GetComponent<SpriteRenderer>();
        if (!r) {
            ReportOnce("sprite:" + curve.path,
                       fmt::format("Animator on '{}': '{}' has no SpriteRenderer to re-picture", gameObject()->name,
                                   detail::Printable(curve.path)),
                       LogLevel::Error);
            continue;
        }
        // A null result leaves the current picture in place.
        if (const AssetRef<Sprite>* sprite = curve.Evaluate(t)) r->sprite = *sprite;
    }
}

// Calls the method on each live component that declares it, not just the first. The result tells
// Advance whether this animator is still enabled and active after the handlers ran.
bool Animator::InvokeEvent(const ClipEvent& e) {
    bool found = false;
    // Iterates over a copy, since a handler may add or remove components; IsAlive then skips those
    // destroyed by an earlier handler.
    const std::vector<Component*> components = gameObject()->components();
    for (Component* c : components) {
        if (!IsAlive(c)) continue;
        const TypeSchema* schema = detail::SchemaOf(c->type());
        if (!schema) continue;
        void* object = schema->FromComponent(c);
        const MethodInfo* m = schema->FindMethod(e.function, object);
        if (!m) continue;
        // Set before the argument is converted, so a receiver that refuses the argument is not
        // also reported as missing.
        found = true;
        SceneEventArg arg;
        std::string reason;
        // A failed conversion leaves its explanation in `reason` and skips the call; otherwise
        // `reason` takes the result of invoke, where empty means success.
        if (detail::ConvertArg(e.arg, m->arg, arg, reason)) {
            // Exceptions end here as log entries. If one escaped, updating_ would stay true and
            // later updates would return at once.
            try {
                reason = m->invoke(object, arg);
            } catch (const std::exception& ex) {
                reason = fmt::format("threw: {}", ex.what());
            } catch (...) {
                reason = "threw an unknown exception";
            }
        }
        if (!reason.empty())
            LogError("Animator on '{}': animation event '{}': {}", gameObject()->name, detail::Printable(e.function), reason);
    }
    if (!found)
        ReportOnce("event:" + e.function,
                   fmt::format("Animator on '{}': animation event '{}' has no receiver (no component of the object "
                               "declares a scene-callable method of that name)",
                               gameObject()->name, detail::Printable(e.function)),
                   LogLevel::Error);
    return isActiveAndEnabled();
}

// The strings are the data keys, so renaming one breaks existing data; "controller" differs from
// its member's name.
void Animator::Describe(Schema<Animator>& s) {
    s.Base<Behaviour>();
    s.Field("controller", &Animator::runtimeAnimatorController);
    s.Field("speed", &Animator::speed);
    s.Field("updateMode", &Animator::updateMode);
    s.ExecutionOrder(kExecutionOrder);
}

}  // namespace engine
